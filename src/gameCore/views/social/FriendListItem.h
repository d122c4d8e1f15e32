#pragma once

#include <array>
#include <memory>
#include <string>

#include "gameCore/views/social/SocialListItem.h"
#include "gameProtocal/social/Friends.h"

namespace game {

/// A friend's row: name, class, level, sex and friendship value, with the menu to view, invite, whisper or block.
class FriendListItem : public SocialRecordItem<FriendListItem, nolt::social::tagFriendInfo> {
public:
    enum FriendMenu : std::int32_t { kMenuBlock = kMenuFourth };
    static const std::array<std::string, 4> MenuNames;

    /// The menu's choice for the friend that the context holds.
    static void OnMenuClicked(std::int32_t menuIndex, std::string_view menuName, const std::any& context);

    engine::Ref<engine::Label> rfrival;

protected:
    std::optional<Face> GetFace() const override;
    void DrawOwnColumns(bool online) override;
    void ClearOwnColumns() override;

private:
    DAVO_FIELDS(FriendListItem, rfrival);
};

}  // namespace game
