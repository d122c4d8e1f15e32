/*
 * Passes the request to the shell's input box view, looked up through AppGUI at each call.
 */
#include "gameCore/ui/MessageInputBox.h"

#include "engine/base/Log.h"
#include "gameCore/ui/AppGUI.h"

namespace game {

void MessageInputBox::Show(std::string content, std::optional<std::string> okStr, std::optional<std::string> cancelStr,
                           MessageInputBoxView::ResultCallback resultCallback, std::any param) {
    MessageInputBoxView* view = AppGUI::Instance() ? AppGUI::Instance()->GetMessageInputBoxView() : nullptr;
    // Without a view the request is dropped with a warning, and the callback is never called.
    if (!view) {
        engine::Log::Warning("No shell to ask for \"{0}\"", content);
        return;
    }
    view->Show(std::move(content), std::move(okStr), std::move(cancelStr), std::move(resultCallback), std::move(param));
}

}  // namespace game
