#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/Fields.h"
#include "gameCore/ui/GameConfirmBox.h"
#include "gameCore/world/GameScene.h"

namespace gamebase {
class CustomListView;
class TabView;
}  // namespace gamebase

namespace game {

/// The box of the roles that the player may invite into the team, on two pages: the friends, online or not, and the
/// other players in view; each row has its invite button. It gathers the roles before its first frame and again only
/// when the page changes, so that reopening it shows the list it had.
class TeamInvitationView : public GameConfirmBox {
public:
    static constexpr std::string_view kName = "TeamInvitationView";
    static constexpr int kFriendsPage = 0;
    static constexpr int kNearbyPage = 1;

    void OnPageSelectChanged(gamebase::TabView& tv);
    /// The roles of the current page.
    void RefreshInvitatableData();
    void RefreshUI();

    int CurPageIndex() const { return curPageIndex; }
    const std::vector<TeamInvitationRoleData>& InvitatableData() const { return invitatableData; }

    engine::Ref<gamebase::CustomListView> invitatableList;
    /// Shows while the page has nobody.
    engine::Ref<engine::Node> emptyShow;

protected:
    void OnStart() override;

private:
    int curPageIndex = kFriendsPage;
    std::vector<TeamInvitationRoleData> invitatableData;

    DAVO_FIELDS(TeamInvitationView, invitatableList, emptyShow, OnPageSelectChanged);
};

}  // namespace game
