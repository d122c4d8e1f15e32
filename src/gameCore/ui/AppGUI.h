#pragma once

#include <string_view>

#include "engine/assets/Template.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

namespace game {

class DefaultLoadingView;
class FadeLoadingView;
class MessageBoxView;
class MessageInputBoxView;
class ScreenFade;
class TippingView;
class WaitingView;

/// The root of the shell: the interface that lives beside whatever scene is loaded, from the updater on, and holds
/// what any part of the game may need at any time: the loading views, the message and input boxes, the tip, the
/// waiting indicator and the screen fade. Each view is found among the root's descendants when first asked for.
class AppGUI : public engine::Component {
public:
    static constexpr std::string_view kBundleName = "ui/appgui";
    static constexpr std::string_view kTemplateName = "appgui";

    /// Null before the shell exists.
    static AppGUI* Instance() { return sInstance.Get(); }
    /// Makes the shell from its template, as a root that survives scene changes. A second one destroys itself, and
    /// the first stays the instance.
    static AppGUI* CreateInstance(const engine::Template& shell);

    // Each is null when the shell holds no such view.

    DefaultLoadingView* GetDefaultLoadingView();
    FadeLoadingView* GetFadeLoadingView();
    /// The fade view that scene changes pass through; in a shell with one fade view, that one.
    FadeLoadingView* GetTransitionView();
    MessageBoxView* GetMessageBoxView();
    MessageInputBoxView* GetMessageInputBoxView();
    ScreenFade* GetScreenFadeView();
    WaitingView* GetWaitingView();
    TippingView* GetTippingView();

private:
    void OnCreated() override;
    void OnDestroyed() override;

    /// The cached view, or else the first of its kind below the root, hidden ones included.
    template <class T>
    T* Cached(engine::Ref<T>& cache);

    static inline engine::Ref<AppGUI> sInstance;

    engine::Ref<DefaultLoadingView> _defaultLoadingView;
    engine::Ref<FadeLoadingView> _fadeLoadingView;
    engine::Ref<FadeLoadingView> _transitionView;
    engine::Ref<MessageBoxView> _messageBoxView;
    engine::Ref<MessageInputBoxView> _messageInputBoxView;
    engine::Ref<ScreenFade> _screenFadeView;
    engine::Ref<WaitingView> _waitingView;
    engine::Ref<TippingView> _tippingView;

    DAVO_FIELDS(AppGUI);
};

}  // namespace game
