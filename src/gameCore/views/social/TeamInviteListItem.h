#pragma once

#include <memory>
#include <optional>

#include "gameCore/views/social/TeamInboxListItem.h"
#include "gameProtocal/team/Invitations.h"

namespace game {

class TeamInviteView;

/// A row of the invitation box: the inviting leader's name, level and class, and the buttons that accept or refuse.
class TeamInviteListItem : public TeamInboxListItem {
protected:
    void OnItemSourceChanged() override;
    std::optional<Face> GetFace() const override;
    void Answer(bool agree) override;

private:
    TeamInviteView* View();

    engine::Ref<TeamInviteView> mView;
    std::shared_ptr<nolt::team::NET_SIS_invite_join_team> data;

    DAVO_FIELDS(TeamInviteListItem);
};

}  // namespace game
