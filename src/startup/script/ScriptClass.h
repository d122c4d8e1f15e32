#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include <boost/describe/members.hpp>

#include "engine/base/Object.h"
#include "startup/script/ScriptValue.h"

/// The client's classes as the script sees them. A bound class is a global table of its name holding its static
/// members; its objects are handles whose methods are called with a colon and whose listed fields read and write like
/// a table's. Classes are bound in files of the form
///
///     DAVO_SCRIPT_BINDINGS(BindServerTime) {
///         Bind<ServerTime>("ServerTime", Holding::Static)
///             .Static("GetLocalTime", &ServerTime::GetLocalTime)
///             .Method("ConvertServFormatTime", &ServerTime::ConvertServFormatTime);
///     }
///
/// where a field list gives the fields and a method is a line. A method name may be bound once for each number of
/// parameters; a call picks by the number of arguments.
namespace startup::script {

/// A callable bound to a script name, which reads its arguments from the stack and pushes its results.
using Thunk = std::function<int(lua_State* L)>;

struct Overload {
    /// Without `self`.
    int paramCount = 0;
    Thunk call;
};

struct FieldAccess {
    /// Pushes the field of the object behind the handle at `selfIndex`.
    std::function<void(lua_State* L, int selfIndex, void* object)> get;
    /// Writes the value at `valueIndex`; empty for a field that the script may only read.
    std::function<void(lua_State* L, void* object, int valueIndex)> set;
};

class ClassInfo {
public:
    ClassInfo(std::string name, std::type_index type, Holding holding)
        : name(std::move(name)), type(type), holding(holding) {}

    /// The global name, dotted for a class inside a namespace table ("nolt.NET_SIC_use_item").
    std::string name;
    std::type_index type;
    Holding holding;

    /// Found once every binding file has run, so that a base may be bound in another file.
    const ClassInfo* base = nullptr;
    std::optional<std::type_index> baseType;
    void* (*toBase)(void* object) = nullptr;
    /// For Copy classes: pushes a new handle holding a copy of the object.
    void (*pushCopy)(lua_State* L, const void* object) = nullptr;
    /// For Object classes.
    engine::Object* (*asObject)(void* object) = nullptr;
    void* (*fromObject)(engine::Object* object) = nullptr;

    std::map<std::string, std::vector<Overload>, std::less<>> methods;
    std::map<std::string, std::vector<Overload>, std::less<>> statics;
    std::map<std::string, FieldAccess, std::less<>> fields;

    /// `object` of this class as one of `target`, a class that this is or derives from; null when it is unrelated.
    void* CastTo(void* object, const ClassInfo& target) const;
    bool IsA(const ClassInfo& target) const;
};

/// Every bound class, in the order of binding.
std::vector<const ClassInfo*> BoundClasses();
/// The most derived bound class of an engine object that is pushed as a `cls`: its own, when it is bound, or else that
/// of its nearest bound base.
const ClassInfo* MostDerivedClass(const ClassInfo& cls, engine::Object& object);
/// The class bound for a C++ type, or null.
const ClassInfo* FindBoundClass(std::type_index type);
/// Makes the classes' tables and metatables in the state. Runs every binding file first, once per process.
void InstallBindings(lua_State* L);

/// Adds a binding file; DAVO_SCRIPT_BINDINGS does it before main runs.
bool AddBindings(void (*bind)());

ClassInfo& NewClass(std::string_view name, std::type_index type, Holding holding);
void AddPushers(std::initializer_list<std::pair<std::type_index, void (*)(lua_State*, const std::any&)>> pushers);

namespace detail {

template <class F>
struct Signature : Signature<decltype(&F::operator())> {};
template <class R, class... P>
struct Signature<R (*)(P...)> {
    using Result = R;
    using Params = std::tuple<P...>;
};
template <class R, class... P>
struct Signature<R (*)(P...) noexcept> : Signature<R (*)(P...)> {};
template <class R, class C, class... P>
struct Signature<R (C::*)(P...)> {
    using Result = R;
    using Params = std::tuple<P...>;
    using Class = C;
};
template <class R, class C, class... P>
struct Signature<R (C::*)(P...) const> : Signature<R (C::*)(P...)> {};
template <class R, class C, class... P>
struct Signature<R (C::*)(P...) noexcept> : Signature<R (C::*)(P...)> {};
template <class R, class C, class... P>
struct Signature<R (C::*)(P...) const noexcept> : Signature<R (C::*)(P...)> {};

/// Reads the arguments from `first` on, calls, and pushes the result; the number of results.
template <class R, class... P, class Call, std::size_t... I>
int CallWith(lua_State* L, int first, Call&& call, std::index_sequence<I...>) {
    if constexpr (std::is_void_v<R>) {
        call(GetArgument<P>(L, first + static_cast<int>(I))...);
        return 0;
    } else {
        PushResult<R>(L, call(GetArgument<P>(L, first + static_cast<int>(I))...));
        return 1;
    }
}

template <class R, class Params>
struct Caller;
template <class R, class... P>
struct Caller<R, std::tuple<P...>> {
    static constexpr int kCount = sizeof...(P);
    template <class Call>
    static int Run(lua_State* L, int first, Call&& call) {
        return CallWith<R, P...>(L, first, std::forward<Call>(call), std::index_sequence_for<P...>());
    }
};

/// Runs a bound callable, turning a C++ exception into a script error.
template <class Body>
int Guarded(lua_State* L, Body&& body) {
    std::string failure;
    try {
        return body();
    } catch (const std::exception& error) {
        failure = error.what();
    }
    RaiseError(L, failure);
}

}  // namespace detail

template <class T>
class ClassBuilder {
public:
    ClassBuilder(std::string_view name, Holding holding) : mInfo(NewClass(name, typeid(T), holding)) {
        BoundClass<T>::info = &mInfo;
        if constexpr (std::is_copy_constructible_v<T>) {
            mInfo.pushCopy = [](lua_State* L, const void* object) {
                NewHandle<CopyHandle<T>>(L, *BoundClass<T>::info, *static_cast<const T*>(object));
            };
        }
        if constexpr (std::is_base_of_v<engine::Object, T>) {
            mInfo.asObject = [](void* object) { return static_cast<engine::Object*>(static_cast<T*>(object)); };
            mInfo.fromObject = [](engine::Object* object) -> void* { return dynamic_cast<T*>(object); };
        }
        AddPushers({{typeid(std::reference_wrapper<T>), &PushReferenceOf<T>},
                    {typeid(std::reference_wrapper<const T>), &PushReferenceOf<const T>},
                    {typeid(T*), &PushPointerOf<T>},
                    {typeid(const T*), &PushPointerOf<const T>},
                    {typeid(engine::Ref<T>), &PushRefOf},
                    {typeid(std::shared_ptr<T>), &PushSharedOf}});
        // The client's hooks box their records and messages by value; the script gets a copy of its own.
        if constexpr (std::copy_constructible<T>) AddPushers({{typeid(T), &PushValueOf}});
    }

    /// T derives from B, which is bound here or in another file; B's members are reached through T's handles too.
    template <class B>
    ClassBuilder& Base() {
        mInfo.baseType = std::type_index(typeid(B));
        mInfo.toBase = [](void* object) -> void* { return static_cast<B*>(static_cast<T*>(object)); };
        return *this;
    }

    /// Every data member of T's field list, its bases' included.
    ClassBuilder& Fields() {
        namespace describe = boost::describe;
        static_assert(describe::has_describe_members<T>::value, "T has no field list");
        boost::mp11::mp_for_each<describe::describe_members<T, describe::mod_any_access | describe::mod_inherited>>(
            [&](auto member) { AddField(member.name, member.pointer); });
        return *this;
    }

    /// One member by its pointer, readable and, unless it is const, writable.
    template <class M, class C>
    ClassBuilder& Field(std::string_view name, M C::*pointer) {
        AddField(name, pointer);
        return *this;
    }

    /// A member function, or a callable whose first parameter is a T&.
    template <class F>
    ClassBuilder& Method(std::string_view name, F function) {
        using S = detail::Signature<F>;
        if constexpr (std::is_member_function_pointer_v<F>) {
            using C = typename S::Class;
            using Call = detail::Caller<typename S::Result, typename S::Params>;
            Add(mInfo.methods, name, Call::kCount, [function](lua_State* L) {
                return detail::Guarded(L, [&] {
                    C& self = static_cast<C&>(ScriptValue<T>::Get(L, 1));
                    return Call::Run(L, 2, [&](auto&&... args) -> decltype(auto) {
                        return (self.*function)(std::forward<decltype(args)>(args)...);
                    });
                });
            });
        } else {
            AddFreeMethod(name, function, std::type_identity<typename S::Params>());
        }
        return *this;
    }

    /// A function of the class's table, called with a dot.
    template <class F>
    ClassBuilder& Static(std::string_view name, F function) {
        using S = detail::Signature<std::decay_t<F>>;
        using Call = detail::Caller<typename S::Result, typename S::Params>;
        Add(mInfo.statics, name, Call::kCount,
            [function](lua_State* L) { return detail::Guarded(L, [&] { return Call::Run(L, 1, function); }); });
        return *this;
    }

    /// `Name.New(...)` makes an object that the script owns.
    template <class... A>
    ClassBuilder& Constructor() {
        return Static("New", [](A... args) { return T(std::forward<A>(args)...); });
    }

private:
    template <class U>
    static void PushReferenceOf(lua_State* L, const std::any& value) {
        ScriptValue<T>::PushReference(L, const_cast<T&>(std::any_cast<std::reference_wrapper<U>>(value).get()));
    }
    template <class U>
    static void PushPointerOf(lua_State* L, const std::any& value) {
        ScriptValue<T*>::Push(L, const_cast<T*>(std::any_cast<U*>(value)));
    }
    static void PushValueOf(lua_State* L, const std::any& value) {
        ScriptValue<T>::Push(L, std::any_cast<const T&>(value));
    }
    static void PushRefOf(lua_State* L, const std::any& value) {
        if constexpr (std::is_base_of_v<engine::Object, T>) {
            ScriptValue<T*>::Push(L, std::any_cast<engine::Ref<T>>(value).Get());
        }
    }
    static void PushSharedOf(lua_State* L, const std::any& value) {
        ScriptValue<std::shared_ptr<T>>::Push(L, std::any_cast<std::shared_ptr<T>>(value));
    }

    static void Add(std::map<std::string, std::vector<Overload>, std::less<>>& to, std::string_view name, int count,
                    Thunk call) {
        to[std::string(name)].push_back(Overload{count, std::move(call)});
    }

    template <class F, class Self, class... P>
    void AddFreeMethod(std::string_view name, F function, std::type_identity<std::tuple<Self, P...>>) {
        using Call = detail::Caller<typename detail::Signature<F>::Result, std::tuple<P...>>;
        Add(mInfo.methods, name, Call::kCount, [function](lua_State* L) {
            return detail::Guarded(L, [&] {
                T& self = ScriptValue<T>::Get(L, 1);
                return Call::Run(L, 2, [&](auto&&... args) -> decltype(auto) {
                    return function(self, std::forward<decltype(args)>(args)...);
                });
            });
        });
    }

    template <class M, class C>
    void AddField(std::string_view name, M C::*pointer) {
        if constexpr (!std::is_member_function_pointer_v<M C::*>) {
            FieldAccess access;
            using Plain = std::remove_const_t<M>;
            if constexpr (Bound<Plain> && !std::is_enum_v<Plain>) {
                // A record inside the object is reached through it, so that writing its fields changes the object.
                access.get = [pointer](lua_State* L, int selfIndex, void*) {
                    PushMember(L, selfIndex, ScriptValue<Plain>::Class(L), *BoundClass<T>::info,
                               [pointer](void* owner) -> void* {
                                   return const_cast<Plain*>(&(static_cast<T*>(owner)->*pointer));
                               });
                };
            } else {
                access.get = [pointer](lua_State* L, int, void* object) {
                    PushResult<const M&>(L, static_cast<T*>(object)->*pointer);
                };
            }
            if constexpr (!std::is_const_v<M> && std::is_copy_assignable_v<M>) {
                access.set = [pointer](lua_State* L, void* object, int valueIndex) {
                    static_cast<T*>(object)->*pointer = GetArgument<M>(L, valueIndex);
                };
            }
            mInfo.fields[std::string(name)] = std::move(access);
        }
    }

    ClassInfo& mInfo;
};

template <class T>
ClassBuilder<T> Bind(std::string_view name, Holding holding = Holding::Copy) {
    return ClassBuilder<T>(name, holding);
}

}  // namespace startup::script

/// A file of bindings: the function runs once, when the first script state is made.
#define DAVO_SCRIPT_BINDINGS(Name)                                                          \
    static void Name();                                                                     \
    [[maybe_unused]] static const bool Name##Added = ::startup::script::AddBindings(&Name); \
    static void Name()
