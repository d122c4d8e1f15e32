#pragma once

#include <any>
#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <stdexcept>
#include <string_view>
#include <type_traits>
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

    /// What the module's code raised, with its file and line.
    class ScriptError : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    class IHotFixImpl {
    public:
        virtual void LoadHotFixAssembly() = 0;
        /// A static method when `instance` is empty. Raises ScriptError.
        virtual std::any InvokeMethod(std::string_view type, std::string_view methodName, const std::any& instance,
                                      Args args) = 0;
        /// A static method of the module's main class. Raises ScriptError.
        virtual std::any InvokeMainMethod(std::string_view methodName, Args args) = 0;
        /// A handle of a main-class method without parameters, for calls made every frame; empty when there is none.
        virtual std::any GetMainMethodWithoutParam(std::string_view methodName) = 0;
        /// Raises ScriptError.
        virtual void InvokeMainMethodWithoutParam(const std::any& method) = 0;
        /// The module wants to see the game messages of this type code that no native listener takes.
        virtual void AddDispatchPacket(std::int32_t msgCode) = 0;
        /// Whether the module has a static method of that name and number of parameters, so that an entry which only
        /// a module can serve can tell the player when there is none.
        virtual bool HasMethod(std::string_view type, std::string_view methodName, int paramCount) = 0;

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

    static constexpr std::string_view kMainClass = "DAVOHotFix.Main";

    /// Makes the bridge, which is an engine object such as a component.
    using Creator = std::function<engine::Ref<IHotFixImpl>()>;

    static void SetHotFixCreator(Creator hotFixCreator) { _hotFixCreatorFunc = std::move(hotFixCreator); }
    /// The bridge, made by the creator on first use and kept while it lives; null while no creator is set.
    static IHotFixImpl* Current();

    /// Calls the main class when there is a bridge; an empty value otherwise. A script error is logged here, so that a
    /// faulty module never stops the game.
    template <class... T>
    static std::any InvokeMain(std::string_view methodName, T&&... args) {
        IHotFixImpl* bridge = Current();
        if (!bridge) return {};
        try {
            return bridge->InvokeMainMethod(methodName, std::forward<T>(args)...);
        } catch (const ScriptError& error) {
            LogScriptError(kMainClass, methodName, error);
            return {};
        }
    }
    /// The same for a static method of another class.
    template <class... T>
    static std::any Invoke(std::string_view type, std::string_view methodName, T&&... args) {
        IHotFixImpl* bridge = Current();
        if (!bridge) return {};
        try {
            return bridge->InvokeMethod(type, methodName, std::any(), std::forward<T>(args)...);
        } catch (const ScriptError& error) {
            LogScriptError(type, methodName, error);
            return {};
        }
    }
    /// A handle from GetMainMethodWithoutParam.
    static void InvokeMainWithoutParam(const std::any& method);
    /// Whether a bridge is there and its module has the static method.
    static bool Has(std::string_view type, std::string_view methodName, int paramCount);

    /// The result as a T, or `fallback` when the module gave nothing or something else. The script's whole numbers
    /// come as 64-bit integers; one that a narrower T cannot hold counts as something else.
    template <class T>
    static T ResultOr(const std::any& result, T fallback) {
        if (const T* value = std::any_cast<T>(&result)) return *value;
        if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
            if (const auto* wide = std::any_cast<std::int64_t>(&result); wide && std::in_range<T>(*wide)) {
                return static_cast<T>(*wide);
            }
        }
        return fallback;
    }

    static void LogScriptError(std::string_view type, std::string_view methodName, const ScriptError& error);

private:
    static inline Creator _hotFixCreatorFunc;
    static inline engine::Ref<IHotFixImpl> _current;
};

}  // namespace game
