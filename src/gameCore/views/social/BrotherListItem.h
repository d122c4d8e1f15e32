#pragma once

#include <array>
#include <memory>
#include <string>

#include "gameCore/views/social/SocialListItem.h"
#include "gameProtocal/social/Brothers.h"

namespace game {

/// A sworn brother's row: name, class, level, sex, rank among the brothers and brotherhood value. A brother counts as
/// online while he is an online friend. Its menu views, invites, whispers or casts him out.
class BrotherListItem : public SocialRecordItem<BrotherListItem, nolt::social::SBrotherMemberSync> {
public:
    static const std::array<std::string, 4> MenuNames;
    /// The script module's entry that casts a brother out, given his role id.
    static constexpr std::string_view kKickMethod = "KickBrotherRole";

    static void OnMenuClicked(std::int32_t menuIndex, std::string_view menuName, const std::any& context);
    /// The menu of a brother or a spouse: the shared entries, and the fourth casts the role out.
    static void RunKinMenu(std::int32_t menuIndex, std::int32_t target);

    engine::Ref<engine::Label> brotherDesc;
    engine::Ref<engine::Label> brotherhood;

protected:
    std::optional<Face> GetFace() const override;
    void DrawOwnColumns(bool online) override;
    void ClearOwnColumns() override;

private:
    DAVO_FIELDS(BrotherListItem, brotherDesc, brotherhood);
};

}  // namespace game
