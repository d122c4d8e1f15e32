#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <boost/describe/class.hpp>

#include "sulo.CoreModule/DataCore/CRC32.h"

/// Makes a plain struct a message or record. It stands after the struct and lists the fields in wire order.
#define DAVO_MESSAGE(Type, ...) DAVO_LONG_MESSAGE(Type, (), __VA_ARGS__)

/// A list takes 52 fields. A longer struct inherits its leading ones from bases that have a BOOST_DESCRIBE_STRUCT each.
#define DAVO_LONG_MESSAGE(Type, Bases, ...)                  \
    BOOST_DESCRIBE_STRUCT(Type, Bases, (__VA_ARGS__))        \
    constexpr std::string_view DataObjectName(const Type*) { \
        return #Type;                                        \
    }                                                        \
    static_assert(std::is_aggregate_v<Type>)

/// Keeps a field's value out of the debug text, and so out of every log. It stands after DAVO_MESSAGE.
#define DAVO_SECRET(Type, field) void DataObjectSecret(const Type*, sulo::FieldTag<&Type::field>)

namespace sulo {

class IReadableBuffer;
class IWritableBuffer;

template <auto Member>
struct FieldTag {};

/// Fixed text fields; CodingHelper fills and reads them.
template <std::size_t N>
using Utf8Text = std::array<std::uint8_t, N>;
template <std::size_t N>
using Utf16Text = std::array<char16_t, N>;

/// A struct declared with DAVO_MESSAGE.
template <class T>
concept DataObject = requires(const T* object) {
    { DataObjectName(object) } -> std::same_as<std::string_view>;
};

template <DataObject T>
inline constexpr std::string_view kShortName = DataObjectName(static_cast<const T*>(nullptr));

template <DataObject T>
inline constexpr std::int32_t kTypeCode = CRC32::GetCRC32ASCII(kShortName<T>);

/// The operations of one type, made from its field list. They are defined in DataCodecImpl.h, which is slow to compile:
/// one source file includes it and says DAVO_INSTANTIATE_CODEC, and everybody else links to that.
template <DataObject T>
struct DataCodec {
    static void Encode(const T& object, IWritableBuffer& bw);
    static void Decode(T& object, IReadableBuffer& br);
    static void Clear(T& object);
    static std::string ToFormatString(const T& object, std::string_view newLineIndent);
};

/// Raises an Error, and writes nothing, when a variable array has more than 32,767 elements.
template <DataObject T>
void Encode(const T& object, IWritableBuffer& bw) {
    DataCodec<T>::Encode(object, bw);
}

/// Raises an Error when the bytes run out or a count is negative; `br` has not moved then, but the object may be partly
/// overwritten. Surplus bytes stay unread.
template <DataObject T>
void Decode(T& object, IReadableBuffer& br) {
    DataCodec<T>::Decode(object, br);
}

/// Zeroes the numbers and empties the variable arrays. Fixed arrays of numbers, texts among them, keep their content.
template <DataObject T>
void Clear(T& object) {
    DataCodec<T>::Clear(object);
}

/// The debug text, with secrets masked.
template <DataObject T>
std::string ToFormatString(const T& object, std::string_view newLineIndent = {}) {
    return DataCodec<T>::ToFormatString(object, newLineIndent);
}

}  // namespace sulo
