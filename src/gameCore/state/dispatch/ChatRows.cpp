/*
 * Adds the rows for role chat, linked items and announcements. Role chat goes to the simple chat
 * view or, with an error code, to a tip. Linked items are stored in DataPool even without an
 * interface, and announcements are routed by flag bits to the banner and to at most one chat
 * channel.
 */
#include "gameCore/state/DataPool.h"
#include "gameCore/state/dispatch/DispatchTable.h"
#include "gameCore/ui/GameScrollerTip.h"
#include "gameCore/ui/GameUI.h"
#include "gameCore/ui/Tip.h"
#include "gameCore/views/items/ChatSimpleView.h"
#include "gameProtocal/chat/Chat.h"
#include "gameProtocal/chat/ChatItems.h"
#include "sulo.CoreModule/CodingHelper.h"

namespace game::dispatch {
namespace {

// The announcement's flags: the scrolling banner, then the chat channel it is written to.
constexpr std::int32_t kBannerChannel = 0x001;
constexpr std::int32_t kSystemLine = 0x100;
constexpr std::int32_t kGuildLine = 0x008;
// Channel numbers for AddChatItem, not flags: 8 here equals the bit kGuildLine, so the two sets
// must not be mixed.
constexpr std::uint8_t kSystemChannel = 8;
constexpr std::uint8_t kGuildChannel = 3;

}  // namespace

void AddChatRows(DispatchTable& table) {
    using namespace nolt;
    // Without the interface nobody reads the line, so it is not even decoded.
    table.Add(sulo::kTypeCode<NET_SIS_role_char>, [](const sulo::Packet& p) {
        GameUI* root = GameUI::Instance();
        if (!root) return true;
        const auto msg = p.TryGet<NET_SIS_role_char>();
        // A body that does not decode still counts as taken, as on every path of this row.
        if (!msg) return true;
        if (msg->dw_error_code != 0) {
            Tip::ShowError("E_RoleChat", msg->dw_error_code);
        } else if (root->mSimpleChatView) {
            root->mSimpleChatView->AddChatItem(*msg);
        }
        return true;
    });
    table.Take<NET_SIS_chat_item>([](const auto& msg) { DataPool::Instance().AddItem(*msg); });
    table.Take<NET_S2C_HearSayChannel3D>([](const auto& msg) {
        GameUI* root = GameUI::Instance();
        if (!root) return;
        const std::string text = sulo::CodingHelper::DecodeUnicode(msg->cBuffer);
        if ((msg->nChannel & kBannerChannel) != 0 && root->scrollerTip) root->scrollerTip->Show(text);
        // The system line wins over the guild line, and the banner is independent of both: 0x109
        // shows the banner and writes to channel 8 only, 0x009 shows it and writes to channel 3.
        if ((msg->nChannel & kSystemLine) != 0) {
            root->AddChatItem(text, kSystemChannel);
        } else if ((msg->nChannel & kGuildLine) != 0) {
            root->AddChatItem(text, kGuildChannel);
        }
    });
}

}  // namespace game::dispatch
