#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

namespace game::data::config {
struct SceneTmpl;
}

namespace game {

class CEntity;
class GameScene;

/// What the world, the actors and the role's model ask of the in-game interface. The interface installs one while it
/// exists; with none installed, or without its root, every call does nothing, so the world runs without a screen.
class GameWorldUI {
public:
    virtual ~GameWorldUI() = default;

    /// Null when none is installed.
    static GameWorldUI* Installed() { return sInstalled.get(); }
    /// Null takes the installed one away.
    static void Install(std::shared_ptr<GameWorldUI> ui) { sInstalled = std::move(ui); }

    /// Whether the interface root is there.
    virtual bool HasRoot() const = 0;
    /// Whether the view of that name is under the root; it never loads one.
    virtual bool FindView(std::string_view name) const = 0;
    /// Shows the parts of the interface meant for the map's kind of scene.
    virtual void AfterGameSceneChanged(const data::config::SceneTmpl* st) = 0;
    /// Closes every view, box and tooltip.
    virtual void BeforeGameSceneChanged(std::uint8_t crossType) = 0;
    virtual void RefreshAutoFightStateShow() = 0;
    /// A line of the message log.
    virtual void ShowRecord(std::string_view text, bool collapse) = 0;

    /// The minimap and the world map take the new map.
    virtual void InitSceneInfo(const data::config::SceneTmpl* /*st*/, GameScene& /*gs*/) {}

    // The minimap, once per frame. Its unit marks are rebuilt only in some frames, between begin and end.

    /// Centres the minimap's window on the unit.
    virtual void SmallMapLookAt(CEntity& /*unit*/) {}
    virtual bool HasSmallMap() const { return false; }
    virtual void SmallMapBegainDraw() {}
    virtual void SmallMapDraw(CEntity& /*unit*/) {}
    virtual void SmallMapEndDraw() {}

    /// The world is left: the floating numbers over units go.
    virtual void OnGameSceneDestroyed() {}

private:
    static inline std::shared_ptr<GameWorldUI> sInstalled;
};

}  // namespace game
