#include "gameCore/state/dispatch/DispatchTable.h"
#include "gameCore/ui/GameScrollerTip.h"
#include "gameCore/ui/GameUI.h"
#include "gameProtocal/chat/Chat.h"
#include "sulo.CoreModule/CodingHelper.h"

namespace game::dispatch {
namespace {

/// The announcement's flag for the scrolling banner.
constexpr std::int32_t kBannerChannel = 0x001;

}  // namespace

void AddChatRows(DispatchTable& table) {
    using namespace nolt;
    table.Take<NET_S2C_HearSayChannel3D>([](const auto& msg) {
        GameUI* root = GameUI::Instance();
        if (!root) return;
        const std::string text = sulo::CodingHelper::DecodeUnicode(msg->cBuffer);
        if ((msg->nChannel & kBannerChannel) != 0 && root->scrollerTip) root->scrollerTip->Show(text);
    });
}

}  // namespace game::dispatch
