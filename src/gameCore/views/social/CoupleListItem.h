#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "gameCore/views/social/SocialListItem.h"
#include "gameProtocal/social/Friends.h"

namespace game {

/// The spouse's row, from the spouse's friend record: name, class, level, sex, husband or wife, and friendship value.
/// Its menu views, invites, whispers or casts out, as a brother's does.
class CoupleListItem : public SocialRecordItem<CoupleListItem, nolt::social::tagFriendInfo> {
public:
    static const std::array<std::string, 4> MenuNames;
    /// What the spouse is, by the spouse's sex.
    static const std::array<std::string_view, 2> REL_NAMES;

    static void OnMenuClicked(std::int32_t menuIndex, std::string_view menuName, const std::any& context);

    engine::Ref<engine::Label> roleRel;
    engine::Ref<engine::Label> rfrival;

protected:
    std::optional<Face> GetFace() const override;
    void DrawOwnColumns(bool online) override;
    void ClearOwnColumns() override;

private:
    DAVO_FIELDS(CoupleListItem, roleRel, rfrival);
};

}  // namespace game
