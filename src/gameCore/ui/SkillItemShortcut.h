#pragma once

#include "engine/input/Key.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

namespace game {

class SkillItem;

/// A keyboard key for the skill button on the same node: the key works as a tap on the button.
class SkillItemShortcut : public engine::Component {
public:
    /// None binds nothing.
    engine::Key bingKey = engine::Key::None;

    /// Whether the bound key went down in this frame.
    bool IsKeyDown() const;

protected:
    void OnStart() override;

private:
    void OnUpdate() override;

    engine::Ref<SkillItem> skillItem;

    DAVO_FIELDS(SkillItemShortcut, bingKey);
};

}  // namespace game
