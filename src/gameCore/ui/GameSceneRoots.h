#pragma once

#include <memory>

#include "engine/assets/Template.h"

namespace game {

/// The roots that a world map needs around it and that outlive it: the world statics and the in-game interface root.
/// The parts of the game that own them install their own; with none installed a map loads without them.
class GameSceneRoots {
public:
    static constexpr std::string_view kGameStaticBundle = "static/gamestatic";
    static constexpr std::string_view kGameStaticTemplate = "gamestatic";
    static constexpr std::string_view kGameUIBundle = "ui/gameui";
    static constexpr std::string_view kGameUITemplate = "gameui";
    /// What the desktop shows instead, when its bundle exists.
    static constexpr std::string_view kGameUIPcBundle = "ui/gameui_pc";
    static constexpr std::string_view kGameUIPcTemplate = "gameui_pc";

    virtual ~GameSceneRoots() = default;

    /// Null when none is installed.
    static GameSceneRoots* Installed() { return sInstalled.get(); }
    /// Null takes the installed one away.
    static void Install(std::shared_ptr<GameSceneRoots> roots) { sInstalled = std::move(roots); }

    virtual bool HasGameStatic() const = 0;
    /// Makes the world statics from their template.
    virtual void CreateGameStatic(const engine::Template& gamestatic) = 0;
    /// Clears what the world statics kept of the last map.
    virtual void RefreshGameStatic() = 0;

    virtual bool HasGameUI() const = 0;
    /// Makes the in-game interface root from its template.
    virtual void CreateGameUI(const engine::Template& gameui) = 0;

private:
    static inline std::shared_ptr<GameSceneRoots> sInstalled;
};

}  // namespace game
