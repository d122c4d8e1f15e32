/*
 * Drives a real window through a recorded list of steps and keeps pace with it by comparing
 * pictures. Replay takes the steps in order; a tap first goes through WaitToShow, which polls
 * screenshots and measures each with Difference until the tapped area resembles the recording.
 * Typing and keys go out without looking. The caller owns lastSeen, so the latest screenshot
 * outlives a JourneyFailure.
 */
#include "journeys/support/Replay.h"

#include <algorithm>
#include <cmath>
#include <thread>

namespace journey {
namespace {

/// Drawn by the same software renderer, a screen differs from its recording only in what moves.
constexpr double kMostDifference = 12;
constexpr auto kPatience = std::chrono::seconds(90);
constexpr auto kPollInterval = std::chrono::milliseconds(100);
/// After a tap, for the window to take it in before the next event.
constexpr auto kSettleTime = std::chrono::milliseconds(300);

std::string KeyName(engine::Key key) {
    switch (key) {
        case engine::Key::Control: return "ctrl";
        case engine::Key::Shift: return "shift";
        case engine::Key::Alt: return "alt";
        case engine::Key::Backspace: return "BackSpace";
        case engine::Key::Enter: return "Return";
        case engine::Key::Tab: return "Tab";
        case engine::Key::Escape: return "Escape";
        default: break;
    }
    // Relies on the enum listing A to Z without a gap: Key::C lies 2 past Key::A and gives "c".
    if (key >= engine::Key::A && key <= engine::Key::Z) {
        return std::string(1, static_cast<char>('a' + (static_cast<int>(key) - static_cast<int>(engine::Key::A))));
    }
    throw JourneyFailure("The key cannot be pressed on the desktop");
}

}  // namespace

double Difference(const engine::Picture& one, const engine::Picture& other, const engine::Rect& area) {
    const engine::IVec2 size = one.Size();
    // The largest value there is, so WaitToShow takes it for a mismatch and keeps polling.
    if (other.Size() != size) return 255;
    // Rounds outwards to whole pixels: x 10.4 with width 5.2 covers columns 10 to 15. The clamps
    // keep At inside the picture.
    const int left = std::clamp(static_cast<int>(std::floor(area.x)), 0, size.x);
    const int right = std::clamp(static_cast<int>(std::ceil(area.x + area.width)), 0, size.x);
    // The pictures count their rows from the top.
    const int top = std::clamp(size.y - static_cast<int>(std::ceil(area.y + area.height)), 0, size.y);
    const int bottom = std::clamp(size.y - static_cast<int>(std::floor(area.y)), 0, size.y);
    // An area wholly off the picture has no pixels, and the mean below would divide by zero.
    if (left >= right || top >= bottom) return 255;
    double sum = 0;
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            const engine::Color32 a = one.At(x, y);
            const engine::Color32 b = other.At(x, y);
            sum += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
        }
    }
    return sum / (3.0 * (right - left) * (bottom - top));
}

std::string KeyName(engine::Key key, const std::vector<engine::Key>& held) {
    std::string name;
    for (const engine::Key modifier : held) name += KeyName(modifier) + '+';
    return name + KeyName(key);
}

void WaitToShow(VirtualDisplay& display, const engine::Picture& expected, const engine::Rect& area,
                std::string_view what, engine::Picture& lastSeen) {
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    // The deadline is looked at only after a mismatch, so at least one screenshot is taken and a
    // late match still counts.
    while (Difference(lastSeen = display.Screenshot(), expected, area) > kMostDifference) {
        if (std::chrono::steady_clock::now() > deadline) {
            throw JourneyFailure("The desktop never showed " + std::string(what) + '.');
        }
        std::this_thread::sleep_for(kPollInterval);
    }
}

void Replay(VirtualDisplay& display, const std::vector<Step>& steps, engine::Picture& lastSeen) {
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const Step& step = steps[i];
        switch (step.action.kind) {
            case Action::Kind::Tap: {
                WaitToShow(display, step.before, step.action.area,
                           "what step " + std::to_string(i + 1) + " of " + std::to_string(steps.size()) + " tapped",
                           lastSeen);
                // Recorded points count from the bottom and clicks from the top, hence the flip of
                // y.
                display.Click(static_cast<int>(step.action.point.x),
                              VirtualDisplay::kHeight - static_cast<int>(step.action.point.y));
                break;
            }
            case Action::Kind::Type: display.TypeText(step.action.text); break;
            case Action::Kind::Key: display.PressKey(KeyName(step.action.key, step.action.held)); break;
        }
        // Follows every kind of step, since typing and keys have no other wait.
        std::this_thread::sleep_for(kSettleTime);
    }
}

}  // namespace journey
