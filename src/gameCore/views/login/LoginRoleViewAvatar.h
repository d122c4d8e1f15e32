#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

namespace engine {
class Animator;
}  // namespace engine

namespace game {

/// A role preview drawn as one animated figure that plays a named animation for each class and sex; the role screen
/// uses it in place of a layered avatar when its scene has one.
class LoginRoleViewAvatar : public engine::Component {
public:
    static constexpr std::size_t kSexes = 2;
    static constexpr std::size_t kProfs = 4;
    /// By sex, then by class; class 0 is no role. The assassin has no animation of its own and shows none.
    static constexpr std::array<std::array<std::string_view, kProfs>, kSexes> avatarAnimsName{{
        {"none", "w1", "w2", "w3"},
        {"none", "m1", "m2", "m3"},
    }};

    /// Plays only when the combination changes.
    void SetShow(std::int32_t prof, std::uint8_t sex);
    void SetShowNone();
    void RefreshAnim();

    std::int32_t Prof() const { return prof; }
    std::uint8_t Sex() const { return sex; }
    /// The animation for the combination: "none" for a class or sex that has none.
    static std::string_view AnimName(std::int32_t prof, std::uint8_t sex);

private:
    void OnCreated() override;

    std::uint8_t sex = 0;
    std::int32_t prof = 0;
    engine::Ref<engine::Animator> mAnimator;

    DAVO_FIELDS(LoginRoleViewAvatar);
};

}  // namespace game
