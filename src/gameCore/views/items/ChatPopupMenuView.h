#pragma once

#include <cstdint>
#include <memory>

#include "engine/base/Math.h"
#include "engine/input/Handlers.h"
#include "gameBase/UIKit/TouchIntercept.h"

namespace engine {
class RectNode;
}

namespace game {

class ChatMsg;

/// A small menu beside a line of the chat window, for its sender; a press outside its panel closes it.
class ChatPopupMenuView : public gamebase::TouchIntercept, public engine::PressHandler {
public:
    /// Places the panel at the screen point and remembers the line's sender.
    void Show(const ChatMsg& m, engine::Vec2 sp);
    void Show();
    void Hide();
    std::int32_t RoleId() const { return roleId; }

    /// Makes the sender the private-chat target of the chat window that holds the menu.
    void OnSendChatClicked();
    void OnLookOverClicked() {}
    void OnTeamAskClicked() {}
    void OnAttentionClicked() {}
    void OnAddBlackListClicked() {}

    void OnPointerDown(const engine::PointerEvent& event) override;

    engine::Ref<engine::RectNode> popupPanel;

private:
    engine::Ref<engine::RectNode> mRectT;
    std::int32_t roleId = 0;

    DAVO_FIELDS(ChatPopupMenuView, popupPanel, OnSendChatClicked, OnLookOverClicked, OnTeamAskClicked,
                OnAttentionClicked, OnAddBlackListClicked, (void())Show, Hide);
};

}  // namespace game
