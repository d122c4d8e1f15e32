#include "sulo.CoreModule/CodingHelper.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "sulo.CoreModule/Error.h"
#include "sulo.CoreModule/Logger.h"
#include "sulo.CoreModule/Unicode.h"

namespace sulo::CodingHelper {
namespace {

constexpr float S_2_C = 200;
constexpr float F_C_S = 0.005F;

template <class Unit>
std::size_t TextLength(std::span<const Unit> data) {
    std::size_t length = data.size();
    while (length > 0 && data[length - 1] == 0) --length;
    return length;
}

int CountOrNone(std::size_t length) {
    return length == 0 ? -1 : static_cast<int>(length);
}

}  // namespace

std::string DecodeUnicode(std::span<const char16_t> data) {
    return ToUtf8(std::u16string_view(data.data(), TextLength(data)));
}

void EncodeUnicode(std::string_view str, std::span<char16_t> data) {
    if (str.empty()) std::ranges::fill(data, 0);
    const std::u16string units = ToUtf16(str);
    std::copy_n(units.begin(), std::min(units.size(), data.size()), data.begin());
}

std::vector<char16_t> GetUnicodeChars(std::string_view str) {
    const std::u16string units = ToUtf16(str);
    return {units.begin(), units.end()};
}

std::string DecodeUTF8(ByteView data) {
    return DecodeUTF8(data, 0, TextLength(data));
}

void EncodeUTF8(std::string_view str, ByteSpan data) {
    if (str.empty()) std::ranges::fill(data, 0);
    const std::string valid = ToValidUtf8(str);
    if (valid.size() > data.size()) return Logger::Error("EncodeUTF8 failed! not enough space!");
    std::ranges::copy(AsBytes(valid), data.begin());
}

std::string DecodeUTF8(ByteView bytes, std::size_t index, std::size_t count) {
    if (index > bytes.size() || count > bytes.size() - index) {
        throw Error(ErrorKind::ArgumentOutOfRange,
                    Format("{0} bytes at {1} lie outside the {2} bytes", count, index, bytes.size()));
    }
    return ToValidUtf8(AsText(bytes.subspan(index, count)));
}

Bytes EncodeUTF8(std::string_view str) {
    const std::string valid = ToValidUtf8(str);
    return {valid.begin(), valid.end()};
}

void EncodeUTF8(std::string_view str, IWritableBuffer& buffer) {
    buffer.Write(AsBytes(ToValidUtf8(str)));
}

std::size_t GetByteCountUTF8(std::string_view str) {
    return ToValidUtf8(str).size();
}

int GetStringDataCount(std::span<const char16_t> data) {
    return CountOrNone(TextLength(data));
}

int GetStringDataCount(ByteView data) {
    return CountOrNone(TextLength(data));
}

std::int16_t EncodeFloat16(float value) {
    using Limits = std::numeric_limits<std::int16_t>;
    const float steps = std::trunc(value * S_2_C);
    if (std::isnan(steps) || steps < Limits::min() || steps > Limits::max()) {
        throw Error(ErrorKind::General, "float16 convert out of bounds");
    }
    return static_cast<std::int16_t>(steps);
}

float DecodeFloat16(std::int16_t steps) {
    return static_cast<float>(steps) * F_C_S;
}

}  // namespace sulo::CodingHelper
