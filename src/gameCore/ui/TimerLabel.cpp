/*
 * Turns a moment on the real-time clock into a running "hh:mm:ss" text. The subclasses store an
 * absolute moment and derive whole seconds from it in ShownSeconds; the base class polls that on
 * each update and formats only a changed value. As nothing is summed up per frame, skipped updates
 * cause no drift.
 */
#include "gameCore/ui/TimerLabel.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/base/Clock.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Label.h"
#include "gameBase/CTools.h"
#include "sulo.CoreModule/StringBuilderCache.h"

namespace game {

DAVO_COMPONENT(TimerLabel, engine::Component);
DAVO_COMPONENT(Countdown, TimerLabel);
DAVO_COMPONENT(CountTimer, TimerLabel);

namespace {

constexpr std::int32_t kSecondsPerHour = 3600;
constexpr std::int32_t kSecondsPerMinute = 60;
constexpr std::size_t kTextCapacity = 16;

void AppendTwoDigits(std::string& text, std::int32_t value) {
    if (value < 10) text += '0';
    gamebase::Util::CTools::AppendInt(text, value);
}

/// Whole seconds, cut toward zero, of a span that may exceed what 32 bits hold.
std::int32_t WholeSeconds(double seconds) {
    constexpr double kMost = std::numeric_limits<std::int32_t>::max();
    // The clamp must come before the cast, because converting a double outside the integer's range
    // is undefined. 59.9 gives 59.
    return static_cast<std::int32_t>(std::clamp(std::trunc(seconds), -kMost, kMost));
}

}  // namespace

std::string TimerLabel::GetShowTimeText(std::int32_t seconds) {
    auto builder = sulo::StringBuilderCache::Acquire(kTextCapacity);
    std::string& text = *builder;
    // 7384 seconds give 2 hours, then 184 / 60 = 3 minutes and 4 seconds: "02:03:04".
    AppendTwoDigits(text, seconds / kSecondsPerHour);
    text += ':';
    AppendTwoDigits(text, seconds % kSecondsPerHour / kSecondsPerMinute);
    text += ':';
    AppendTwoDigits(text, seconds % kSecondsPerMinute);
    return sulo::StringBuilderCache::GetAndRelease(std::move(builder));
}

void TimerLabel::SetShowText(std::string_view str) {
    if (showTextPro) showTextPro->SetText(str);
}

void TimerLabel::OnCreated() {
    showTextPro = GetNode().GetComponent<engine::Label>();
}

void TimerLabel::OnUpdate() {
    const std::int32_t seconds = ShownSeconds();
    if (seconds == preShowTime) return;
    SetShowText(GetShowTimeText(seconds));
    preShowTime = seconds;
}

float Countdown::lastTime() const {
    // Unlike ShownSeconds this is not held at zero, so it turns negative after the end.
    return static_cast<float>(endTime - engine::Clock::RealTime());
}

void Countdown::SetLastTime(float seconds) {
    endTime = engine::Clock::RealTime() + seconds;
}

std::int32_t Countdown::ShownSeconds() const {
    // Once the end has passed the countdown rests at zero.
    return std::max(WholeSeconds(endTime - engine::Clock::RealTime()), 0);
}

void CountTimer::SetPassTime(float passedTime) {
    // Dating the start back does the work: at clock 100 with 30 seconds passed it is 70, and the
    // label shows 30 at once.
    startTime = engine::Clock::RealTime() - passedTime;
}

std::int32_t CountTimer::ShownSeconds() const {
    return std::max(WholeSeconds(engine::Clock::RealTime() - startTime), 0);
}

}  // namespace game
