/*
 * Shows the role's team a page of slots at a time and sends the request to leave it. The view
 * listens to DataCache for team changes and to DataPool for names: a team change redraws
 * everything through RefreshUI, a name only the rows of that role. RefreshUI works out the last
 * page, pulls the current page into range and then hands each row its slot. The page size is the
 * number of TeamMemberItem rows found below the view.
 */
#include "gameCore/views/social/TeamView.h"

#include <algorithm>
#include <string>

#include <fmt/format.h>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "gameCore/app/GAMECFG.h"
#include "gameCore/app/NetManager.h"
#include "gameCore/app/StringConfig.h"
#include "gameCore/ui/GameUI.h"
#include "gameCore/ui/MessageBox.h"
#include "gameCore/views/social/TeamMemberItem.h"
#include "gameProtocal/team/Members.h"

namespace game {

DAVO_COMPONENT(TeamView, GameView);

namespace {

constexpr std::string_view kLeaveQuestion = "E_Client_302";
constexpr std::string_view kCountFormat = "队伍人数({0}/{1})";

void ShowButton(const engine::Ref<engine::Button>& button, bool shown) {
    if (button) button->GetNode().SetShown(shown);
}

}  // namespace

void TeamView::OnCreated() {
    // Both registrations are undone in OnDestroyed; keep the two methods in step when adding a
    // listener.
    DataCache::Instance().AddTeamListener(engine::Ref<DataCache::TeamListener>(this));
    DataPool::Instance().AddRoleNameListener(engine::Ref<DataPool::RoleNameListener>(this));
    RefreshUI();
}

void TeamView::OnDestroyed() {
    DataCache::Instance().RemoveTeamListener(this);
    DataPool::Instance().RemoveRoleNameListener(this);
}

void TeamView::OnRoleNameUpdated(std::int32_t roleId, const std::string& /*nameStr*/) {
    // Empty rows hold id 0 and would all match it.
    if (roleId == 0) return;
    for (const auto& row : teamMembers) {
        if (row && row->MemberRoleId() == roleId) row->RefreshUI();
    }
}

void TeamView::CollectRows() {
    // Set even if no rows are found, so the search runs once; rows added below the view later are
    // not picked up.
    rowsCollected = true;
    teamMembers.clear();
    std::vector<TeamMemberItem*> rows;
    GetNode().GetComponentsInChildren(rows);
    for (TeamMemberItem* row : rows) teamMembers.emplace_back(row);
}

std::int32_t TeamView::LastPageFor(std::span<const std::int32_t> slots, std::size_t pageSize) {
    if (pageSize == 0 || slots.empty()) return 0;
    // Members fill the slots from the first, so the last page worth showing holds the last member or, while
    // there is room, the first free slot; the pages after it would show free slots only.
    const auto members =
        static_cast<std::size_t>(std::ranges::count_if(slots, [](std::int32_t id) { return id != 0; }));
    // With 10 slots and 5 rows, 3 members give 3 / 5 = page 0, and 5 members give page 1, where
    // the first free slot is. With all 10 filled, the cap at index 9 keeps page 1; 10 / 5 would
    // name a page past the end.
    return static_cast<std::int32_t>(std::min(members, slots.size() - 1) / pageSize);
}

void TeamView::RefreshUI() {
    if (!rowsCollected) CollectRows();
    DataCache& cache = DataCache::Instance();
    const std::span<const std::int32_t> slots = cache.TeamMembers();
    maxPageIndex = LastPageFor(slots, teamMembers.size());
    // A team that shrinks may leave the page past the new end, so the last page is computed first
    // and the page is clamped to it.
    showMemberPageIdx = std::clamp(showMemberPageIdx, 0, maxPageIndex);
    const auto rows = teamMembers.size();
    // On page 1 with 5 rows the first slot is 5, so row 2 shows slot 7.
    const std::size_t first = static_cast<std::size_t>(showMemberPageIdx) * rows;
    for (std::size_t i = 0; i < rows; ++i) {
        TeamMemberItem* row = teamMembers[i].Get();
        if (!row) continue;
        const std::size_t slot = first + i;
        // The rows of the last page that no slot reaches stay away.
        row->GetNode().SetShown(slot < slots.size());
        row->SetId(slot < slots.size() ? slots[slot] : 0);
    }
    ShowButton(btnPageUp, showMemberPageIdx > 0);
    ShowButton(btnPageDown, showMemberPageIdx < maxPageIndex);
    if (teamMembersCount) {
        teamMembersCount->SetText(
            fmt::format(fmt::runtime(kCountFormat), cache.TeamMemberCount(), GAMECFG::Instance().teamMemberMaxNum));
    }
}

void TeamView::ShowPage(std::int32_t page) {
    // Paging past either end stays on the end page.
    showMemberPageIdx = std::clamp(page, 0, maxPageIndex);
    RefreshUI();
}

void TeamView::OnTeamMembersPageUp() {
    ShowPage(showMemberPageIdx - 1);
}

void TeamView::OnTeamMembersPageDown() {
    ShowPage(showMemberPageIdx + 1);
}

void TeamView::OnOpenAcceptListClicked() {
    if (GameUI* root = GameUI::Instance()) root->OpenConfirmBox(kAcceptBoxName);
}

void TeamView::OnOpenBroadcastTeamClicked() {
    if (GameUI* root = GameUI::Instance()) root->OpenConfirmBox(kBroadcastBoxName);
}

void TeamView::OnLeaveTeamClicked() {
    // If the question's text is not found, its key is shown instead, so the box is not left
    // without a question.
    MessageBox::Show(StringConfig::GetValue(kLeaveQuestion).value_or(std::string(kLeaveQuestion)),
                     StringConfig::GetValue("OK"), StringConfig::GetValue("Cancel"),
                     engine::Unowned(&TeamView::OnLeaveTeamCallback), engine::Ref<TeamView>(this), 0);
}

void TeamView::OnLeaveTeamCallback(std::uint8_t ret, const std::any& param) {
    // Any answer but 1 leaves the team as it is.
    if (ret != 1) return;
    NetManager::Send(nolt::team::NET_SIC_leave_team{});
    // The cast needs exactly the Ref<TeamView> that OnLeaveTeamClicked passes. If it is empty, the
    // request has still been sent and only the closing is skipped.
    if (const auto* view = std::any_cast<engine::Ref<TeamView>>(&param); view && *view) (*view)->Close();
}

}  // namespace game
