#include "sulo.CoreModule/DataCore/CRC32.h"

#include <string>

#include "sulo.CoreModule/Unicode.h"

namespace sulo {

std::int32_t CRC32::GetCRC32Unicode(std::string_view text) {
    Bytes bytes;
    for (const char16_t unit : ToUtf16(text)) {
        bytes.push_back(static_cast<std::uint8_t>(unit));
        bytes.push_back(static_cast<std::uint8_t>(unit >> 8));
    }
    return static_cast<std::int32_t>(GetCRC32(bytes));
}

std::int32_t CRC32::GetCRC32OfNonAscii(std::string_view text) {
    std::string ascii;
    for (const char16_t unit : ToUtf16(text)) ascii += unit > 0x7F ? '?' : static_cast<char>(unit);
    return GetCRC32ASCII(ascii);
}

}  // namespace sulo
