/*
 * Creates the shell, keeps its single instance and finds its views. CreateInstance instantiates
 * the template, OnCreated claims sInstance for the first shell, and OnDestroyed gives it up. Each
 * getter goes through Cached, which searches the tree only while its reference is empty.
 */
#include "gameCore/ui/AppGUI.h"

#include "engine/base/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "gameCore/ui/DefaultLoadingView.h"
#include "gameCore/ui/FadeLoadingView.h"
#include "gameCore/ui/MessageBoxView.h"
#include "gameCore/ui/MessageInputBoxView.h"
#include "gameCore/ui/ScreenFade.h"
#include "gameCore/ui/TippingView.h"
#include "gameCore/ui/WaitingView.h"

namespace game {

DAVO_COMPONENT(AppGUI, engine::Component);

AppGUI* AppGUI::CreateInstance(const engine::Template& shell) {
    engine::Node& root = shell.Instantiate();
    const AppGUI* made = root.GetComponent<AppGUI>();
    if (!made) {
        engine::Log::Error("The shell's template {0} has no AppGUI at its root", shell.Name());
        root.Destroy();
    } else if (made == Instance()) {
        // Reached only by the shell that OnCreated has made the instance, so that must have
        // happened within Instantiate. A duplicate skips this, having already asked for its own
        // destruction.
        root.MakePersistent();
    }
    return Instance();
}

template <class T>
T* AppGUI::Cached(engine::Ref<T>& cache) {
    // A failed search is not remembered: a view added later is still found, but each call for a
    // missing one searches the whole tree again.
    if (!cache) cache = GetNode().GetComponentInChildren<T>(engine::Hidden::Include);
    return cache.Get();
}

DefaultLoadingView* AppGUI::GetDefaultLoadingView() {
    return Cached(_defaultLoadingView);
}

FadeLoadingView* AppGUI::GetFadeLoadingView() {
    return Cached(_fadeLoadingView);
}

FadeLoadingView* AppGUI::GetTransitionView() {
    return Cached(_transitionView);
}

MessageBoxView* AppGUI::GetMessageBoxView() {
    return Cached(_messageBoxView);
}

MessageInputBoxView* AppGUI::GetMessageInputBoxView() {
    return Cached(_messageInputBoxView);
}

ScreenFade* AppGUI::GetScreenFadeView() {
    return Cached(_screenFadeView);
}

WaitingView* AppGUI::GetWaitingView() {
    return Cached(_waitingView);
}

TippingView* AppGUI::GetTippingView() {
    return Cached(_tippingView);
}

void AppGUI::OnCreated() {
    if (sInstance && sInstance.Get() != this) {
        engine::Log::Error("{0} is Singleton!", "AppGUI");
        GetNode().Destroy();
        return;
    }
    sInstance = this;
}

void AppGUI::OnDestroyed() {
    // The check keeps a duplicate's destruction from clearing the reference to the first shell.
    if (sInstance.Get() == this) sInstance = nullptr;
}

}  // namespace game
