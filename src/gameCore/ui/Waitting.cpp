/*
 * Forwards each call to the shell's WaitingView, looked up anew every time; without one, the call
 * is dropped with a warning.
 */
#include "gameCore/ui/Waitting.h"

#include "engine/base/Log.h"
#include "gameCore/ui/AppGUI.h"
#include "gameCore/ui/WaitingView.h"

namespace game {

namespace {

// May return null, so both callers test the result before using it.
WaitingView* View(std::string_view key) {
    WaitingView* view = AppGUI::Instance() ? AppGUI::Instance()->GetWaitingView() : nullptr;
    if (!view) engine::Log::Warning("No shell to wait for {0}", key);
    return view;
}

}  // namespace

void Waitting::Start(std::string_view key, float timeOut) {
    if (WaitingView* view = View(key)) view->Push(key, timeOut);
}

void Waitting::End(std::string_view key) {
    if (WaitingView* view = View(key)) view->Remove(key);
}

}  // namespace game
