#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "sulo.CoreModule/TextFormatter.h"

namespace engine {
class Label;
}  // namespace engine

namespace game {

/// A label of the role's properties: its laid-out text is a template whose keys in braces ("{lv}", "{prof}", "{19}"
/// for an attribute) take the role's values each time it is shown. A key without a value stays as it is.
class GameRolePropDesc : public engine::Component {
public:
    void RefreshString();

    engine::Ref<engine::Label> mText;

protected:
    void OnCreated() override;
    void OnEnabled() override;

private:
    std::optional<sulo::TextFormatter> mFormatter;

    DAVO_FIELDS(GameRolePropDesc, mText);
};

}  // namespace game
