/*
 * Picks the guide text for a role's level, class and time of day by scanning the rows in file
 * order. Holds turns the present time and both ends of a row's window into minutes of the day and
 * compares those; a time that cannot be converted makes the row fail.
 */
#include "gameConfigs/PlayerGuide.h"

#include <optional>

#include "gameConfigs/ConfigTableImpl.h"

namespace game::data::config {
namespace {

constexpr std::int32_t kHoursPerDay = 24;
constexpr std::int32_t kMinutesPerHour = 60;

std::optional<std::int32_t> MinuteOfDay(std::int32_t hour, std::int32_t minute) {
    if (hour < 0 || hour >= kHoursPerDay || minute < 0 || minute >= kMinutesPerHour) return std::nullopt;
    // 13:30 becomes 810; the largest result is 1439, for 23:59.
    return hour * kMinutesPerHour + minute;
}

std::optional<std::int32_t> MinuteOfDay(const std::vector<std::int32_t>& time) {
    // Numbers after the first two are ignored.
    if (time.size() < 2) return std::nullopt;
    return MinuteOfDay(time[0], time[1]);
}

}  // namespace

template class ConfigTable<PlayerGuide, Unkeyed>;

bool PlayerGuide::Holds(std::int32_t level, std::int32_t profession, std::int32_t hour, std::int32_t minute) const {
    if (level < lvMin || level > lvMax) return false;
    if (vocation != 0 && vocation != profession) return false;
    const auto now = MinuteOfDay(hour, minute);
    const auto start = MinuteOfDay(timeStart);
    const auto end = MinuteOfDay(timeEnd);
    // A window that would run past midnight holds no time: the rows of such hours are split in two.
    return now && start && end && *start <= *now && *now <= *end;
}

const PlayerGuide* PlayerGuide::Current(std::int32_t level, std::int32_t profession, std::int32_t hour,
                                        std::int32_t minute) {
    const auto& rows = Configs();
    // The emptiness test must come first, as back() needs a row.
    if (rows.empty() || level > rows.back()->lvMax) return nullptr;
    // Going backwards lets a later row override an earlier one that also holds, so the order of
    // the file matters.
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
        if ((*row)->Holds(level, profession, hour, minute)) return *row;
    }
    return nullptr;
}

}  // namespace game::data::config
