#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "gameCore/state/DataCache.h"

namespace engine {
class Label;
class Node;
}  // namespace engine

namespace gamebase {
class CustomListView;
}  // namespace gamebase

namespace game {

/// The friends page of the social view: how many friends the role has, their rows, and the button that looks for more.
class FriendPage : public engine::Component, public DataCache::FriendListener {
public:
    /// The most friends a role keeps, as the count shows it.
    static constexpr std::int32_t kMaxFriends = 50;

    void RefreshUI();
    /// The add button: the box of recommended roles.
    void OnAddFriendClick();
    /// " 好友人数:" with the count of friends out of the most.
    static std::string FriendNumText(std::size_t count);

    void OnFriendListDataInited() override { RefreshUI(); }
    void OnFriendListUpdated() override { RefreshUI(); }
    void OnFriendUpdated(std::int32_t /*friendId*/) override { RefreshUI(); }

    engine::Ref<engine::Label> friendNumText;
    engine::Ref<gamebase::CustomListView> friendList;
    /// Shows while the role has no friend.
    engine::Ref<engine::Node> emptyNote;

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    DAVO_FIELDS(FriendPage, friendNumText, friendList, emptyNote, OnAddFriendClick);
};

}  // namespace game
