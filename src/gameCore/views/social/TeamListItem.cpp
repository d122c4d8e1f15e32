/*
 * Draws one row of the open-team list from the record that the list hands it, and sends the
 * request to join that team. A new source is copied into data, then the description and the class
 * images are redrawn from that copy. The leader's name may not be known yet, so RefreshDesc
 * schedules itself again until it is, with mRetry holding the pending call.
 */
#include "gameCore/views/social/TeamListItem.h"

#include <optional>
#include <string>

#include <fmt/format.h>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scheduler.h"
#include "engine/text/Markup.h"
#include "engine/ui/Label.h"
#include "gameBase/UIKit/StateImage.h"
#include "gameCore/app/GAMECFG.h"
#include "gameCore/app/NetManager.h"
#include "gameCore/app/StringConfig.h"
#include "gameCore/state/DataCache.h"
#include "gameCore/state/DataPool.h"
#include "gameCore/ui/Tip.h"
#include "gameProtocal/team/Invitations.h"

namespace game {

DAVO_COMPONENT(TeamListItem, gamebase::ScrollItemsViewItem);

namespace {

constexpr std::string_view kDescFormat = "{0}的队伍({1}/{2})";
constexpr std::string_view kRequestSent = "E_Client_312";
constexpr std::string_view kInTeamAlready = "E_Client_309";

}  // namespace

void TeamListItem::OnItemSourceChanged() {
    const auto* team = ItemSource().Get<nolt::team::STeamListInfo>();
    // A null result empties data, and the two redraws below then blank the row.
    data = team ? std::optional(*team) : std::nullopt;
    RefreshDesc();
    RefreshTeamRoles();
}

void TeamListItem::CancelRetry() {
    if (mRetry) mRetry->Cancel();
    mRetry = nullptr;
}

void TeamListItem::RefreshDesc() {
    // Cancelled before anything else, so a row reused for another team keeps no retry of the old
    // one and at most one is pending.
    CancelRetry();
    if (!desc) return;
    if (!data) {
        desc->SetText("");
        return;
    }
    const std::optional<std::string> leader = DataPool::Instance().RequestRoleName(data->dwLeaderID);
    if (!leader) {
        desc->SetText("");
        mRetry = engine::CallAfter(kNameRetrySeconds, Bind(this, &TeamListItem::RefreshDesc));
        return;
    }
    desc->SetText(fmt::format(fmt::runtime(kDescFormat), engine::LiteralMarkup(*leader), data->byNum,
                              GAMECFG::Instance().teamMemberMaxNum));
}

void TeamListItem::CollectRoleProfs() {
    // Set before the parent is checked, so a missing parent leaves the row without images and is
    // not looked up again.
    roleProfsCollected = true;
    teamRoleProfs.clear();
    if (!teamRolesNode) return;
    std::vector<gamebase::StateImage*> images;
    teamRolesNode->GetComponentsInChildren(images);
    for (gamebase::StateImage* image : images) teamRoleProfs.emplace_back(image);
}

void TeamListItem::RefreshTeamRoles() {
    if (!roleProfsCollected) CollectRoleProfs();
    for (std::size_t k = teamRoleProfs.size(); k-- > 0;) {
        gamebase::StateImage* image = teamRoleProfs[k].Get();
        if (!image) continue;
        // With three entries in byProfs and five images, images 0 to 2 take a class and images 3
        // and 4 take state 0.
        const bool hasMember = data && k < data->byProfs.size();
        image->SetState(hasMember ? data->byProfs[k] : 0);
    }
}

void TeamListItem::OnRequestJoinTeam() {
    if (DataCache::Instance().playerTeamId() != 0) {
        Tip::Show(StringConfig::GetValue(kInTeamAlready), Tip::kShowTime);
        return;
    }
    if (!data) return;
    // The request is addressed to the leader's role id; no team id is sent.
    NetManager::Send(nolt::team::NET_SIC_invite_join_team{.dwDestRoleID = data->dwLeaderID});
    Tip::Show(StringConfig::GetValue(kRequestSent), Tip::kShowTime);
}

}  // namespace game
