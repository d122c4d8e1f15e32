/*
 * Fills the shared tuning object from a JSON text or from one console command. Both ways walk the
 * members that BOOST_DESCRIBE_STRUCT lists, convert the input to the member's own type, check it
 * against a range table keyed by field name, and only then write. LoadConfig gathers its changes
 * in a copy and takes them over together, while Set writes its one field in place. A new field
 * therefore needs its entry in the describe list, and a row in the table if its range matters.
 */
#include "gameCore/app/GAMECFG.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <map>

#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>
#include <nlohmann/json.hpp>

#include "gameCore/app/TextLines.h"
#include "sulo.CoreModule/Error.h"
#include "sulo.CoreModule/Format.h"

namespace game {
namespace {

// Gives both the length of the default list and the length demanded of a loaded one, so the two
// cannot drift apart.
constexpr std::size_t kReplacementParts = 8 * 8;
// Row 2, column 2 of the 8 × 8 table, counted from 0: 2 × 8 + 2 = 18.
constexpr std::size_t kReplacementWithOffset = 18;
constexpr float kReplacementOffset = 0.01f;
constexpr std::size_t kItemContainers = 7;

/// What a field may hold, where it becomes a size, a count, a divisor or a bit number. A list's bounds hold for each
/// element, and `count` for its length.
struct Bounds {
    // The infinite defaults let every finite number through, which is what a field without a table
    // row gets.
    double least = -std::numeric_limits<double>::infinity();
    double most = std::numeric_limits<double>::infinity();
    std::optional<std::size_t> count;
};

// As an upper bound for an int32 field this adds nothing to the type's own limit, so {0, kMostInt}
// just refuses negatives. Its negative leaves out -2147483648, the one int32 that cannot be
// negated.
constexpr double kMostInt = std::numeric_limits<std::int32_t>::max();

const std::map<std::string_view, Bounds, std::less<>>& FieldBounds() {
    // A key must match the member's name letter for letter; a misspelt one leaves that field
    // without limits and raises no error.
    static const std::map<std::string_view, Bounds, std::less<>> bounds{
        {"skill_gcd", {0, 3600}},
        {"trade_tax", {0, 100}},
        // A slot goes on the wire as a byte.
        {"stallGridNum", {0, 255}},
        {"defaultItemContainerSize", {0, 10000, kItemContainers}},
        {"syncGap", {0.001, 10}},
        {"teamMemberMaxNum", {1, 100}},
        {"worldChatCost", {0, kMostInt}},
        {"gameEffectMaxNum", {-kMostInt, 4096}},
        {"autoLockTargetArea", {0, 1000}},
        {"durabilityLuckyCostMoney", {0, kMostInt}},
        {"durabilityLevelCostMoney", {0, kMostInt}},
        {"durabilityRemind", {0, 1}},
        {"pickupRange", {0, 1000}},
        {"pickupGapTicks", {0, kMostInt}},
        {"playerMovePredictedTolerance", {0, 1000}},
        // Width × height cells are allocated at once.
        {"findPathMaxWidth", {1, 4096}},
        {"findPathMaxHeight", {1, 4096}},
        {"findPathMaxTimes", {1, 100000000}},
        {"autoFightPickBagReserve", {0, 10000}},
        {"autoFightPickItemRange", {0, 1000}},
        {"heartbeatTimeout", {1, kMostInt}},
        {"pingTimeGap", {1, kMostInt}},
        {"tradeingManagerCostRatio", {0, kMostInt}},
        {"tradeingManagerCostMax", {0, kMostInt}},
        {"tradeingItemLastTimeHour", {0, 100000}},
        // A bit of the unit's 32 effect bits.
        {"maxBuffEffectId", {0, 31}},
        {"npcExchangeDistance", {0, 1000}},
        {"avatarReplacementZorder", {-1000, 1000, kReplacementParts}},
    };
    return bounds;
}

template <class T>
bool IsWithin(const T& value, const Bounds& bounds) {
    // Stands before the arithmetic case because bool is an arithmetic type too.
    if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, std::string>) {
        return true;
    } else if constexpr (std::is_arithmetic_v<T>) {
        // A double holds every int32 and float exactly, so the comparison sees the stored value.
        // The float read from 0.001 widens to about 0.00100000005 and so passes syncGap's least of
        // 0.001.
        const auto number = static_cast<double>(value);
        return std::isfinite(number) && number >= bounds.least && number <= bounds.most;
    } else {
        // Six sizes for defaultItemContainerSize fail here, since its row demands seven. Without a
        // count any length passes, an empty list included.
        if (bounds.count && value.size() != *bounds.count) return false;
        return std::ranges::all_of(value, [&](const auto& element) { return IsWithin(element, bounds); });
    }
}

template <class T>
bool IsWithin(std::string_view field, const T& value) {
    const auto& all = FieldBounds();
    const auto bounds = all.find(field);
    // A field without a row still has its numbers checked for being finite.
    return IsWithin(value, bounds != all.end() ? bounds->second : Bounds{});
}

/// None when the JSON value is not of the field's type.
template <class T>
std::optional<T> FromJson(const nlohmann::json& json) {
    // Asked before the integral case, which would also match bool. A JSON 1 is thus refused for a
    // bool field.
    if constexpr (std::is_same_v<T, bool>) {
        if (json.is_boolean()) return json.get<bool>();
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (json.is_string()) return json.get<std::string>();
    } else if constexpr (std::is_integral_v<T>) {
        // Holds for signed and unsigned whole numbers, but not for 5.0, which JSON parsing keeps
        // as a floating-point number.
        if (json.is_number_integer()) {
            const auto number = json.get<std::int64_t>();
            // Judges large unsigned values before the signed one is used: 18446744073709551615
            // read as a signed 64-bit number becomes -1, which would pass the range test below.
            if (json.is_number_unsigned() && json.get<std::uint64_t>() > std::numeric_limits<T>::max()) {
                return std::nullopt;
            }
            if (number >= std::numeric_limits<T>::min() && number <= std::numeric_limits<T>::max()) {
                return static_cast<T>(number);
            }
        }
    } else if constexpr (std::is_floating_point_v<T>) {
        // Takes whole numbers too, so 1 is accepted for a float field.
        if (json.is_number()) return json.get<T>();
    } else {
        if (!json.is_array()) return std::nullopt;
        T list;
        for (const auto& element : json) {
            auto value = FromJson<typename T::value_type>(element);
            // One bad element refuses the whole list, so a field never receives a shortened one.
            if (!value) return std::nullopt;
            list.push_back(*std::move(value));
        }
        return list;
    }
    return std::nullopt;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    // Texts of different length are unequal. The unsigned char parameters keep bytes above 127
    // from reaching tolower as negative numbers, which it does not allow.
    return std::ranges::equal(a, b,
                              [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

/// None when the text is no value of the type; a list never is.
template <class T>
std::optional<T> FromText(std::string_view text) {
    if constexpr (std::is_same_v<T, std::string>) {
        // Taken as it stands, with surrounding spaces, unlike bools and numbers.
        return std::string(text);
    } else if constexpr (std::is_same_v<T, bool>) {
        text = TextLines::Trim(text);
        if (EqualsIgnoringCase(text, "true")) return true;
        if (EqualsIgnoringCase(text, "false")) return false;
    } else if constexpr (std::is_arithmetic_v<T>) {
        text = TextLines::Trim(text);
        // The parser takes a minus sign but no plus sign.
        if (text.starts_with('+')) {
            text.remove_prefix(1);
            // Without this "+-5" would lose its plus and be read as -5.
            if (text.starts_with('+') || text.starts_with('-')) return std::nullopt;
        }
        T value{};
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        // The parse must use up the text: for an int32, "12abc" stops at the a and "1.5" at the
        // point, so both are refused. "3000000000" fails with an out-of-range error.
        if (error == std::errc() && end == text.data() + text.size() && !text.empty()) {
            if constexpr (std::is_floating_point_v<T>) {
                // The parser also accepts words such as "inf" and "nan".
                if (!std::isfinite(value)) return std::nullopt;
            }
            return value;
        }
    }
    // List types come straight here, so Set answers with its conversion message for every list
    // field.
    return std::nullopt;
}

}  // namespace

GAMECFG& GAMECFG::Instance() {
    static GAMECFG instance;
    return instance;
}

std::vector<float> GAMECFG::DefaultReplacementZorder() {
    std::vector<float> zorder(kReplacementParts);
    zorder[kReplacementWithOffset] = kReplacementOffset;
    return zorder;
}

void GAMECFG::LoadConfig(std::string_view text) {
    if (text.empty()) return;
    // With exceptions switched off, malformed text gives a discarded value, which is turned into
    // the data Error below.
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        throw sulo::Error(sulo::ErrorKind::Data, "The tuning values are no JSON object");
    }

    // Starts from the current values, not the defaults, so a second load adds to the first. If a
    // later member is refused, the earlier ones have changed only this copy.
    GAMECFG loaded = *this;
    boost::mp11::mp_for_each<boost::describe::describe_members<GAMECFG, boost::describe::mod_public>>([&](auto member) {
        const auto found = json.find(member.name);
        // Leaves the lambda for this member only; the walk goes on with the next.
        if (found == json.end()) return;
        auto& field = loaded.*member.pointer;
        auto value = FromJson<std::remove_reference_t<decltype(field)>>(*found);
        if (!value || !IsWithin(member.name, *value)) {
            throw sulo::Error(sulo::ErrorKind::Data,
                              sulo::Format("The tuning value {0} cannot be {1}", member.name, found->dump()));
        }
        field = *std::move(value);
    });
    *this = std::move(loaded);
}

std::optional<std::string> GAMECFG::Set(std::string_view var, std::string_view val) {
    // The answer "variable not found" stands unless a member's name matches below.
    std::optional<std::string> result = sulo::Format("未找到变量[{0}]", var);
    boost::mp11::mp_for_each<boost::describe::describe_members<GAMECFG, boost::describe::mod_public>>([&](auto member) {
        if (member.name != var) return;
        auto& field = this->*member.pointer;
        auto value = FromText<std::remove_reference_t<decltype(field)>>(val);
        if (!value) {
            result = sulo::Format("转换错误[{0}]->[{1}]", var, val);
        } else if (!IsWithin(var, *value)) {
            // The text parsed but lies outside the range, such as 300 for stallGridNum, whose most
            // is 255.
            result = sulo::Format("值类型错误[{0}]", val);
        } else {
            field = *std::move(value);
            // An empty result means success. Code that reads the field afresh sees the new value
            // from now on; code that read it once keeps the old.
            result.reset();
        }
    });
    return result;
}

}  // namespace game
