#pragma once

#include <any>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Fields.h"
#include "gameCore/state/DataCache.h"
#include "gameCore/state/DataPool.h"
#include "gameCore/ui/GameView.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace game {

class TeamMemberItem;

/// The window of the role's own team, "TeamView": the member slots a page at a time, the leader first, with the
/// count of members, the buttons that open the applications and the recruiting line, and the leave button. It keeps
/// no team of its own: it redraws from the model at every change of the team, shown or hidden, and a member's row
/// when the member's name arrives.
class TeamView : public GameView, public DataCache::TeamListener, public DataPool::RoleNameListener {
public:
    static constexpr std::string_view kName = "TeamView";
    static constexpr std::string_view kAcceptBoxName = "TeamAcceptView";
    static constexpr std::string_view kBroadcastBoxName = "TeamBroadcastView";

    /// Every row, the page buttons and the count.
    void RefreshUI();
    void OnTeamMemberChanged() override { RefreshUI(); }
    void OnRoleNameUpdated(std::int32_t roleId, const std::string& nameStr) override;

    void OnTeamMembersPageUp();
    void OnTeamMembersPageDown();
    void OnOpenAcceptListClicked();
    void OnOpenBroadcastTeamClicked();
    /// Asks the player first.
    void OnLeaveTeamClicked();
    /// The answer of the leave box: OK (1) leaves the team and closes the view passed as `param`.
    static void OnLeaveTeamCallback(std::uint8_t ret, const std::any& param);
    /// The close button of its window.
    void OnCloseClicked() { Close(); }

    /// The page shown; it stays while the view is hidden.
    std::int32_t ShowMemberPageIdx() const { return showMemberPageIdx; }
    /// The last page worth showing, as LastPageFor says of the team now.
    std::int32_t MaxPageIndex() const { return maxPageIndex; }
    /// The last page of the slots, pageSize a page, that holds a member or the first free slot; 0 without rows.
    static std::int32_t LastPageFor(std::span<const std::int32_t> slots, std::size_t pageSize);

    engine::Ref<engine::Button> btnPageUp;
    engine::Ref<engine::Button> btnPageDown;
    /// May be absent.
    engine::Ref<engine::Label> teamMembersCount;
    /// The member rows, every one below the view in order; collected at the first redraw. Their number is the page
    /// size.
    std::vector<engine::Ref<TeamMemberItem>> teamMembers;

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    void CollectRows();
    void ShowPage(std::int32_t page);

    std::int32_t showMemberPageIdx = 0;
    std::int32_t maxPageIndex = 1;
    bool rowsCollected = false;

    DAVO_FIELDS(TeamView, btnPageUp, btnPageDown, teamMembersCount, OnTeamMembersPageUp, OnTeamMembersPageDown,
                OnOpenAcceptListClicked, OnOpenBroadcastTeamClicked, OnLeaveTeamClicked, OnCloseClicked);
};

}  // namespace game
