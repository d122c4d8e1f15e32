#pragma once

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>

/// Lists, inside a class or struct, the members that data may name: the fields that a template sets, a clone copies and
/// an animation drives, and the methods that a template binds to events. Inherited members are listed by their own
/// class. In data a private field loses its prefix: mFillAmount is "fillAmount". One of several overloads is listed
/// with its signature: `(void(int)) SetIcon`.
///
/// A field is a bool, an integer, a float, a std::string, a vector, a Rect, a Color, a Layer or LayerMask, a Curve or
/// Gradient, an enumeration described with BOOST_DESCRIBE_ENUM or BOOST_DESCRIBE_NESTED_ENUM, a Ref to a node or
/// component, a shared_ptr to an asset, an Event, a struct with a list of its own, or a std::optional, std::array or
/// std::vector (but not of bool) of these.
///
/// Any other value takes part, as Layer does, by being a name in data: it needs a `Name()` and a
/// `static std::optional<T> Find(std::string_view)` that is safe on any thread.
///
/// What a field points at may be declared only, in the header. The source file with DAVO_COMPONENT needs all of it.
#define DAVO_FIELDS(Type, ...) BOOST_DESCRIBE_CLASS(Type, (), (), (), (__VA_ARGS__))
