#pragma once

#include <array>
#include <string_view>

#include "engine/base/NameHash.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

namespace engine {
class Animator;
}

namespace game {

/// The foldable panel of the main screen with a line of advice for the role's level, class and the hour. It hides
/// itself for good once the role has outgrown the guide. The fold state outlives the game.
class GuidePanel : public engine::Component {
public:
    /// The preference that keeps the fold state: 0 expanded, 1 folded.
    static constexpr std::string_view SaveKey = "kGuidePanel-ST";
    /// The animator's states, expanded and folded.
    static const std::array<engine::NameHash, 2>& stHash();

    /// True once the role's level is above the guide's last row, or when the guide has no rows; false while the guide
    /// is not loaded.
    static bool IsNoGuide();
    /// Hides the panel when there is no more guidance; true when it did.
    bool TryClose();
    void Fold();
    void Expand();
    /// Shows the stored fold state at once, without the transition.
    void ResetState();

protected:
    void OnCreated() override;
    void OnStart() override;
    void OnEnabled() override;

private:
    void SetFoldState(int st);

    engine::Ref<engine::Animator> mAnimator;

    DAVO_FIELDS(GuidePanel, Fold, Expand);
};

}  // namespace game
