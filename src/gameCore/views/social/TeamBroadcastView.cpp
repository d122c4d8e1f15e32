#include "gameCore/views/social/TeamBroadcastView.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Toggle.h"
#include "gameCore/app/GAMECFG.h"
#include "gameCore/app/StringConfig.h"
#include "gameCore/state/DataCache.h"
#include "gameCore/ui/MessageBox.h"
#include "gameCore/views/items/ChatView.h"

namespace game {

DAVO_COMPONENT(TeamBroadcastView, GameConfirmBox);

namespace {

constexpr std::uint8_t kGuildChannel = 3;
constexpr std::size_t kLineCapacity = 64;

std::string TextOf(std::string_view key) {
    return StringConfig::GetValue(key).value_or(std::string(key));
}

bool IsOn(const engine::Ref<engine::Toggle>& toggle) {
    return toggle && toggle->IsOn();
}

}  // namespace

std::string TeamBroadcastView::BuildLine(std::string_view content, std::int32_t memberCount,
                                         std::int32_t maxMemberCount) {
    std::string line;
    line.reserve(kLineCapacity);
    line += content;
    line += kTeamLink;
    line += std::to_string(memberCount);
    line += '/';
    line += std::to_string(maxMemberCount);
    line += ')';
    return line;
}

void TeamBroadcastView::OnSendClicked() {
    const DataCache& cache = DataCache::Instance();
    // Both refusals keep the box open with its words, so that the player may switch a channel off and send again.
    const bool guild = IsOn(mChannelGuild);
    if (guild && !cache.hadGuild()) {
        MessageBox::Show(TextOf("E_Client_404"));
        return;
    }
    const bool world = IsOn(mChannelWorld);
    const auto* money = cache.PlayerMoney();
    if (world && (!money || money->n64BagSilver < GAMECFG::Instance().worldChatCost)) {
        MessageBox::Show(TextOf("E_Client_405"));
        return;
    }
    const std::string line = BuildLine(mContentInput ? std::string_view(mContentInput->Text()) : std::string_view(),
                                       cache.TeamMemberCount(), GAMECFG::Instance().teamMemberMaxNum);
    // The world line may wait for the player to confirm its cost; the guild line goes at once.
    if (world) ChatView::SendWorldChat(line);
    if (guild) ChatView::SendChat(line, kGuildChannel, 0);
    Close();
}

}  // namespace game
