/*
 * Turns server and client lines into shared ChatMsg objects and routes them through one common
 * step to the strip's own list and to the chat view. A server line whose display text cannot be
 * built yet waits in a queue until role-name updates complete it. The filter mask decides what the
 * strip shows, not what is passed on; it is read from the device preferences at start and written
 * back on change. The update step hides the body while the chat view is open and otherwise fits
 * the shade to the lines.
 */
#include "gameCore/views/items/ChatSimpleView.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include "engine/platform/Preferences.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "gameCore/ui/GameUI.h"
#include "gameCore/views/items/ChatListPanel.h"
#include "gameCore/views/items/ChatMsg.h"
#include "gameCore/views/items/ChatSimpleSettingView.h"
#include "gameCore/views/items/ChatView.h"
#include "gameProtocal/chat/Chat.h"

namespace game {

DAVO_COMPONENT(ChatSimpleView, engine::Component);

void ChatSimpleView::OnCreated() {
    DataPool::Instance().AddRoleNameListener(engine::Ref<RoleNameListener>(this));
}

void ChatSimpleView::OnStart() {
    const auto* preferences = engine::Preferences::TryInstance();
    const auto stored = preferences ? preferences->GetInteger(FilterFlagSaveKey) : std::nullopt;
    filterFlag = stored.value_or(kAllChannels);
}

void ChatSimpleView::OnUpdate() {
    if (!body) return;
    const ChatView* view = ChatDetailView();
    // A chat view that cannot be found counts as closed, so the strip stays visible.
    const bool isShown = !view || !view->IsOpened();
    if (body->IsShown() != isShown) body->SetShown(isShown);
    if (isShown) FitShade();
}

void ChatSimpleView::FitShade() {
    if (!shade) return;
    float linesHeight = 0;
    for (int index = 0; chatList && index < chatList->ItemCount(); ++index) {
        // Spacing lies only between lines: three lines of 20 with a spacing of 4 give 68.
        linesHeight += chatList->GetItemSpace(chatList->GetItemSource(index)) + (index > 0 ? chatList->Spacing() : 0);
    }
    const bool isShown = linesHeight > 0;
    if (shade->IsShown() != isShown) shade->SetShown(isShown);
    if (!isShown) return;
    const auto* parent = dynamic_cast<const engine::RectNode*>(shade->Parent());
    // The parent's height is the upper limit. Lines of 68 and a margin of 8 ask for 76, which a
    // parent of 60 cuts to 60; without a rect parent the 76 stands.
    const float room = parent ? parent->Size().y : linesHeight + shadeMargin;
    const float height = std::min(linesHeight + shadeMargin, room);
    if (shade->Size().y != height) shade->SetHeight(height);
}

void ChatSimpleView::OnDestroyed() {
    DataPool::Instance().RemoveRoleNameListener(this);
}

void ChatSimpleView::AddChatItem(const nolt::NET_SIS_role_char& chatData) {
    if (!ChatMsg::IsKnownChannel(chatData.byChannel)) return;
    auto msg = std::make_shared<ChatMsg>(chatData);
    if (msg->BuildShowContentString()) {
        AddChatItem(std::move(msg));
        return;
    }
    preparingMsgs.push_back(std::move(msg));
    while (preparingMsgs.size() > kMostWaitingLines) preparingMsgs.pop_front();
}

void ChatSimpleView::AddChatItem(std::string_view content, std::uint8_t channelId) {
    AddChatItem(std::make_shared<ChatMsg>(std::string(content), channelId));
}

void ChatSimpleView::AddChatItem(std::shared_ptr<ChatMsg> chatMsg) {
    if (!chatMsg || !ChatMsg::IsKnownChannel(chatMsg->channel)) return;
    if (chatMsg->sender != 0 && blockedPlayers.contains(chatMsg->sender)) return;
    // A channel the filter leaves out skips only the strip's list; the line still goes on to the
    // chat view below.
    if ((filterFlag & (1 << chatMsg->channel)) != 0 && chatList) {
        chatList->AddLine(chatMsg, kMostLines);
        chatList->KeepNewestThatFit();
        chatList->ScrollToNewest();
    }
    PassToChatView(chatMsg);
}

void ChatSimpleView::OnRoleNameUpdated(std::int32_t roleId, const std::string& nameStr) {
    // Newest first: the lines that one name completes reach the lists in that order.
    std::vector<std::shared_ptr<ChatMsg>> ready;
    for (auto waiting = preparingMsgs.rbegin(); waiting != preparingMsgs.rend();) {
        // UpdateName refuses a role the line does not concern, and the build fails while another
        // name is still missing. In both cases the line stays queued, keeping a name it has just
        // gained.
        if (!(*waiting)->UpdateName(roleId, nameStr) || !(*waiting)->BuildShowContentString()) {
            ++waiting;
            continue;
        }
        ready.push_back(std::move(*waiting));
        // The base of a reverse iterator lies one past its element, so the base of the next one is
        // this very line. Wrapping what erase returns goes on with the next older line. Erasing
        // from a deque can invalidate its other iterators, which is why the loop reads rend() anew
        // each round.
        waiting = std::make_reverse_iterator(preparingMsgs.erase(std::next(waiting).base()));
    }
    for (auto& msg : ready) AddChatItem(std::move(msg));
}

void ChatSimpleView::SetChannelFilterFlag(std::int32_t flag) {
    filterFlag = flag;
    // The lines of the channels that were switched off go at once.
    for (int index = chatList ? chatList->ItemCount() - 1 : -1; index >= 0; --index) {
        const auto* msg = chatList->GetItemSource(index).Get<ChatMsg>();
        // Walking from the highest index down means a deletion shifts only lines that were already
        // checked.
        if (msg && (filterFlag & (1 << msg->channel)) == 0) chatList->DeleteItem(index);
    }
    if (auto* preferences = engine::Preferences::TryInstance()) {
        preferences->SetInteger(FilterFlagSaveKey, flag);
        preferences->Save();
    }
}

ChatView* ChatSimpleView::ChatDetailView() {
    if (_chatDetailView) return _chatDetailView.Get();
    GameUI* root = GameUI::Instance();
    // A failed search stores null, so the next call searches again.
    _chatDetailView = root ? root->FindView<ChatView>(ChatView::kName) : nullptr;
    return _chatDetailView.Get();
}

void ChatSimpleView::PassToChatView(const std::shared_ptr<ChatMsg>& chatMsg) {
    if (ChatView* view = ChatDetailView()) view->AddChatItem(chatMsg);
}

void ChatSimpleView::OnClick(const engine::PointerEvent& /*event*/) {
    OpenChatView();
}

void ChatSimpleView::OpenChatView() {
    if (ChatView* view = ChatDetailView()) view->Open(std::nullopt);
}

void ChatSimpleView::OnSettingClicked() {
    GameUI* root = GameUI::Instance();
    if (!root) return;
    if (auto* box = root->GetConfirmBox<ChatSimpleSettingView>()) {
        box->Show(filterFlag);
        return;
    }
    // The first time it comes from its bundle.
    root->OpenConfirmBox(ChatSimpleSettingView::kName, engine::Bind(this, [this](GameConfirmBox& box) {
                             auto* settings = dynamic_cast<ChatSimpleSettingView*>(&box);
                             // The filter is read when this callback runs, so the switches show
                             // its value at that moment. Only the switches are set, because
                             // OpenConfirmBox does the opening that Show would otherwise do.
                             if (settings) settings->SetSwitches(filterFlag);
                             return settings != nullptr;
                         }));
}

}  // namespace game
