#pragma once

#include <any>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Callback.h"
#include "gameCore/ui/BoxStack.h"
#include "gameCore/ui/BoxView.h"

namespace engine {
class InputField;
}  // namespace engine

namespace game {

/// The shell's modal box that asks the player for a line of text. Boxes stack as the message box's do. Its parts are
/// the descendants "content" (the input field), "okBtn" and "cancelBtn" (buttons with a label); the view wires the
/// buttons itself.
class MessageInputBoxView : public BoxView {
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
        bool IsLike(const Data& other) const {
            return Match(other.content, other.okStr, other.cancelStr, other.resultCallback, other.param);
        }
    };

    void Show(std::string content, std::optional<std::string> okStr, std::optional<std::string> cancelStr,
              ResultCallback resultCallback, std::any param);
    void RefreshShow() override;
    void Pop();

    /// Answer the box on top, as the message box does; but a callback that throws leaves the box open.
    void OnOkClicked() override { Answer(1); }
    void OnCancellicked() override { Answer(0); }

    const std::optional<Data>& currentShowData() const { return mBoxes.Current(); }
    const std::vector<Data>& stacks() const { return mBoxes.Waiting(); }

private:
    void InitContent() override;
    void Answer(std::uint8_t result);

    engine::Ref<engine::InputField> contentText;
    BoxStack<Data> mBoxes;

    DAVO_FIELDS(MessageInputBoxView, contentText);
};

}  // namespace game
