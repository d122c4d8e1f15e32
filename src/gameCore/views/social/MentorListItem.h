#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "gameCore/views/social/SocialListItem.h"
#include "gameProtocal/master/Apprenticeship.h"

namespace engine {
class Node;
}  // namespace engine

namespace game {

/// A master's, an apprentice's or a fellow apprentice's row: name, class, level, sex and what the role is to the
/// player. Its menu views, invites or whispers.
class MentorListItem : public SocialRecordItem<MentorListItem, nolt::master::tagMPMember> {
public:
    static const std::array<std::string, 3> MenuNames;
    /// What the role is to the player, by member type.
    static const std::array<std::string_view, 3> REL_NAME;

    static void OnMenuClicked(std::int32_t menuIndex, std::string_view menuName, const std::any& context);
    engine::Ref<engine::Label> roleRel;
    /// A mark and a button that a layout may give the row for a finished apprenticeship. The row hides the mark while
    /// it shows no record and leaves both as the layout has them otherwise.
    engine::Ref<engine::Node> hadPass;
    engine::Ref<engine::Node> btnPass;

protected:
    std::optional<Face> GetFace() const override;
    void DrawOwnColumns(bool online) override;
    void ClearOwnColumns() override;

private:
    DAVO_FIELDS(MentorListItem, roleRel, hadPass, btnPass);
};

}  // namespace game
