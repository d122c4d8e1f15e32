#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Template.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "gameCore/app/AppConsole.h"
#include "gameCore/ui/GameConfirmBoxManager.h"
#include "gameCore/ui/GameView.h"
#include "gameCore/ui/GameViewManager.h"
#include "gameCore/ui/RedpointSystem.h"

namespace engine {
class Animator;
class Button;
class Camera;
class Canvas;
class RectNode;
}  // namespace engine

namespace game::data::config {
struct SceneTmpl;
}

namespace gamebase {
class StateImage;
}

namespace game {

class ChatSimpleView;
class GameFloatingTips;
class GameItemGrid;
class GameItemPopupBox;
class GameScrollerTip;
class GameTextPopupBox;
class GameTextRecords;
class MenuPopup;
class PlayerController;
class PlayerHeadPanel;
class Redpoint;
class TargetHeadPanel;
class UIOnlyShowInSpecificSceneType;
class UseItemRemind;

/// The one root of the in-game interface, made from its template when the first world map loads, kept across later
/// maps and destroyed when the login scene starts. It holds the fixed parts of the HUD, opens views and boxes by name,
/// advances the message log and the tips every frame, closes everything before a change of map and shows what belongs
/// to the new map's kind after it.
class GameUI : public engine::Component, public AppConsole::IGameInterface {
public:
    /// Null when there is none.
    static GameUI* Instance() { return sInstance.Get(); }
    /// Makes the root from its template and keeps it across scene changes. While a root exists nothing is made; a
    /// template without the component is logged and what it made is destroyed.
    static void CreateInstance(const engine::Template& gameui);
    static void DestoryInstance();

    // Views, by name or request text "Name:param".

    GameView* FindView(std::string_view viewName);
    /// The view when it is a T.
    template <class T>
    T* FindView(std::string_view viewName) {
        return dynamic_cast<T*>(FindView(viewName));
    }
    bool IsViewOpened(std::string_view viewName);
    void OpenView(std::string_view viewNameAndParam) override;
    void CloseView(std::string_view viewName);
    void OpenOrCloseView(std::string_view viewNameAndParam);

    /// The console's answers, as lines of the chat strip.
    void AddChatItem(std::string_view content, std::uint8_t channelId) override;

    // Boxes, by name.

    void OpenConfirmBox(std::string_view confirmBoxName, GameConfirmBoxManager::BeforeOpen confirmBoxBeforeOpend);
    void OpenConfirmBox(std::string_view confirmBoxName) { OpenConfirmBox(confirmBoxName, nullptr); }
    template <class T>
    T* GetConfirmBox() {
        return confirmBoxManager ? confirmBoxManager->GetConfirmBox<T>() : nullptr;
    }

    // Red points, by dotted key; the root's own system keeps them and the open keys.

    void RegisterRedpoint(std::string_view key, Redpoint& rp) { redpointSystem.Register(key, rp); }
    bool UnregisterRedpoint(std::string_view key, const Redpoint& rp) { return redpointSystem.Unregister(key, rp); }
    void OpenRedpoint(std::string_view key) { redpointSystem.EnableRedpoint(key); }
    bool IsRedpointOpen(std::string_view key) const { return redpointSystem.IsRedpointOpen(key); }
    void CloseRedpoint(std::string_view key) { redpointSystem.DisableRedpoint(key); }

    /// The whole interface.
    void Show();
    void Hide();

    /// Shows the elements meant for the new map's kind and hides the others.
    void AfterGameSceneChanged(const data::config::SceneTmpl* sceneTmpl);
    /// Closes every view and box and hides the tooltips and the popup menu.
    void BeforeGameSceneChanged(std::uint8_t crossSceneType);

    /// Asks the server for another role's equipment, whose answer opens the view of that role.
    void TryOpenOtherRoleView(std::int32_t roleId);

    // Handlers of the HUD's buttons.

    /// Folds or unfolds the list of function buttons.
    void ChangeFoldFuncList();

    // Teams: the HUD's team button.

    /// The team window while the role is in a team, else the list of open teams.
    void OnBtnTeamClicked();

    // The combat HUD: the head panels, the pet's and the automatic fight's switches, the next target.

    /// Hidden while the role has no pets; else its state is the pets' status, 1 fighting and 2 asleep.
    void RefreshPetStatusBtn();
    /// State 1 while the local player fights by itself, else 0.
    void RefreshAutoFightStateShow();
    /// Asks the server to switch the pets between fighting and sleeping; the button follows its answer.
    void OnPetStatusClicked();
    void OnAutoFightClicked();
    /// Skips the enemies picked within that many seconds.
    void OnAutoSelectNextEnemyTargetClicked(float sameSelectTimeInterval);

    /// The drag threshold in pixels for a screen of that height.
    static float DragThresholdFor(std::int32_t screenHeight);
    /// The HUD canvas's match: 0 keeps the reference width, 1 the height.
    static float CanvasMatchFor(std::int32_t screenWidth, std::int32_t screenHeight);
    /// The HUD's match and drag threshold for the screen as it is now.
    void FitToScreen();

    engine::Ref<engine::Canvas> staticCanvas;
    engine::Ref<engine::Camera> uiCamera;
    engine::Ref<PlayerController> playerController;
    engine::Ref<GameViewManager> viewManager;
    engine::Ref<GameConfirmBoxManager> confirmBoxManager;
    engine::Ref<MenuPopup> menuPopup;
    engine::Ref<GameFloatingTips> floatingTips;
    engine::Ref<GameScrollerTip> scrollerTip;
    engine::Ref<engine::Animator> funcListAnimator;
    engine::Ref<GameTextRecords> textRecords;
    /// The node "Canvas/mainui" below the root, for the script module.
    engine::Ref<engine::RectNode> mainUINode;
    engine::Ref<PlayerHeadPanel> playerHeadPanel;
    engine::Ref<TargetHeadPanel> targetHeadPanel;
    /// Each carries a StateImage.
    engine::Ref<engine::Button> btnPetStatus;
    engine::Ref<engine::Button> btnAutoFight;
    /// Made with the root; the keys it opened go with it.
    RedpointSystem redpointSystem;

    // The tooltips, hidden before a change of map.
    engine::Ref<GameItemPopupBox> itemPopupBox;
    engine::Ref<GameTextPopupBox> textPopupBox;

    // The bag: its full mark and the offer to use a new item.

    /// Shows the mark exactly while the bag has come and has no empty slot.
    void RefreshShowBagFull();
    /// Offers the slot's item for use at once; null hides the offer.
    void ShowUseItemRemind(std::shared_ptr<GameItemGrid> ig);
    engine::Ref<UseItemRemind> useItemRemind;
    engine::Ref<engine::Node> bagFullShow;

    // Chat: the strip of the main screen, where every chat line and notice comes in.
    engine::Ref<ChatSimpleView> mSimpleChatView;

    // The quest and guide panels of the main screen: the tuning values choose which one shows.

    void EnableQuestPanel();
    void DisableQuestPanel();
    /// Shows the guide unless the role has outgrown it.
    void EnableGuidePanel();
    void DisableGuidePanel();
    engine::Ref<engine::Node> questPanel;
    engine::Ref<engine::Node> guidePanel;

    // The team notice: one button on the main screen for the pending applications to the role's team or the
    // invitations into another, one kind at a time.

    /// Shows the button for that kind, true for applications, and empties the box of the other kind.
    void ShowTeamAcceptNotify(bool isAcceptNotify);
    void HideTeamAcceptNotify();
    /// Opens the box of the kind last shown.
    void OpenTeamNotifyConfirm();
    /// True while the notice is of applications.
    bool IsAcceptNotify() const { return isAcceptNotify; }
    /// Its caption names the kind.
    engine::Ref<engine::Button> btnNotifyTeamAccept;

protected:
    void OnCreated() override;
    void OnStart() override;
    void OnDestroyed() override;

private:
    void OnUpdate() override;

    static inline engine::Ref<GameUI> sInstance;

    /// Collected at the making from the whole tree below the root, hidden nodes too.
    std::vector<engine::Ref<UIOnlyShowInSpecificSceneType>> showInSpecificSceneTypeObjects;
    /// That of btnAutoFight, looked up on first use.
    engine::Ref<gamebase::StateImage> autoFightStateImage;
    /// The kind of the last team notice.
    bool isAcceptNotify = false;

    DAVO_FIELDS(GameUI, staticCanvas, uiCamera, playerController, viewManager, confirmBoxManager, menuPopup,
                floatingTips, scrollerTip, funcListAnimator, textRecords, OpenView, CloseView, OpenOrCloseView,
                (void(std::string_view))OpenConfirmBox, ChangeFoldFuncList, playerHeadPanel, targetHeadPanel,
                btnPetStatus, btnAutoFight, OnPetStatusClicked, OnAutoFightClicked, OnAutoSelectNextEnemyTargetClicked,
                // The tooltips.
                itemPopupBox, textPopupBox,
                // The bag.
                useItemRemind, bagFullShow,
                // Chat.
                mSimpleChatView,
                // The quest and guide panels.
                questPanel, guidePanel,
                // Teams.
                OnBtnTeamClicked,
                // The team notice.
                btnNotifyTeamAccept, OpenTeamNotifyConfirm);
};

}  // namespace game
