#pragma once

#include "gameCore/world/GameWorldUI.h"

namespace game {

/// What the world, the actors and the role's model reach of the in-game interface root; each call does nothing while
/// there is no root.
class GameUIWorldLink : public GameWorldUI {
public:
    bool HasRoot() const override;
    bool FindView(std::string_view name) const override;
    void AfterGameSceneChanged(const data::config::SceneTmpl* st) override;
    void BeforeGameSceneChanged(std::uint8_t crossType) override;
    void RefreshAutoFightStateShow() override;
    void ShowRecord(std::string_view text, bool collapse) override;
    CDirection GetControlMoveDirection2D(bool& jog) const override;
    bool IsControlMoving() const override;
    bool GetCastSkill(const data::config::SkillTmpl*& st, SkillCastParam& param) override;
    void OpenView(std::string_view viewNameAndParam) override;
    bool IsViewOpened(std::string_view viewName) const override;
    /// The open NPC dialog turns to the first page of that NPC.
    void ResetNpcDialog(std::int32_t npcId) override;

    /// The floating numbers and the target panel let go of the map's units.
    void OnGameSceneDestroyed() override;

    // The skill bar, the casting bar and the floating numbers

    void ShowBattleNum(BattleNum kind, bool isFriend, std::int32_t amount, engine::Vec2 screenPosition) override;
    void ShowExpNumber(std::int32_t expNum, engine::Vec2 screenPosition) override;
    void StartSpellBar(const data::config::SkillTmpl& skillTmpl) override;
    void EndSpellBar() override;
    void RefreshSkillPanel() override;

    // The combat HUD.
    void OpenDeadNotify(const DeadKiller* killer, bool isNormalRelive,
                        std::optional<std::string_view> appendInfo) override;
    void SetTargetPanel(CEntity* target) override;
    void RefreshTargetPanel(std::int32_t unitId) override;
    void RefreshTargetNameText(std::int32_t unitId) override;
    void RefreshPkMode() override;
    void RefreshPetStatusBtn() override;

    // The role's model.
    void AddChatItem(std::string_view text, std::uint8_t channel) override;

    // The bag.
    void RefreshShowBagFull() override;
    void ShowUseItemRemind(std::shared_ptr<GameItemGrid> ig) override;
    /// The open bag's recycle marks follow the settings.
    void OnAutoRecycleTypeAdded(std::int32_t recycleType) override;
    void OnAutoRecycleTypeRemoved(std::int32_t recycleType) override;

    // Red points.
    void OpenRedpoint(std::string_view key) override;
    void CloseRedpoint(std::string_view key) override;

    // The minimap and the world map.
    void InitSceneInfo(const data::config::SceneTmpl* st, GameScene& gs) override;
    void SmallMapLookAt(CEntity& unit) override;
    bool HasSmallMap() const override;
    void SmallMapBegainDraw() override;
    void SmallMapDraw(CEntity& unit) override;
    void SmallMapEndDraw() override;
    void SmallMapUpdateRedSafeAreas(const std::vector<RedSafeArea>* areas) override;
};

}  // namespace game
