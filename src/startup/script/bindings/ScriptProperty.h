#pragma once

#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

#include "startup/script/ScriptClass.h"

namespace startup::script {

/// A field of the script's view of T that the C++ class keeps behind accessors: reading `obj.name` calls `get(obj)`,
/// writing `obj.name = v` calls `set(obj, v)`. Without `set` the script may only read it. T must be bound already.
template <class T, class Get, class Set = std::nullptr_t>
void AddProperty(std::string_view name, Get get, Set set = nullptr) {
    auto& info = const_cast<ClassInfo&>(*BoundClass<T>::info);
    FieldAccess access;
    access.get = [get](lua_State* L, int, void* object) { PushResult(L, get(*static_cast<T*>(object))); };
    if constexpr (!std::is_null_pointer_v<Set>) {
        using Value = typename detail::Signature<decltype(&Set::operator())>::Params;
        access.set = [set](lua_State* L, void* object, int valueIndex) {
            set(*static_cast<T*>(object), GetArgument<std::tuple_element_t<1, Value>>(L, valueIndex));
        };
    }
    info.fields[std::string(name)] = std::move(access);
}

}  // namespace startup::script
