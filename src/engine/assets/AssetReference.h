#pragma once

#include <functional>
#include <memory>

#include "engine/assets/Asset.h"

namespace engine {

/// A place where a document names another asset.
struct AssetReference {
    /// A JSON pointer into the document: "/children/0/components/1/fields/sprite".
    std::string place;
    AssetKind kind{};
    /// Empty for the document's own bundle.
    std::string bundle;
    std::string name;
};

/// Gives the asset, or null when it cannot be had.
using AssetResolver = std::function<std::shared_ptr<Asset>(const AssetReference&)>;

}  // namespace engine
