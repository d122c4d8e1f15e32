#pragma once

#include <any>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Callback.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "gameCore/ui/BoxStack.h"

namespace engine {
class Button;
class InputField;
class Label;
}  // namespace engine

namespace game {

/// The shell's modal box that asks the player for a line of text. Boxes stack as the message box's do. Its parts are
/// the descendants "content" (the input field), "okBtn" and "cancelBtn" (buttons with a label); the view wires the
/// buttons itself.
class MessageInputBoxView : public engine::Component {
public:
    /// Hears 1 for the OK button and 0 for the cancel button, the text in the field at that moment, and the box's
    /// parameter.
    using ResultCallback = engine::Callback<void(std::uint8_t result, const std::string& text, const std::any& param)>;

    /// One box.
    struct Data {
        /// What the field starts with.
        std::string content;
        std::optional<std::string> okStr;
        std::optional<std::string> cancelStr;
        ResultCallback resultCallback;
        std::any param;
        std::uint64_t serial = 0;

        /// As MessageBoxView::MessageBoxData::Match, without an id.
        bool Match(std::string_view content, const std::optional<std::string>& okStr,
                   const std::optional<std::string>& cancelStr, const ResultCallback& resultCallback,
                   const std::any& param) const;
    };

    void Show(std::string content, std::optional<std::string> okStr, std::optional<std::string> cancelStr,
              ResultCallback resultCallback, std::any param);
    void RefreshShow();
    void Pop();

    /// Answer the box on top, as the message box does; but a callback that throws leaves the box open.
    void OnOkClicked();
    void OnCancellicked();

    const std::optional<Data>& currentShowData() const { return mBoxes.Current(); }
    const std::vector<Data>& stacks() const { return mBoxes.Waiting(); }

private:
    void OnCreated() override;

    void InitComponent();
    void Answer(std::uint8_t result);

    engine::Ref<engine::InputField> contentText;
    engine::Ref<engine::Button> okButton;
    engine::Ref<engine::Label> okButtonText;
    engine::Ref<engine::Button> cancelButton;
    engine::Ref<engine::Label> cancelButtonText;

    BoxStack<Data> mBoxes;
    bool mHasParts = false;

    DAVO_FIELDS(MessageInputBoxView, contentText, okButton, okButtonText, cancelButton, cancelButtonText);
};

}  // namespace game
