#pragma once

#include <string>
#include <typeindex>

/// The names of classes, for diagnostics.
namespace sulo::TypeUtil {

std::string FullName(std::type_index type);
/// Without the namespace.
std::string ShortName(std::type_index type);

}  // namespace sulo::TypeUtil
