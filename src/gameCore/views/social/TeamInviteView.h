#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/Fields.h"
#include "gameCore/ui/GameConfirmBox.h"
#include "gameCore/views/social/TeamInbox.h"
#include "gameProtocal/team/Invitations.h"

namespace gamebase {
class CustomListView;
}

namespace game {

/// The box of the invitations into other teams that reached the role while it had none, a row each with its accept
/// and refuse buttons, and a button that drops them. Like the application box it lies hidden among the boxes from the
/// start and keeps its invitations, closed or open, until they are answered or cleared.
class TeamInviteView : public GameConfirmBox {
public:
    static constexpr std::string_view kName = "TeamInviteView";
    using InviteData = std::shared_ptr<nolt::team::NET_SIS_invite_join_team>;

    void OnNewAcceptData(nolt::team::NET_SIS_invite_join_team data);
    /// That very record. When the box empties, the notice on the main screen goes.
    void RemoveAcceptData(const InviteData& data);
    void RefreshList();
    /// Drops every invitation, rows and all, leaving the notice to the caller: a notice of the other kind has come.
    void ClearData();
    /// Empties the box; the server is not told, the invitations simply go unanswered.
    void OnClearClicked();

    const std::vector<InviteData>& InviteDatas() const { return inviteDatas.Records(); }

    engine::Ref<gamebase::CustomListView> acceptList;
    /// Shows while the box holds nothing.
    engine::Ref<engine::Node> emptyShow;

private:
    void AfterRemoval();

    TeamInbox<nolt::team::NET_SIS_invite_join_team> inviteDatas;

    DAVO_FIELDS(TeamInviteView, acceptList, emptyShow, OnClearClicked);
};

}  // namespace game
