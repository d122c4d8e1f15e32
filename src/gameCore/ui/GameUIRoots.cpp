/*
 * Forwards the map loader's questions and requests to the GameStatic and GameUI singletons and
 * keeps no state of its own, so the answers follow the live instances.
 */
#include "gameCore/ui/GameUIRoots.h"

#include "gameCore/ui/GameUI.h"
#include "gameCore/ui/GameUIWorldLink.h"
#include "gameCore/world/GameStatic.h"

namespace game {

void GameUIRoots::InstallAll() {
    // Must run before the first map loads, or that map finds no roots to ask.
    GameSceneRoots::Install(std::make_shared<GameUIRoots>());
    GameWorldUI::Install(std::make_shared<GameUIWorldLink>());
}

bool GameUIRoots::HasGameStatic() const {
    return GameStatic::Instance() != nullptr;
}

void GameUIRoots::CreateGameStatic(const engine::Template& gamestatic) {
    GameStatic::CreateInstance(gamestatic);
}

void GameUIRoots::RefreshGameStatic() {
    GameStatic::RefreshAll();
}

bool GameUIRoots::HasGameUI() const {
    return GameUI::Instance() != nullptr;
}

void GameUIRoots::CreateGameUI(const engine::Template& gameui) {
    GameUI::CreateInstance(gameui);
}

}  // namespace game
