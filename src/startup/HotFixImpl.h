#pragma once

#include <any>
#include <memory>
#include <optional>
#include <string_view>
#include <unordered_set>

#include "engine/base/Ref.h"
#include "gameCore/app/HotFix.h"
#include "gameCore/app/NetEventListener.h"
#include "startup/script/ScriptRef.h"
#include "startup/script/ScriptState.h"
#include "sulo.CoreModule/Bytes.h"

namespace engine {
class Node;
}

namespace startup {

/// The bridge to the downloadable script module, on the persistent node "_HotFixImpl". It loads the module once, into
/// an interpreter of its own, and then calls the module's methods for the client and passes it the game messages of
/// the codes that it asked for and that no native listener took: made early in the start, it is the first listener to
/// register and so the last to be asked.
///
/// Without a module (none in the configuration, or one that does not load) every invocation gives an empty value, no
/// packet is passed on, and the game runs without the module's hooks and views. Methods are looked up on every
/// invocation, by name and number of parameters.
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
    /// The module's main class; empty while no module is loaded or the module has none.
    const script::ScriptRef& HotfixMainEnter() const { return mHotfixMainEnter; }
    /// A new instance of the module's class, made with `attach` as its constructor's argument; empty when no module is
    /// loaded, the name is blank or the module has no such class. Raises ScriptError when the constructor fails.
    script::ScriptRef CreateHotFixScriptObject(std::string_view hotFixClassName, engine::Node& attach);
    /// The main class's method with that name and number of parameters; empty when there is none.
    script::ScriptRef GetHotfixMainMethod(std::string_view method, int paramCount) const;
    /// Forgets the module's files.
    void ReleaseAssemblyData();

    /// The folder of the data folder that the module's file operations reach.
    static constexpr std::string_view kScriptFolder = "scripts";

private:
    void OnCreated() override;
    void OnDestroyed() override;

    /// Makes the interpreter, with the client's classes bound in it; false, with the reason in the log, when it cannot.
    bool InitializeInterpreter();

    static inline engine::Ref<HotFixImpl> sInstance;

    std::unique_ptr<script::ScriptState> mAppdomain;
    script::ScriptRef mHotfixMainEnter;
    script::ScriptRef mHotFixNetDispatchMethod;
    std::optional<sulo::Bytes> fs;
    std::optional<sulo::Bytes> ps;
    std::unordered_set<std::int32_t> dispatches;

    DAVO_FIELDS(HotFixImpl);
};

}  // namespace startup
