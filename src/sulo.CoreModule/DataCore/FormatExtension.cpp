#include "sulo.CoreModule/DataCore/FormatExtension.h"

#include "sulo.CoreModule/Format.h"

namespace sulo::FormatExtension {
namespace {

template <class Shown, class Element>
std::string Join(std::span<const Element> elements) {
    if (elements.empty()) return "{null}";

    std::string text = "{";
    for (const Element& element : elements) AppendFormat(text, "{0},", static_cast<Shown>(element));
    text.back() = '}';
    return text;
}

}  // namespace

std::string ToFormatStr(std::span<const bool> arr) {
    return Join<bool>(arr);
}

std::string ToFormatStr(std::span<const std::uint8_t> arr) {
    return Join<std::int32_t>(arr);
}

std::string ToFormatStr(std::span<const std::int16_t> arr) {
    return Join<std::int32_t>(arr);
}

std::string ToFormatStr(std::span<const char16_t> arr) {
    return Join<std::int16_t>(arr);
}

std::string ToFormatStr(std::span<const std::int32_t> arr) {
    return Join<std::int32_t>(arr);
}

std::string ToFormatStr(std::span<const std::int64_t> arr) {
    return Join<std::int64_t>(arr);
}

std::string ToFormatStr(std::span<const float> arr) {
    return Join<float>(arr);
}

std::string ToFormatStr(std::span<const std::string> arr) {
    return Join<std::string_view>(arr);
}

std::string ToFormatValue(bool value) {
    return Format("{0}", value);
}

std::string ToFormatValue(std::int32_t value) {
    return Format("{0}", value);
}

std::string ToFormatValue(std::int64_t value) {
    return Format("{0}", value);
}

std::string ToFormatValue(float value) {
    return Format("{0}", value);
}

}  // namespace sulo::FormatExtension
