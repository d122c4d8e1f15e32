#include "gameBase/UIKit/InputSearchText.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"

namespace gamebase {

DAVO_COMPONENT(InputSearchText, engine::Component);

void InputSearchText::OnCreated() {
    // Lasting, since this wiring is made once and must hold when a pool hands the node out again.
    mInputField = engine::Lasting(GetNode().GetComponent<engine::InputField>());
    if (engine::Node* child = GetNode().Find("SearchText"))
        mText = engine::Lasting(child->GetComponent<engine::Label>());
    if (mInputField) {
        mInputField->onValueChanged.Add(
            Bind(engine::Lasting(this), [this](const std::string& text) { UpdateSearchText(text); }));
    }
}

std::string InputSearchText::GetMatchSources(std::string_view str) const {
    if (str.empty() || !SearchSources) return {};
    for (const std::string& source : *SearchSources) {
        if (source.starts_with(str)) return source;
    }
    return {};
}

void InputSearchText::UpdateSearchText(const std::string& str) {
    if (SearchSources && mText) mText->SetText(GetMatchSources(str));
}

std::string InputSearchText::SuggestionText() const {
    return mText ? mText->Text() : std::string();
}

void InputSearchText::OnFocusGained() {
    if (mInputField) UpdateSearchText(mInputField->Text());
}

void InputSearchText::OnFocusLost() {
    if (mText) mText->SetText("");
}

bool InputSearchText::OnKeyDown(const engine::KeyEvent& event) {
    if (event.key != engine::Key::Tab || event.isRepeat || !mInputField || !mText) return false;
    if (mText->Text() == mInputField->Text()) return false;
    // Taking the suggestion uses the Tab up, so the focus stays in the field.
    mInputField->SetText(mText->Text());
    mInputField->SetStringPosition(mInputField->Text().size());
    return true;
}

}  // namespace gamebase
