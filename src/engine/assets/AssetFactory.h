#pragma once

#include "engine/assets/AssetReference.h"
#include "engine/assets/BundleFile.h"

namespace engine {

/// Makes an asset from what a bundle holds for it, on any thread. Raises a data Error that says what is wrong.
/// Null for a sprite whose texture the resolver could not give.
std::shared_ptr<Asset> MakeAsset(const BundleFile::Entry& entry, const AssetResolver& resolver);

}  // namespace engine
