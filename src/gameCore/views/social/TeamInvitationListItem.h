#pragma once

#include "engine/scene/Fields.h"
#include "gameBase/UIKit/ScrollItemsViewItem.h"
#include "gameCore/world/GameScene.h"

namespace engine {
class Label;
}

namespace gamebase {
class StateImage;
}

namespace game {

class PooledNameLabel;

/// A row of the invitation box: a role's name, level and class, and the button that invites it.
class TeamInvitationListItem : public gamebase::ScrollItemsViewItem {
public:
    void RefreshName();
    void RefreshUI();
    /// Sends the invitation; the row and the box stay as they are.
    void OnInvitationClicked();

    engine::Ref<PooledNameLabel> roleName;
    engine::Ref<engine::Label> roleLev;
    engine::Ref<gamebase::StateImage> roleProf;

protected:
    void OnItemSourceChanged() override;

private:
    TeamInvitationRoleData data;

    DAVO_FIELDS(TeamInvitationListItem, roleName, roleLev, roleProf, OnInvitationClicked);
};

}  // namespace game
