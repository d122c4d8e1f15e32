/*
 * Keeps the chat history in one queue per tab, shared by the whole process, and mirrors the tab in
 * view into a list panel; AddChatItem feeds both. On the sending side, SendMsg tries the input
 * text as a console command first and then picks the world path with its cost or the plain
 * request. The private target, the channel dropdown and the input's left edge are brought into
 * step by RefreshChatTargetShow. A small scanner finds link and sprite tags in the text, and
 * insertion, typing and the item list of a request build on it.
 */
#include "gameCore/views/items/ChatView.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/scene/RectNode.h"
#include "engine/text/Markup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "gameBase/UIKit/SelectableButton.h"
#include "gameBase/UIKit/TabView.h"
#include "gameConfigs/ItemTmpl.h"
#include "gameConfigs/SceneTmpl.h"
#include "gameCore/actors/CPlayerEntity.h"
#include "gameCore/app/AppConsole.h"
#include "gameCore/app/ChatFilterConfig.h"
#include "gameCore/app/GAMECFG.h"
#include "gameCore/app/NetManager.h"
#include "gameCore/app/StringConfig.h"
#include "gameCore/state/DataCache.h"
#include "gameCore/state/DataPool.h"
#include "gameCore/state/GameItemGrid.h"
#include "gameCore/state/PlayerSetting.h"
#include "gameCore/ui/GameCostConfirmBox.h"
#include "gameCore/ui/GameUI.h"
#include "gameCore/ui/MessageBox.h"
#include "gameCore/ui/Tip.h"
#include "gameCore/views/items/ChatListPanel.h"
#include "gameCore/views/items/ChatMsg.h"
#include "gameCore/views/items/EmojiItem.h"
#include "gameCore/world/GameScene.h"
#include "gameProtocal/chat/Chat.h"
#include "sulo.CoreModule/Format.h"
#include "sulo.CoreModule/Unicode.h"

namespace game {

DAVO_COMPONENT(ChatView, GameView);

namespace {

constexpr std::uint8_t kPrivateChannel = 1;
constexpr std::uint8_t kGuildChannel = 3;
constexpr std::uint8_t kWorldChannel = 5;
constexpr std::string_view kTargetFormat = " 对{0}说:";
/// Between the target's label and the line.
constexpr float kTargetGap = 6;

constexpr std::string_view kSpriteOpen = "<sprite=";
constexpr std::string_view kLinkOpen = "<link=";
constexpr std::string_view kLinkClose = "</link>";

/// A stretch of the text, in bytes.
struct Span {
    std::size_t start = 0;
    std::size_t length = 0;
    std::size_t End() const { return start + length; }
    // The end is exclusive: a span with start 3 and length 4 holds 3 to 6, and index 7 already
    // stands behind it.
    bool Holds(std::size_t index) const { return index >= start && index < End(); }
};

/// The end of a run of one or more word characters from `position`, or nothing when none is there.
std::optional<std::size_t> EndOfWord(std::string_view text, std::size_t position) {
    std::size_t end = position;
    while (end < text.size()) {
        std::size_t next = end;
        // NextCodePoint moves next past the character it reads, so end advances by whole
        // characters and does not stop inside a UTF-8 sequence.
        if (!sulo::IsWordCharacter(sulo::NextCodePoint(text, next))) break;
        end = next;
    }
    if (end == position) return std::nullopt;
    return end;
}

/// `open`, a word, and ">" at `position`: the word's place and the tag's end.
std::optional<std::pair<Span, std::size_t>> ReadTag(std::string_view text, std::size_t position,
                                                    std::string_view open) {
    // The position must not lie beyond the text, or substr throws. For a link tag with the word 42
    // at position 0, the word takes bytes 6 and 7, the closing bracket is at 8 and the returned
    // end is 9. A tag with an empty word is no tag.
    if (!text.substr(position).starts_with(open)) return std::nullopt;
    const std::size_t wordStart = position + open.size();
    const auto wordEnd = EndOfWord(text, wordStart);
    if (!wordEnd || *wordEnd >= text.size() || text[*wordEnd] != '>') return std::nullopt;
    return std::pair{Span{wordStart, *wordEnd - wordStart}, *wordEnd + 1};
}

/// Every "<sprite=word>", left to right.
std::vector<Span> SpriteTags(std::string_view text) {
    std::vector<Span> found;
    for (std::size_t position = 0; position < text.size();) {
        if (const auto tag = ReadTag(text, position, kSpriteOpen)) {
            found.push_back({position, tag->second - position});
            position = tag->second;
        } else {
            // Stepping by single bytes is enough, since an ASCII tag cannot begin inside a
            // multi-byte UTF-8 character.
            ++position;
        }
    }
    return found;
}

/// "<link=word>", at least one character, and the last "</link>" of the line after it: the linked stretches of the
/// text, taken as widely as they go, so that several links in a row make one stretch.
std::vector<Span> LinkPairs(std::string_view text) {
    std::vector<Span> found;
    for (std::size_t position = 0; position < text.size();) {
        const auto tag = ReadTag(text, position, kLinkOpen);
        if (!tag) {
            ++position;
            continue;
        }
        // Without a line break find returns npos, which min turns into the end of the text.
        const std::size_t lineEnd = std::min(text.find('\n', tag->second), text.size());
        const std::string_view rest = text.substr(0, lineEnd);
        // Take two links with one-digit ids and one-letter labels, with one letter between them:
        // the last closing tag starts at 26, so a single span covers bytes 0 to 33.
        const std::size_t close = rest.rfind(kLinkClose);
        // The search also covers the text before the opening tag, so a closing tag found there is
        // turned down, as is one that follows the opening tag with nothing between.
        if (close == std::string_view::npos || close <= tag->second) {
            ++position;
            continue;
        }
        found.push_back({position, close + kLinkClose.size() - position});
        // Going on behind the closing tag keeps the spans from overlapping.
        position = close + kLinkClose.size();
    }
    return found;
}

/// The ids of every "<link=word>", left to right.
std::vector<std::string_view> LinkIds(std::string_view text) {
    std::vector<std::string_view> found;
    for (std::size_t position = 0; position < text.size();) {
        if (const auto tag = ReadTag(text, position, kLinkOpen)) {
            // The ids are views into the text and must not outlive it.
            found.push_back(text.substr(tag->first.start, tag->first.length));
            position = tag->second;
        } else {
            ++position;
        }
    }
    return found;
}

std::string TextOf(std::string_view key) {
    // A key without a configured text is shown as it stands.
    return StringConfig::GetValue(key).value_or(std::string(key));
}

/// The tabs' lines, for the life of the process.
std::array<std::deque<std::shared_ptr<ChatMsg>>, ChatView::kPageCount>& Pages() {
    static std::array<std::deque<std::shared_ptr<ChatMsg>>, ChatView::kPageCount> pages;
    return pages;
}

}  // namespace

const std::deque<std::shared_ptr<ChatMsg>>& ChatView::PageItems(int pageIndex) {
    // An index outside the tabs gets this shared empty queue, so the returned reference stays
    // valid whatever the caller passes.
    static const std::deque<std::shared_ptr<ChatMsg>> none;
    if (pageIndex < 0 || pageIndex >= kPageCount) return none;
    return Pages()[static_cast<std::size_t>(pageIndex)];
}

void ChatView::ClearPages() {
    // Only the queues are emptied here; a panel already filled from them follows at the next
    // ShowPage.
    for (auto& page : Pages()) page.clear();
}

void ChatView::OnCreated() {
    mInputRectT = mContentInput ? engine::Ref<engine::RectNode>(&mContentInput->GetRectNode()) : nullptr;
    if (mContentInput) {
        mContentInput->SetRichText(true);
        mContentInput->SetFilter(engine::Unowned([](std::string_view text, std::size_t position, char32_t character) {
            return OnValidateInput(text, position, character);
        }));
    }
    DataPool::Instance().AddRoleNameListener(engine::Ref<DataPool::RoleNameListener>(this));
    RefreshChatTargetShow();
}

void ChatView::OnDestroyed() {
    DataPool::Instance().RemoveRoleNameListener(this);
}

void ChatView::AddChatItem(std::shared_ptr<ChatMsg> chatMsg) {
    if (!chatMsg || !ChatMsg::IsKnownChannel(chatMsg->channel)) return;
    const std::int32_t bit = 1 << (chatMsg->channel % 32);
    if (curPageIndex >= 0 && curPageIndex < kPageCount) {
        const auto page = static_cast<std::size_t>(curPageIndex);
        // The panel takes the line only if the tab in view admits its channel. The other tabs get
        // it in their queues alone, from which ShowPage fills the panel when they are chosen.
        if ((chatItemsPageFilter[page] & bit) != 0 && chatList) {
            chatList->AddLine(chatMsg, chatItemsPageCapacity[page]);
            if (!chatListScrollLocked) ScrollToNewest();
        }
    }
    auto& pages = Pages();
    // The test comes before the decrement, so the unsigned index runs from the last tab down to 0
    // without wrapping round.
    for (std::size_t page = pages.size(); page-- > 0;) {
        if ((chatItemsPageFilter[page] & bit) == 0) continue;
        auto& lines = pages[page];
        // Full, a tab drops several of its oldest lines at once rather than one with every new line.
        if (lines.size() + 1 >= chatItemsPageCapacity[page]) {
            // The size test counts the line about to be added: a capacity of 100 trims once 99
            // lines are held. The min keeps the erase inside a queue that holds fewer than
            // kTrimCount lines.
            lines.erase(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(std::min(kTrimCount, lines.size())));
        }
        lines.push_back(chatMsg);
    }
}

void ChatView::ShowPage() {
    if (!chatList || curPageIndex < 0 || curPageIndex >= kPageCount) return;
    chatList->SetItems(Pages()[static_cast<std::size_t>(curPageIndex)]);
}

void ChatView::ScrollToNewest() {
    if (chatList) chatList->ScrollToNewest();
}

void ChatView::OnChannelPageSelectChanged(gamebase::TabView& tv) {
    curPageIndex = tv.SelectedIndex();
    // A negative index means that no tab is chosen; AddChatItem then leaves the panel alone and
    // only fills the queues.
    if (curPageIndex < 0) return;
    ShowPage();
    // The tabs of one channel send on it: world, guild, team, private and nearby lie at the same places.
    if (curPageIndex >= 1 && curPageIndex <= 5 && mChannelSelect) mChannelSelect->SetValue(curPageIndex);
    // The scroll must follow ShowPage, which replaces the panel's lines.
    ScrollToNewest();
}

std::uint8_t ChatView::SelectedChannel() const {
    const int value = mChannelSelect ? mChannelSelect->Value() : 0;
    // A value outside the table falls back to its first channel, the same one a missing dropdown
    // gives through value 0 above.
    if (value < 0 || static_cast<std::size_t>(value) >= kChannelSelectConfig.size()) return kChannelSelectConfig[0];
    return kChannelSelectConfig[static_cast<std::size_t>(value)];
}

void ChatView::SelectChannel(std::int32_t channel) {
    const auto* entry = std::ranges::find(kChannelSelectConfig, channel);
    if (entry == kChannelSelectConfig.end() || !mChannelSelect) return;
    // The entry's distance from the start of the table is the dropdown's value, the reverse of the
    // lookup in SelectedChannel. A channel that is not in the table leaves the dropdown as it is.
    mChannelSelect->SetValue(static_cast<int>(entry - kChannelSelectConfig.begin()));
}

void ChatView::SetChatTarget(std::int32_t targetRoleId) {
    if (targetRoleId == currentChatTargetRole) return;
    // The id is stored before the channel changes. Should the dropdown report that change through
    // OnChannelSelectChanged, it finds a target in place and does not take the one selected in the
    // world instead.
    currentChatTargetRole = targetRoleId;
    // Only the private channel reaches the target, so it is chosen at once, whether or not the name is known yet:
    // the next line must not go out to everybody. A name that is not known is asked for, and shows when it comes.
    if (targetRoleId > 0) {
        SelectChannel(kPrivateChannel);
        ShowTargetName(DataPool::Instance().RequestRoleName(targetRoleId).value_or(""));
    }
    // This also runs for id 0, which hides the label and moves the input back to its own edge.
    RefreshChatTargetShow();
}

void ChatView::OnRoleNameUpdated(std::int32_t roleId, const std::string& nameStr) {
    // Name updates arrive for other roles too; only the present target's name belongs in the
    // label.
    if (roleId != currentChatTargetRole || roleId <= 0) return;
    ShowTargetName(nameStr);
    RefreshChatTargetShow();
}

void ChatView::ShowTargetName(std::string_view name) {
    if (!chatTarget) return;
    // The name is text chosen by a player, so it goes in as literal text; otherwise tags in it
    // would be read as the label's own markup.
    chatTarget->SetText(sulo::Format(kTargetFormat, engine::LiteralMarkup(name)));
    // RefreshChatTargetShow shifts the input by this width, so the name must be set before the
    // refresh.
    chatTarget->GetRectNode().SetWidth(chatTarget->PreferredWidth());
}

void ChatView::SetInputLeft(float left) {
    if (!mInputRectT) return;
    engine::RectNode& rect = *mInputRectT;
    // The edge is measured once, before the first shift, and later shifts start from it. With an
    // edge of 10, a label of 80 plus the gap of 6 puts the input at 96, and a shift of 0 brings it
    // back to 10, so shifts do not add up.
    if (!mInputLeft) mInputLeft = rect.OffsetMin().x;
    rect.SetOffsets({*mInputLeft + left, rect.OffsetMin().y}, rect.OffsetMax());
}

void ChatView::RefreshChatTargetShow() {
    const bool shows = SelectedChannel() == kPrivateChannel && currentChatTargetRole != 0;
    if (chatTarget) chatTarget->GetNode().SetShown(shows);
    SetInputLeft(shows && chatTarget ? chatTarget->GetRectNode().GetRect().width + kTargetGap : 0);
}

void ChatView::OnChannelSelectChanged() {
    if (SelectedChannel() == kPrivateChannel && currentChatTargetRole == 0) {
        const CPlayerEntity* player = GameScene::CurrentPlayer();
        const CEntity* target = player ? player->currentTarget() : nullptr;
        // Choosing the private channel without a target takes the player's current target in the
        // world, provided it is another role.
        if (target && target->IsOtherRoleActor()) SetChatTarget(target->uid);
    }
    RefreshChatTargetShow();
}

void ChatView::SendMsg() {
    if (!mContentInput) return;
    const std::string text = mContentInput->Text();
    if (text.empty()) return;
    // The limit counts UTF-16 units, not bytes: a common Chinese character is one unit but three
    // bytes of UTF-8, while most emoji are two units. A line that is too long stays in the input
    // and is not put in the history.
    if (sulo::Utf16Length(text) > kMostContentUnits) {
        Tip::Show(StringConfig::GetValue("E_RoleChat_3"), Tip::kShowTime);
        return;
    }
    // Recorded before anything is sent, so commands and lines refused further down can be called
    // up again too.
    PushSendedList(text);
    if (!TrySendCmd(text)) {
        const std::uint8_t channel = SelectedChannel();
        if (channel == kWorldChannel) {
            SendWorldChat(text);
        } else if (channel == kGuildChannel && !DataCache::Instance().hadGuild()) {
            // Returning here skips the clearing below, so the line stays in the input.
            MessageBox::Show(TextOf("E_Client_404"));
            return;
        } else {
            SendChat(text, channel, currentChatTargetRole);
        }
    }
    // A world line may still be waiting for its cost to be confirmed at this point; the confirm
    // box works on its own copy, so clearing the input does not touch it.
    mContentInput->SetText("");
}

void ChatView::SendChat(std::string_view content, std::uint8_t channel, std::int32_t targetRoleId) {
    nolt::NET_SIC_role_char request;
    request.szMsg = ChatFilterConfig::FilterToUnicode(content);
    request.byChannel = channel;
    request.byAutoReply = 0;
    // The ids are read from the content as typed, not from the filtered text, so filtering cannot
    // alter them.
    GetLinkedItemIdsFromContent(content, request.m_itemList);
    // A target stays chosen while the player uses other channels: with target 42 set, a guild line
    // still carries 0.
    request.dwDestRoleID = channel == kPrivateChannel ? targetRoleId : 0;
    NetManager::Send(request);
}

void ChatView::SendWorldChat(std::string_view content) {
    // Before the money has arrived nothing is known to be there to pay with.
    const auto* money = DataCache::Instance().PlayerMoney();
    if (!money || money->n64BagSilver < GAMECFG::Instance().worldChatCost) {
        MessageBox::Show(TextOf("E_Client_405"));
        return;
    }
    // A setting of 0 means the player no longer wants to be asked, so the line goes out at once.
    if (PlayerSetting::Instance().costConfirmWorldChat == 0) {
        SendChat(content, kWorldChannel, 0);
        return;
    }
    GameUI* root = GameUI::Instance();
    if (!root) return;
    // The content is only a view, so the callback owns a copy that lasts until the box is there.
    // The same copy is handed to Init, and OnSendWorldChatCostResult expects it back as a
    // std::string.
    root->OpenConfirmBox(GameCostConfirmBox::kName, engine::Unowned([line = std::string(content)](GameConfirmBox& box) {
                             auto* costBox = dynamic_cast<GameCostConfirmBox*>(&box);
                             if (!costBox) return false;
                             costBox->Init(
                                 StringConfig::GetFormatValue("E_Client_406", GAMECFG::Instance().worldChatCost), line,
                                 engine::Unowned(&ChatView::OnSendWorldChatCostResult));
                             return true;
                         }));
}

void ChatView::OnSendWorldChatCostResult(std::uint8_t result, bool isOn, const std::any& param) {
    // A result other than 1 sends nothing and leaves the setting alone, even if the box's switch
    // is on.
    if (result != 1) return;
    const auto* line = std::any_cast<std::string>(&param);
    if (!line) return;
    // This stores the 0 that SendWorldChat reads as permission to skip the box next time.
    if (isOn) PlayerSetting::Instance().ChangeCostConfirmWorldChat(0);
    SendChat(*line, kWorldChannel, 0);
}

void ChatView::GetLinkedItemIdsFromContent(std::string_view str, std::span<std::int64_t> fillIds) {
    const auto ids = LinkIds(str);
    // Links beyond the number of slots are left out.
    const std::size_t count = std::min(ids.size(), fillIds.size());
    for (std::size_t i = 0; i < count; ++i) {
        std::int64_t serial = 0;
        const auto [end, error] = std::from_chars(ids[i].data(), ids[i].data() + ids[i].size(), serial);
        // The whole id must be a number that fits: 42 is taken, while 42a stops early and is not.
        // A refused id still uses up its slot, so the ids 7, abc and 9 fill slots 0 and 2 and
        // leave slot 1 as the caller had it.
        if (error == std::errc() && end == ids[i].data() + ids[i].size()) fillIds[i] = serial;
    }
}

bool ChatView::TrySendCmd(std::string_view str) {
    // A line with a leading slash goes on as ordinary chat when SendCommand returns false.
    return str.starts_with('/') && AppConsole::Instance().SendCommand(str);
}

std::size_t ChatView::FindCurrentSpecialTagEnd(std::string_view text, std::size_t curIndex) {
    // With two letters before a sprite tag of ten bytes, the tag spans 2 to 12: indexes 2 to 11
    // return 12, and index 1 or 12 comes back unchanged.
    for (const auto& spans : {SpriteTags(text), LinkPairs(text)}) {
        for (auto span = spans.rbegin(); span != spans.rend(); ++span) {
            if (span->Holds(curIndex)) return span->End();
        }
    }
    return curIndex;
}

bool ChatView::OnValidateInput(std::string_view text, std::size_t charIndex, char32_t /*addedChar*/) {
    // An index that comes back unchanged lies in no tag. Typing is refused at the others, so that
    // a typed character does not split a tag.
    return FindCurrentSpecialTagEnd(text, charIndex) == charIndex;
}

void ChatView::InsertText(std::string_view insertText) {
    if (!mContentInput || insertText.empty()) return;
    const std::string& text = mContentInput->Text();
    // A cursor inside a tag is moved to the tag's end first, so the inserted text does not break
    // it apart.
    const std::size_t p = FindCurrentSpecialTagEnd(text, mContentInput->StringPosition());
    std::string newText;
    newText.reserve(text.size() + insertText.size());
    if (p >= text.size()) {
        newText.append(text).append(insertText);
    } else {
        newText.append(text, 0, p).append(insertText).append(text, p);
    }
    // The old text is held by reference, so the new one is put together in full before the field
    // is changed.
    mContentInput->SetText(newText);
    // Back to the line, which shows its end, so that the player can write on after what was put in.
    mContentInput->BeginEditing();
    mContentInput->SetStringPosition(newText.size());
}

void ChatView::InsertItem(std::shared_ptr<GameItemGrid> gi) {
    if (!gi || !gi->item() || !gi->tmpl()) return;
    // The serial is the link's word, which GetLinkedItemIdsFromContent reads back when the line is
    // sent. An item without its data or template inserts nothing.
    InsertText(sulo::Format(" <link={0}><color=green>[{1}]</color></link> ", gi->Serial(), gi->tmpl()->name));
}

void ChatView::InsertSprite(std::int32_t spriteId) {
    InsertText(sulo::Format("<sprite={0}>", spriteId));
}

void ChatView::InsertEmoji(EmojiItem& ei) {
    InsertText(ei.EmojiStr());
}

void ChatView::SendCurrentPlayerPosition() {
    InsertText(GetCurrentPlayerPositionInfo());
}

std::string ChatView::GetCurrentPlayerPositionInfo() {
    const GameScene* scene = GameScene::Current();
    const CPlayerEntity* player = GameScene::CurrentPlayer();
    // Outside a scene the result is empty, which InsertText ignores.
    if (!scene || !player) return {};
    const engine::Vec2 position = player->Position();
    // Truncation goes toward zero: 12.9 becomes 12 and -0.5 becomes 0.
    const auto x = static_cast<std::int64_t>(std::trunc(position.x));
    const auto y = static_cast<std::int64_t>(std::trunc(position.y));
    const std::string_view sceneName = scene->sceneTmpl() ? std::string_view(scene->sceneTmpl()->name) : "";
    // The coordinates appear twice, in the link's word and in its label: map 3 at 12, 40 gives the
    // word pos:3-12,40. Without a scene template the label has only the coordinates.
    return sulo::Format("<link=pos:{0}-{1},{2}><color=green>[前往{3}({1},{2})]</color></link>", scene->sceneMapId(), x,
                        y, sceneName);
}

void ChatView::PushSendedList(std::string_view content) {
    const auto found = std::ranges::find(sendedList, content);
    if (found != sendedList.end()) {
        // A repeat of the newest line needs no move; only the place in the history is reset.
        if (found + 1 == sendedList.end()) {
            currentSelectSendedIndex = sendedList.size();
            return;
        }
        // An older copy is taken out before the line is added at the end, so the history holds a
        // line once, at its latest use.
        sendedList.erase(found);
    }
    sendedList.emplace_back(content);
    if (sendedList.size() > kSendedListTrimAt) {
        // The newest sendedListMaxSize lines stay. The list must hold at least that many whenever
        // it is cut, or the end of the range would lie before its beginning.
        sendedList.erase(sendedList.begin(), sendedList.end() - static_cast<std::ptrdiff_t>(sendedListMaxSize));
    }
    // One past the last line, so the next step back gives the newest.
    currentSelectSendedIndex = sendedList.size();
}

std::optional<std::string> ChatView::SelectPrevFromSendedList() {
    if (sendedList.empty()) return std::nullopt;
    // With three lines and the index at 3, repeated calls give 2, 1 and 0 and then stay at the
    // oldest.
    currentSelectSendedIndex = currentSelectSendedIndex > 0 ? currentSelectSendedIndex - 1 : 0;
    currentSelectSendedIndex = std::min(currentSelectSendedIndex, sendedList.size() - 1);
    return sendedList[currentSelectSendedIndex];
}

std::optional<std::string> ChatView::SelectNextFromSendedList() {
    if (sendedList.empty()) return std::nullopt;
    // Stepping forward stops at the newest line and does not wrap: with three lines, index 3 gives
    // the smaller of 4 and 2.
    currentSelectSendedIndex = std::min(currentSelectSendedIndex + 1, sendedList.size() - 1);
    return sendedList[currentSelectSendedIndex];
}

void ChatView::OnSendedPrevClicked() {
    if (const auto line = SelectPrevFromSendedList(); line && mContentInput) mContentInput->SetText(*line);
}

void ChatView::OnSendedNextClicked() {
    if (const auto line = SelectNextFromSendedList(); line && mContentInput) mContentInput->SetText(*line);
}

void ChatView::OnChatListScrollValueChanged(engine::Vec2 position) {
    // The lock follows the scroll position, so arriving lines move the list only while y is at or
    // below the threshold, unless the switch is changed by hand.
    SetChatListScrollLocked(position.y > kScrollLockThreshold);
}

void ChatView::SetChatListScrollLocked(bool isLock) {
    // The flag is set before the switch. If the switch then reports its change,
    // OnLockChatListScrollChanged finds both equal and stops there.
    chatListScrollLocked = isLock;
    if (lockChatListScroll) lockChatListScroll->SetSelected(isLock);
}

void ChatView::OnLockChatListScrollChanged(bool isOn) {
    if (isOn == chatListScrollLocked) return;
    chatListScrollLocked = isOn;
    // Unlocking by the switch jumps to the newest line, whereas unlocking by scrolling leaves the
    // list where the player moved it.
    if (!isOn) ScrollToNewest();
}

}  // namespace game
