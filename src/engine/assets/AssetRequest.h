#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/assets/Asset.h"

namespace engine {

/// Those of the assets that are a T.
template <std::derived_from<Asset> T>
std::vector<std::shared_ptr<T>> AssetsAs(std::span<const std::shared_ptr<Asset>> assets) {
    std::vector<std::shared_ptr<T>> matches;
    for (const auto& asset : assets) {
        if (auto match = std::dynamic_pointer_cast<T>(asset)) matches.push_back(std::move(match));
    }
    return matches;
}

/// Assets on their way from a bundle. It becomes done at the start of a frame, also when the bundle has been unloaded
/// in the meantime, and keeps what it has brought. Its copies share the one load.
class AssetRequest {
public:
    bool IsDone() const { return mState->isDone; }

    /// Empty until it is done. What is absent or damaged is left out.
    std::span<const std::shared_ptr<Asset>> Assets() const { return mState->assets; }

    template <std::derived_from<Asset> T>
    std::shared_ptr<T> Get() const {
        return Assets().empty() ? nullptr : std::dynamic_pointer_cast<T>(Assets().front());
    }

    template <std::derived_from<Asset> T>
    std::vector<std::shared_ptr<T>> GetAll() const {
        return AssetsAs<T>(Assets());
    }

private:
    friend class Bundle;

    struct State {
        bool isDone = false;
        std::vector<std::shared_ptr<Asset>> assets;
    };

    AssetRequest() = default;

    std::shared_ptr<State> mState = std::make_shared<State>();
};

}  // namespace engine
