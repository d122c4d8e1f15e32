/*
 * Turns a count into label text: 2 gives "2", while 1, 0 and negatives give nothing.
 */
#include "gameCore/ui/CountText.h"

#include <string>

#include "engine/ui/Label.h"

namespace game {

void ShowCountText(const engine::Ref<engine::Label>& label, std::int32_t count) {
    if (!label) return;
    label->SetText(count < kLeastShownCount ? std::string() : std::to_string(count));
}

}  // namespace game
