#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"
#include "gameCore/world/CDirection.h"

namespace game::data::config {
struct SceneTmpl;
}

namespace game {

class CEntity;
class GameScene;
class RedSafeArea;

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

    // Safe circles

    /// The minimap redraws the map's safe circles, after its unit marks; none before the map's first.
    virtual void SmallMapUpdateRedSafeAreas(const std::vector<RedSafeArea>* /*areas*/) {}

    // The move joystick, which the local player reads every frame.

    /// The direction that the joystick is pushed to, None while it is not; `jog` while the push stays within its walk
    /// area.
    virtual CDirection GetControlMoveDirection2D(bool& jog) const {
        jog = false;
        return CDirection::None;
    }
    virtual bool IsControlMoving() const { return false; }

    /// The world is left: the floating numbers over units go.
    virtual void OnGameSceneDestroyed() {}

    // Units

    /// What floats up over a unit that is hit or healed.
    enum class BattleNum : std::uint8_t { Absorb, Miss, MagicMiss, PoisonMiss, Parry, Damage, CritDamage, Heal };
    /// At a screen point; over the local player (`isFriend`) the numbers have their own look. Damage comes as the
    /// negative change of HP, and hints carry no amount.
    virtual void ShowBattleNum(BattleNum /*kind*/, bool /*isFriend*/, std::int32_t /*amount*/,
                               engine::Vec2 /*screenPosition*/) {}
    /// The target panel re-reads the name line when it shows that unit.
    virtual void RefreshTargetNameText(std::int32_t /*unitId*/) {}
    /// Opens a view by name, with its parameter after the first ':'.
    virtual void OpenView(std::string_view /*viewNameAndParam*/) {}
    virtual bool IsViewOpened(std::string_view /*viewName*/) const { return false; }
    /// Rebuilds the open NPC dialog for the NPC template.
    virtual void ResetNpcDialog(std::int32_t /*npcId*/) {}

private:
    static inline std::shared_ptr<GameWorldUI> sInstalled;
};

}  // namespace game
