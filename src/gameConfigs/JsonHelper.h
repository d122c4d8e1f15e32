#pragma once

#include <string_view>
#include <type_traits>
#include <vector>

#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>

#include "gameConfigs/JsonMembers.h"

/// The one reader of the tables: it fills any struct described with Boost.Describe from JSON, member by member, under
/// the exact names of its fields, those of described bases included. Members of other names are ignored. It walks
/// fields at compile time, so only the source files of the tables include it.
namespace game::data::config::JsonHelper {

template <class T>
void Fill(T& object, const JsonMembers& members);

namespace detail {

template <class T>
struct IsRowList : std::false_type {};
template <class T>
struct IsRowList<std::vector<T>> : boost::describe::has_describe_members<T> {};

template <class Field>
void ReadField(const JsonMembers& members, std::string_view name, Field& field) {
    if constexpr (IsRowList<Field>::value) {
        field.clear();
        members.ReadObjects(name, [&](const JsonMembers& element) { Fill(field.emplace_back(), element); });
    } else {
        members.Read(name, field);
    }
}

}  // namespace detail

template <class T>
void Fill(T& object, const JsonMembers& members) {
    using Fields = boost::describe::describe_members<T, boost::describe::mod_public | boost::describe::mod_inherited>;
    boost::mp11::mp_for_each<Fields>(
        [&](auto field) { detail::ReadField(members, field.name, object.*field.pointer); });
}

/// A new object from a JSON text. Raises a data Error when the text is not a JSON object or a member is of the wrong
/// kind or out of range.
template <class T>
T Parse(std::string_view jsonText) {
    T object{};
    JsonMembers::ParseObject(jsonText, [&](const JsonMembers& members) { Fill(object, members); });
    return object;
}

}  // namespace game::data::config::JsonHelper
