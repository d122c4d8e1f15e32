/*
 * Holds one callback for the whole process in a function-local static, which is built on first use
 * and so is ready whenever Install runs.
 */
#include "gameCore/state/GameStart.h"

namespace game {
namespace {

GameStart::Starter& installed() {
    static GameStart::Starter starter;
    return starter;
}

}  // namespace

void GameStart::Install(Starter starter) {
    installed() = std::move(starter);
}

bool GameStart::IsInstalled() {
    return static_cast<bool>(installed());
}

void GameStart::RequestStartGame(const nolt::tagSimRole& roleData, bool isNewCreateRole) {
    installed()(roleData, isNewCreateRole);
}

}  // namespace game
