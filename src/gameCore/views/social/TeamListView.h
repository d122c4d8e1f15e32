#pragma once

#include <string_view>

#include "engine/base/Callback.h"
#include "engine/scene/Fields.h"
#include "gameCore/ui/GameView.h"
#include "gameProtocal/team/TeamList.h"
#include "sulo.CoreModule/ObjectPool.h"

namespace gamebase {
class CustomListView;
}  // namespace gamebase

namespace game {

/// The open teams, "TeamListView", each with a join request, and the buttons that ask for the list again and found
/// a team of the player's own. It asks for the list each time it shows; the list stays as it came until the next
/// answer.
class TeamListView : public GameView {
public:
    static constexpr std::string_view kName = "TeamListView";

    void RequsetTeamListData();
    void SetTeamListData(const nolt::team::NET_S2C_Team_List& data);
    void OnOpend() override { RequsetTeamListData(); }
    void OnRefreshTeamListClicked() { RequsetTeamListData(); }
    /// A new team replaces this view with the team window.
    void OnCreatTeamListClicked();
    void OnCloseClicked() { Close(); }

    engine::Ref<gamebase::CustomListView> teamList;
    /// Shown while the list holds no team; may be absent.
    engine::Ref<engine::Node> emptyShow;

protected:
    void OnCreated() override;

private:
    void OnCreateTeamReply(const nolt::team::NET_SIS_own_create_team& reply);

    engine::Callback<void(sulo::Pooled<nolt::team::NET_S2C_Team_List>)> mListReply;
    engine::Callback<void(sulo::Pooled<nolt::team::NET_SIS_own_create_team>)> mCreateReply;

    DAVO_FIELDS(TeamListView, teamList, emptyShow, OnRefreshTeamListClicked, OnCreatTeamListClicked, OnCloseClicked);
};

}  // namespace game
