#pragma once

#include <cstdint>

#include "engine/base/Ref.h"

namespace engine {
class Label;
}

namespace game {

/// Writes "value/maximum" into the text over a bar; a missing label is left alone.
void ShowBarText(const engine::Ref<engine::Label>& label, std::int32_t value, std::int32_t maximum);

}  // namespace game
