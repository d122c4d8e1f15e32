#pragma once

#include <string>
#include <string_view>

#include "engine/base/Callback.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

namespace game::SDK {

/// Where the platform's host answers: the host sends its text messages to the persistent node "SDKCallBack", whose
/// methods of the same names hear them between frames. Login results go on to the login scene while one is loaded.
class SDKCallBack : public engine::Component {
public:
    static constexpr std::string_view kNodeName = "SDKCallBack";

    /// The part of the login scene that hears the channel's login. The scene registers while it is loaded.
    class ILoginScene {
    public:
        /// `loginInfo` is "userid:USER,token:TOKEN"; ParseLoginInfo reads it.
        virtual void OnSDKLoginSuccess(const std::string& loginInfo) = 0;
        /// `error` is the host's reason, when it gives one.
        virtual void OnSDKLoginFailed(const std::string& error) = 0;
        virtual void OnSDKLogout(const std::string& error) = 0;

    protected:
        ~ILoginScene() = default;
    };

    /// Made on first use, on a new persistent node.
    static SDKCallBack& Instance();
    static bool HadInstance();

    /// A Ref to the scene's component, which reads as null once the scene is gone.
    static void SetLoginScene(engine::Ref<ILoginScene> loginScene) { sLoginScene = loginScene; }

    /// Reads "userid:USER,token:TOKEN", the keys in any letter case, user and token each one or more letters, digits
    /// or underscores. On any other text it gives false, and both are empty.
    static bool ParseLoginInfo(std::string_view loginInfo, std::string& userId, std::string& token);

    void OnSDKLoginSuccess(std::string loginInfo);
    void OnSDKLoginFailed(std::string error);
    void OnSDKLogout(std::string error);
    // The channel's other answers need nothing of the client.
    void OnSDKSwitchAccountSuccess(std::string /*loginInfo*/) {}
    void OnPaySuccess(std::string /*payInfo*/) {}
    void OnPayFailed(std::string /*payInfo*/) {}
    void OnPayCancel(std::string /*payInfo*/) {}
    void OnPasteboardCB(std::string content);

    /// Hears the pasteboard's content; the script module may set it.
    engine::Callback<void(const std::string&)> OnPasteboardCallback;

private:
    void OnCreated() override;
    void OnDestroyed() override;

    static inline engine::Ref<SDKCallBack> sInstance;
    static inline engine::Ref<ILoginScene> sLoginScene;

    DAVO_FIELDS(SDKCallBack, OnSDKLoginSuccess, OnSDKLoginFailed, OnSDKLogout, OnSDKSwitchAccountSuccess, OnPaySuccess,
                OnPayFailed, OnPayCancel, OnPasteboardCB);
};

}  // namespace game::SDK
