// The core library's helpers that the script module uses without a buffer: debug texts, the log, text builders, and
// the text and number forms of message fields. What reads or writes a buffer is bound with the buffers.

#include <algorithm>
#include <any>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "startup/script/ScriptClass.h"
#include "startup/script/bindings/ScriptFormatArgs.h"
#include "sulo.CoreModule/CodingHelper.h"
#include "sulo.CoreModule/DataCore/FormatExtension.h"
#include "sulo.CoreModule/Error.h"
#include "sulo.CoreModule/Logger.h"
#include "sulo.CoreModule/StringBuilderCache.h"

namespace startup::script {
namespace {

// The core library's helpers are namespaces; each is bound as a class of its own name holding only functions.
struct FormatExtensionFunctions {};
struct LoggerFunctions {};
struct StringBuilderCacheFunctions {};
struct CodingHelperFunctions {};

/// A text builder on loan from the core library's cache. Copies share it. It goes back to the cache with
/// StringBuilderCache.Release or GetAndRelease, or when the script lets go of every copy.
class StringBuilder {
public:
    explicit StringBuilder(sulo::Pooled<std::string> text)
        : mText(std::make_shared<sulo::Pooled<std::string>>(std::move(text))) {}

    StringBuilder& Append(std::string_view text) {
        Text().append(text);
        return *this;
    }
    std::string ToString() { return Text(); }
    std::int64_t Length() { return static_cast<std::int64_t>(Text().size()); }

    /// Ends the loan of every copy.
    sulo::Pooled<std::string> Take() {
        Text();
        return std::exchange(*mText, nullptr);
    }

private:
    std::string& Text() {
        if (!*mText) throw sulo::Error(sulo::ErrorKind::InvalidArgument, "the builder has gone back to its cache");
        return **mText;
    }

    std::shared_ptr<sulo::Pooled<std::string>> mText;
};

template <class T>
bool AllAre(const std::vector<std::any>& list) {
    return std::ranges::all_of(list, [](const std::any& value) { return std::any_cast<T>(&value) != nullptr; });
}

template <class T>
std::vector<T> AllAs(const std::vector<std::any>& list) {
    std::vector<T> values;
    values.reserve(list.size());
    for (const std::any& value : list) values.push_back(std::any_cast<T>(value));
    return values;
}

/// The debug text of a script list: the kind of its elements picks the form, as the field's type does in C++. A list
/// of whole numbers prints as integers, one with a fraction anywhere as floats.
std::string ToFormatStr(const std::optional<std::vector<std::any>>& list) {
    namespace format = sulo::FormatExtension;
    if (!list || list->empty()) return format::ToFormatStr(std::span<const std::int64_t>());

    if (AllAre<std::string>(*list)) return format::ToFormatStr(std::span<const std::string>(AllAs<std::string>(*list)));
    if (AllAre<std::int64_t>(*list)) {
        return format::ToFormatStr(std::span<const std::int64_t>(AllAs<std::int64_t>(*list)));
    }
    if (AllAre<bool>(*list)) {
        // std::vector<bool> has no span.
        const auto flags = std::make_unique<bool[]>(list->size());
        for (std::size_t i = 0; i < list->size(); ++i) flags[i] = std::any_cast<bool>((*list)[i]);
        return format::ToFormatStr(std::span<const bool>(flags.get(), list->size()));
    }
    std::vector<float> numbers;
    for (const std::any& value : *list) {
        if (const auto* whole = std::any_cast<std::int64_t>(&value)) {
            numbers.push_back(static_cast<float>(*whole));
        } else if (const auto* number = std::any_cast<double>(&value)) {
            numbers.push_back(static_cast<float>(*number));
        } else {
            throw sulo::Error(sulo::ErrorKind::InvalidArgument, "the list mixes kinds of values");
        }
    }
    return format::ToFormatStr(std::span<const float>(numbers));
}

std::string ToFormatValue(const std::any& value) {
    namespace format = sulo::FormatExtension;
    if (const auto* flag = std::any_cast<bool>(&value)) return format::ToFormatValue(*flag);
    if (const auto* whole = std::any_cast<std::int64_t>(&value)) return format::ToFormatValue(*whole);
    if (const auto* number = std::any_cast<double>(&value)) return format::ToFormatValue(static_cast<float>(*number));
    throw sulo::Error(sulo::ErrorKind::InvalidArgument, "a debug value is a number or a bool");
}

void BindFormatAndLog() {
    Bind<FormatExtensionFunctions>("FormatExtension", Holding::Static)
        .Static("ToFormatStr", &ToFormatStr)
        .Static("ToFormatValue", &ToFormatValue);

    using sulo::Logger::Level;
    auto logger = Bind<LoggerFunctions>("Logger", Holding::Static);
    const auto addLevel = [&logger](std::string_view name, Level level) {
        AddFormatStatics<std::tuple<std::string>>(logger, name,
                                                  [level](std::string_view str, std::span<const sulo::FormatArg> args) {
                                                      sulo::Logger::WriteList(level, str, args);
                                                  });
    };
    addLevel("Trace", Level::Trace);
    addLevel("Debug", Level::Debug);
    addLevel("Warn", Level::Warn);
    addLevel("Error", Level::Error);
    addLevel("Fatal", Level::Fatal);
}

void BindTextBuilders() {
    Bind<StringBuilder>("StringBuilder", Holding::Copy)
        .Method("Append", &StringBuilder::Append)
        .Method("ToString", &StringBuilder::ToString)
        .Method("Length", &StringBuilder::Length);

    Bind<StringBuilderCacheFunctions>("StringBuilderCache", Holding::Static)
        .Static("Acquire",
                [](std::int32_t capacity) {
                    return StringBuilder(sulo::StringBuilderCache::Acquire(static_cast<std::size_t>(
                        std::clamp<std::int32_t>(capacity, 0, sulo::StringBuilderCache::MAX_BUILDER_SIZE))));
                })
        .Static("Release", [](StringBuilder& builder) { return sulo::StringBuilderCache::Release(builder.Take()); })
        .Static("GetAndRelease",
                [](StringBuilder& builder) { return sulo::StringBuilderCache::GetAndRelease(builder.Take()); });
}

/// The script holds a UTF-16 field as a list of its units, each as the signed Int16 that the wire carries; the
/// unsigned form of a unit is taken too.
std::vector<char16_t> ToUnits(const std::vector<std::int32_t>& units) {
    std::vector<char16_t> chars;
    chars.reserve(units.size());
    for (const std::int32_t unit : units) {
        if (unit < INT16_MIN || unit > UINT16_MAX) {
            throw sulo::Error(sulo::ErrorKind::ArgumentOutOfRange, "a UTF-16 unit is out of range");
        }
        chars.push_back(static_cast<char16_t>(unit));
    }
    return chars;
}

/// The largest fixed field that the script may ask for.
constexpr std::int32_t kMaxFieldSize = INT16_MAX;

std::vector<std::int16_t> FromUnits(std::span<const char16_t> chars) {
    return {chars.begin(), chars.end()};
}

void BindCoding() {
    namespace coding = sulo::CodingHelper;

    Bind<CodingHelperFunctions>("CodingHelper", Holding::Static)
        .Static("DecodeUnicode",
                [](const std::vector<std::int32_t>& units) { return coding::DecodeUnicode(ToUnits(units)); })
        // A fixed field of `count` units: the text, cut when it is too long, then zeros.
        .Static("EncodeUnicode",
                [](std::string_view str, std::int32_t count) {
                    std::vector<char16_t> field(static_cast<std::size_t>(std::clamp(count, 0, kMaxFieldSize)));
                    coding::EncodeUnicode(str, field);
                    return FromUnits(field);
                })
        .Static("GetUnicodeChars", [](std::string_view str) { return FromUnits(coding::GetUnicodeChars(str)); })
        .Static("GetStringDataCount",
                [](const std::vector<std::int32_t>& units) { return coding::GetStringDataCount(ToUnits(units)); })
        // UTF-8 fields are Lua strings of their bytes.
        .Static("DecodeUTF8", [](std::string_view bytes) { return coding::DecodeUTF8(sulo::AsBytes(bytes)); })
        .Static("EncodeUTF8",
                [](std::string_view str, std::int32_t count) {
                    sulo::Bytes field(static_cast<std::size_t>(std::clamp(count, 0, kMaxFieldSize)));
                    coding::EncodeUTF8(str, field);
                    return std::string(sulo::AsText(field));
                })
        .Static("GetByteCountUTF8",
                [](std::string_view str) { return static_cast<std::int64_t>(coding::GetByteCountUTF8(str)); })
        .Static("EncodeFloat32", &coding::EncodeFloat32)
        .Static("DecodeFloat32", &coding::DecodeFloat32)
        .Static("EncodeFloat16", &coding::EncodeFloat16)
        .Static("DecodeFloat16", &coding::DecodeFloat16);
}

}  // namespace

DAVO_SCRIPT_BINDINGS(BindCoreLibrary) {
    BindFormatAndLog();
    BindTextBuilders();
    BindCoding();
}

}  // namespace startup::script
