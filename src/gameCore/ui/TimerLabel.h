#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

namespace engine {
class Label;
}

namespace game {

/// A label that shows a number of whole seconds as hours, minutes and seconds, and rewrites itself only when the whole
/// seconds change. Countdown and CountTimer say which seconds.
class TimerLabel : public engine::Component {
public:
    /// "hh:mm:ss", each part of at least two digits: 100 hours are "100:00:00".
    static std::string GetShowTimeText(std::int32_t seconds);
    void SetShowText(std::string_view str);

protected:
    void OnCreated() override;

    /// The whole seconds to show now.
    virtual std::int32_t ShownSeconds() const = 0;

    /// The template's text stays until the seconds differ from this.
    std::int32_t preShowTime = 0;

private:
    void OnUpdate() override;

    /// The label on its own node.
    engine::Ref<engine::Label> showTextPro;

    DAVO_FIELDS(TimerLabel);
};

/// The time left until a moment of the real-time clock, which runs from the start of the application whether or not
/// the game is paused. It stays at 00:00:00 once the moment has passed.
class Countdown : public TimerLabel {
public:
    /// Seconds left; setting it starts the countdown.
    float lastTime() const;
    void SetLastTime(float seconds);

    /// Seconds of the real-time clock.
    double endTime = 0;

protected:
    std::int32_t ShownSeconds() const override;

private:
    DAVO_FIELDS(Countdown, SetLastTime);
};

/// The time since a moment of the real-time clock.
class CountTimer : public TimerLabel {
public:
    /// Starts as if that many seconds had passed already.
    void SetPassTime(float passedTime);

    /// Seconds of the real-time clock.
    double startTime = 0;

protected:
    std::int32_t ShownSeconds() const override;

private:
    DAVO_FIELDS(CountTimer, SetPassTime);
};

}  // namespace game
