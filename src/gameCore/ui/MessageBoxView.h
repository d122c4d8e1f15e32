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
class Label;
}  // namespace engine

namespace game {

/// The shell's modal box: a message and up to two buttons. A box shown while another is up goes on top, and the one
/// below comes back once the top one is answered. Its parts are the descendants "content" (a label), "okBtn" and
/// "cancelBtn" (buttons with a label); the view wires the buttons itself.
class MessageBoxView : public BoxView {
public:
    /// Hears 1 for the OK button and 0 for the cancel button, with the box's parameter.
    using ResultCallback = engine::Callback<void(std::uint8_t result, const std::any& param)>;
    static constexpr std::uint8_t kOk = 1;
    static constexpr std::uint8_t kCancel = 0;

    /// One box.
    struct MessageBoxData {
        std::string content;
        /// No text hides the button.
        std::optional<std::string> okStr;
        std::optional<std::string> cancelStr;
        ResultCallback resultCallback;
        std::any param;
        /// The caller's, for Close; 0 for none.
        std::int32_t id = 0;
        /// Tells this box from an equal one shown later.
        std::uint64_t serial = 0;

        /// Whether a Show with these values would show this box again: the texts alike, the callback made in the
        /// same place for the same owner, and the id the same. A parameter is a value that cannot be told apart from
        /// a copy, so only two boxes without one match.
        bool Match(std::string_view content, const std::optional<std::string>& okStr,
                   const std::optional<std::string>& cancelStr, const ResultCallback& resultCallback,
                   const std::any& param, std::int32_t id) const;
        bool IsLike(const MessageBoxData& other) const {
            return Match(other.content, other.okStr, other.cancelStr, other.resultCallback, other.param, other.id);
        }
    };

    /// Shows the box on top, unless it is the one on top already.
    void Show(std::string content, std::optional<std::string> okStr, std::optional<std::string> cancelStr,
              ResultCallback resultCallback, std::any param, std::int32_t id);
    /// Closes every box with this id; true when there was one. Closing the box on top hides the view until the next
    /// Show: the waiting boxes come back one by one as later boxes are answered.
    bool Close(std::int32_t id);
    void ClearAll();

    void RefreshShow() override;
    /// The box below comes on top, if there is one.
    void Pop();

    /// Answer the box on top. Its callback runs while it is still on top, and may show or close boxes; the box that
    /// was answered is then taken away, wherever the callback left it. A callback that throws is logged.
    void OnOkClicked() override { Answer(kOk); }
    void OnCancellicked() override { Answer(kCancel); }

    const std::optional<MessageBoxData>& currentShowData() const { return mBoxes.Current(); }
    /// The waiting boxes, the next one last.
    const std::vector<MessageBoxData>& stacks() const { return mBoxes.Waiting(); }

private:
    void InitContent() override;
    void Answer(std::uint8_t result);

    engine::Ref<engine::Label> contentText;
    BoxStack<MessageBoxData> mBoxes;

    DAVO_FIELDS(MessageBoxView, contentText);
};

}  // namespace game
