#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <unordered_set>

#include "engine/base/Ref.h"
#include "gameCore/app/HotFix.h"
#include "gameCore/app/NetEventListener.h"
#include "startup/script/ScriptRef.h"
#include "sulo.CoreModule/Bytes.h"

namespace engine {
class Node;
}

namespace startup {

namespace script {
class ScriptState;
}

/// The bridge to the downloadable script module, on the persistent node "_HotFixImpl". This build carries no
/// interpreter, so no module ever loads: every invocation gives an empty value and no packet is passed on, and the game
/// runs without the module's hooks and views.
class HotFixImpl : public game::NetEventListener, public game::HotFix::IHotFixImpl {
public:
    static constexpr std::string_view kModuleFile = "DAVOHotFix.dll";
    static constexpr std::string_view kSymbolsFile = "DAVOHotFix.pdb";

    /// Made on first use.
    static HotFixImpl& Instance();

    bool OnNetDisconnected(sulo::NetClient::ErrorCode ec) override;
    bool OnNetRecived(const sulo::Packet& p) override;

    using IHotFixImpl::InvokeMainMethod;
    using IHotFixImpl::InvokeMethod;

    /// Reads the module's files from the configuration's file provider.
    void LoadHotFixAssembly() override;
    std::any InvokeMethod(std::string_view type, std::string_view methodName, const std::any& instance,
                          game::HotFix::Args args) override;
    std::any InvokeMainMethod(std::string_view methodName, game::HotFix::Args args) override;
    std::any GetMainMethodWithoutParam(std::string_view methodName) override;
    void InvokeMainMethodWithoutParam(const std::any& method) override;
    void AddDispatchPacket(std::int32_t msgCode) override;
    bool HasMethod(std::string_view type, std::string_view methodName, int paramCount) override;

    const std::unordered_set<std::int32_t>& Dispatches() const { return dispatches; }

    /// The interpreter with the loaded module; null while no module is loaded.
    script::ScriptState* appdomain() const;
    /// A new instance of the module's class, made with `attach` as its constructor's argument; empty when no module is
    /// loaded, the name is blank or the module has no such class. Raises ScriptError when the constructor fails.
    script::ScriptRef CreateHotFixScriptObject(std::string_view hotFixClassName, engine::Node& attach);
    /// The main class's method with that name and number of parameters; empty when there is none.
    script::ScriptRef GetHotfixMainMethod(std::string_view method, int paramCount) const;
    /// Forgets the module's files.
    void ReleaseAssemblyData();

private:
    void OnCreated() override;
    void OnDestroyed() override;

    static inline engine::Ref<HotFixImpl> sInstance;

    script::ScriptRef mHotfixMainEnter;
    script::ScriptRef mHotFixNetDispatchMethod;
    std::optional<sulo::Bytes> fs;
    std::optional<sulo::Bytes> ps;
    std::unordered_set<std::int32_t> dispatches;

    DAVO_FIELDS(HotFixImpl);
};

}  // namespace startup
