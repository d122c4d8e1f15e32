#pragma once

#include <memory>

#include "engine/scene/Fields.h"
#include "gameBase/UIKit/ScrollItemsViewItem.h"
#include "gameProtocal/team/Invitations.h"

namespace engine {
class Label;
}

namespace gamebase {
class StateImage;
}

namespace game {

class PooledNameLabel;
class TeamInviteView;

/// A row of the invitation box: the inviting leader's name, level and class, and the buttons that accept or refuse.
class TeamInviteListItem : public gamebase::ScrollItemsViewItem {
public:
    void RefreshName();
    void RefreshUI();
    void OnAcceptClicked();
    void OnRefuseClicked();

    engine::Ref<PooledNameLabel> roleName;
    engine::Ref<engine::Label> roleLev;
    engine::Ref<gamebase::StateImage> roleProf;

protected:
    void OnItemSourceChanged() override;

private:
    /// Sends the answer, then the box drops the record, which rebinds this row.
    void Answer(bool agree);
    TeamInviteView* View();

    engine::Ref<TeamInviteView> mView;
    std::shared_ptr<nolt::team::NET_SIS_invite_join_team> data;

    DAVO_FIELDS(TeamInviteListItem, roleName, roleLev, roleProf, OnAcceptClicked, OnRefuseClicked);
};

}  // namespace game
