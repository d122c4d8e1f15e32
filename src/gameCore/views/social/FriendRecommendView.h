#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/base/Callback.h"
#include "engine/scene/Fields.h"
#include "gameCore/ui/GameConfirmBox.h"
#include "gameProtocal/social/Friends.h"
#include "sulo.CoreModule/ObjectPool.h"

namespace engine {
class Node;
}  // namespace engine

namespace game {

class FriendRecommendItem;

/// The box "FriendRecommendView", opened from the friends page: roles that the server proposes as friends, one a slot.
/// The player picks one and asks to befriend it; the box stays open for the next. Each showing asks for new roles.
class FriendRecommendView : public GameConfirmBox {
public:
    static constexpr std::string_view kName = "FriendRecommendView";
    static constexpr std::string_view kNoChoiceText = "请先选择需要添加的好友!";

    /// Asks the server for roles to propose; the slots keep what they show until the answer.
    void RequestData();
    /// One record a slot in order, the surplus slots hidden; the choice is cleared.
    void InitItems(std::span<const nolt::social::sMakeFriendsItem> itemsData);
    /// Marks the slot of the chosen role.
    void RefreshSelectShow();
    void SetSelectRole(std::int32_t dataRoleId);
    /// The switch button: other roles.
    void OnSwitchDataClicked() { RequestData(); }
    /// The add button: asks to befriend the chosen role.
    void OnMakeFriendClicked();
    /// The close button.
    void OnCloseClicked() { Close(); }

    /// Every slot below the box, hidden ones too, in the order of the layout.
    const std::vector<engine::Ref<FriendRecommendItem>>& Items() const { return items; }
    std::int32_t SelectRoleId() const { return selectRoleId; }

    /// Shows while no slot shows a role.
    engine::Ref<engine::Node> emptyNote;

protected:
    void OnCreated() override;
    void OnEnabled() override;

private:
    void OnRecommendReply(const nolt::social::NET_SIS_MakeFriendsMany* reply);

    std::vector<engine::Ref<FriendRecommendItem>> items;
    std::int32_t selectRoleId = 0;
    engine::Callback<void(sulo::Pooled<nolt::social::NET_SIS_MakeFriendsMany>)> mRecommendReply;

    DAVO_FIELDS(FriendRecommendView, emptyNote, OnSwitchDataClicked, OnMakeFriendClicked, OnCloseClicked);
};

}  // namespace game
