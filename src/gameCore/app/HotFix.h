#pragma once

#include <any>
#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string_view>
#include <utility>

#include "engine/base/Ref.h"

namespace game {

/// The way from the client's code to the downloadable script module. The bridge itself lives in the start-up layer,
/// which registers a creator for it; everybody else knows only IHotFixImpl. Values go both ways as std::any: integers
/// of their exact width, bools, texts, and messages. Every entry of the module is optional, and one that is missing
/// gives an empty value. Main thread only.
class HotFix {
public:
    using Args = std::span<const std::any>;

    class IHotFixImpl {
    public:
        virtual void LoadHotFixAssembly() = 0;
        /// A static method when `instance` is empty.
        virtual std::any InvokeMethod(std::string_view type, std::string_view methodName, const std::any& instance,
                                      Args args) = 0;
        /// A static method of the module's main class.
        virtual std::any InvokeMainMethod(std::string_view methodName, Args args) = 0;
        /// A handle of a main-class method without parameters, for calls made every frame; empty when there is none.
        virtual std::any GetMainMethodWithoutParam(std::string_view methodName) = 0;
        virtual void InvokeMainMethodWithoutParam(const std::any& method) = 0;
        /// The module wants to see the game messages of this type code that no native listener takes.
        virtual void AddDispatchPacket(std::int32_t msgCode) = 0;

        /// The same with the arguments written out.
        template <class... T>
        std::any InvokeMethod(std::string_view type, std::string_view methodName, const std::any& instance,
                              T&&... args) {
            const std::array<std::any, sizeof...(T)> boxed{std::any(std::forward<T>(args))...};
            return InvokeMethod(type, methodName, instance, Args(boxed));
        }
        template <class... T>
        std::any InvokeMainMethod(std::string_view methodName, T&&... args) {
            const std::array<std::any, sizeof...(T)> boxed{std::any(std::forward<T>(args))...};
            return InvokeMainMethod(methodName, Args(boxed));
        }

    protected:
        ~IHotFixImpl() = default;
    };

    /// Makes the bridge, which is an engine object such as a component.
    using Creator = std::function<engine::Ref<IHotFixImpl>()>;

    static void SetHotFixCreator(Creator hotFixCreator) { sHotFixCreatorFunc = std::move(hotFixCreator); }
    /// The bridge, made by the creator on first use and kept while it lives; null while no creator is set.
    static IHotFixImpl* Current();

    /// Calls the main class when there is a bridge; an empty value otherwise.
    template <class... T>
    static std::any InvokeMain(std::string_view methodName, T&&... args) {
        IHotFixImpl* bridge = Current();
        return bridge ? bridge->InvokeMainMethod(methodName, std::forward<T>(args)...) : std::any();
    }

private:
    static inline Creator sHotFixCreatorFunc;
    static inline engine::Ref<IHotFixImpl> sCurrent;
};

}  // namespace game
