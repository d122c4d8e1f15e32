/*
 * Implements the descriptions of numbers, flags, texts, layer masks and vector-like records, and
 * the checked ways of writing fields and calling methods through them. A write goes through
 * ValueType::Set, which asks Accepts and only then lets Store convert, so the Store overrides rely
 * on that check. Method::Call likewise fits the arguments to the parameters before the type-erased
 * invoke runs, and Handler::Call feeds it from an event or a constant.
 */
#include "engine/scene/FieldType.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/scene/FieldTypeOf.h"
#include "sulo.CoreModule/Error.h"
#include "sulo.CoreModule/Format.h"

namespace engine {
namespace {

/// A type that a Value holds as it is.
template <class T, FieldKind kKind>
class Exact final : public detail::Copying<T, ValueType> {
public:
    constexpr Exact() : detail::Copying<T, ValueType>(kKind) {}

    // No conversion takes place: a flag takes a bool but not the integer 1.
    bool Accepts(const Value& value) const override { return std::holds_alternative<T>(value); }
    Value Get(const void* field) const override { return *static_cast<const T*>(field); }

private:
    void Store(void* field, const Value& value) const override { *static_cast<T*>(field) = std::get<T>(value); }
};

template <class T>
class Integer final : public detail::Copying<T, ValueType> {
public:
    constexpr Integer() : detail::Copying<T, ValueType>(FieldKind::Integer) {}

    bool Accepts(const Value& value) const override {
        const auto* number = std::get_if<std::int64_t>(&value);
        // std::in_range compares the true values whatever the signs: a std::uint8_t takes 255 but
        // neither 256 nor -1.
        return number && std::in_range<T>(*number);
    }
    Value Get(const void* field) const override { return static_cast<std::int64_t>(*static_cast<const T*>(field)); }

private:
    void Store(void* field, const Value& value) const override {
        *static_cast<T*>(field) = static_cast<T>(std::get<std::int64_t>(value));
    }
};

template <class T>
class Float final : public detail::Copying<T, ValueType> {
public:
    constexpr Float() : detail::Copying<T, ValueType>(FieldKind::Float) {}

    bool Accepts(const Value& value) const override {
        const auto* number = std::get_if<double>(&value);
        // NaN fails this comparison and infinity exceeds the maximum, so both are turned down, as
        // is 1e39 for a float. An integer always fits, since even the largest 64-bit one is within
        // a float's range, though it may lose digits.
        return number ? std::abs(*number) <= std::numeric_limits<T>::max()
                      : std::holds_alternative<std::int64_t>(value);
    }
    Value Get(const void* field) const override { return double{*static_cast<const T*>(field)}; }

private:
    void Store(void* field, const Value& value) const override {
        const auto* number = std::get_if<double>(&value);
        *static_cast<T*>(field) = number ? static_cast<T>(*number) : static_cast<T>(std::get<std::int64_t>(value));
    }
};

template <class T>
void AddChannels(RecordType& record) {
    using detail::AddMember;
    // The order of the calls is the order of the fields, and so of the channels in a
    // FieldAccessor: a Rect gives x, y, width, height.
    if constexpr (std::same_as<T, Color>) {
        AddMember<T, T, &T::r>(record, "r");
        AddMember<T, T, &T::g>(record, "g");
        AddMember<T, T, &T::b>(record, "b");
        AddMember<T, T, &T::a>(record, "a");
    } else {
        AddMember<T, T, &T::x>(record, "x");
        AddMember<T, T, &T::y>(record, "y");
        if constexpr (detail::OneOf<T, Vec3, Vec4>) AddMember<T, T, &T::z>(record, "z");
        if constexpr (std::same_as<T, Vec4>) AddMember<T, T, &T::w>(record, "w");
        if constexpr (std::same_as<T, Rect>) {
            AddMember<T, T, &T::width>(record, "width");
            AddMember<T, T, &T::height>(record, "height");
        }
    }
}

bool Fits(const FieldType& parameter, const Value& argument) {
    if (parameter.IsValue()) return parameter.As<ValueType>().Accepts(argument);
    const auto* borrowed = std::get_if<Borrowed>(&argument);
    // Something borrowed fits only the very same description; comparing addresses is enough
    // because each type has just one.
    return borrowed && borrowed->type == &parameter;
}

}  // namespace

Value detail::ValueAt(const FieldType& type, const void* address) {
    return type.As<ValueType>().Get(address);
}

template <class T>
const FieldType& detail::BuiltInType() {
    if constexpr (std::same_as<T, bool>) {
        return kOnly<Exact<T, FieldKind::Bool>>;
    } else if constexpr (std::same_as<T, std::string>) {
        return kOnly<Exact<T, FieldKind::Text>>;
    } else if constexpr (std::same_as<T, LayerMask>) {
        return kOnly<Exact<T, FieldKind::Layers>>;
    } else if constexpr (std::integral<T>) {
        return kOnly<Integer<T>>;
    } else if constexpr (std::floating_point<T>) {
        return kOnly<Float<T>>;
    } else {
        // A record fills its vectors while it is constructed, so it cannot be a constant like the
        // others and is made on the first call.
        static const RecordType kRecord(&AddChannels<T>);
        return kRecord;
    }
}

// The template's body is visible only in this source file, so the built-in types are instantiated
// here. One that the BuiltIn concept admits but this list lacks, such as char, would compile
// elsewhere and fail to link.
template const FieldType& detail::BuiltInType<bool>();
template const FieldType& detail::BuiltInType<std::int8_t>();
template const FieldType& detail::BuiltInType<std::uint8_t>();
template const FieldType& detail::BuiltInType<std::int16_t>();
template const FieldType& detail::BuiltInType<std::uint16_t>();
template const FieldType& detail::BuiltInType<std::int32_t>();
template const FieldType& detail::BuiltInType<std::uint32_t>();
template const FieldType& detail::BuiltInType<std::int64_t>();
template const FieldType& detail::BuiltInType<std::uint64_t>();
template const FieldType& detail::BuiltInType<float>();
template const FieldType& detail::BuiltInType<double>();
template const FieldType& detail::BuiltInType<std::string>();
template const FieldType& detail::BuiltInType<LayerMask>();
template const FieldType& detail::BuiltInType<Vec2>();
template const FieldType& detail::BuiltInType<Vec3>();
template const FieldType& detail::BuiltInType<Vec4>();
template const FieldType& detail::BuiltInType<IVec2>();
template const FieldType& detail::BuiltInType<Rect>();
template const FieldType& detail::BuiltInType<Color>();

void ValueType::Set(void* field, const Value& value) const {
    if (!Accepts(value)) throw sulo::Error(sulo::ErrorKind::InvalidArgument, "The value does not fit the field");
    Store(field, value);
}

bool EnumType::Accepts(const Value& value) const {
    const auto* number = std::get_if<std::int64_t>(&value);
    // Only listed values pass: with enumerators 1 and 2, a combined 3 is refused.
    return number && std::ranges::find(mEnumerators, *number, &Enumerator::value) != mEnumerators.end();
}

Value Method::Call(void* owner, std::span<const Value> arguments) const {
    const auto fits = [](const FieldType* parameter, const Value& argument) { return Fits(*parameter, argument); };
    // std::ranges::equal also compares the lengths. That matters because invoke receives a bare
    // pointer and reads one argument per parameter from it.
    if (!std::ranges::equal(parameters, arguments, fits)) {
        throw sulo::Error(sulo::ErrorKind::InvalidArgument, sulo::Format("The arguments do not fit {0}", name));
    }
    return invoke(owner, arguments.data());
}

void RecordType::AddField(std::string_view name, const FieldType& type, void* (*address)(void*)) {
    std::string dataName(name);
    // The prefix goes only when a capital follows: mFieldOfView becomes fieldOfView, while mass
    // and m stay as they are.
    if (name.size() > 1 && name[0] == 'm' && name[1] >= 'A' && name[1] <= 'Z') {
        dataName.replace(0, 2, 1, static_cast<char>(name[1] - 'A' + 'a'));
    }
    mFields.push_back({std::move(dataName), &type, address});
}

void RecordType::AddMethod(std::string_view name, std::initializer_list<const FieldType*> parameters,
                           Value (*invoke)(void*, const Value*)) {
    // An overload's name comes with the blank that followed its signature.
    mMethods.push_back({name.substr(name.find_first_not_of(' ')), parameters, invoke});
}

const Field* RecordType::FindField(std::string_view name) const {
    const auto found = std::ranges::find(mFields, name, &Field::name);
    return found != mFields.end() ? &*found : nullptr;
}

void Handler::Call(std::span<const Value> eventValues) const {
    // A constant is passed alone, whatever the event carries. Otherwise the method gets the
    // leading values: one with a single parameter gets the first of an event's two. The event must
    // then carry at least as many values as the method has parameters, as first() requires.
    const bool hasConstant = !std::holds_alternative<std::monostate>(constant);
    method->Call(static_cast<Component*>(&*target),
                 hasConstant ? std::span(&constant, 1) : eventValues.first(method->parameters.size()));
}

}  // namespace engine
