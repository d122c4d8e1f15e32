/*
 * Resolves a dotted path to one field of a component, then reads and writes that field as up to
 * four floats or as an asset. Find walks from the component's registered type through nested
 * records, and the constructor breaks what it reached into channels, each a value type with its
 * own address. Numbers and SetNumbers use these stored addresses without another lookup, so they
 * hold only while the component stays where it is.
 */
#include "engine/scene/FieldAccessor.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/ComponentType.h"
#include "sulo.CoreModule/Error.h"

namespace engine {
namespace {

bool IsNumber(const FieldType& type) {
    const FieldKind kind = type.Kind();
    return kind == FieldKind::Bool || kind == FieldKind::Integer || kind == FieldKind::Enum || kind == FieldKind::Float;
}

Value ToValue(float number, FieldKind kind) {
    constexpr float kLargestInteger = 1e18F;
    if (kind == FieldKind::Float) return double{number};
    if (kind == FieldKind::Bool) return number >= 0.5F;
    // A NaN or a number beyond 1e18 either way gives the empty Value, which no number type
    // accepts. The limit keeps llround within 64 bits, which end near 9.2e18.
    return std::abs(number) <= kLargestInteger ? Value(std::int64_t{std::llround(number)}) : Value();
}

float ToNumber(const Value& value) {
    if (const auto* flag = std::get_if<bool>(&value)) return *flag ? 1 : 0;
    if (const auto* integer = std::get_if<std::int64_t>(&value)) return static_cast<float>(*integer);
    return static_cast<float>(std::get<double>(value));
}

}  // namespace

std::optional<FieldAccessor> FieldAccessor::Find(Component& component, std::string_view path) {
    const ComponentType* type = ComponentType::Of(component);
    const Field* field = type ? type->FindField(path.substr(0, path.find('.'))) : nullptr;
    void* owner = &component;
    // A name shorter than the path means that more follows. For "color.a", 5 is less than 7, so
    // the walk enters the record, drops 6 characters and finds "a", whose length ends the loop.
    while (field && field->name.size() < path.size()) {
        if (field->type->Kind() != FieldKind::Record) return std::nullopt;
        owner = field->address(owner);
        path.remove_prefix(field->name.size() + 1);
        field = field->type->As<RecordType>().FindField(path.substr(0, path.find('.')));
    }
    if (!field) return std::nullopt;
    return FieldAccessor(*field->type, field->address(owner));
}

FieldAccessor::FieldAccessor(const FieldType& type, void* address) : mType(&type), mAddress(address) {
    if (IsNumber(type)) mChannels[mChannelCount++] = {&type.As<ValueType>(), address};
    if (type.Kind() != FieldKind::Record) return;

    const auto fields = type.As<RecordType>().Fields();
    const auto isNumber = [](const Field& field) { return IsNumber(*field.type); };
    // A record gets channels for all of its fields or for none.
    if (fields.size() > mChannels.size() || !std::ranges::all_of(fields, isNumber)) return;
    for (const Field& field : fields) {
        mChannels[mChannelCount++] = {&field.type->As<ValueType>(), field.address(address)};
    }
}

bool FieldAccessor::IsDiscrete() const {
    return mChannelCount > 0 && mChannels[0].type->Kind() != FieldKind::Float;
}

Vec4 FieldAccessor::Numbers() const {
    Vec4 numbers(0);
    for (int i = 0; i < mChannelCount; ++i) numbers[i] = ToNumber(mChannels[i].type->Get(mChannels[i].address));
    return numbers;
}

void FieldAccessor::SetNumbers(Vec4 numbers) const {
    for (int i = 0; i < mChannelCount; ++i) {
        const auto [type, address] = mChannels[i];
        const Value value = ToValue(numbers[i], type->Kind());
        // Asked first because Set would throw: 300 for a std::uint8_t is skipped, and the other
        // channels are still written.
        if (type->Accepts(value)) type->Set(address, value);
    }
}

bool FieldAccessor::HoldsAsset(AssetKind kind) const {
    return mType->Kind() == FieldKind::Asset && mType->As<AssetType>().Target() == kind;
}

void FieldAccessor::SetAsset(std::shared_ptr<Asset> asset) const {
    if (mType->Kind() != FieldKind::Asset) {
        throw sulo::Error(sulo::ErrorKind::InvalidArgument, "The field holds no asset");
    }
    mType->As<AssetType>().Set(mAddress, std::move(asset));
}

}  // namespace engine
