/*
 * Adds a duration to a converted start date and appends the resulting month, day, hour and minute
 * to a caller's string.
 */
#include "gameCore/ui/ValidUntilText.h"

#include <fmt/format.h>

#include "gameCore/app/ServerTime.h"

namespace game {

void AppendValidUntil(std::string& sb, std::int32_t packedStart, std::chrono::seconds validFor) {
    using namespace std::chrono;
    const ServerTime::WallTime end = ServerTime::ConvertToLocalTime(packedStart) + validFor;
    const local_days day = floor<days>(end);
    const year_month_day date(day);
    // Flooring to days gives midnight, and the rest is the time of day: 31 January 22:30 plus 7200
    // seconds ends on 1 February at 0:30.
    const hh_mm_ss<milliseconds> time(end - day);
    fmt::format_to(std::back_inserter(sb), "<color=#e60000>有效期至{}月{}日{}:{}", static_cast<unsigned>(date.month()),
                   static_cast<unsigned>(date.day()), time.hours().count(), time.minutes().count());
}

std::string ValidUntilText(std::int32_t packedStart, std::chrono::seconds validFor) {
    std::string text;
    AppendValidUntil(text, packedStart, validFor);
    return text;
}

}  // namespace game
