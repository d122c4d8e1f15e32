#include <array>
#include <utility>

#include "gameCore/app/HotFix.h"
#include "startup/script/ScriptClass.h"

namespace startup::script {
namespace {

using game::HotFix;
using IHotFixImpl = HotFix::IHotFixImpl;

template <std::size_t>
using AnyArgument = std::any;

/// The invocations with I... as many arguments, so that the module can call its own entries as the client does.
template <std::size_t... I>
void BindInvocations(ClassBuilder<IHotFixImpl>& bridge, std::index_sequence<I...>) {
    bridge
        .Method("InvokeMainMethod",
                [](IHotFixImpl& self, std::string_view methodName, AnyArgument<I>... args) {
                    const std::array<std::any, sizeof...(I)> boxed{std::move(args)...};
                    return self.InvokeMainMethod(methodName, HotFix::Args(boxed));
                })
        .Method("InvokeMethod", [](IHotFixImpl& self, std::string_view type, std::string_view methodName,
                                   std::any instance, AnyArgument<I>... args) {
            const std::array<std::any, sizeof...(I)> boxed{std::move(args)...};
            return self.InvokeMethod(type, methodName, instance, HotFix::Args(boxed));
        });
}

template <std::size_t... N>
void BindAllInvocations(ClassBuilder<IHotFixImpl>& bridge, std::index_sequence<N...>) {
    (BindInvocations(bridge, std::make_index_sequence<N>()), ...);
}

}  // namespace

DAVO_SCRIPT_BINDINGS(BindHotFix) {
    // The bridge lives as long as the interpreter that it holds.
    auto bridge = Bind<IHotFixImpl>("HotFix.IHotFixImpl", Holding::Static)
                      .Method("AddDispatchPacket", &IHotFixImpl::AddDispatchPacket)
                      .Method("HasMethod", &IHotFixImpl::HasMethod);
    BindAllInvocations(bridge, std::make_index_sequence<6>());
    Bind<HotFix>("HotFix", Holding::Static).Static("Current", &HotFix::Current);
}

}  // namespace startup::script
