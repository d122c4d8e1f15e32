#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "startup/script/ScriptClass.h"

/// What the builder's forms cannot say, added to a bound class directly: a field whose C++ type converts in another
/// form, or overloads that differ in their parameters' classes rather than in their number. Fields behind accessors
/// are ScriptProperty.h's.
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

/// Whether the value at `index` is a handle of `T`'s class or one derived from it.
template <class T>
bool IsHandleOf(lua_State* L, int index) {
    const Handle* handle = ToHandle(L, index);
    return handle && BoundClass<T>::info && handle->Class().IsA(*BoundClass<T>::info);
}

}  // namespace startup::script
