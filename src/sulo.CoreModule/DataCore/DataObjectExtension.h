#pragma once

#include <cstdint>
#include <limits>
#include <ranges>
#include <string>
#include <string_view>

#include "sulo.CoreModule/DataCore/DataObject.h"
#include "sulo.CoreModule/Error.h"
#include "sulo.CoreModule/IWritableBuffer.h"

/// Operations on arrays of records.
namespace sulo::DataObjectExtension {

template <class Range>
concept RecordRange = std::ranges::sized_range<Range> && DataObject<std::ranges::range_value_t<Range>>;

/// The count that precedes a variable array. Raises an Error when the size does not fit.
inline std::int16_t WireCount(std::size_t size) {
    if (size > std::numeric_limits<std::int16_t>::max()) {
        throw Error(ErrorKind::ArgumentOutOfRange, "an array holds at most 32767 elements");
    }
    return static_cast<std::int16_t>(size);
}

void WriteFixedArray(IWritableBuffer& bw, const RecordRange auto& arr) {
    for (const auto& record : arr) Encode(record, bw);
}

void WriteArray(IWritableBuffer& bw, const RecordRange auto& arr) {
    bw.WriteInt16(WireCount(arr.size()));
    WriteFixedArray(bw, arr);
}

void ReadFixedArray(IReadableBuffer& br, RecordRange auto& arr) {
    for (auto& record : arr) Decode(record, br);
}

void ClearArray(RecordRange auto& arr) {
    for (auto& record : arr) Clear(record);
}

/// The records between braces, each starting a line one tab deeper.
std::string ToFormatString(const RecordRange auto& arr, std::string_view newLineIndent) {
    const std::string recordIndent = std::string(newLineIndent) + '\t';
    std::string text = arr.empty() ? "{null" : "{";
    std::string_view separator;
    for (const auto& record : arr) {
        text.append(separator).append("\r\n").append(recordIndent).append(sulo::ToFormatString(record, recordIndent));
        separator = ",";
    }
    text.append("\r\n").append(newLineIndent).append("}");
    return text;
}

}  // namespace sulo::DataObjectExtension
