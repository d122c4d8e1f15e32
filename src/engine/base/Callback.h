#pragma once

#include <functional>
#include <optional>
#include <type_traits>
#include <utility>

#include "engine/base/Ref.h"

namespace engine {

/// A function tied to an owner, as Bind makes it. Once the owner is gone a call does nothing and gives R().
template <class Function>
struct Bound {
    template <class... Args>
    auto operator()(Args&&... args) -> std::invoke_result_t<Function&, Args...> {
        if (owner && !*owner) return std::invoke_result_t<Function&, Args...>();
        return function(std::forward<Args>(args)...);
    }

    std::optional<Ref<const Object>> owner;
    Function function;
};

/// Ties a lambda, or a method of the owner, to the owner. The lambda may capture the owner's `this`.
template <class Owner, class Function>
auto Bind(const Ref<Owner>& owner, Function function) {
    if constexpr (std::is_member_function_pointer_v<Function>) {
        return Bind(owner, std::bind_front(function, owner.Get()));
    } else {
        return Bound<Function>{Ref<const Object>(owner), std::move(function)};
    }
}

template <class Owner, class Function>
auto Bind(Owner* owner, Function function) {
    return Bind(Ref<Owner>(owner), std::move(function));
}

/// For a function that touches nothing that could be gone when it is called.
template <class Function>
Bound<Function> Unowned(Function function) {
    return {std::nullopt, std::move(function)};
}

template <class Signature>
class Callback;

/// A stored function. It can only be made from Bind or Unowned, so its author has thought about lifetime.
/// It reads as false when it is empty or its owner is gone; calling it then does nothing and gives R().
template <class R, class... Args>
class Callback<R(Args...)> {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class Function>
    requires std::is_invocable_r_v<R, Function&, Args...> Callback(Bound<Function> bound)
        : mOwner(bound.owner), mFunction(std::move(bound.function)) {}

    explicit operator bool() const { return mFunction && (!mOwner || *mOwner); }
    R operator()(Args... args) const { return *this ? mFunction(std::forward<Args>(args)...) : R(); }

    /// True when both are empty, or both hold a function of one type for one owner: what Bind made at one place of the
    /// code for one owner. What the functions captured is not compared.
    bool IsLike(const Callback& other) const {
        if (!mFunction || !other.mFunction) return !mFunction && !other.mFunction;
        return mOwner == other.mOwner && mFunction.target_type() == other.mFunction.target_type();
    }

    /// Nothing when the function is unowned.
    const std::optional<Ref<const Object>>& Owner() const { return mOwner; }

    /// The stored function, if it is of that type.
    template <class Function>
    const Function* Target() const {
        return mFunction.template target<Function>();
    }

private:
    std::optional<Ref<const Object>> mOwner;
    std::function<R(Args...)> mFunction;
};

}  // namespace engine
