#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/scene/Fields.h"
#include "gameCore/ui/GameConfirmBox.h"

namespace engine {
class InputField;
class Toggle;
}  // namespace engine

namespace game {

/// The box that advertises the team: the player's words and a link that lets a reader apply, with the team's size,
/// into world chat, guild chat or both.
class TeamBroadcastView : public GameConfirmBox {
public:
    static constexpr std::string_view kName = "TeamBroadcastView";
    /// The link that a reader taps to apply; the count of members follows it.
    static constexpr std::string_view kTeamLink = " <link=team><color=green>[进入队伍]</color></link>(";

    /// The player's words, then the link with the count of members and the most a team may have.
    static std::string BuildLine(std::string_view content, std::int32_t memberCount, std::int32_t maxMemberCount);

    /// Sends on the channels that are on and closes; a guild line without a guild, or a world line without the silver
    /// for it, is refused with a box and sends nothing.
    void OnSendClicked();

    engine::Ref<engine::InputField> mContentInput;
    engine::Ref<engine::Toggle> mChannelWorld;
    engine::Ref<engine::Toggle> mChannelGuild;

private:
    DAVO_FIELDS(TeamBroadcastView, mContentInput, mChannelWorld, mChannelGuild, OnSendClicked);
};

}  // namespace game
