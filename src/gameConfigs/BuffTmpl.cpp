/*
 * Turns a buff's effect number into a mask with one bit set: 3 gives 8, while 0 gives nothing, so
 * bit 0 is never produced.
 */
#include "gameConfigs/BuffTmpl.h"

#include "gameConfigs/ConfigTableImpl.h"

namespace game::data::config {
namespace {

// Shifting a 32-bit value by 32 or more is undefined, hence the bound.
constexpr std::int32_t kLookBitCount = 32;

}  // namespace

template class ConfigTable<BuffTmpl>;

std::optional<std::uint32_t> BuffTmpl::LookBit() const {
    if (buffSpecialEffect <= 0 || buffSpecialEffect >= kLookBitCount) return std::nullopt;
    return std::uint32_t{1} << buffSpecialEffect;
}

}  // namespace game::data::config
