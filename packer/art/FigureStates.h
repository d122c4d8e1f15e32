#pragma once

#include <array>
#include <string>
#include <string_view>

namespace packer {

/// The states that every figure of the game can play, in the client's order of its animation states, and the clips of
/// the art package that they are cut from.
struct FigureState {
    /// The state's name without its direction: "attack_".
    std::string_view prefix;
    /// The clips to take it from, the first that every part of the figure has. A figure that has none takes "stance".
    std::array<std::string_view, 2> clips;
    bool loops = false;
    /// How much longer than the clip it lasts.
    float stretch = 1;
    /// The longest it may last, in seconds; 0 for no limit.
    float longest = 0;
};

/// The longest an attack may take, so that fights keep their pace whatever the art's own timing.
inline constexpr float kLongestAttack = 1;

inline constexpr std::array<FigureState, 9> kFigureStates{{
    {"idle_", {"stance", ""}, true},
    {"fight_idle_", {"stance", ""}, true, 0.75F},
    {"attack_", {"swing", ""}, false, 1, kLongestAttack},
    {"cast_", {"cast", "swing"}, false},
    {"hurt_", {"hit", ""}, false},
    {"dead_", {"die", "critdie"}, false},
    {"run_", {"run", ""}, true},
    {"walk_", {"run", ""}, true, 1.6F},
    {"attack2_", {"shoot", "swing"}, false, 1, kLongestAttack},
}};

/// The figure's directions count counter-clockwise from facing up; the art package's clockwise from facing left.
constexpr int PackageDirection(int direction) {
    constexpr int kFacingUp = 2;
    return ((kFacingUp - direction) % 8 + 8) % 8;
}

/// "attack_3".
std::string FigureStateName(const FigureState& state, int direction);

}  // namespace packer
