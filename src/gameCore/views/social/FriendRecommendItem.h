#pragma once

#include <cstdint>

#include "engine/input/Handlers.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "gameProtocal/social/Friends.h"

namespace engine {
class Label;
class Node;
class Task;
}  // namespace engine

namespace gamebase {
class IconImage;
class StateImage;
}  // namespace gamebase

namespace game {

/// A slot of the recommendation box: a proposed role's head, class, name and level. A tap chooses the role.
class FriendRecommendItem : public engine::Component, public engine::PressHandler {
public:
    /// How long the slot waits before it asks the name cache again, in seconds.
    static constexpr double kNameRetrySeconds = 0.2;

    /// Shows the record, or hides the slot without one.
    void InitData(const nolt::social::sMakeFriendsItem* data);
    /// The role's name, once the name cache has it; asks again until then.
    void RefreshName();
    /// Shows or hides the choice mark.
    void SelectShow(bool isShow);
    /// Chooses the slot's role in its box.
    void OnClick(const engine::PointerEvent& event) override;

    engine::Ref<gamebase::IconImage> itemIcon;
    engine::Ref<gamebase::StateImage> profImage;
    engine::Ref<engine::Label> nameText;
    engine::Ref<engine::Label> levText;
    engine::Ref<engine::Node> selectShow;
    /// The role in the slot; 0 while it is empty.
    std::int32_t dataRoleId = 0;

protected:
    void OnDestroyed() override;

private:
    void CancelRetry();

    engine::Ref<engine::Task> mRetry;

    DAVO_FIELDS(FriendRecommendItem, itemIcon, profImage, nameText, levText, selectShow);
};

}  // namespace game
