/*
 * Joins a state's prefix and a direction's number into one name.
 */
#include "packer/art/FigureStates.h"

namespace packer {

std::string FigureStateName(const FigureState& state, int direction) {
    return std::string(state.prefix) + std::to_string(direction);
}

}  // namespace packer
