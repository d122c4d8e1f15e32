#pragma once

#include "gameCore/ui/GameSceneRoots.h"

namespace game {

/// Makes the world statics and the in-game interface root when the map loader asks for them.
class GameUIRoots : public GameSceneRoots {
public:
    /// Installs these roots and the interface's link to the world.
    static void InstallAll();

    bool HasGameStatic() const override;
    void CreateGameStatic(const engine::Template& gamestatic) override;
    void RefreshGameStatic() override;

    bool HasGameUI() const override;
    void CreateGameUI(const engine::Template& gameui) override;
};

}  // namespace game
