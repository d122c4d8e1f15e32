#pragma once

#include <optional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace game {

/// What the shell's two modal boxes share: the buttons "okBtn" and "cancelBtn" below the view, each with its label,
/// which answer the box on top. The view wires them itself, so a template gives them no handlers.
class BoxView : public engine::Component {
public:
    /// Answer the box on top.
    virtual void OnOkClicked() = 0;
    virtual void OnCancellicked() = 0;
    /// Shows the box on top, or hides the view when there is none.
    virtual void RefreshShow() = 0;

protected:
    /// Finds the parts, once.
    void InitComponent();
    /// Finds the parts of the box's own.
    virtual void InitContent() = 0;
    /// Shows each button with its text, or hides it when there is none.
    void ShowButtons(const std::optional<std::string>& okStr, const std::optional<std::string>& cancelStr);

    void OnCreated() override { RefreshShow(); }

    engine::Ref<engine::Button> okButton;
    engine::Ref<engine::Label> okButtonText;
    engine::Ref<engine::Button> cancelButton;
    engine::Ref<engine::Label> cancelButtonText;

private:
    bool mHasParts = false;

    DAVO_FIELDS(BoxView, okButton, okButtonText, cancelButton, cancelButtonText);
};

}  // namespace game
