#include "startup/HotFixImpl.h"

#include "engine/base/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/World.h"
#include "gameCore/app/ConfigsLoader.h"

namespace startup {

DAVO_COMPONENT(HotFixImpl, game::NetEventListener);

HotFixImpl& HotFixImpl::Instance() {
    if (!sInstance) {
        auto& node = engine::World::Instance().PersistentScene().AddRoot("_HotFixImpl");
        node.AddComponent<HotFixImpl>();
    }
    return *sInstance;
}

void HotFixImpl::OnCreated() {
    if (sInstance && sInstance.Get() != this) {
        engine::Log::Error("{0} is Singleton!", "HotFixImpl");
        GetNode().Destroy();
        return;
    }
    sInstance = this;
}

void HotFixImpl::OnDestroyed() {
    NetEventListener::OnDestroyed();
    ReleaseAssemblyData();
}

bool HotFixImpl::OnNetDisconnected(sulo::NetClient::ErrorCode) {
    return false;
}

bool HotFixImpl::OnNetRecived(const sulo::Packet&) {
    // Packets go on only to a loaded module's "OnNetDispatch".
    return false;
}

void HotFixImpl::LoadHotFixAssembly() {
    const auto& provider = game::ConfigsLoader::Instance().fileProvider;
    fs = provider ? provider->TryGetHotFixScriptFileData(kModuleFile) : std::nullopt;
    if (!fs) {
        engine::Log::Error("LoadHotFixAssembly dll failed!");
        return;
    }
    ps = provider->TryGetHotFixScriptFileData(kSymbolsFile);
    if (!ps) engine::Log::Info("LoadHotFixAssembly pdb failed!");
    engine::Log::Error("LoadHotFixAssembly: this build has no interpreter for the script module, which stays unloaded");
}

std::any HotFixImpl::InvokeMethod(std::string_view, std::string_view, const std::any&, game::HotFix::Args) {
    return {};
}

std::any HotFixImpl::InvokeMainMethod(std::string_view, game::HotFix::Args) {
    return {};
}

std::any HotFixImpl::GetMainMethodWithoutParam(std::string_view) {
    return {};
}

void HotFixImpl::InvokeMainMethodWithoutParam(const std::any&) {}

void HotFixImpl::AddDispatchPacket(std::int32_t msgCode) {
    dispatches.insert(msgCode);
}

bool HotFixImpl::HasMethod(std::string_view, std::string_view, int) {
    return false;
}

void HotFixImpl::ReleaseAssemblyData() {
    fs.reset();
    ps.reset();
}

}  // namespace startup
