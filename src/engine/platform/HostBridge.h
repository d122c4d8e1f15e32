#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <variant>
#include <vector>

#include "engine/base/Object.h"
#include "engine/base/Service.h"

namespace engine {

/// An argument or a result of a method of the host: nothing (null), a text, a 64-bit or a 32-bit integer, or a bool.
using HostValue = std::variant<std::monostate, std::string, std::int64_t, std::int32_t, bool>;

/// A call of the host that could not be made, or that failed inside the host.
class HostError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// An object of the program that hosts the game, such as the activity of an application package. Its methods are
/// called by name; the types of the arguments pick one among methods of the same name, as a signature does.
class HostObject : public Object {
public:
    /// Raises a HostError when no method has that name and those parameter types, or when the method fails.
    virtual HostValue Call(std::string_view method, std::span<const HostValue> arguments);

protected:
    /// Adds a method. Its parameters are types of HostValue; its result is one of them, a HostValue (which may be
    /// null) or void.
    template <class Result, class... Params>
    void Define(std::string name, std::function<Result(Params...)> body) {
        Method method{std::move(name), {Index<std::decay_t<Params>>()...}, {}};
        method.invoke = [body = std::move(body)](std::span<const HostValue> arguments) -> HostValue {
            return [&]<std::size_t... kIndices>(std::index_sequence<kIndices...>)->HostValue {
                if constexpr (std::is_void_v<Result>) {
                    body(std::get<std::decay_t<Params>>(arguments[kIndices])...);
                    return {};
                } else {
                    return HostValue(body(std::get<std::decay_t<Params>>(arguments[kIndices])...));
                }
            }
            (std::index_sequence_for<Params...>());
        };
        mMethods.push_back(std::move(method));
    }

private:
    struct Method {
        std::string name;
        std::vector<std::size_t> parameters;
        std::function<HostValue(std::span<const HostValue>)> invoke;
    };

    template <class T>
    static std::size_t Index() {
        return HostValue(std::in_place_type<T>).index();
    }

    std::vector<Method> mMethods;
};

/// The engine's side of the host: the activity that it offers the game, and the text messages that it sends to named
/// objects of the game. A message comes between frames, on the main thread: each method of that name that takes one
/// text, of each component of the root node of that name (persistent roots first), hears it.
class HostBridge : public Service<HostBridge> {
public:
    HostBridge();

    /// Null where there is no host.
    std::shared_ptr<HostObject> CurrentActivity() const { return mActivity; }
    void SetCurrentActivity(std::shared_ptr<HostObject> activity) { mActivity = std::move(activity); }

    /// From any thread. A message that reaches no method is logged and dropped.
    void SendMessage(std::string objectName, std::string method, std::string argument);

private:
    struct Message {
        std::string objectName;
        std::string method;
        std::string argument;
    };

    void Deliver();

    std::shared_ptr<HostObject> mActivity;
    std::mutex mMutex;
    std::deque<Message> mMessages;
};

}  // namespace engine
