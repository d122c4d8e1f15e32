/*
 * Drives a panel's animator between two states and remembers the choice in the local preferences.
 * Store writes the integer and saves it; Restore reads it back and plays the matching state
 * directly.
 */
#include "gameCore/ui/widgets/PanelFold.h"

#include "engine/anim/Animator.h"
#include "engine/platform/Preferences.h"

namespace game::PanelFold {
namespace {

const engine::NameHash kFoldParameter("st");
constexpr int kUnfolded = 0;
constexpr int kFolded = 1;

}  // namespace

// The order matters: Restore uses the stored 0 or 1 as the index.
const std::array<engine::NameHash, 2>& States() {
    static const std::array<engine::NameHash, 2> states{engine::NameHash("mainui_player_guide"),
                                                        engine::NameHash("mainui_player_guide_fold")};
    return states;
}

void Store(engine::Animator& animator, std::string_view key, int st) {
    animator.SetInteger(kFoldParameter, st);
    // Kept at once: a player who folds the panel and leaves the game finds it folded.
    if (auto* preferences = engine::Preferences::TryInstance()) {
        preferences->SetInteger(key, st);
        preferences->Save();
    }
}

void Restore(engine::Animator& animator, std::string_view key) {
    const auto* preferences = engine::Preferences::TryInstance();
    const auto stored = preferences ? preferences->GetInteger(key) : std::nullopt;
    // Also guards the array access below: a stored 2 would index past its end.
    if (!stored || (*stored != kUnfolded && *stored != kFolded)) return;
    // The integer is set along with the state, so that the two agree and the next flip starts from
    // the right value.
    animator.SetInteger(kFoldParameter, *stored);
    animator.Play(States()[static_cast<std::size_t>(*stored)], 1);
}

}  // namespace game::PanelFold
