#include "gameCore/app/sdk/SDKCallBack.h"

#include <algorithm>
#include <cctype>

#include "engine/base/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/World.h"
#include "sulo.CoreModule/Unicode.h"

namespace game::SDK {

DAVO_COMPONENT(SDKCallBack, engine::Component);

namespace {

constexpr std::string_view kUserKey = "userid:";
constexpr std::string_view kTokenKey = ",token:";

/// Letters of any script, digits and underscores, as the console reads a word.
bool IsWord(std::string_view text) {
    for (std::size_t position = 0; position < text.size();) {
        if (!sulo::IsWordCharacter(sulo::NextCodePoint(text, position))) return false;
    }
    return !text.empty();
}

bool StartsWithKey(std::string_view text, std::string_view key) {
    return text.size() >= key.size() &&
           std::ranges::equal(text.substr(0, key.size()), key,
                              [](unsigned char a, unsigned char b) { return std::tolower(a) == b; });
}

}  // namespace

SDKCallBack& SDKCallBack::Instance() {
    if (sInstance) return *sInstance;
    auto& node = engine::World::Instance().PersistentScene().AddRoot(std::string(kNodeName));
    auto& callBack = node.AddComponent<SDKCallBack>();
    sInstance = &callBack;
    return callBack;
}

bool SDKCallBack::HadInstance() {
    return static_cast<bool>(sInstance);
}

bool SDKCallBack::ParseLoginInfo(std::string_view loginInfo, std::string& userId, std::string& token) {
    userId.clear();
    token.clear();
    if (!StartsWithKey(loginInfo, kUserKey)) return false;
    const std::string_view rest = loginInfo.substr(kUserKey.size());
    // A user id holds no comma, so the first one ends it.
    const std::size_t comma = rest.find(',');
    if (comma == rest.npos) return false;
    const std::string_view user = rest.substr(0, comma);
    const std::string_view afterUser = rest.substr(comma);
    if (!IsWord(user) || !StartsWithKey(afterUser, kTokenKey)) return false;
    const std::string_view ticket = afterUser.substr(kTokenKey.size());
    if (!IsWord(ticket)) return false;
    userId = user;
    token = ticket;
    return true;
}

void SDKCallBack::OnSDKLoginSuccess(std::string loginInfo) {
    if (sLoginScene) sLoginScene->OnSDKLoginSuccess(loginInfo);
}

void SDKCallBack::OnSDKLoginFailed(std::string error) {
    if (sLoginScene) sLoginScene->OnSDKLoginFailed(error);
}

void SDKCallBack::OnSDKLogout(std::string error) {
    if (sLoginScene) sLoginScene->OnSDKLogout(error);
}

void SDKCallBack::OnPasteboardCB(std::string content) {
    if (OnPasteboardCallback) OnPasteboardCallback(content);
}

void SDKCallBack::OnCreated() {
    if (sInstance && sInstance.Get() != this) {
        engine::Log::Error("{0} is Singleton!", "SDKCallBack");
        GetNode().Destroy();
        return;
    }
    sInstance = this;
}

void SDKCallBack::OnDestroyed() {
    if (sInstance.Get() == this) sInstance = nullptr;
}

}  // namespace game::SDK
