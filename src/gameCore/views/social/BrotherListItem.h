#pragma once

#include <array>
#include <memory>
#include <string>

#include "gameCore/views/social/SocialListItem.h"
#include "gameProtocal/social/Brothers.h"

namespace game {

/// A sworn brother's row: name, class, level, sex, rank among the brothers and brotherhood value. A brother counts as
/// online while he is an online friend. Its menu views, invites, whispers or casts him out.
class BrotherListItem : public SocialListItem {
public:
    static const std::array<std::string, 4> MenuNames;
    /// The script module's entry that casts a brother out, given his role id.
    static constexpr std::string_view kKickMethod = "KickBrotherRole";

    /// The bound brother; null when none.
    std::shared_ptr<nolt::social::SBrotherMemberSync> data() const;

    static void OnMenuClicked(std::int32_t menuIndex, std::string_view menuName, const std::any& context);

    engine::Ref<engine::Label> brotherDesc;
    engine::Ref<engine::Label> brotherhood;

protected:
    std::optional<Face> GetFace() const override;
    void DrawOwnColumns(bool online) override;
    void ClearOwnColumns() override;
    std::span<const std::string> Menu() const override { return MenuNames; }
    MenuPopup::MenuCallback MenuCallback() const override;
    std::any MenuContext() const override { return data(); }

private:
    DAVO_FIELDS(BrotherListItem, brotherDesc, brotherhood);
};

}  // namespace game
