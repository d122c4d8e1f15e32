#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <variant>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/base/Ref.h"
#include "engine/scene/Layer.h"

/// What DAVO_FIELDS lists, described so that templates, animations and scripts can work on it without knowing its C++
/// type. Each type has one description, made by FieldTypeOf, so descriptions are compared by address.
namespace engine {

class FieldType;

/// An argument that is no plain value, lent for the length of a call.
struct Borrowed {
    const FieldType* type = nullptr;
    void* address = nullptr;
};

/// A value on its way into or out of a field or a method. An enumerator is an integer, a named value a text.
using Value = std::variant<std::monostate, bool, std::int64_t, double, std::string, LayerMask, Ref<Object>,
                           std::shared_ptr<Asset>, Borrowed>;

enum class FieldKind {
    // These have a ValueType.
    Bool,
    Integer,
    Float,
    Text,
    Layers,
    Named,
    Enum,
    Reference,
    Asset,

    /// Vectors, rectangles and colours are records too.
    Record,
    /// These two have a ListType. An optional is a list of at most one.
    List,
    Optional,
    Event,
    /// A parameter that can only be passed on as it is.
    Opaque,
};

class FieldType {
public:
    constexpr explicit FieldType(FieldKind kind) : mKind(kind) {}
    FieldType(const FieldType&) = delete;
    FieldType& operator=(const FieldType&) = delete;

    FieldKind Kind() const { return mKind; }
    bool IsValue() const { return mKind < FieldKind::Record; }

    /// The subclass that its kind calls for.
    template <std::derived_from<FieldType> T>
    const T& As() const {
        return static_cast<const T&>(*this);
    }

private:
    FieldKind mKind;
};

class ValueType : public FieldType {
public:
    using FieldType::FieldType;

    /// Whether Set would take it: it is of the right sort, in range, and finite.
    virtual bool Accepts(const Value& value) const = 0;
    virtual Value Get(const void* field) const = 0;
    /// Raises an Error for a value that it does not accept.
    void Set(void* field, const Value& value) const;
    virtual void Copy(void* to, const void* from) const = 0;

protected:
    ~ValueType() = default;

private:
    virtual void Store(void* field, const Value& value) const = 0;
};

class EnumType : public ValueType {
public:
    struct Enumerator {
        std::string_view name;
        std::int64_t value;
    };

    constexpr explicit EnumType(std::span<const Enumerator> enumerators)
        : ValueType(FieldKind::Enum), mEnumerators(enumerators) {}

    std::span<const Enumerator> Enumerators() const { return mEnumerators; }
    bool Accepts(const Value& value) const final;

protected:
    ~EnumType() = default;

private:
    std::span<const Enumerator> mEnumerators;
};

class ReferenceType : public ValueType {
public:
    constexpr explicit ReferenceType(const std::type_info& target) : ValueType(FieldKind::Reference), mTarget(target) {}

    /// Node, RectNode, Component or a class of component.
    const std::type_info& Target() const { return mTarget; }

protected:
    ~ReferenceType() = default;

private:
    const std::type_info& mTarget;
};

class AssetType : public ValueType {
public:
    constexpr explicit AssetType(AssetKind target) : ValueType(FieldKind::Asset), mTarget(target) {}

    AssetKind Target() const { return mTarget; }

protected:
    ~AssetType() = default;

private:
    AssetKind mTarget;
};

class ListType : public FieldType {
public:
    using FieldType::FieldType;

    virtual const FieldType& Element() const = 0;
    virtual std::size_t MaxSize() const = 0;
    virtual std::size_t Size(const void* list) const = 0;
    /// Fills it with that many default elements, up to MaxSize. An array keeps its length and its elements.
    virtual void Reset(void* list, std::size_t size) const = 0;
    virtual void* At(void* list, std::size_t index) const = 0;

protected:
    ~ListType() = default;
};

/// The owner of a field or method is a record's address, or a component's as a Component*.
struct Field {
    std::string name;
    const FieldType* type = nullptr;
    void* (*address)(void* owner) = nullptr;
};

struct Method {
    /// Raises an Error when the arguments do not fit. A result that is no plain value is dropped.
    Value Call(void* owner, std::span<const Value> arguments) const;

    std::string_view name;
    std::vector<const FieldType*> parameters;
    Value (*invoke)(void* owner, const Value* arguments) = nullptr;
};

class RecordType : public FieldType {
public:
    explicit RecordType(void (*addMembers)(RecordType&)) : FieldType(FieldKind::Record) { addMembers(*this); }

    /// Takes the member's name as the source code spells it.
    void AddField(std::string_view name, const FieldType& type, void* (*address)(void*));
    void AddMethod(std::string_view name, std::initializer_list<const FieldType*> parameters,
                   Value (*invoke)(void*, const Value*));

    std::span<const Field> Fields() const { return mFields; }
    std::span<const Method> Methods() const { return mMethods; }
    const Field* FindField(std::string_view name) const;

private:
    std::vector<Field> mFields;
    std::vector<Method> mMethods;
};

/// A method that data has bound to an event. Without a constant it is given as many of the event's values as it takes.
struct Handler {
    void Call(std::span<const Value> eventValues) const;

    /// A component.
    Ref<Object> target;
    const Method* method = nullptr;
    Value constant;
};

class EventType : public FieldType {
public:
    constexpr EventType() : FieldType(FieldKind::Event) {}

    /// Of the values that it is raised with.
    virtual std::vector<const FieldType*> ValueTypes() const = 0;
    /// They will be called in this order.
    virtual void Add(void* event, std::span<const Handler> handlers) const = 0;
    /// In the order in which they are called, and without the listeners that code has added.
    virtual std::vector<Handler> Handlers(void* event) const = 0;

protected:
    ~EventType() = default;
};

}  // namespace engine
