#pragma once

#include <array>
#include <string_view>

#include "engine/base/NameHash.h"

namespace engine {
class Animator;
}

namespace game::PanelFold {

/// The states of a folding HUD panel's animator, unfolded (0) and folded (1), which its integer "st" chooses.
const std::array<engine::NameHash, 2>& States();
/// Lets the animator move to the state and keeps it under the key of the local preferences at once.
void Store(engine::Animator& animator, std::string_view key, int st);
/// Shows the state kept under the key at once, without the motion; a key never stored, or a value other than 0 and
/// 1, leaves the panel as it is.
void Restore(engine::Animator& animator, std::string_view key);

}  // namespace game::PanelFold
