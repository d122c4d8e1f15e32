#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/anim/AnimationRunner.h"
#include "gameBase/ABManager.h"
#include "gameBase/BundleShelf.h"
#include "gameCore/actors/GameAvatar.h"

namespace game::test {

/// Real bundles with one figure whose every state plays for a second, as the packer makes them; idle and run loop.
class FigureShelf : public gamebase::BundleShelf {
public:
    /// A figure of that name whose every state plays for a second, and its animation controller.
    static std::vector<Asset> FigureAssets(const std::string& name) {
        std::string states;
        for (const auto& row : GameAvatar::animStateName()) {
            for (const std::string& state : row) {
                const bool loops = state.starts_with("idle_") || state.starts_with("run_");
                if (!states.empty()) states += ",";
                states += R"({"name": ")" + state + R"(", "length": 1, "loops": )" + (loops ? "true}" : "false}");
            }
        }
        const std::string figure = R"({"name": ")" + name + R"(", "components": [{"component": "Animator",
            "fields": {"controller": ")" +
                                   name + R"(", "keepsState": true}}],
            "children": [{"name": "sprite", "components": [{"component": "SpriteRenderer"}]}]})";
        return {
            {engine::AssetKind::AnimationController, name, R"({"states": [)" + states + "]}"},
            {engine::AssetKind::Template, name, figure},
        };
    }

protected:
    static constexpr std::int32_t kFigure = 5001;

    FigureShelf() {
        const std::string name = std::to_string(kFigure);
        Define("units/" + name, {}, FigureAssets(name));
        Ship({"units/" + name});
        bundles.TryInitLoader();
        bundles.TryUseStreamingAssetsManifest();
        GameAvatar::LoadConfig();
    }

    engine::AnimationRunner animations;
    gamebase::ABManager& bundles = gamebase::ABManager::Instance();
};

}  // namespace game::test
