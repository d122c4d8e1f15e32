#pragma once

#include <any>
#include <array>
#include <concepts>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include <lua.hpp>

#include "engine/base/Callback.h"
#include "engine/base/Ref.h"
#include "startup/script/ScriptRef.h"

/// How C++ values cross into the script and back. Plain values (numbers, bools, texts, lists) are copied; an object of
/// a bound class reaches the script as a handle, a userdata that looks the object up on every use and raises a script
/// error once the object is gone, so a script can keep one as long as it likes.
namespace startup::script {

class ClassInfo;

/// How a bound class's objects are held by the handles that reach the script.
enum class Holding {
    /// A copy that the handle owns: messages, records and table rows.
    Copy,
    /// An engine object, through a Ref that reads as null once it is destroyed or pooled.
    Object,
    /// A single instance that lives as long as the process.
    Static,
    /// An object lent for the length of one call into the script, such as a buffer or a packet.
    Lent,
};

/// The userdata behind every handle.
class Handle {
public:
    explicit Handle(const ClassInfo& cls) : mClass(&cls) {}
    virtual ~Handle() = default;
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;

    /// The object as its class's type, or null once it is gone.
    virtual void* Get() = 0;
    /// The owner, when the handle shares one, so that a shared_ptr can be handed back to client code.
    virtual std::shared_ptr<void> Shared() { return nullptr; }

    const ClassInfo& Class() const { return *mClass; }

private:
    const ClassInfo* mClass;
};

/// The class bound for T, or null while T is not bound.
template <class T>
struct BoundClass {
    static inline const ClassInfo* info = nullptr;
};

template <class T>
struct IsPlainTemplate : std::false_type {};
template <class... A>
struct IsPlainTemplate<std::vector<A...>> : std::true_type {};
template <class A>
struct IsPlainTemplate<std::optional<A>> : std::true_type {};
template <class A>
struct IsPlainTemplate<std::shared_ptr<A>> : std::true_type {};
template <class A>
struct IsPlainTemplate<std::function<A>> : std::true_type {};
template <class A>
struct IsPlainTemplate<engine::Callback<A>> : std::true_type {};
template <class A>
struct IsPlainTemplate<engine::Ref<A>> : std::true_type {};

/// A class whose objects reach the script as handles: any class that is not a text, a list or a kind of pointer.
template <class T>
concept Bound =
    std::is_class_v<T> && !IsPlainTemplate<std::remove_const_t<T>>::value &&
    !std::is_same_v<std::remove_const_t<T>, std::string> && !std::is_same_v<std::remove_const_t<T>, std::string_view> &&
    !std::is_same_v<std::remove_const_t<T>, std::any> && !std::is_same_v<std::remove_const_t<T>, ScriptRef>;

/// The key under which a handle's metatable holds its ClassInfo, as a light userdata.
const void* HandleClassKey();

/// Gives the userdata on top of the stack the metatable of the class's handles.
void SetHandleMetatable(lua_State* L, const ClassInfo& cls);

/// A new userdata holding a handle of type H, with its class's metatable, left on the stack.
template <std::derived_from<Handle> H, class... A>
H& NewHandle(lua_State* L, const ClassInfo& cls, A&&... args) {
    void* memory = lua_newuserdatauv(L, sizeof(H), 1);
    H* handle = new (memory) H(cls, std::forward<A>(args)...);
    SetHandleMetatable(L, cls);
    return *handle;
}

/// Pushes a handle to `object` as its class holds it; a Lent class's object only within a call.
void PushObject(lua_State* L, const ClassInfo& cls, void* object);
/// The object at `index` as an instance of `want`; raises a script error naming `index` when it is another kind of
/// value or the object is gone. Nil gives null when `orNil` is set.
void* ToObject(lua_State* L, int index, const ClassInfo& want, bool orNil = false);
/// The handle at `index`, or null when the value is no handle.
Handle* ToHandle(lua_State* L, int index);

/// Raises a script error; never returns. Safe to call from a catch block.
[[noreturn]] void RaiseError(lua_State* L, const std::string& message);

/// Pushes a value that came boxed from client code; raises a script error for a type that has no way in, so it runs
/// inside a protected call, as every push that may allocate does.
void PushAny(lua_State* L, const std::any& value);
/// The value at `index`, boxed as ScriptState::Call describes.
std::any ToAny(lua_State* L, int index);

/// Lets `T` reach the script through a std::any, as PushAny finds it by its type.
void AddAnyPusher(std::type_index type, void (*push)(lua_State*, const std::any&));

/// A lent object stays reachable until the end of the call that lent it; the calls into the script open one each.
class LendingScope {
public:
    LendingScope();
    ~LendingScope();
    LendingScope(const LendingScope&) = delete;
    LendingScope& operator=(const LendingScope&) = delete;

    /// The flag of the innermost scope, which reads false once it has ended.
    static std::shared_ptr<bool> Current();

private:
    std::shared_ptr<bool> mAlive;
    std::shared_ptr<bool> mOuter;
};

template <class T>
class CopyHandle final : public Handle {
public:
    CopyHandle(const ClassInfo& cls, T value) : Handle(cls), mValue(std::make_shared<T>(std::move(value))) {}
    void* Get() override { return mValue.get(); }
    std::shared_ptr<void> Shared() override { return mValue; }

private:
    std::shared_ptr<T> mValue;
};

template <class T>
class SharedHandle final : public Handle {
public:
    SharedHandle(const ClassInfo& cls, std::shared_ptr<T> value) : Handle(cls), mValue(std::move(value)) {}
    void* Get() override { return const_cast<std::remove_const_t<T>*>(mValue.get()); }
    std::shared_ptr<void> Shared() override { return std::const_pointer_cast<std::remove_const_t<T>>(mValue); }

private:
    std::shared_ptr<T> mValue;
};

/// A member of another handle's object, looked up through it on every use.
class MemberHandle final : public Handle {
public:
    /// From the owner as an `ownerAs` to the member.
    using Address = std::function<void*(void* owner)>;

    MemberHandle(const ClassInfo& cls, Handle& owner, const ClassInfo& ownerAs, Address address)
        : Handle(cls), mOwner(&owner), mOwnerAs(&ownerAs), mAddress(std::move(address)) {}
    void* Get() override;

private:
    /// The owner's userdata, which the member's keeps alive.
    Handle* mOwner;
    const ClassInfo* mOwnerAs;
    Address mAddress;
};

/// Pushes a handle for a member of the object behind the handle at `ownerIndex`, whose class is or derives from
/// `ownerAs`.
void PushMember(lua_State* L, int ownerIndex, const ClassInfo& cls, const ClassInfo& ownerAs,
                MemberHandle::Address address);

// ---------------------------------------------------------------------------------------------------------------------
// The conversions, one specialisation a kind of type. Push leaves one value on the stack; Get reads argument `index`.

template <class T, class = void>
struct ScriptValue;

template <>
struct ScriptValue<bool> {
    static void Push(lua_State* L, bool value) { lua_pushboolean(L, value); }
    static bool Get(lua_State* L, int index) {
        luaL_checktype(L, index, LUA_TBOOLEAN);
        return lua_toboolean(L, index) != 0;
    }
};

template <class T>
struct ScriptValue<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
    static void Push(lua_State* L, T value) { lua_pushinteger(L, static_cast<lua_Integer>(value)); }
    static T Get(lua_State* L, int index) {
        const lua_Integer value = luaL_checkinteger(L, index);
        if constexpr (sizeof(T) < sizeof(lua_Integer) || std::is_unsigned_v<T>) {
            const bool fits = std::is_signed_v<T>
                                  ? value >= static_cast<lua_Integer>(std::numeric_limits<T>::min()) &&
                                        value <= static_cast<lua_Integer>(std::numeric_limits<T>::max())
                                  : value >= 0 && static_cast<std::uint64_t>(value) <= std::numeric_limits<T>::max();
            if (!fits) luaL_argerror(L, index, "the number is out of range");
        }
        return static_cast<T>(value);
    }
};

template <class T>
struct ScriptValue<T, std::enable_if_t<std::is_enum_v<T>>> {
    using Number = std::underlying_type_t<T>;
    static void Push(lua_State* L, T value) { ScriptValue<Number>::Push(L, static_cast<Number>(value)); }
    static T Get(lua_State* L, int index) { return static_cast<T>(ScriptValue<Number>::Get(L, index)); }
};

template <class T>
struct ScriptValue<T, std::enable_if_t<std::is_floating_point_v<T>>> {
    static void Push(lua_State* L, T value) { lua_pushnumber(L, static_cast<lua_Number>(value)); }
    static T Get(lua_State* L, int index) { return static_cast<T>(luaL_checknumber(L, index)); }
};

template <>
struct ScriptValue<std::string> {
    static void Push(lua_State* L, std::string_view value) { lua_pushlstring(L, value.data(), value.size()); }
    static std::string Get(lua_State* L, int index) {
        std::size_t size = 0;
        const char* text = luaL_checklstring(L, index, &size);
        return std::string(text, size);
    }
};

/// A parameter that only reads a text gets a copy, which lives for the call.
template <>
struct ScriptValue<std::string_view> : ScriptValue<std::string> {};

template <>
struct ScriptValue<const char*> {
    static void Push(lua_State* L, const char* value) {
        if (value) {
            lua_pushstring(L, value);
        } else {
            lua_pushnil(L);
        }
    }
};

template <>
struct ScriptValue<std::any> {
    static void Push(lua_State* L, const std::any& value) { PushAny(L, value); }
    static std::any Get(lua_State* L, int index) { return ToAny(L, index); }
};

template <>
struct ScriptValue<ScriptRef> {
    static void Push(lua_State* L, const ScriptRef& value) { value.Push(L); }
    static ScriptRef Get(lua_State* L, int index) { return ScriptRef::At(L, index); }
};

template <class T>
struct ScriptValue<std::optional<T>> {
    static void Push(lua_State* L, const std::optional<T>& value) {
        value ? ScriptValue<T>::Push(L, *value) : lua_pushnil(L);
    }
    static std::optional<T> Get(lua_State* L, int index) {
        if (lua_isnoneornil(L, index)) return std::nullopt;
        return ScriptValue<T>::Get(L, index);
    }
};

/// Lists are copied into a table counted from 1, and back.
template <class T>
struct ScriptValue<std::vector<T>> {
    static void Push(lua_State* L, const std::vector<T>& list) {
        lua_createtable(L, static_cast<int>(std::min<std::size_t>(list.size(), INT32_MAX)), 0);
        lua_Integer i = 0;
        for (const T& element : list) {
            ScriptValue<T>::Push(L, element);
            lua_rawseti(L, -2, ++i);
        }
    }
    static std::vector<T> Get(lua_State* L, int index) {
        luaL_checktype(L, index, LUA_TTABLE);
        const int table = lua_absindex(L, index);
        std::vector<T> list;
        const lua_Unsigned size = lua_rawlen(L, table);
        for (lua_Unsigned i = 1; i <= size; ++i) {
            lua_rawgeti(L, table, static_cast<lua_Integer>(i));
            list.push_back(ScriptValue<T>::Get(L, -1));
            lua_pop(L, 1);
        }
        return list;
    }
};

/// An object of a bound class: by value it is copied into the handle, by reference it is held as its class says.
template <Bound T>
requires(!std::is_enum_v<T>) struct ScriptValue<T> {
    static const ClassInfo& Class(lua_State* L) {
        if (!BoundClass<std::remove_const_t<T>>::info) RaiseError(L, "a value of an unbound class reached the script");
        return *BoundClass<std::remove_const_t<T>>::info;
    }
    static void Push(lua_State* L, T value) requires std::copy_constructible<T> {
        NewHandle<CopyHandle<T>>(L, Class(L), std::move(value));
    }
    static void PushReference(lua_State* L, T& object) {
        PushObject(L, Class(L), const_cast<std::remove_const_t<T>*>(&object));
    }
    static T& Get(lua_State* L, int index) { return *static_cast<T*>(ToObject(L, index, Class(L))); }
};

template <Bound T>
struct ScriptValue<T*> {
    static void Push(lua_State* L, T* object) { object ? ScriptValue<T>::PushReference(L, *object) : lua_pushnil(L); }
    static T* Get(lua_State* L, int index) {
        return static_cast<T*>(ToObject(L, index, ScriptValue<std::remove_const_t<T>>::Class(L), true));
    }
};

template <Bound T>
struct ScriptValue<engine::Ref<T>> {
    static void Push(lua_State* L, const engine::Ref<T>& object) { ScriptValue<T*>::Push(L, object.Get()); }
    static engine::Ref<T> Get(lua_State* L, int index) { return engine::Ref<T>(ScriptValue<T*>::Get(L, index)); }
};

template <Bound T>
struct ScriptValue<std::shared_ptr<T>> {
    static void Push(lua_State* L, const std::shared_ptr<T>& object) {
        if (!object) return lua_pushnil(L);
        NewHandle<SharedHandle<T>>(L, ScriptValue<std::remove_const_t<T>>::Class(L), object);
    }
    static std::shared_ptr<T> Get(lua_State* L, int index) {
        T* object = ScriptValue<T*>::Get(L, index);
        if (!object) return nullptr;
        std::shared_ptr<void> owner = ToHandle(L, index)->Shared();
        if (!owner) luaL_argerror(L, index, "this object cannot be shared");
        return std::shared_ptr<T>(owner, object);
    }
};

/// Calls a script function with boxed arguments; a script error is logged and gives an empty value.
std::any CallLogged(const ScriptRef& function, std::span<const std::any> args);

/// An argument boxed for PushAny: an object of a bound class by reference, anything else by value.
template <class A>
std::any Box(A&& argument) {
    using Plain = std::remove_cvref_t<A>;
    if constexpr (std::is_lvalue_reference_v<A&&> && Bound<Plain> && !std::is_enum_v<Plain>) {
        return std::any(std::ref(argument));
    } else {
        return std::any(Plain(std::forward<A>(argument)));
    }
}

/// A script's result as an R; R() when it is of another kind. Whole numbers come as 64-bit integers.
template <class R>
R FromResult(const std::any& result) {
    if (const R* value = std::any_cast<R>(&result)) return *value;
    if constexpr (std::is_integral_v<R> && !std::is_same_v<R, bool>) {
        if (const auto* wide = std::any_cast<std::int64_t>(&result); wide && std::in_range<R>(*wide)) {
            return static_cast<R>(*wide);
        }
    }
    return R();
}

/// Calls a script function from C++. A script error is logged and gives R(), as callers of a callback cannot know
/// about scripts.
template <class R, class... A>
R CallScriptFunction(const ScriptRef& function, A... args) {
    const std::array<std::any, sizeof...(A)> boxed{Box<A>(std::forward<A>(args))...};
    const std::any result = CallLogged(function, boxed);
    if constexpr (!std::is_void_v<R>) return FromResult<R>(result);
}

/// A script function handed to client code as a callback.
template <class R, class... A>
struct ScriptValue<std::function<R(A...)>> {
    static std::function<R(A...)> Get(lua_State* L, int index) {
        if (lua_isnoneornil(L, index)) return nullptr;
        luaL_checktype(L, index, LUA_TFUNCTION);
        return [function = ScriptRef::At(L, index)](A... args) {
            return CallScriptFunction<R, A...>(function, std::forward<A>(args)...);
        };
    }
};

/// The same for the engine's owned callbacks: the script's state owns it, and once that has gone it does nothing.
template <class R, class... A>
struct ScriptValue<engine::Callback<R(A...)>> {
    static engine::Callback<R(A...)> Get(lua_State* L, int index) {
        std::function<R(A...)> function = ScriptValue<std::function<R(A...)>>::Get(L, index);
        if (!function) return nullptr;
        return engine::Unowned(std::move(function));
    }
};

/// What the value at `index` is as a parameter of type P: a reference for an object of a bound class.
template <class P>
decltype(auto) GetArgument(lua_State* L, int index) {
    return ScriptValue<std::remove_cvref_t<P>>::Get(L, index);
}

/// Pushes a result or an argument of type R, keeping references to objects of bound classes as their class holds them.
template <class R>
void PushResult(lua_State* L, R&& value) {
    using Plain = std::remove_cvref_t<R>;
    if constexpr (std::is_lvalue_reference_v<R&&> && requires { ScriptValue<Plain>::PushReference; }) {
        ScriptValue<Plain>::PushReference(L, value);
    } else {
        ScriptValue<Plain>::Push(L, std::forward<R>(value));
    }
}

}  // namespace startup::script
