/*
 * Asks the server for the open teams, fills the list with the answer, and founds a new team on
 * request. Both requests answer through callbacks that OnCreated binds, so it has to run before
 * the first request goes out. A list answer replaces the rows as a whole; a successful founding
 * closes this view and opens the team window.
 */
#include "gameCore/views/social/TeamListView.h"

#include <memory>
#include <vector>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "gameBase/UIKit/CustomListView.h"
#include "gameBase/UIKit/DataItem.h"
#include "gameCore/app/NetManager.h"
#include "gameCore/app/StringConfig.h"
#include "gameCore/ui/GameTextRecords.h"
#include "gameCore/ui/GameUI.h"
#include "gameCore/ui/Tip.h"
#include "gameCore/views/social/TeamView.h"

namespace game {

DAVO_COMPONENT(TeamListView, GameView);

namespace {

constexpr std::string_view kTeamErrorPrefix = "E_Team";
constexpr std::string_view kTeamFormedLine = "E_Client_311";

}  // namespace

void TeamListView::OnCreated() {
    mListReply = engine::Bind(this, [this](sulo::Pooled<nolt::team::NET_S2C_Team_List> reply) {
        // An empty reply is dropped, so the rows already on screen stay.
        if (reply) SetTeamListData(*reply);
    });
    mCreateReply = engine::Bind(this, [this](sulo::Pooled<nolt::team::NET_SIS_own_create_team> reply) {
        if (reply) OnCreateTeamReply(*reply);
    });
}

void TeamListView::RequsetTeamListData() {
    // This client lists every team, whatever its target and levels.
    NetManager::Request<nolt::team::NET_C2S_Team_List, nolt::team::NET_S2C_Team_List>({}, mListReply);
}

void TeamListView::SetTeamListData(const nolt::team::NET_S2C_Team_List& data) {
    if (teamList) {
        std::vector<gamebase::DataItem> items;
        items.reserve(data.listInfos.size());
        // Boxed as STeamListInfo, the very type that TeamListItem asks its source for; another
        // type would leave the rows blank.
        for (const nolt::team::STeamListInfo& team : data.listInfos) items.push_back(gamebase::DataItem::Box(team));
        teamList->SetItems(std::move(items));
    }
    // Set on every answer, so the notice also goes away once teams appear.
    if (emptyShow) emptyShow->SetShown(data.listInfos.empty());
}

void TeamListView::OnCreatTeamListClicked() {
    NetManager::Request<nolt::team::NET_SIC_own_create_team, nolt::team::NET_SIS_own_create_team>({}, mCreateReply);
}

void TeamListView::OnCreateTeamReply(const nolt::team::NET_SIS_own_create_team& reply) {
    // On a refusal the view stays open, so the player can try again or join a listed team.
    if (reply.dwError != 0) {
        Tip::Show(StringConfig::GetValue(kTeamErrorPrefix, reply.dwError), Tip::kShowTime);
        return;
    }
    Close();
    GameUI* root = GameUI::Instance();
    if (!root) return;
    root->OpenView(TeamView::kName);
    // The announcement is optional: without the text or the record area the team window still
    // opens.
    if (const auto line = StringConfig::GetValue(kTeamFormedLine); line && root->textRecords) {
        root->textRecords->Show(*line, false);
    }
}

}  // namespace game
