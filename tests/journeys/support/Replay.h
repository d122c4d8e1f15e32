#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "engine/render/Picture.h"
#include "journeys/support/Player.h"
#include "journeys/support/VirtualDisplay.h"

namespace journey {

/// An action of the player, with what the screen showed just before it.
struct Step {
    Action action;
    engine::Picture before;
};

/// How unlike two pictures of one size are within an area of screen pixels counted from the bottom-left corner: the
/// mean difference of their colour channels, from 0 to 255.
double Difference(const engine::Picture& one, const engine::Picture& other, const engine::Rect& area);

/// Waits until the display shows in the area what the picture shows there; throws a JourneyFailure that names `what`,
/// and leaves the last picture in `lastSeen`, when that never comes.
void WaitToShow(VirtualDisplay& display, const engine::Picture& expected, const engine::Rect& area,
                std::string_view what, engine::Picture& lastSeen);

/// Plays recorded steps again on a real window that fills the display. A tap first waits until the display shows,
/// where it taps, what the recorded screen showed there.
void Replay(VirtualDisplay& display, const std::vector<Step>& steps, engine::Picture& lastSeen);

/// The key's name as xdotool knows it, with the held keys before it: "ctrl+a".
std::string KeyName(engine::Key key, const std::vector<engine::Key>& held);

}  // namespace journey
