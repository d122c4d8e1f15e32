#pragma once

#include <string>

#include "engine/input/Handlers.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

namespace game {

class ChatView;

/// One face of the emoji panel. Its label shows the sprite tag that a tap puts into the chat's input.
class EmojiItem : public engine::Component, public engine::PressHandler {
public:
    const std::string& EmojiStr() const { return emojiStr; }

    void OnClick(const engine::PointerEvent& event) override;

protected:
    void OnCreated() override;

private:
    std::string emojiStr;
    engine::Ref<ChatView> _chatDetailView;

    DAVO_FIELDS(EmojiItem);
};

}  // namespace game
