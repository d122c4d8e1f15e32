/*
 * Finds the shell's message box view through AppGUI at each call and hands the request on. Without
 * a shell or a view, showing logs a warning and closing does nothing.
 */
#include "gameCore/ui/MessageBox.h"

#include "engine/base/Log.h"
#include "gameCore/app/StringConfig.h"
#include "gameCore/ui/AppGUI.h"

namespace game {

namespace {

MessageBoxView* View() {
    return AppGUI::Instance() ? AppGUI::Instance()->GetMessageBoxView() : nullptr;
}

}  // namespace

void MessageBox::Show(std::string content) {
    std::optional<std::string> ok = StringConfig::GetValue("OK");
    // An empty text in the string table counts as a missing one, so the button never comes up
    // blank.
    if (!ok || ok->empty()) ok = std::string(kDefaultOk);
    Show(std::move(content), std::move(ok), std::nullopt);
}

void MessageBox::Show(std::string content, std::optional<std::string> okStr, std::optional<std::string> cancelStr,
                      MessageBoxView::ResultCallback resultCallback, std::any param, std::int32_t id) {
    MessageBoxView* view = View();
    // The box is dropped here, not queued, and its callback is never called.
    if (!view) {
        engine::Log::Warning("No shell to show the box \"{0}\"", content);
        return;
    }
    view->Show(std::move(content), std::move(okStr), std::move(cancelStr), std::move(resultCallback), std::move(param),
               id);
}

bool MessageBox::Close(std::int32_t id) {
    MessageBoxView* view = View();
    return view && view->Close(id);
}

void MessageBox::CloseAll() {
    if (MessageBoxView* view = View()) view->ClearAll();
}

}  // namespace game
