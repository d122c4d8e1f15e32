#pragma once

#include "engine/input/Key.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

namespace game {

/// A keyboard key for the button on the same node: the key works as a tap on it.
class ShortcutButton : public engine::Component {
public:
    /// None binds nothing.
    engine::Key bingKey = engine::Key::None;

    /// Whether the bound key went down in this frame.
    bool IsKeyDown() const;

private:
    void OnUpdate() override;

    DAVO_FIELDS(ShortcutButton, bingKey);
};

}  // namespace game
