#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

#include "startup/script/ScriptClass.h"

/// What the builder's forms cannot say, added to a bound class directly: a field whose C++ type converts in another
/// form, or overloads that differ in their parameters' classes rather than in their number.
namespace startup::script {

/// The class bound for T, to change. T is bound already.
template <class T>
ClassInfo& BoundClassToChange() {
    // The builder made it changeable; only the lookup hands it out as const.
    return const_cast<ClassInfo&>(*BoundClass<T>::info);
}

/// A method that reads its own arguments from the stack, `self` at 1.
template <class T>
void AddRawMethod(std::string_view name, int paramCount, Thunk call) {
    BoundClassToChange<T>().methods[std::string(name)].push_back(Overload{paramCount, std::move(call)});
}

/// A field of the script that C++ keeps behind accessors: `get(const T&)` gives it, and `set(T&, V)`, when given,
/// takes a new value.
template <class T, class Get, class Set = std::nullptr_t>
void AddProperty(std::string_view name, Get get, Set set = nullptr) {
    FieldAccess access;
    access.get = [get](lua_State* L, int, void* object) { PushResult(L, get(*static_cast<T*>(object))); };
    if constexpr (!std::is_null_pointer_v<Set>) {
        using Value = std::tuple_element_t<1, typename detail::Signature<Set>::Params>;
        access.set = [set](lua_State* L, void* object, int valueIndex) {
            set(*static_cast<T*>(object), GetArgument<Value>(L, valueIndex));
        };
    }
    BoundClassToChange<T>().fields[std::string(name)] = std::move(access);
}

/// Whether the value at `index` is a handle of `T`'s class or one derived from it.
template <class T>
bool IsHandleOf(lua_State* L, int index) {
    const Handle* handle = ToHandle(L, index);
    return handle && BoundClass<T>::info && handle->Class().IsA(*BoundClass<T>::info);
}

}  // namespace startup::script
