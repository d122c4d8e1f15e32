#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/input/Handlers.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

namespace engine {
class InputField;
class Label;
}  // namespace engine

namespace gamebase {

/// Suggests, under an input field, the first of its sources that starts with what has been typed; Tab takes the
/// suggestion into the field. It sits on the field's node, and shows the suggestion in the label of the child
/// "SearchText".
class InputSearchText : public engine::Component, public engine::FocusHandler, public engine::KeyHandler {
public:
    /// The first source that starts with `str`, by case; empty for an empty `str` or no match.
    std::string GetMatchSources(std::string_view str) const;
    /// Nothing until the sources are set.
    void UpdateSearchText(const std::string& str);
    /// Empty without a label.
    std::string SuggestionText() const;

    void OnFocusGained() override;
    void OnFocusLost() override;
    bool OnKeyDown(const engine::KeyEvent& event) override;

    std::optional<std::vector<std::string>> SearchSources;

protected:
    void OnCreated() override;

private:
    engine::Ref<engine::InputField> mInputField;
    engine::Ref<engine::Label> mText;

    DAVO_FIELDS(InputSearchText, SearchSources);
};

}  // namespace gamebase
