#pragma once

#include <any>
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "engine/input/Handlers.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

namespace engine {
class Button;
class Label;
class Node;
}  // namespace engine

namespace gamebase {
class StateImage;
}  // namespace gamebase

namespace game {

class UIRoleAvatar;

/// One member slot of the team window: the member's name, level, class and small figure, a mark while the member
/// is offline, and on an empty slot the button that invites somebody. A tap on another member's row opens the menu
/// of what the player may do with that member.
class TeamMemberItem : public engine::Component, public engine::PressHandler {
public:
    /// The menu of a leader.
    static const std::array<std::string, 5> MenuNames;
    /// The menu of any other member.
    static const std::array<std::string, 3> MenuNames2;
    static constexpr std::string_view kInvitationBoxName = "TeamInvitationView";

    /// The role in the slot, 0 for an empty one; redraws the row.
    void SetId(std::int32_t id);
    std::int32_t MemberRoleId() const { return memberRoleId; }
    void RefreshUI();

    void OnInvitationClicked();
    void OnClick(const engine::PointerEvent& event) override;
    /// The entries that a tap on the row offers now: none on an empty slot or on the role's own row.
    std::span<const std::string> MenuEntries() const;
    /// The menu's answer. `context` is the role id for which the menu was opened, so that the choice acts on that
    /// role even when the rows have moved on since.
    static void OnMenuClicked(std::int32_t menuIndex, std::string_view menuName, const std::any& context);

    /// Empty while the member's name is not cached; the team window redraws the row when it comes.
    engine::Ref<engine::Label> roleName;
    engine::Ref<engine::Label> roleLev;
    /// Its state is the class.
    engine::Ref<gamebase::StateImage> roleProf;
    engine::Ref<engine::Button> btnInvitation;
    engine::Ref<UIRoleAvatar> roleAvatar;
    /// May be absent.
    engine::Ref<engine::Node> offlineShow;

private:
    void ShowEmpty();
    void ShowSelf();
    void ShowMember();

    std::int32_t memberRoleId = 0;

    DAVO_FIELDS(TeamMemberItem, roleName, roleLev, roleProf, btnInvitation, roleAvatar, offlineShow,
                OnInvitationClicked);
};

}  // namespace game
