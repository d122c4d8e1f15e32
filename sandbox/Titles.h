#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "sandbox/Store.h"

namespace sandbox {

/// Which titles the world hands out, when they fade and how they are worn.
namespace Titles {

inline constexpr std::size_t kSlots = 3;
using Worn = std::array<std::int32_t, kSlots>;

// The titles that the world grants by itself.
inline constexpr std::int32_t kNewcomer = 1;
inline constexpr std::int32_t kGoblinBane = 2;
inline constexpr std::int32_t kCryptWalker = 3;
inline constexpr std::int32_t kChampion = 4;
inline constexpr std::int32_t kRisingStar = 6;
inline constexpr std::int32_t kAdept = 8;
/// The level that earns the rising star.
inline constexpr std::int32_t kRisingStarLevel = 5;

/// When a timed title runs out, in Unix seconds; nothing for a permanent one or one that the tables do not know.
std::optional<std::int64_t> ExpiresAt(const TitleRecord& title);

/// The title that killing a creature of that template earns, if any.
std::optional<std::int32_t> EarnedByKill(std::int32_t creatureTmpl, bool isBoss);

/// What each slot wears, 0 for none.
Worn WornOf(std::span<const TitleRecord> titles);

/// Whether a role that owns these titles may wear the wanted ones: every slot empty (0 or less) or one of its
/// titles, and none twice.
bool MayWear(const Worn& wanted, std::span<const TitleRecord> titles);

}  // namespace Titles
}  // namespace sandbox
