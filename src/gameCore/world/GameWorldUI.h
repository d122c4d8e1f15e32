#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"
#include "gameCore/world/CDirection.h"
#include "gameCore/world/SkillCastParam.h"

namespace game::data::config {
struct SceneTmpl;
struct SkillTmpl;
}  // namespace game::data::config

namespace game {

class CEntity;
class GameItemGrid;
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
    /// Takes the cast that a skill button left for the player: false when none waits or there is no controller.
    virtual bool GetCastSkill(const data::config::SkillTmpl*& /*st*/, SkillCastParam& /*param*/) { return false; }

    /// The world is left: the floating numbers over units go.
    virtual void OnGameSceneDestroyed() {}

    // Units

    /// What floats up over a unit that is hit or healed.
    enum class BattleNum : std::uint8_t {
        Absorb,
        Miss,
        MagicMiss,
        PoisonMiss,
        Parry,
        Damage,
        CritDamage,
        Heal,
        Immunity
    };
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

    // The role's items, skills and pets.

    /// A line of the main screen's chat strip, on that channel.
    virtual void AddChatItem(std::string_view /*text*/, std::uint8_t /*channel*/) {}
    /// The bag-full mark re-reads the bag's free space.
    virtual void RefreshShowBagFull() {}
    /// Red points by key; "RoleHead.RoleSkill.ID" shows that a skill can be raised.
    virtual void OpenRedpoint(std::string_view /*key*/) {}
    virtual void CloseRedpoint(std::string_view /*key*/) {}
    /// The pet button re-reads the pets and their state.
    virtual void RefreshPetStatusBtn() {}

    // The skill bar, the casting bar and the experience numbers

    /// The casting bar shows the progress of a channelled skill, until its end.
    virtual void StartSpellBar(const data::config::SkillTmpl& /*skillTmpl*/) {}
    virtual void EndSpellBar() {}
    /// The skill bar takes the role's skills and the bar's settings again.
    virtual void RefreshSkillPanel() {}
    /// Experience that the local player gained, floating up from a screen point.
    virtual void ShowExpNumber(std::int32_t /*expNum*/, engine::Vec2 /*screenPosition*/) {}

    // The combat HUD: the head panels, the death notice and the HUD's switches.

    /// What the death notice tells of the one who killed the player, copied at the death: the unit may have gone back
    /// to its pool by the time the notice opens.
    struct DeadKiller {
        std::optional<std::string> actorName;
        std::int32_t uid = 0;
        std::int32_t level = 0;
        std::int32_t prof = 0;
        /// A creature, told by name only; otherwise another player's role, with its level, class and a link.
        bool isMonster = false;
    };
    /// Shows who killed the player (null: nobody named) and the revive choices: the return to the town while
    /// `isNormalRelive`, else the two revives of the siege area. `appendInfo` follows the request to revive.
    virtual void OpenDeadNotify(const DeadKiller* /*killer*/, bool /*isNormalRelive*/,
                                std::optional<std::string_view> /*appendInfo*/) {}
    /// The unit that the target panel shows; null hides the panel.
    virtual void SetTargetPanel(CEntity* /*target*/) {}
    /// The target panel reads the unit's values again when it shows that unit.
    virtual void RefreshTargetPanel(std::int32_t /*unitId*/) {}
    /// The player's PK mode shows as the role record has it, for instance after the server refused a change.
    virtual void RefreshPkMode() {}

    // The role's item actions.

    /// Offers the bag slot's new item for use at once; a later call takes the place of the slot shown. The slot is
    /// live: what it holds when the player acts is what is used.
    virtual void ShowUseItemRemind(std::shared_ptr<GameItemGrid> /*ig*/) {}
    /// The role's automatically recycled item types gained or lost one: the open bag view re-reads its marks.
    virtual void OnAutoRecycleTypeAdded(std::int32_t /*recycleType*/) {}
    virtual void OnAutoRecycleTypeRemoved(std::int32_t /*recycleType*/) {}

private:
    static inline std::shared_ptr<GameWorldUI> sInstalled;
};

}  // namespace game
