/*
 * Runs the HUD from one persistent root, reachable through sInstance. Its methods check that a
 * part wired in from the template is there before they use it, so a template may leave parts out.
 * OnCreated gathers the scene filters, and OnStart gives the panels and buttons their first state
 * from the cached data and the tuning values. From then on OnUpdate drives the timed parts,
 * BeforeGameSceneChanged and AfterGameSceneChanged serve the two sides of a change of map, and the
 * button handlers pass requests to the player, the views or the server.
 */
#include "gameCore/ui/GameUI.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/RectNode.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "gameBase/UIKit/StateImage.h"
#include "gameConfigs/SceneTmpl.h"
#include "gameCore/actors/CPlayerEntity.h"
#include "gameCore/app/GAMECFG.h"
#include "gameCore/app/HotFix.h"
#include "gameCore/app/NetManager.h"
#include "gameCore/state/DataCache.h"
#include "gameCore/ui/GameFloatingTips.h"
#include "gameCore/ui/GameScrollerTip.h"
#include "gameCore/ui/GameTextRecords.h"
#include "gameCore/ui/GuidePanel.h"
#include "gameCore/ui/MenuPopup.h"
#include "gameCore/ui/PlayerController.h"
#include "gameCore/ui/PlayerHeadPanel.h"
#include "gameCore/ui/TargetHeadPanel.h"
#include "gameCore/ui/UseItemRemind.h"
#include "gameCore/ui/widgets/UIOnlyShowInSpecificSceneType.h"
#include "gameCore/views/items/ChatSimpleView.h"
#include "gameCore/views/items/GameItemPopupBox.h"
#include "gameCore/views/items/GameTextPopupBox.h"
#include "gameCore/views/social/TeamListView.h"
#include "gameCore/views/social/TeamView.h"
#include "gameCore/world/GameScene.h"
#include "gameProtocal/item/OtherRoleEquipment.h"
#include "gameProtocal/pet/Pets.h"

namespace game {

DAVO_COMPONENT(GameUI, engine::Component);

namespace {

constexpr std::string_view kMainUIPath = "Canvas/mainui";
constexpr std::string_view kLoadedMethod = "OnGameUILoaded";
const engine::NameHash kFoldState("st");

// The drag threshold follows the screen's height, within bounds.
constexpr std::int32_t kHeightPerDragPixel = 50;
constexpr std::int32_t kLeastDragThreshold = 10;
constexpr std::int32_t kMostDragThreshold = 30;
/// From twice as wide as high, the HUD keeps the reference height.
constexpr std::int32_t kWideScreenRatio = 2;

}  // namespace

void GameUI::CreateInstance(const engine::Template& gameui) {
    if (sInstance) {
        engine::Log::Error("GameUI CreateInstance failed! Instance Existed!");
        return;
    }
    engine::Node& root = gameui.Instantiate();
    GameUI* made = root.GetComponent<GameUI>();
    if (!made) {
        engine::Log::Error("GameUI CreateInstance failed! can't find component[GameUI]");
        // The nodes exist by now, so they are destroyed here; otherwise a root that sInstance does
        // not know would stay in the scene.
        root.Destroy();
        return;
    }
    sInstance = made;
    root.MakePersistent();
    // The console reaches the interface through this reference, by way of the OpenView and
    // AddChatItem overrides.
    AppConsole::Instance().SetGameInterface(engine::Ref<AppConsole::IGameInterface>(made));
}

void GameUI::DestoryInstance() {
    GameUI* root = Instance();
    if (!root) return;
    root->GetNode().Destroy();
    // Cleared here and not left to OnDestroyed alone, so Instance gives null as soon as this
    // returns and a new root can be made.
    sInstance = nullptr;
}

float GameUI::DragThresholdFor(std::int32_t screenHeight) {
    // The division drops the fraction before the bounds apply: a height of 1080 gives 21 pixels,
    // 400 gives 8 and is raised to 10, and 2160 gives 43 and is cut to 30.
    return static_cast<float>(std::clamp(screenHeight / kHeightPerDragPixel, kLeastDragThreshold, kMostDragThreshold));
}

float GameUI::CanvasMatchFor(std::int32_t screenWidth, std::int32_t screenHeight) {
    if (screenHeight <= 0) return 0;
    // This is a whole-number division, so the match changes exactly at twice the height: 1920 by
    // 1080 gives 1 and keeps the width, while 2160 by 1080 gives 2 and keeps the height. The check
    // above keeps a zero height from dividing.
    return screenWidth / screenHeight < kWideScreenRatio ? 0.0F : 1.0F;
}

void GameUI::OnCreated() {
    std::vector<UIOnlyShowInSpecificSceneType*> filters;
    // Hidden nodes must be included: an element that starts hidden would otherwise be missing from
    // the list and never be shown by AfterGameSceneChanged.
    GetNode().GetComponentsInChildren(filters, engine::Hidden::Include);
    showInSpecificSceneTypeObjects.assign(filters.begin(), filters.end());
    mainUINode = engine::RectNode::From(GetNode().Find(kMainUIPath));
}

void GameUI::FitToScreen() {
    if (!staticCanvas) return;
    const engine::Screen* screen = engine::Screen::TryInstance();
    // Without a screen the default size stands in, so the canvas still gets a match and the input
    // a threshold.
    const engine::IVec2 size = screen ? screen->Size() : engine::Screen::kDefaultSize;
    if (engine::Input* input = engine::Input::TryInstance()) input->SetDragThreshold(DragThresholdFor(size.y));
    staticCanvas->SetMatch(CanvasMatchFor(size.x, size.y));
}

void GameUI::OnStart() {
    FitToScreen();
    // A window made wider than the phone shape fills by its height from then on, as it would have from the start.
    if (engine::Screen* screen = engine::Screen::TryInstance()) {
        screen->OnSizeChanged().Add(engine::Bind(this, [this] { FitToScreen(); }));
    }
    if (targetHeadPanel) targetHeadPanel->SetTarget(nullptr);
    RefreshPetStatusBtn();
    RefreshShowBagFull();
    // The quest panel, or else the guide when it is enabled.
    if (GAMECFG::Instance().enableQuest) {
        EnableQuestPanel();
        DisableGuidePanel();
    } else {
        DisableQuestPanel();
        if (GAMECFG::Instance().enableGuide) {
            EnableGuidePanel();
        } else {
            DisableGuidePanel();
        }
    }
    if (HotFix::Current()) {
        // The script module is called after the panels have their first state, so nothing later in
        // this method undoes what it shows or hides there.
        HotFix::InvokeMain(kLoadedMethod);
    } else {
        engine::Log::Error("HotFix.Current is null!");
    }
    // Red points: the skills that can be raised light theirs.
    DataCache::Instance().RefreshAllSkillLevupRedpoint();
}

void GameUI::OnDestroyed() {
    // A root that was refused or already replaced can be destroyed too, and that must not clear
    // the reference to the current one.
    if (sInstance.Get() == this) sInstance = nullptr;
}

void GameUI::OnUpdate() {
    // Read once for all three, so their countdowns advance by the same step in a frame.
    const float dt = engine::Clock::DeltaTime();
    if (textRecords) textRecords->UpdateByGameUI(dt);
    if (scrollerTip) scrollerTip->UpdateByGameUI(dt);
    if (floatingTips) floatingTips->UpdateByGameUI(dt);
}

GameView* GameUI::FindView(std::string_view viewName) {
    return viewManager ? viewManager->FindView(viewName) : nullptr;
}

bool GameUI::IsViewOpened(std::string_view viewName) {
    return viewManager && viewManager->IsViewOpened(viewName);
}

void GameUI::OpenView(std::string_view viewNameAndParam) {
    if (viewManager) viewManager->OpenView(viewNameAndParam);
}

void GameUI::CloseView(std::string_view viewName) {
    if (viewManager) viewManager->CloseView(viewName);
}

void GameUI::OpenOrCloseView(std::string_view viewNameAndParam) {
    if (viewManager) viewManager->OpenOrCloseView(viewNameAndParam);
}

void GameUI::OpenConfirmBox(std::string_view confirmBoxName, GameConfirmBoxManager::BeforeOpen confirmBoxBeforeOpend) {
    if (confirmBoxManager) confirmBoxManager->OpenConfirmBox(confirmBoxName, std::move(confirmBoxBeforeOpend));
}

void GameUI::Show() {
    GetNode().SetShown(true);
}

void GameUI::Hide() {
    GetNode().SetShown(false);
}

void GameUI::AfterGameSceneChanged(const data::config::SceneTmpl* sceneTmpl) {
    const std::int32_t sceneType = sceneTmpl ? sceneTmpl->SceneType : -1;
    for (const auto& element : showInSpecificSceneTypeObjects) {
        if (element) element->GetNode().SetShown(sceneTmpl && element->ContainsSceneType(sceneType));
    }
}

void GameUI::BeforeGameSceneChanged(std::uint8_t /*crossSceneType*/) {
    if (viewManager) viewManager->CloseAll();
    if (confirmBoxManager) confirmBoxManager->CloseAll();
    // The tooltips.
    if (textPopupBox) textPopupBox->Hide();
    if (itemPopupBox) itemPopupBox->Hide();
    if (menuPopup) menuPopup->Hide();
    // The target belongs to the map that is being left.
    if (targetHeadPanel) targetHeadPanel->SetTarget(nullptr);
}

void GameUI::TryOpenOtherRoleView(std::int32_t roleId) {
    nolt::NET_SIC_get_remote_role_equip_info request;
    request.dw_role_id = roleId;
    NetManager::Send(request);
}

void GameUI::ChangeFoldFuncList() {
    if (!funcListAnimator) return;
    // Any state other than 0 goes back to 0, so the animator's integer only moves between 0 and 1
    // from here.
    funcListAnimator->SetInteger(kFoldState, funcListAnimator->GetInteger(kFoldState) == 0 ? 1 : 0);
}

// The combat HUD.

void GameUI::RefreshPetStatusBtn() {
    if (!btnPetStatus) return;
    const DataCache& cache = DataCache::Instance();
    const auto* pets = cache.PlayerPetList();
    const bool hasPets = pets && !pets->empty();
    btnPetStatus->GetNode().SetShown(hasPets);
    // The state is set only on a visible button, so this must run again once pets arrive, to show
    // it and to pick up the cached status.
    if (!hasPets) return;
    if (auto* state = btnPetStatus->GetNode().GetComponent<gamebase::StateImage>()) state->SetState(cache.petStatus());
}

void GameUI::RefreshAutoFightStateShow() {
    // The image is searched for until it is found and then kept, because this refresh can be
    // called many times.
    if (!autoFightStateImage && btnAutoFight) {
        autoFightStateImage = btnAutoFight->GetNode().GetComponent<gamebase::StateImage>();
    }
    if (!autoFightStateImage) return;
    const CPlayerEntity* player = GameScene::CurrentPlayer();
    autoFightStateImage->SetState(player && player->IsInAutoFight() ? 1 : 0);
}

void GameUI::OnPetStatusClicked() {
    const DataCache& cache = DataCache::Instance();
    const auto* pets = cache.PlayerPetList();
    if (!pets || pets->empty()) return;
    // The button changes when the server's answer comes, not now.
    nolt::pet::NET_SIC_pet_start_fighting request;
    // Only the fighting status leads to a request for sleep; any other value asks for a fight. The
    // choice rests on the cached status, so a second click before the cache changes sends the same
    // request again.
    request.eState = cache.petStatus() == nolt::pet::NET_SIC_pet_start_fighting::EPFT_Fight
                         ? nolt::pet::NET_SIC_pet_start_fighting::EPFT_Sleep
                         : nolt::pet::NET_SIC_pet_start_fighting::EPFT_Fight;
    NetManager::Send(request);
}

void GameUI::OnAutoFightClicked() {
    CPlayerEntity* player = GameScene::CurrentPlayer();
    if (!player) return;
    if (player->IsInAutoFight()) {
        player->StopLogicState();
    } else {
        player->StartAutoFight();
    }
}

void GameUI::OnAutoSelectNextEnemyTargetClicked(float sameSelectTimeInterval) {
    if (CPlayerEntity* player = GameScene::CurrentPlayer())
        player->TryAutoSelectNextEnemyTarget(sameSelectTimeInterval, false);
}

// The bag

void GameUI::RefreshShowBagFull() {
    if (!bagFullShow) return;
    constexpr std::int32_t kBag = 1;
    // Before the bag has come there is nothing to tell of it.
    const DataCache& cache = DataCache::Instance();
    // The order matters: a bag that has not come yet could look like one without space, so its
    // arrival is tested first. With 3 slots free the mark is hidden, with 0 it shows.
    bagFullShow->SetShown(cache.HadInitPlayerRoleItems() && cache.GetItemsContainerSpaceInfo(kBag).x <= 0);
}

void GameUI::ShowUseItemRemind(std::shared_ptr<GameItemGrid> ig) {
    if (useItemRemind) useItemRemind->Show(std::move(ig));
}

// Chat

void GameUI::AddChatItem(std::string_view content, std::uint8_t channelId) {
    if (mSimpleChatView) mSimpleChatView->AddChatItem(content, channelId);
}

// The quest and guide panels

void GameUI::EnableQuestPanel() {
    if (questPanel) questPanel->SetShown(true);
}

void GameUI::DisableQuestPanel() {
    if (questPanel) questPanel->SetShown(false);
}

void GameUI::EnableGuidePanel() {
    // When the role needs no guide the panel is left as it is; hiding it is the work of
    // DisableGuidePanel.
    if (guidePanel && !GuidePanel::IsNoGuide()) guidePanel->SetShown(true);
}

void GameUI::DisableGuidePanel() {
    if (guidePanel) guidePanel->SetShown(false);
}

// Teams

void GameUI::OnBtnTeamClicked() {
    // A team id of 0 stands for no team.
    OpenView(DataCache::Instance().playerTeamId() != 0 ? TeamView::kName : TeamListView::kName);
}

}  // namespace game
