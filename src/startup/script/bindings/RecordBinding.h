#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>

#include "startup/script/ScriptClass.h"
#include "startup/script/bindings/ClassPatch.h"
#include "sulo.CoreModule/CodingHelper.h"

/// Records and messages as the script sees them: every listed field, where a fixed array reads as a list and writes
/// from one, and a UTF-16 text reads and writes as an ordinary text.
namespace startup::script {

namespace detail {

template <class M>
struct IsFixedArray : std::false_type {};
template <class E, std::size_t N>
struct IsFixedArray<std::array<E, N>> : std::true_type {};

/// A list for a fixed array: the array's copy to read, and on write as many elements as the array holds, the rest
/// cleared; a longer list is an error, since its tail would be lost unseen.
template <class T, class E, std::size_t N, class Member>
FieldAccess ArrayAccess(Member pointer) {
    FieldAccess access;
    access.get = [pointer](lua_State* L, int, void* object) {
        const std::array<E, N>& array = static_cast<T*>(object)->*pointer;
        ScriptValue<std::vector<E>>::Push(L, std::vector<E>(array.begin(), array.end()));
    };
    access.set = [pointer](lua_State* L, void* object, int valueIndex) {
        std::vector<E> list = ScriptValue<std::vector<E>>::Get(L, valueIndex);
        if (list.size() > N) RaiseError(L, "the list holds more than " + std::to_string(N) + " elements");
        std::array<E, N> array{};
        std::move(list.begin(), list.end(), array.begin());
        static_cast<T*>(object)->*pointer = std::move(array);
    };
    return access;
}

template <class T, class Member>
FieldAccess Utf16TextAccess(Member pointer) {
    FieldAccess access;
    access.get = [pointer](lua_State* L, int, void* object) {
        ScriptValue<std::string>::Push(L, sulo::CodingHelper::DecodeUnicode(static_cast<T*>(object)->*pointer));
    };
    access.set = [pointer](lua_State* L, void* object, int valueIndex) {
        static_cast<T*>(object)->*pointer =
            sulo::CodingHelper::GetUnicodeChars(ScriptValue<std::string>::Get(L, valueIndex));
    };
    return access;
}

}  // namespace detail

/// The fields of T's list that the plain field access cannot convert, given the forms above. T is bound already.
template <class T>
void ConvertListedFields() {
    namespace describe = boost::describe;
    auto& fields = BoundClassToChange<T>().fields;
    boost::mp11::mp_for_each<describe::describe_members<T, describe::mod_any_access | describe::mod_inherited>>(
        [&](auto member) {
            using Member = std::remove_cvref_t<decltype(std::declval<T&>().*member.pointer)>;
            if constexpr (detail::IsFixedArray<Member>::value) {
                using E = typename Member::value_type;
                fields[member.name] = detail::ArrayAccess<T, E, std::tuple_size_v<Member>>(member.pointer);
            } else if constexpr (std::is_same_v<Member, std::vector<char16_t>>) {
                fields[member.name] = detail::Utf16TextAccess<T>(member.pointer);
            }
        });
}

/// A record or message held by copy, with every field of its list.
template <class T>
ClassBuilder<T> BindRecord(std::string_view name) {
    ClassBuilder<T> builder = Bind<T>(name, Holding::Copy);
    builder.Fields();
    ConvertListedFields<T>();
    return builder;
}

}  // namespace startup::script
