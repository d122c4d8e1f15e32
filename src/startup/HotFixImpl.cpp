/*
 * Connects the client to a script module run by an interpreter that this component owns. Loading
 * reads the module, starts the interpreter, finds the main class and its packet method, and then
 * calls OnLoaded. Later calls look up a class or method in the interpreter and pass the arguments
 * on, and network packets reach the module only for registered codes. A null interpreter is the
 * shared sign that no module is usable, and the entry points answer it with an empty value or
 * false.
 */
#include "startup/HotFixImpl.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <exception>
#include <functional>

#include "engine/base/Log.h"
#include "engine/platform/Device.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "gameCore/app/ConfigsLoader.h"
#include "startup/script/ScriptValue.h"
#include "sulo.CoreModule/Network/Packet.h"

namespace startup {

using game::HotFix;
using script::ScriptRef;
using ScriptError = HotFix::ScriptError;

DAVO_COMPONENT(HotFixImpl, game::NetEventListener);

namespace {

// An empty name counts as blank too. The unsigned char matters because isspace is undefined for
// negative values.
bool IsBlank(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

}  // namespace

HotFixImpl& HotFixImpl::Instance() {
    if (!sInstance) {
        auto& node = engine::World::Instance().PersistentScene().AddRoot("_HotFixImpl");
        // The new component sets sInstance in OnCreated, and the return below relies on that
        // having happened by the time AddComponent is done.
        node.AddComponent<HotFixImpl>();
    }
    return *sInstance;
}

void HotFixImpl::OnCreated() {
    // A second component removes its own node and leaves sInstance pointing at the first.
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
    // The module's values go before the interpreter that holds them.
    mHotFixNetDispatchMethod = {};
    mHotfixMainEnter = {};
    mAppdomain.reset();
}

bool HotFixImpl::OnNetDisconnected(sulo::NetClient::ErrorCode) {
    return false;
}

bool HotFixImpl::OnNetRecived(const sulo::Packet& p) {
    // Both tests come before any script runs, so a packet with an unregistered code costs one set
    // lookup.
    if (!mHotFixNetDispatchMethod || !dispatches.contains(p.msgDataTypeCode)) return false;
    // The packet is the channel's: lent to the module for this one call.
    const std::array<std::any, 1> args{std::any(std::cref(p))};
    try {
        return HotFix::ResultOr(mAppdomain->Call(mHotFixNetDispatchMethod, args), false);
    } catch (const ScriptError& error) {
        // Left to the reply handlers, as if the module had declined it.
        HotFix::LogScriptError(HotFix::kMainClass, "OnNetDispatch", error);
        return false;
    }
}

void HotFixImpl::LoadHotFixAssembly() {
    const auto& provider = game::ConfigsLoader::Instance().fileProvider;
    // A missing provider and a missing file end the same way: fs stays empty and loading stops
    // before an interpreter is made.
    fs = provider ? provider->TryGetHotFixScriptFileData(kModuleFile) : std::nullopt;
    if (!fs) {
        engine::Log::Error("LoadHotFixAssembly dll failed!");
        return;
    }
    // The module is source text, whose errors name their own files and lines: it needs no symbols.
    ps = provider->TryGetHotFixScriptFileData(kSymbolsFile);
    if (!ps) engine::Log::Info("LoadHotFixAssembly pdb failed!");

    if (!InitializeInterpreter()) return;
    try {
        mAppdomain->LoadModule(sulo::AsText(*fs));
    } catch (const ScriptError& error) {
        // Half a module would run hooks whose other halves are missing, so the game goes on with none.
        engine::Log::Error("LoadHotFixAssembly: the module did not load, and the game goes on without it: {0}",
                           error.what());
        // Clearing the pointer is what switches the module off, since the other methods test it
        // before they use a handle.
        mAppdomain.reset();
        return;
    }

    mHotfixMainEnter = mAppdomain->FindClass(HotFix::kMainClass);
    // The 1 is the packet, the only argument that OnNetRecived passes. Without this method the
    // module still loads and OnLoaded still runs; it just receives no packets.
    if (mHotfixMainEnter) mHotFixNetDispatchMethod = mAppdomain->FindStaticMethod(mHotfixMainEnter, "OnNetDispatch", 1);
    if (!mHotFixNetDispatchMethod) engine::Log::Error("can't find method OnNetDispatch");
    if (!mHotfixMainEnter) return;
    try {
        // OnLoaded is optional, as a missing method gives an empty value. If it raises an error,
        // the module stays loaded.
        InvokeMainMethod("OnLoaded");
    } catch (const ScriptError& error) {
        HotFix::LogScriptError(HotFix::kMainClass, "OnLoaded", error);
    }
}

bool HotFixImpl::InitializeInterpreter() {
    // Without a device the interpreter gets an empty path instead of a script folder.
    const engine::Device* device = engine::Device::TryInstance();
    try {
        mAppdomain = std::make_unique<script::ScriptState>(device ? device->DataFolder() / kScriptFolder
                                                                  : std::filesystem::path());
        return true;
    } catch (const std::exception& error) {
        engine::Log::Error("LoadHotFixAssembly: the script's interpreter did not start: {0}", error.what());
        return false;
    }
}

// A filled instance selects a method on that object and leaves the type name unused; an empty one
// selects a static method of the named class. An unknown class or method gives an empty value,
// while a ScriptError from the call passes to the caller.
std::any HotFixImpl::InvokeMethod(std::string_view type, std::string_view methodName, const std::any& instance,
                                  HotFix::Args args) {
    if (!mAppdomain) return {};
    const int count = static_cast<int>(args.size());
    if (instance.has_value()) {
        // The pointer form of any_cast gives null for a value of another type instead of throwing,
        // so a foreign object ends in an empty result.
        const auto* self = std::any_cast<ScriptRef>(&instance);
        if (!self) return {};
        const ScriptRef method = mAppdomain->FindMethod(*self, methodName, count);
        return method ? mAppdomain->CallMethod(method, *self, args) : std::any();
    }
    const ScriptRef cls = mAppdomain->FindClass(type);
    const ScriptRef method = cls ? mAppdomain->FindStaticMethod(cls, methodName, count) : ScriptRef();
    return method ? mAppdomain->Call(method, args) : std::any();
}

std::any HotFixImpl::InvokeMainMethod(std::string_view methodName, HotFix::Args args) {
    const ScriptRef method = GetHotfixMainMethod(methodName, static_cast<int>(args.size()));
    return method ? mAppdomain->Call(method, args) : std::any();
}

// Gives a handle that InvokeMainMethodWithoutParam can call repeatedly without a new lookup. It is
// empty when the main class has no such method with zero parameters.
std::any HotFixImpl::GetMainMethodWithoutParam(std::string_view methodName) {
    ScriptRef method = GetHotfixMainMethod(methodName, 0);
    return method ? std::any(std::move(method)) : std::any();
}

void HotFixImpl::InvokeMainMethodWithoutParam(const std::any& method) {
    if (!mAppdomain || !mHotfixMainEnter) return;
    const auto* handle = std::any_cast<ScriptRef>(&method);
    // A handle belongs to the interpreter that made it, so one from another interpreter is
    // ignored, as is a value that is no handle.
    if (!handle || handle->State() != mAppdomain.get()) return;
    mAppdomain->Call(*handle, {});
}

void HotFixImpl::AddDispatchPacket(std::int32_t msgCode) {
    // Registering a code twice has the same effect as once, and it works before the module is
    // loaded.
    dispatches.insert(msgCode);
}

// Looks only for static methods. Unlike the invocations, it catches script errors, logs them and
// answers false, so a caller can probe without a handler.
bool HotFixImpl::HasMethod(std::string_view type, std::string_view methodName, int paramCount) {
    if (!mAppdomain) return false;
    try {
        const ScriptRef cls = mAppdomain->FindClass(type);
        return cls && mAppdomain->FindStaticMethod(cls, methodName, paramCount);
    } catch (const ScriptError& error) {
        HotFix::LogScriptError(type, methodName, error);
        return false;
    }
}

script::ScriptState* HotFixImpl::appdomain() const {
    return mAppdomain.get();
}

ScriptRef HotFixImpl::CreateHotFixScriptObject(std::string_view hotFixClassName, engine::Node& attach) {
    if (!mAppdomain || IsBlank(hotFixClassName)) return {};
    const ScriptRef cls = mAppdomain->FindClass(hotFixClassName);
    if (!cls) return {};
    // The node is boxed as the only constructor argument, so the class must accept one.
    const std::array<std::any, 1> args{script::Box(attach)};
    return mAppdomain->New(cls, args);
}

ScriptRef HotFixImpl::GetHotfixMainMethod(std::string_view method, int paramCount) const {
    if (!mAppdomain || !mHotfixMainEnter) return {};
    return mAppdomain->FindStaticMethod(mHotfixMainEnter, method, paramCount);
}

// Drops only the two file buffers. The interpreter and the handles into it stay, and OnDestroyed
// releases those separately.
void HotFixImpl::ReleaseAssemblyData() {
    fs.reset();
    ps.reset();
}

}  // namespace startup
