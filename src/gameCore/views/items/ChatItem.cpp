/*
 * Shows a chat line in a list row and turns taps on it into actions. OnItemSourceChanged puts the
 * bound ChatMsg into the two labels. OnClick looks for a link under the tap first, which
 * FollowLink handles by the form of its id, and otherwise goes on to the strip or the sender menu.
 * The menu and the team box answer later through static callbacks that get the ChatMsg as context,
 * so they do not depend on what the row shows by then.
 */
#include "gameCore/views/items/ChatItem.h"

#include <charconv>
#include <regex>

#include "engine/scene/ComponentRegistry.h"
#include "engine/text/Markup.h"
#include "engine/ui/Label.h"
#include "gameBase/CTools.h"
#include "gameConfigs/ItemTmpl.h"
#include "gameCore/actors/CPlayerEntity.h"
#include "gameCore/app/NetManager.h"
#include "gameCore/app/StringConfig.h"
#include "gameCore/state/DataCache.h"
#include "gameCore/state/DataPool.h"
#include "gameCore/state/GameItemGrid.h"
#include "gameCore/ui/GameUI.h"
#include "gameCore/ui/MenuPopup.h"
#include "gameCore/ui/MessageBox.h"
#include "gameCore/views/items/ChatMsg.h"
#include "gameCore/views/items/ChatSimpleView.h"
#include "gameCore/views/items/ChatView.h"
#include "gameCore/views/items/GameItemPopupBox.h"
#include "gameCore/world/GameScene.h"
#include "gameProtocal/social/BlackList.h"
#include "gameProtocal/social/Friends.h"
#include "gameProtocal/team/Invitations.h"
#include "sulo.CoreModule/Format.h"
#include "sulo.CoreModule/Unicode.h"

namespace game {

DAVO_COMPONENT(ChatItem, gamebase::ScrollItemsViewItem);

namespace {

constexpr std::string_view kJoinTeamQuestion = "你确定要申请加入{0}的队伍吗?";
constexpr std::int32_t kJoinTeamBoxId = 0;
constexpr std::string_view kDefaultCancel = "取消";
constexpr std::uint8_t kBoxOk = 1;
// The key itself is shown when the string table has no text for it.
constexpr std::string_view kOtherMapKey = "E_Client_36";

// The values are positions in MenuNames, so both must keep the same order.
enum MenuEntry : std::int32_t { kView = 0, kTeam = 1, kFollow = 2, kPrivateChat = 3, kBlock = 4 };

// The result is a view into the given text and lives no longer than that text; blanks alone give
// an empty view.
std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n\f\v";
    const auto first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

// Takes the whole text or nothing: "12" gives 12, while "12a", "+5", an empty text and a number
// too large for Int give nothing.
template <class Int>
std::optional<Int> ParseWhole(std::string_view text) {
    Int value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

template <std::size_t N>
std::array<engine::Color, N> Colors(const std::array<std::uint32_t, N>& rgba) {
    std::array<engine::Color, N> colors;
    for (std::size_t i = 0; i < N; ++i) colors[i] = gamebase::Util::CTools::ConvertIntToColor(rgba[i]);
    return colors;
}

// Compiled once, on the first call. "12-30,45" gives the groups 12, 30 and 45; a coordinate with a
// minus sign does not match.
const std::regex& PositionPattern() {
    static const std::regex pattern(R"((\d+)-(\d+),(\d+))");
    return pattern;
}

/// The chat view takes the sender as the target of private lines.
void SetChatViewTarget(std::int32_t roleId) {
    GameUI* root = GameUI::Instance();
    if (auto* view = root ? root->FindView<ChatView>(ChatView::kName) : nullptr) view->SetChatTarget(roleId);
}

/// The server keeps the black list; the strip drops the role's lines from now on.
void BlockSender(std::int32_t roleId) {
    NetManager::Send(nolt::social::NET_SIC_move_to_black_list{.dwDestRoleID = roleId});
    GameUI* root = GameUI::Instance();
    if (root && root->mSimpleChatView) root->mSimpleChatView->blockedPlayers.insert(roleId);
}

}  // namespace

// Indexed by the channel number, so the order must stay the same as in the two colour tables
// below.
const std::array<std::string, 9>& ChatItem::ChannelNames() {
    static const std::array<std::string, 9> names{"[附近]", "[私聊]", "[队伍]", "[行会]", "[区域]",
                                                  "[世界]", "[喇叭]", "[公告]", "[系统]"};
    return names;
}

const std::array<engine::Color, 9>& ChatItem::ChannelNameColor() {
    static const auto colors = Colors<9>(
        {0xF4AB43FF, 0xFE4615FF, 0x60FF00FF, 0xF4AB43FF, 0xF4AB43FF, 0xF4AB43FF, 0xFE4615FF, 0xFE4615FF, 0xFE4615FF});
    return colors;
}

const std::array<engine::Color, 9>& ChatItem::ChannelTextColor() {
    static const auto colors = Colors<9>(
        {0xFFFFFFFF, 0x699EFFFF, 0x60FF00FF, 0xF4AB43FF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF});
    return colors;
}

const std::array<std::string, 5>& ChatItem::MenuNames() {
    static const std::array<std::string, 5> names{"查看", "组队", "关注", "私聊", "拉黑"};
    return names;
}

std::shared_ptr<ChatMsg> ChatItem::Message() const {
    return ItemSource().As<ChatMsg>();
}

void ChatItem::OnItemSourceChanged() {
    const auto msg = Message();
    if (!msg) return;
    const std::size_t channel = msg->channel;
    // The strip keeps lines of other channels out of every list; should one come all the same, it shows blank.
    if (!ChatMsg::IsKnownChannel(msg->channel)) {
        if (channelName) channelName->SetText("");
        if (chatContent) chatContent->SetText("");
        return;
    }
    // The tables are indexed without a bounds check, which relies on the channel check above.
    if (channelName) {
        channelName->SetText(ChannelNames()[channel]);
        channelName->SetColor(ChannelNameColor()[channel]);
    }
    if (chatContent) {
        // A line whose text has not been built yet shows as empty.
        chatContent->SetText(msg->ShowContentString().value_or(""));
        chatContent->SetColor(ChannelTextColor()[channel]);
    }
}

void ChatItem::OnClick(const engine::PointerEvent& event) {
    const auto msg = Message();
    if (!msg || !chatContent) return;
    // Links are tried before everything else, so they also work in the strip, on announcements and
    // on the player's own lines, where no menu opens.
    if (const auto link = chatContent->LinkAt(event.position)) {
        FollowLink(link->id, link->text, event.position);
        return;
    }
    if (!showsSenderMenu) {
        if (auto* strip = GetNode().GetComponentInParents<ChatSimpleView>()) strip->OnClick(event);
        return;
    }
    if (ChatMsg::IsAnnouncement(msg->channel)) return;
    // A line without a sender has nobody to act on, and the menu is of no use on the player's own
    // lines.
    if (msg->sender == 0 || msg->sender == DataCache::Instance().playerRoleId()) return;
    GameUI* root = GameUI::Instance();
    if (!root || !root->menuPopup) return;
    // The line travels as the context, so the choice applies to the sender who was tapped even if
    // the row has since been bound to another line.
    root->menuPopup->Show(MenuNames(), engine::Unowned(&ChatItem::OnMenuClicked), msg, event.position);
}

// The prefixes are tested in turn, and an id that matches none of them is read as an item serial.
// Blanks around the part after a prefix are dropped, so "pos: 12-30,45" works like "pos:12-30,45".
void ChatItem::FollowLink(std::string_view linkId, std::string_view linkText, engine::Vec2 screenPoint) {
    const auto msg = Message();
    if (!msg) return;
    if (linkId.starts_with(kOpenViewLink)) {
        // Players cannot write this link into their lines; whatever came through anyway is not followed.
        if (!msg->IsTrusted()) return;
        if (GameUI* root = GameUI::Instance()) root->OpenView(Trimmed(linkId.substr(kOpenViewLink.size())));
        return;
    }
    if (linkId.starts_with(kPositionLink)) {
        RequestGoToPositon(Trimmed(linkId.substr(kPositionLink.size())));
        return;
    }
    if (linkId.starts_with(kTeamLink)) {
        RequestJoinTeam(msg);
        return;
    }
    // Negative serials are accepted too; an id that is not a number from end to end is ignored.
    const auto serial = ParseWhole<std::int64_t>(linkId);
    if (!serial) return;
    const auto slot = DataPool::Instance().TryGet(*serial);
    // The serial is looked up in the local pool, and the caption must carry that item's name. An
    // unknown item or a caption that names another one opens nothing.
    if (!slot || !MatchItemName(slot->tmpl(), linkText)) return;
    GameUI* root = GameUI::Instance();
    if (root && root->itemPopupBox) root->itemPopupBox->ShowItem(slot, nullptr, screenPoint);
}

void ChatItem::OnMenuClicked(std::int32_t menuIndex, std::string_view /*menuName*/, const std::any& context) {
    // The pointer form of any_cast gives null on another type instead of throwing. The type must
    // match exactly: a context holding shared_ptr<const ChatMsg> would be ignored.
    const auto* held = std::any_cast<std::shared_ptr<ChatMsg>>(&context);
    if (!held || !*held) return;
    const std::int32_t sender = (*held)->sender;
    switch (menuIndex) {
        case kView:
            if (GameUI* root = GameUI::Instance()) root->TryOpenOtherRoleView(sender);
            break;
        // The same request as for the team link, but sent without asking first.
        case kTeam: NetManager::Send(nolt::team::NET_SIC_invite_join_team{.dwDestRoleID = sender}); break;
        case kFollow: NetManager::Send(nolt::social::NET_SIC_role_make_friend{.dwDestRoleID = sender}); break;
        case kPrivateChat: SetChatViewTarget(sender); break;
        case kBlock: BlockSender(sender); break;
        default: break;
    }
}

void ChatItem::RequestGoToPositon(std::string_view wpstr) {
    std::match_results<std::string_view::const_iterator> match;
    // The pattern is searched for, not matched against the whole text, so other characters around
    // the position do no harm.
    if (!std::regex_search(wpstr.begin(), wpstr.end(), match, PositionPattern())) return;
    GameScene* scene = GameScene::Current();
    if (!scene) return;
    // Digits alone are not enough: a group such as 99999999999 does not fit 32 bits, gives nothing
    // and ends the request.
    const auto number = [&match](std::size_t group) {
        return ParseWhole<std::int32_t>(std::string_view(match[group].first, match[group].second));
    };
    const auto mapId = number(1);
    const auto x = number(2);
    const auto z = number(3);
    if (!mapId || !x || !z) return;
    if (*mapId != scene->sceneMapId()) {
        MessageBox::Show(StringConfig::GetValue(kOtherMapKey).value_or(std::string(kOtherMapKey)));
        return;
    }
    if (CPlayerEntity* player = scene->playerActor()) {
        // The map's z goes into the second component of the Vec2. The last argument lets the walk
        // end within half a unit of the target.
        player->TryStartMoveTo(engine::Vec2(static_cast<float>(*x), static_cast<float>(*z)), kWalkStopDistance);
    }
}

void ChatItem::RequestJoinTeam(std::shared_ptr<ChatMsg> msg) {
    // The team link in the player's own line does nothing.
    if (!msg || msg->sender == DataCache::Instance().playerRoleId()) return;
    const std::string question = sulo::Format(kJoinTeamQuestion, engine::LiteralMarkup(msg->senderName.value_or("")));
    // The box keeps the line itself: by the time of the answer the row may show another one.
    MessageBox::Show(question, StringConfig::GetValue("OK").value_or(std::string(MessageBox::kDefaultOk)),
                     StringConfig::GetValue("Cancel").value_or(std::string(kDefaultCancel)),
                     engine::Unowned(&ChatItem::OnJoinTeamCallback), std::move(msg), kJoinTeamBoxId);
}

// Nothing is sent on an answer other than OK, or when the context holds no line. The sender is
// taken from the line kept in the context.
void ChatItem::OnJoinTeamCallback(std::uint8_t result, const std::any& param) {
    if (result != kBoxOk) return;
    const auto* held = std::any_cast<std::shared_ptr<ChatMsg>>(&param);
    if (!held || !*held) return;
    NetManager::Send(nolt::team::NET_SIC_invite_join_team{.dwDestRoleID = (*held)->sender});
}

// For a template named "Sword" the text "[Sword]" passes, being 5 + 2 = 7 units long with the name
// inside, while "[Sword of Ice]" contains the name but is too long.
bool ChatItem::MatchItemName(const data::config::ItemTmpl* tmpl, std::string_view linkText) {
    if (!tmpl) return false;
    // Counted in UTF-16 units, as the brackets are.
    return sulo::Utf16Length(linkText) == sulo::Utf16Length(tmpl->name) + 2 &&
           linkText.find(tmpl->name) != std::string_view::npos;
}

void ChatItem::SetLinkToColor(int linkIndex, engine::Color color) {
    if (chatContent) chatContent->SetLinkColor(linkIndex, color);
}

}  // namespace game
