#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Fields.h"
#include "gameBase/UIKit/ScrollItemsViewItem.h"
#include "gameProtocal/team/TeamList.h"

namespace engine {
class Label;
class Node;
class Task;
}  // namespace engine

namespace gamebase {
class StateImage;
}  // namespace gamebase

namespace game {

/// One open team of the team list: whose team it is and how full, the classes of its members, and the button that
/// asks to join it.
class TeamListItem : public gamebase::ScrollItemsViewItem {
public:
    static constexpr double kNameRetrySeconds = 0.2;

    /// "Leader's team (members/room)"; empty until the leader's name is known, asked again every 0.2 seconds.
    void RefreshDesc();
    /// Image k takes the class of member k; images without a member show none.
    void RefreshTeamRoles();
    void OnRequestJoinTeam();

    const std::optional<nolt::team::STeamListInfo>& Data() const { return data; }

    /// The parent of the class images.
    engine::Ref<engine::Node> teamRolesNode;
    engine::Ref<engine::Label> desc;

protected:
    void OnItemSourceChanged() override;

private:
    void CollectRoleProfs();
    void CancelRetry();

    std::vector<engine::Ref<gamebase::StateImage>> teamRoleProfs;
    bool roleProfsCollected = false;
    std::optional<nolt::team::STeamListInfo> data;
    engine::Ref<engine::Task> mRetry;

    DAVO_FIELDS(TeamListItem, teamRolesNode, desc, OnRequestJoinTeam);
};

}  // namespace game
