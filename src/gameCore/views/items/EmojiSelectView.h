#pragma once

#include "engine/input/Handlers.h"
#include "gameBase/UIKit/TouchIntercept.h"

namespace game {

/// The emoji panel over the chat window; a press anywhere outside its faces closes it.
class EmojiSelectView : public gamebase::TouchIntercept, public engine::PressHandler {
public:
    void Show();
    void Hide();
    void ShowOrHide();

    void OnPointerDown(const engine::PointerEvent& event) override;

private:
    DAVO_FIELDS(EmojiSelectView, Show, Hide, ShowOrHide);
};

}  // namespace game
