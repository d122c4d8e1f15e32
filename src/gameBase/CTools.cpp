/*
 * Searches scenes, changes layers, writes and parses text, and compares values within a tolerance.
 * Nothing is kept between calls: a search that misses gives a null pointer or an empty string, and
 * the Append functions write into the caller's string. The unnamed namespace holds the shared
 * steps, with ParseInt32 behind TryParseIntArray, Quoted behind KVToJson and Numeral behind
 * AppendNumChinese.
 */
#include "gameBase/CTools.h"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/anim/Animator.h"
#include "engine/base/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "sulo.CoreModule/Utils.h"

namespace gamebase::Util::CTools {
namespace {

/// The digits 0 to 9, three bytes of UTF-8 each.
constexpr std::string_view NumChinese = "零一二三四五六七八九";
constexpr std::size_t kNumeralBytes = 3;
constexpr std::string_view kTen = "十";
constexpr std::string_view kHundred = "百";
constexpr std::string_view hexToChar = "0123456789ABCDEF";

// Bytes of multi-byte UTF-8 characters pass through unchanged, so case is ignored for A to Z
// alone.
char LowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

// The whole text must be used up, apart from blanks around it and one leading plus: "12a", "+-5",
// an empty text and values beyond 32 bits all give nullopt.
std::optional<std::int32_t> ParseInt32(std::string_view text) {
    text = Trimmed(text);
    // from_chars takes a minus sign but not a plus.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// dump adds the quotes and the escapes. With the replace handler invalid UTF-8 is substituted,
// where the default handler would throw.
std::string Quoted(const std::string& text) {
    return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// Cuts by byte offset, so digit 2 is bytes 6 to 8. The digit must lie within 0 to 9.
std::string_view Numeral(int digit) {
    return NumChinese.substr(static_cast<std::size_t>(digit) * kNumeralBytes, kNumeralBytes);
}

}  // namespace

bool NamesEqual(std::string_view a, std::string_view b, StringComparison comparisonType) {
    if (comparisonType == StringComparison::Ordinal) return a == b;
    // std::equal gets no end for `b`, so the sizes have to match before it runs.
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return LowerAscii(x) == LowerAscii(y); });
}

engine::Node* GetSceneRootObject(const engine::Scene& scn, std::string_view objectName) {
    for (const auto& root : scn.Roots()) {
        if (root->Name() == objectName) return root.get();
    }
    return nullptr;
}

engine::MeshRenderer* FindSceneTerrain(const engine::Scene& scn) {
    return FindInSceneRootObjects<engine::MeshRenderer>(scn);
}

engine::Camera* FindSceneMainCamera(const engine::Scene& scn) {
    for (const auto& root : scn.Roots()) {
        if (root->Tag() != engine::Camera::kMainTag) continue;
        // A tagged root without a camera does not end the search; the next tagged root gets its
        // turn.
        if (auto* camera = root->GetComponent<engine::Camera>()) return camera;
    }
    return nullptr;
}

void ChangeAllChildNodeLayer(engine::Node& t, engine::Layer layer, bool ignoreParticle) {
    t.FindInSubtree(engine::Hidden::Include, [&](engine::Node& node) {
        const bool isEffect =
            node.GetLayer() == engine::Layer::kTransparentFX || node.GetComponent<engine::Animator>() != nullptr;
        if (!ignoreParticle || !isEffect) node.SetLayer(layer);
        // Accepting no node keeps the search going, so that it visits the whole branch.
        return false;
    });
}

void ChangeAllChildRenderNodeLayer(engine::Node& t, engine::Layer layer) {
    ForEachChildNode<engine::Renderer>(
        t, [layer](engine::Renderer& renderer) { renderer.GetNode().SetLayer(layer); }, true);
}

void ResetAllTriggers(engine::Animator& animator) {
    animator.ResetAllTriggers();
}

std::string& AppendInt(std::string& builder, std::int32_t value) {
    if (value == 0) return builder += '0';
    // In unsigned arithmetic the magnitude of the lowest value fits.
    auto magnitude = static_cast<std::uint32_t>(value);
    if (value < 0) {
        builder += '-';
        magnitude = 0U - magnitude;
    }
    constexpr std::uint32_t kLargestDivisor = 1'000'000'000;
    bool hasStarted = false;
    // Goes from the billions down and holds back leading zeros: 305 writes nothing until the
    // divisor is 100, then 3, 0 and 5. Zero would never start, which is why it is handled at the
    // top.
    for (std::uint32_t divisor = kLargestDivisor; divisor > 0; divisor /= 10) {
        const std::uint32_t digit = magnitude / divisor % 10;
        hasStarted |= digit != 0;
        if (hasStarted) builder += static_cast<char>('0' + digit);
    }
    return builder;
}

// Hundreds go first, and the rest decides what follows: nothing for 200, a zero and the unit for
// 105, tens otherwise. After a hundred the tens digit is always written, so 115 gives 一百一十五, while
// a bare 15 leaves out the leading one and gives 十五.
std::string& AppendNumChinese(std::string& builder, std::uint8_t bv) {
    constexpr int kHundredValue = 100;
    constexpr int kTenValue = 10;
    constexpr int kTwenty = 20;
    int rest = bv;
    if (rest >= kHundredValue) {
        builder.append(Numeral(rest / kHundredValue)).append(kHundred);
        rest %= kHundredValue;
        if (rest == 0) return builder;
        if (rest < kTenValue) return builder.append(Numeral(0)).append(Numeral(rest));
        builder.append(Numeral(rest / kTenValue));
    } else if (rest >= kTenValue) {
        if (rest >= kTwenty) builder.append(Numeral(rest / kTenValue));
    } else {
        return builder.append(Numeral(rest));
    }
    builder.append(kTen);
    if (rest % kTenValue != 0) builder.append(Numeral(rest % kTenValue));
    return builder;
}

std::string TestAppendNumChinese(int val) {
    std::string text;
    constexpr int kLargestByte = 255;
    // The cap of 256 lines keeps `i` within a byte, so the cast cannot wrap. A `val` of 0 or less
    // gives an empty text.
    for (int i = 0; i < std::min(val, kLargestByte + 1); ++i) {
        AppendNumChinese(text, static_cast<std::uint8_t>(i)) += '\n';
    }
    return text;
}

std::string& AppendHexColor(std::string& builder, std::uint32_t value) {
    constexpr int kDigits = 6;
    constexpr int kBitsPerDigit = 4;
    // Runs from the highest of the six digits down and keeps leading zeros, so 0xFF gives 0000FF.
    // Bits above the low 24 are never read.
    for (int digit = kDigits - 1; digit >= 0; --digit) builder += hexToChar[value >> (digit * kBitsPerDigit) & 0xF];
    return builder;
}

std::string KVToJson(std::span<const std::string> data) {
    if (data.empty()) return {};
    if (data.size() % 2 != 0) {
        engine::Log::Error("数据必须成对!");
        return {};
    }
    std::string json;
    for (std::size_t i = 0; i < data.size(); i += 2) {
        if (i > 0) json += ',';
        json.append(Quoted(data[i])).append(":").append(Quoted(data[i + 1]));
    }
    return json;
}

engine::Color ConvertIntToColor(std::uint32_t rgba) {
    // About 1/255, so a byte of 255 becomes roughly 1 and one of 128 roughly 0.502.
    constexpr float kByteToUnit = 0.003921569F;
    const auto channel = [rgba](int shift) { return static_cast<float>(rgba >> shift & 0xFF) * kByteToUnit; };
    return {channel(24), channel(16), channel(8), channel(0)};
}

std::vector<std::int32_t> TryParseIntArray(std::string_view str) {
    std::vector<std::int32_t> values;
    if (Trimmed(str).empty()) return values;
    while (true) {
        const std::size_t semicolon = str.find(';');
        // Without a further semicolon substr takes all that remains, so the last part is read
        // before the return. Unreadable parts leave no gap: "1;x;3" gives 1 and 3, and a value's
        // index need not match its place in the text.
        if (const auto value = ParseInt32(str.substr(0, semicolon))) values.push_back(*value);
        if (semicolon == str.npos) return values;
        str.remove_prefix(semicolon + 1);
    }
}

bool Approximately(engine::Vec3 vector, float d) {
    const engine::Vec3 size = glm::abs(vector);
    // The sum makes this stricter than a test of each axis: 0.4 on all three fails for `d` = 1. It
    // is also a strict comparison, so with `d` = 0 even the zero vector fails.
    return size.x <= d && size.y <= d && size.z <= d && size.x + size.y + size.z < d;
}

bool IsApproximate(engine::Quat q1, engine::Quat q2, float precision) {
    // q and -q are the same rotation, hence the absolute value. Both must be of unit length;
    // `precision` is then a margin on the cosine of half the angle between them, not an angle.
    return std::abs(glm::dot(q1, q2)) >= 1 - precision;
}

float InverseLerpUnclamped(float a, float b, float value) {
    // Tested first, so that equal `a`, `b` and `value` give 0 and not the largest float.
    if (value == a) return 0;
    if (b == a) return std::copysign(std::numeric_limits<float>::max(), value - a);
    // Values outside the range go past 0 and 1: from 10 to 20, 25 gives 1.5.
    return (value - a) / (b - a);
}

std::uint32_t HashFileNameWithoutExtension(std::string_view relativeFilePath) {
    return sulo::Utils::HashFileNameWithoutExtension(relativeFilePath);
}

std::string FindUpDirectory(std::string_view dirName, int rlev) {
    std::error_code error;
    std::filesystem::path folder = std::filesystem::current_path(error);
    if (error) return {};
    // The working directory counts as the first look, so `rlev` = 1 never climbs and 0 or less
    // finds nothing.
    for (int looked = 0; looked < rlev; ++looked) {
        const std::filesystem::path candidate = folder / dirName;
        if (std::filesystem::is_directory(candidate, error)) return candidate.string();
        // The parent of a filesystem root is the root itself, which would otherwise be searched
        // again until `rlev` ran out.
        if (!folder.has_parent_path() || folder.parent_path() == folder) break;
        folder = folder.parent_path();
    }
    return {};
}

}  // namespace gamebase::Util::CTools
