#pragma once

#include <optional>
#include <unordered_set>

#include "engine/base/Ref.h"
#include "gameCore/app/HotFix.h"
#include "gameCore/app/NetEventListener.h"
#include "sulo.CoreModule/Bytes.h"

namespace startup {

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

    const std::unordered_set<std::int32_t>& Dispatches() const { return dispatches; }
    /// Forgets the module's files.
    void ReleaseAssemblyData();

private:
    void OnCreated() override;
    void OnDestroyed() override;

    static inline engine::Ref<HotFixImpl> sInstance;

    std::optional<sulo::Bytes> fs;
    std::optional<sulo::Bytes> ps;
    std::unordered_set<std::int32_t> dispatches;

    DAVO_FIELDS(HotFixImpl);
};

}  // namespace startup
