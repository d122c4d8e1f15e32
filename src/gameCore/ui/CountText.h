#pragma once

#include <cstdint>

#include "engine/base/Ref.h"

namespace engine {
class Label;
}

namespace game {

/// The smallest count that a stack shows beside its icon: a single piece shows none.
inline constexpr std::int32_t kLeastShownCount = 2;

/// Writes a stack's count into the label beside its icon, or empties it below the least shown count; a missing label
/// is left alone.
void ShowCountText(const engine::Ref<engine::Label>& label, std::int32_t count);

}  // namespace game
