#pragma once

#include <string>

#include "sulo.CoreModule/ObjectPool.h"

/// Lends empty strings to build texts in.
namespace sulo::StringBuilderCache {

/// A builder that grew past this capacity does not keep its storage.
inline constexpr std::size_t MAX_BUILDER_SIZE = 1024;

Pooled<std::string> Acquire(std::size_t capacity);
/// False when the builder was too large to keep.
bool Release(Pooled<std::string> builder);
std::string GetAndRelease(Pooled<std::string> builder);

}  // namespace sulo::StringBuilderCache
