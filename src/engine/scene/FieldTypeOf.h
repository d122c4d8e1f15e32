/*
 * Maps C++ types at compile time to the run-time descriptions that handle them through void
 * pointers. FieldTypeOf picks a built-in description, a record made from the members that
 * Boost.Describe lists, or a Description specialization for such types as enumerations,
 * references, assets, lists and events. AddMember turns a member pointer into a plain function
 * that takes an untyped owner, for fields as for methods. Passing converts arguments to Values and
 * back, both when a method is invoked and when an event is raised, so the two sides agree on the
 * description of a type.
 */
#pragma once

#include <array>
#include <concepts>
#include <optional>
#include <utility>

#include <boost/describe/enumerators.hpp>
#include <boost/describe/members.hpp>

#include "engine/base/Color.h"
#include "engine/base/Event.h"
#include "engine/base/Rect.h"
#include "engine/scene/FieldType.h"
#include "engine/scene/Node.h"

/// The templates that turn C++ types into descriptions. For source files only.
namespace engine {

template <class T>
const FieldType& FieldTypeOf();

namespace detail {

template <class T, class... Candidates>
concept OneOf = (std::same_as<T, Candidates> || ...);

template <class T>
concept BuiltIn = std::is_arithmetic_v<T> || OneOf<T, std::string, LayerMask, Vec2, Vec3, Vec4, IVec2, Rect, Color>;

template <class T>
concept Referable = std::derived_from<T, Node> || std::derived_from<T, Component>;

template <class T>
concept NamedValue = requires(const T& value, std::string_view name) {
    { T::Find(name) } -> std::same_as<std::optional<T>>;
    std::string(value.Name());
};

template <class T>
const FieldType& BuiltInType();

/// Not inline: GCC would guess the wrong override of Get, and warn about what that one reads.
Value ValueAt(const FieldType& type, const void* address);

// As an inline variable it is one object in the whole program, which is what makes comparing
// descriptions by address work. It requires the descriptions to have constexpr constructors.
template <class Description>
inline constexpr Description kOnly{};

template <class T, class Base>
class Copying : public Base {
public:
    using Base::Base;

    void Copy(void* to, const void* from) const final { *static_cast<T*>(to) = *static_cast<const T*>(from); }

protected:
    ~Copying() = default;
};

/// Has no definition for a type that cannot be a field.
template <class T>
class Description;

template <NamedValue T>
class Description<T> final : public Copying<T, ValueType> {
public:
    constexpr Description() : Copying<T, ValueType>(FieldKind::Named) {}

    bool Accepts(const Value& value) const override {
        // The lookup must succeed here, because Store dereferences its result without a test.
        return std::holds_alternative<std::string>(value) && T::Find(std::get<std::string>(value));
    }
    Value Get(const void* field) const override { return std::string(static_cast<const T*>(field)->Name()); }

private:
    void Store(void* field, const Value& value) const override {
        *static_cast<T*>(field) = *T::Find(std::get<std::string>(value));
    }
};

template <template <class...> class List, class... Described>
constexpr auto EnumeratorsOf(List<Described...>) {
    return std::array{EnumType::Enumerator{Described::name, static_cast<std::int64_t>(Described::value)}...};
}

template <class T>
requires boost::describe::has_describe_enumerators<T>::value class Description<T> final : public Copying<T, EnumType> {
public:
    constexpr Description() : Copying<T, EnumType>(kEnumerators) {}

    Value Get(const void* field) const override { return static_cast<std::int64_t>(*static_cast<const T*>(field)); }

private:
    // EnumType keeps only a span, so the array has to be static to outlive the constructor.
    static constexpr auto kEnumerators = EnumeratorsOf(boost::describe::describe_enumerators<T>());

    void Store(void* field, const Value& value) const override {
        *static_cast<T*>(field) = static_cast<T>(std::get<std::int64_t>(value));
    }
};

template <class T>
class Description<Ref<T>> final : public Copying<Ref<T>, ReferenceType> {
public:
    static_assert(Referable<T>, "A listed Ref points at a node or a component, whose header this file must include");

    constexpr Description() : Copying<Ref<T>, ReferenceType>(typeid(T)) {}

    bool Accepts(const Value& value) const override {
        const auto* object = std::get_if<Ref<Object>>(&value);
        return object && (!*object || object->template As<T>());
    }
    Value Get(const void* field) const override { return Ref<Object>(*static_cast<const Ref<T>*>(field)); }

private:
    void Store(void* field, const Value& value) const override {
        *static_cast<Ref<T>*>(field) = std::get<Ref<Object>>(value).template As<T>();
    }
};

template <std::derived_from<Asset> T>
class Description<std::shared_ptr<T>> final : public Copying<std::shared_ptr<T>, AssetType> {
public:
    constexpr Description() : Copying<std::shared_ptr<T>, AssetType>(T::kKind) {}

    bool Accepts(const Value& value) const override {
        const auto* asset = std::get_if<std::shared_ptr<Asset>>(&value);
        // A null asset is accepted and clears the field. For any other, the dynamic_cast is what
        // entitles Store to a static cast.
        return asset && (!*asset || dynamic_cast<T*>(asset->get()));
    }
    Value Get(const void* field) const override {
        // T may be const, so the pointer first becomes one to a const Asset, which works either
        // way, and then sheds the const that Value has no place for.
        return std::const_pointer_cast<Asset>(
            std::shared_ptr<const Asset>(*static_cast<const std::shared_ptr<T>*>(field)));
    }

private:
    void Store(void* field, const Value& value) const override {
        *static_cast<std::shared_ptr<T>*>(field) = std::static_pointer_cast<T>(std::get<std::shared_ptr<Asset>>(value));
    }
};

template <class T>
class Description<std::vector<T>> final : public ListType {
public:
    static_assert(!std::same_as<T, bool>, "The elements of a std::vector<bool> have no address");

    constexpr Description() : ListType(FieldKind::List) {}

    // Asks for the element's description only when called, so a record may hold a std::vector of
    // its own type without re-entering the construction of its static description.
    const FieldType& Element() const override { return FieldTypeOf<T>(); }
    std::size_t MaxSize() const override { return SIZE_MAX; }
    std::size_t Size(const void* list) const override { return static_cast<const std::vector<T>*>(list)->size(); }
    void Reset(void* list, std::size_t size) const override {
        *static_cast<std::vector<T>*>(list) = std::vector<T>(size);
    }
    void* At(void* list, std::size_t index) const override { return &static_cast<std::vector<T>*>(list)->at(index); }
};

template <class T, std::size_t N>
class Description<std::array<T, N>> final : public ListType {
public:
    constexpr Description() : ListType(FieldKind::List) {}

    const FieldType& Element() const override { return FieldTypeOf<T>(); }
    std::size_t MaxSize() const override { return N; }
    std::size_t Size(const void*) const override { return N; }
    void Reset(void*, std::size_t) const override {}
    void* At(void* list, std::size_t index) const override { return &static_cast<std::array<T, N>*>(list)->at(index); }
};

template <class T>
class Description<std::optional<T>> final : public ListType {
public:
    constexpr Description() : ListType(FieldKind::Optional) {}

    const FieldType& Element() const override { return FieldTypeOf<T>(); }
    std::size_t MaxSize() const override { return 1; }
    std::size_t Size(const void* list) const override { return *static_cast<const std::optional<T>*>(list) ? 1 : 0; }
    void Reset(void* list, std::size_t size) const override {
        auto& optional = *static_cast<std::optional<T>*>(list);
        optional.reset();
        if (size > 0) optional.emplace();
    }
    void* At(void* list, std::size_t) const override { return &static_cast<std::optional<T>*>(list)->value(); }
};

// The last part recognizes a std::shared_ptr to an asset. For a type without element_type it
// counts as false and is no error.
template <class T>
concept PlainValue = std::is_arithmetic_v<T> || OneOf<T, std::string, LayerMask> || NamedValue<T> ||
    boost::describe::has_describe_enumerators<T>::value || std::derived_from<typename T::element_type, Asset>;

/// How an argument of the type T, without its reference and const, becomes a Value and comes back.
template <class T>
struct Passing {
    static const FieldType& Type() {
        // The object is static within a template, so each T has its own address, by which Fits
        // tells opaque types apart.
        static constexpr FieldType kType(FieldKind::Opaque);
        return kType;
    }
    static Value Wrap(const T& argument) { return Borrowed{&Type(), const_cast<T*>(&argument)}; }
    static T& Unwrap(const Value& value) { return *static_cast<T*>(std::get<Borrowed>(value).address); }
};

// Goes through the type's own description. Unwrap needs a T that can be default-constructed, and
// Set raises an Error if the value does not fit.
template <class T>
struct PassingAs {
    static const FieldType& Type() { return FieldTypeOf<T>(); }
    static Value Wrap(const T& argument) { return ValueAt(Type(), &argument); }
    static T Unwrap(const Value& value) {
        T argument{};
        Type().template As<ValueType>().Set(&argument, value);
        return argument;
    }
};

template <PlainValue T>
struct Passing<T> : PassingAs<T> {};

// The inherited Unwrap returns a std::string. That temporary lives until the call ends, so a
// method may use its std::string_view parameter but must copy the text to keep it.
template <>
struct Passing<std::string_view> : PassingAs<std::string> {
    static Value Wrap(std::string_view argument) { return std::string(argument); }
};

template <Referable T>
struct Passing<Ref<T>> : PassingAs<Ref<T>> {};

template <Referable T>
struct Passing<T> : PassingAs<Ref<T>> {
    static Value Wrap(const T& argument) { return Ref<Object>(const_cast<T*>(&argument)); }
    static T& Unwrap(const Value& value) { return *PassingAs<Ref<T>>::Unwrap(value); }
};

// Node* and const Node* share the description of Ref<Node>. Unwrap gives null if the object is not
// a T.
template <Referable T>
struct Passing<T*> : PassingAs<Ref<std::remove_const_t<T>>> {
    static Value Wrap(T* argument) { return Ref<Object>(const_cast<std::remove_const_t<T>*>(argument)); }
    static T* Unwrap(const Value& value) { return dynamic_cast<T*>(std::get<Ref<Object>>(value).Get()); }
};

template <class T>
using Pass = Passing<std::remove_cvref_t<T>>;

template <class... Args>
class Description<Event<Args...>> final : public EventType {
public:
    std::vector<const FieldType*> ValueTypes() const override { return {&Pass<Args>::Type()...}; }

    void Add(void* event, std::span<const Handler> handlers) const override {
        // Walks backwards, so A, B, C are added as C, B, A; the calling order that EventType::Add
        // promises rests on this. The test uses the value before the decrement, so an empty span
        // runs no pass.
        for (std::size_t i = handlers.size(); i-- > 0;) {
            static_cast<Event<Args...>*>(event)->Add(Bind(handlers[i].target, Listener{handlers[i]}));
        }
    }

    std::vector<Handler> Handlers(void* event) const override {
        std::vector<Handler> handlers;
        static_cast<Event<Args...>*>(event)->ForEach([&](const Callback<void(Args...)>& callback) {
            if (const auto* listener = callback.template Target<Listener>()) handlers.push_back(listener->handler);
        });
        return handlers;
    }

private:
    struct Listener {
        void operator()(Args... args) const {
            // The array lives until Call returns, and so do the event's arguments, which keeps
            // borrowed addresses valid for the whole call.
            handler.Call(std::array<Value, sizeof...(Args)>{Pass<Args>::Wrap(args)...});
        }

        Handler handler;
    };
};

template <class Signature>
struct MethodTraits;

// Const methods reuse the implementation for non-const ones, and deducing kNoexcept covers both
// forms, so one body serves four kinds of signature.
template <class R, class C, class... Params, bool kNoexcept>
struct MethodTraits<R (C::*)(Params...) const noexcept(kNoexcept)> : MethodTraits<R (C::*)(Params...)> {};

template <class R, class C, class... Params, bool kNoexcept>
struct MethodTraits<R (C::*)(Params...) noexcept(kNoexcept)> {
    template <class T, class Owner, auto kMethod, std::size_t... kIndices>
    static Value Invoke(void* owner, [[maybe_unused]] const Value* arguments) {
        T& self = static_cast<T&>(*static_cast<Owner*>(owner));
        // Only a Passing that derives from PassingAs has this name. Opaque results and void lack
        // it, so their methods run and return the empty Value.
        if constexpr (requires { typename Pass<R>::PassingAs; }) {
            return Pass<R>::Wrap((self.*kMethod)(Pass<Params>::Unwrap(arguments[kIndices])...));
        } else {
            static_cast<void>((self.*kMethod)(Pass<Params>::Unwrap(arguments[kIndices])...));
            return {};
        }
    }

    template <class T, class Owner, auto kMethod>
    static void AddTo(RecordType& record, const char* name) {
        [&]<std::size_t... kIndices>(std::index_sequence<kIndices...>) {
            // The method is a template argument of Invoke, so a plain function pointer is enough
            // and nothing is captured. For two parameters the indices are 0 and 1, each unwrapping
            // the argument at its place.
            record.AddMethod(name, {&Pass<Params>::Type()...}, &Invoke<T, Owner, kMethod, kIndices...>);
        }
        (std::index_sequence_for<Params...>());
    }
};

template <>
struct Passing<void> {};

template <class T, class Owner, auto kField>
void* AddressOf(void* owner) {
    // The void pointer must be cast to exactly the type it was made from. For a component that is
    // Component*, and only the second cast, down to T, may shift the address, as it does when
    // Component does not lie at the start of T.
    return &(static_cast<T*>(static_cast<Owner*>(owner))->*kField);
}

/// A member of T, which callers will reach through a pointer to Owner.
template <class T, class Owner, auto kMember>
void AddMember(RecordType& record, const char* name) {
    if constexpr (std::is_member_function_pointer_v<decltype(kMember)>) {
        MethodTraits<decltype(kMember)>::template AddTo<T, Owner, kMember>(record, name);
    } else {
        using Member = std::remove_reference_t<decltype(std::declval<T&>().*kMember)>;
        record.AddField(name, FieldTypeOf<Member>(), &AddressOf<T, Owner, kMember>);
    }
}

template <class T, class Owner, template <class...> class List, class... Described>
void AddMembers([[maybe_unused]] RecordType& record, List<Described...>) {
    (AddMember<T, Owner, Described::pointer>(record, Described::name), ...);
}

template <class T, class Owner>
void AddListedMembers(RecordType& record) {
    namespace describe = boost::describe;
    // Inherited members are not asked for, since mod_inherited is missing: a component's base
    // class lists its own, and ComponentType::FindField looks there too.
    AddMembers<T, Owner>(record, describe::describe_members<T, describe::mod_any_access | describe::mod_any_member>());
}

}  // namespace detail

// Built-in types come first, as their descriptions are made in a single source file. A type that
// has neither described members nor a Description fails to compile, because the primary template
// has no definition.
template <class T>
const FieldType& FieldTypeOf() {
    if constexpr (detail::BuiltIn<T>) {
        return detail::BuiltInType<T>();
    } else if constexpr (boost::describe::has_describe_members<T>::value) {
        static const RecordType kRecord(&detail::AddListedMembers<T, T>);
        return kRecord;
    } else {
        return detail::kOnly<detail::Description<T>>;
    }
}

}  // namespace engine
