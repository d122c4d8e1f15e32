#pragma once

#include <memory>

#include "gameCore/views/social/SocialListItem.h"
#include "gameProtocal/social/BlackList.h"

namespace game {

/// A blocked role's row: name, class, level and sex, with a button that befriends the role and one that unblocks it.
/// It has no menu.
class BlackListItem : public SocialRecordItem<BlackListItem, nolt::social::tagBlackInfo> {
public:
    /// The follow button: asks to befriend the role.
    void OnAttentionClicked();
    /// The remove button: takes the role off the black list.
    void OnRemoveClicked();

protected:
    std::optional<Face> GetFace() const override;

private:
    DAVO_FIELDS(BlackListItem, OnAttentionClicked, OnRemoveClicked);
};

}  // namespace game
