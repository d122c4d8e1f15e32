/*
 * Passes requests from the game world on to the interface objects that exist at that moment. No
 * pointer is kept between calls: the singletons are looked up again, so an interface root that
 * appears or goes between two calls is noticed at once. Most methods go through GameUI and often
 * one member further, while the floating numbers and the minimap have singletons of their own and
 * work without a root. Where a looked-up object is missing, an action is dropped silently and a
 * query gives its negative answer.
 */
#include "gameCore/ui/GameUIWorldLink.h"

#include "gameCore/ui/BattleNumManager.h"
#include "gameCore/ui/DeadNotifyView.h"
#include "gameCore/ui/GameTextRecords.h"
#include "gameCore/ui/GameUI.h"
#include "gameCore/ui/PlayerController.h"
#include "gameCore/ui/PlayerHeadPanel.h"
#include "gameCore/ui/SkillPanel.h"
#include "gameCore/ui/SmallMap.h"
#include "gameCore/ui/SpellBar.h"
#include "gameCore/ui/TargetHeadPanel.h"
#include "gameCore/views/items/GameBagView.h"
#include "gameCore/views/items/NpcDialogView.h"
#include "gameCore/views/map/SceneMapView.h"

namespace game {

bool GameUIWorldLink::HasRoot() const {
    return GameUI::Instance() != nullptr;
}

bool GameUIWorldLink::FindView(std::string_view name) const {
    GameUI* root = GameUI::Instance();
    return root && root->FindView(name);
}

// The scene template pointer is handed on unchecked, so a null one reaches the root as it is.
void GameUIWorldLink::AfterGameSceneChanged(const data::config::SceneTmpl* st) {
    if (GameUI* root = GameUI::Instance()) root->AfterGameSceneChanged(st);
}

void GameUIWorldLink::BeforeGameSceneChanged(std::uint8_t crossType) {
    if (GameUI* root = GameUI::Instance()) root->BeforeGameSceneChanged(crossType);
}

void GameUIWorldLink::RefreshAutoFightStateShow() {
    if (GameUI* root = GameUI::Instance()) root->RefreshAutoFightStateShow();
}

// The record list is a member of the root that may be unset by itself, so both are tested before
// the text is passed on.
void GameUIWorldLink::ShowRecord(std::string_view text, bool collapse) {
    GameUI* root = GameUI::Instance();
    if (root && root->textRecords) root->textRecords->Show(text, collapse);
}

// With no controller the answer is a full one, no direction and no jogging. Writing jog here
// matters because it is an out parameter, and the caller may read it whatever direction comes
// back.
CDirection GameUIWorldLink::GetControlMoveDirection2D(bool& jog) const {
    const GameUI* root = GameUI::Instance();
    if (!root || !root->playerController) {
        jog = false;
        return CDirection::None;
    }
    return root->playerController->GetControlMoveDirection2D(jog);
}

bool GameUIWorldLink::IsControlMoving() const {
    const GameUI* root = GameUI::Instance();
    return root && root->playerController && root->playerController->IsControlMoving();
}

// When this returns false for want of a root or controller, st and param have not been written. A
// caller must not rely on either unless it gave them values beforehand.
bool GameUIWorldLink::GetCastSkill(const data::config::SkillTmpl*& st, SkillCastParam& param) {
    GameUI* root = GameUI::Instance();
    if (!root || !root->playerController) return false;
    return root->playerController->GetCastSkill(st, param);
}

void GameUIWorldLink::OpenView(std::string_view viewNameAndParam) {
    if (GameUI* root = GameUI::Instance()) root->OpenView(viewNameAndParam);
}

bool GameUIWorldLink::IsViewOpened(std::string_view viewName) const {
    GameUI* root = GameUI::Instance();
    return root && root->IsViewOpened(viewName);
}

// The dialog is fetched by its view name and reset if found. Whether it is shown is not asked
// here, unlike for the bag, which goes through OpenBagView.
void GameUIWorldLink::ResetNpcDialog(std::int32_t npcId) {
    GameUI* root = GameUI::Instance();
    if (auto* dialog = root ? root->FindView<NpcDialogView>(NpcDialogView::kViewName) : nullptr)
        dialog->ResetData(npcId);
}

void GameUIWorldLink::OnGameSceneDestroyed() {
    // The two steps are independent: the numbers are cleared even when there is no root. A null
    // target makes the panel drop its unit, which would otherwise belong to a scene that is gone.
    if (BattleNumManager* numbers = BattleNumManager::Instance()) numbers->Clear();
    GameUI* root = GameUI::Instance();
    if (root && root->targetHeadPanel) root->targetHeadPanel->SetTarget(nullptr);
}

// The skill bar, the casting bar and the floating numbers

void GameUIWorldLink::ShowBattleNum(BattleNum kind, bool isFriend, std::int32_t amount, engine::Vec2 screenPosition) {
    BattleNumManager* numbers = BattleNumManager::Instance();
    if (!numbers) return;
    BattleNumManager& n = *numbers;
    // The numbers take a 3D position, so the screen point gets depth 0.
    const engine::Vec3 at(screenPosition, 0);
    // isFriend picks one of two methods for each kind except Heal, which has a single one. The
    // amount is used by Damage, CritDamage and Heal and ignored by the rest. For example, Damage
    // with isFriend true and amount 120 ends in ShowFriendTakedDamage(120, at). There is no
    // default branch, so a new kind shows nothing until it gets a case here.
    switch (kind) {
        case BattleNum::Absorb: isFriend ? n.ShowFriendAbsorbHint(at) : n.ShowEnemyAbsorbHint(at); break;
        case BattleNum::Miss: isFriend ? n.ShowFriendMissHint(at) : n.ShowEnemyMissHint(at); break;
        case BattleNum::MagicMiss: isFriend ? n.ShowFriendMagicMissHint(at) : n.ShowEnemyMagicMissHint(at); break;
        case BattleNum::PoisonMiss: isFriend ? n.ShowFriendPoisonMissHint(at) : n.ShowEnemyPoisonMissHint(at); break;
        case BattleNum::Parry: isFriend ? n.ShowFriendParryHint(at) : n.ShowEnemyParryHint(at); break;
        case BattleNum::Immunity: isFriend ? n.ShowFriendImmunityHint(at) : n.ShowEnemyImmunityHint(at); break;
        case BattleNum::Damage:
            isFriend ? n.ShowFriendTakedDamage(amount, at) : n.ShowEnemyTakedDamage(amount, at);
            break;
        case BattleNum::CritDamage:
            isFriend ? n.ShowCritDamageByFriend(amount, at) : n.ShowCritDamageByEnemy(amount, at);
            break;
        case BattleNum::Heal: n.ShowHeal(amount, at); break;
    }
}

void GameUIWorldLink::ShowExpNumber(std::int32_t expNum, engine::Vec2 screenPosition) {
    if (BattleNumManager* numbers = BattleNumManager::Instance()) numbers->ShowExpNumber(expNum, {screenPosition, 0});
}

void GameUIWorldLink::StartSpellBar(const data::config::SkillTmpl& skillTmpl) {
    const GameUI* root = GameUI::Instance();
    // The casting bar hangs two steps below the root, and each step may be unset, so they are
    // tested from the outside in.
    if (root && root->playerController && root->playerController->spellBar) {
        root->playerController->spellBar->StartShow(skillTmpl);
    }
}

void GameUIWorldLink::EndSpellBar() {
    const GameUI* root = GameUI::Instance();
    if (root && root->playerController && root->playerController->spellBar) root->playerController->spellBar->EndShow();
}

void GameUIWorldLink::RefreshSkillPanel() {
    const GameUI* root = GameUI::Instance();
    if (root && root->playerController && root->playerController->skillsPanel) {
        root->playerController->skillsPanel->RefreshUI();
    }
}

// The combat HUD.

namespace {

// Shared by the target methods below, so that a missing root and a missing panel both come out as
// one null to test.
TargetHeadPanel* TargetPanel() {
    GameUI* root = GameUI::Instance();
    return root ? root->targetHeadPanel.Get() : nullptr;
}

}  // namespace

void GameUIWorldLink::OpenDeadNotify(const DeadKiller* killer, bool isNormalRelive,
                                     std::optional<std::string_view> appendInfo) {
    DeadNotifyView::Open(killer, isNormalRelive, appendInfo);
}

// Null is a valid target and clears the panel, as OnGameSceneDestroyed does.
void GameUIWorldLink::SetTargetPanel(CEntity* target) {
    if (TargetHeadPanel* panel = TargetPanel()) panel->SetTarget(target);
}

void GameUIWorldLink::RefreshTargetPanel(std::int32_t unitId) {
    TargetHeadPanel* panel = TargetPanel();
    // Only news about the unit on display counts: with unit 42 in the panel, a call for 42
    // refreshes it and one for 43 does nothing. Id 0 is refused first, so it can't match a panel
    // whose own target id is 0.
    if (panel && unitId != 0 && panel->targetActorId() == unitId) panel->Refresh();
}

void GameUIWorldLink::RefreshTargetNameText(std::int32_t unitId) {
    TargetHeadPanel* panel = TargetPanel();
    // The same filter as in RefreshTargetPanel, but only the name text is redone.
    if (panel && unitId != 0 && panel->targetActorId() == unitId) panel->RefreshNameText();
}

void GameUIWorldLink::RefreshPkMode() {
    GameUI* root = GameUI::Instance();
    if (root && root->playerHeadPanel) root->playerHeadPanel->RefreshPkMode();
}

void GameUIWorldLink::RefreshPetStatusBtn() {
    if (GameUI* root = GameUI::Instance()) root->RefreshPetStatusBtn();
}

void GameUIWorldLink::AddChatItem(std::string_view text, std::uint8_t channel) {
    if (GameUI* root = GameUI::Instance()) root->AddChatItem(text, channel);
}

// The bag

void GameUIWorldLink::RefreshShowBagFull() {
    if (GameUI* root = GameUI::Instance()) root->RefreshShowBagFull();
}

// The pointer is taken by value and moved on, so the root receives this call's share of the item.
// Without a root that share is simply released on return.
void GameUIWorldLink::ShowUseItemRemind(std::shared_ptr<GameItemGrid> ig) {
    if (GameUI* root = GameUI::Instance()) root->ShowUseItemRemind(std::move(ig));
}

namespace {

// Gives the bag only while it is shown. A hidden bag counts as none, so the recycle changes below
// don't reach it.
GameBagView* OpenBagView() {
    GameUI* root = GameUI::Instance();
    GameBagView* bag = root ? root->FindView<GameBagView>(GameBagView::kViewName) : nullptr;
    return bag && bag->IsOpened() ? bag : nullptr;
}

}  // namespace

void GameUIWorldLink::OnAutoRecycleTypeAdded(std::int32_t recycleType) {
    if (GameBagView* bag = OpenBagView()) bag->OnAutoRecycleTypeAdded(recycleType);
}

void GameUIWorldLink::OnAutoRecycleTypeRemoved(std::int32_t recycleType) {
    if (GameBagView* bag = OpenBagView()) bag->OnAutoRecycleTypeRemoved(recycleType);
}

}  // namespace game

namespace game {

// Red points

void GameUIWorldLink::OpenRedpoint(std::string_view key) {
    if (GameUI* root = GameUI::Instance()) root->OpenRedpoint(key);
}

void GameUIWorldLink::CloseRedpoint(std::string_view key) {
    if (GameUI* root = GameUI::Instance()) root->CloseRedpoint(key);
}

}  // namespace game

namespace game {

// The minimap and the world map

void GameUIWorldLink::InitSceneInfo(const data::config::SceneTmpl* st, GameScene& gs) {
    // The minimap and the world map are set up separately, and neither depends on the other. The
    // world map gets the scene only if its view is found at this moment.
    if (SmallMap* map = SmallMap::Instance()) map->InitSceneInfo(st, gs);
    GameUI* root = GameUI::Instance();
    SceneMapView* view = root ? root->FindView<SceneMapView>(SceneMapView::kViewName) : nullptr;
    if (view) view->InitSceneInfo(st, gs);
}

void GameUIWorldLink::SmallMapLookAt(CEntity& unit) {
    if (SmallMap* map = SmallMap::Instance()) map->LookAt(unit);
}

// Asks about the minimap alone and may differ from HasRoot, since the two singletons are separate.
bool GameUIWorldLink::HasSmallMap() const {
    return SmallMap::Instance() != nullptr;
}

// A drawing pass is spread over this call, SmallMapDraw for a unit and SmallMapEndDraw. Each looks
// the minimap up for itself, so if it goes in the middle of a pass the remaining calls do nothing.
void GameUIWorldLink::SmallMapBegainDraw() {
    if (SmallMap* map = SmallMap::Instance()) map->BegainDraw();
}

void GameUIWorldLink::SmallMapDraw(CEntity& unit) {
    if (SmallMap* map = SmallMap::Instance()) map->Draw(unit);
}

void GameUIWorldLink::SmallMapEndDraw() {
    if (SmallMap* map = SmallMap::Instance()) map->EndDraw();
}

// The pointer is passed on as it is, null included.
void GameUIWorldLink::SmallMapUpdateRedSafeAreas(const std::vector<RedSafeArea>* areas) {
    if (SmallMap* map = SmallMap::Instance()) map->UpdateRedSafeAreas(areas);
}

}  // namespace game
