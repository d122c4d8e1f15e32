#pragma once

#include <boost/config.hpp>

#include "engine/scene/ComponentType.h"
#include "engine/scene/FieldTypeOf.h"
#include "engine/scene/Fields.h"

namespace engine::detail {

template <class T, class Base>
ComponentType Register(std::string_view name) {
    static_assert(std::derived_from<T, Base> && std::derived_from<Base, Component> && !std::same_as<T, Base>);
    static_assert(boost::describe::has_describe_members<T>::value, "A component needs DAVO_FIELDS in its class");

    std::unique_ptr<Component> (*create)() = nullptr;
    if constexpr (std::is_default_constructible_v<T>) {
        create = [] { return std::unique_ptr<Component>(new T()); };
    }
    return {name, typeid(T), typeid(Base), create, &AddListedMembers<T, Component>};
}

}  // namespace engine::detail

/// Registers a component under its class name. It stands in the source file, inside the class's namespace.
/// Base is the direct base class, which is registered too unless it is Component; abstract classes take part.
#define DAVO_COMPONENT(Type, Base) \
    const ::engine::ComponentType BOOST_JOIN(kComponentType, __LINE__) = ::engine::detail::Register<Type, Base>(#Type)
