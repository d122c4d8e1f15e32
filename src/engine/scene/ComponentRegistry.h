#pragma once

#include <concepts>

#include "engine/scene/Fields.h"

/// Registers a component under its class name. It stands in the source file, inside the class's namespace.
/// Base is the direct base class, which is registered too unless it is Component; abstract classes take part.
#define DAVO_COMPONENT(Type, Base) static_assert(std::derived_from<Type, Base>)
