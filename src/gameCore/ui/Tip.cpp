/*
 * Forwards tips to the shell's TippingView, or logs the text as a warning when there is no shell
 * or no view.
 */
#include "gameCore/ui/Tip.h"

#include "engine/base/Log.h"
#include "gameCore/app/StringConfig.h"
#include "gameCore/ui/AppGUI.h"
#include "gameCore/ui/TippingView.h"

namespace game {

void Tip::Show(const std::optional<std::string>& content, float time) {
    TippingView* view = AppGUI::Instance() ? AppGUI::Instance()->GetTippingView() : nullptr;
    if (!view) {
        // A missing text would have shown nothing anyway, so it isn't logged.
        if (content) engine::Log::Warning("No shell to show the tip \"{0}\"", *content);
        return;
    }
    view->Show(content, time);
}

void Tip::ShowError(std::string_view prefix, std::int32_t code) {
    Show(StringConfig::GetValue(prefix, code), kShowTime);
}

}  // namespace game
