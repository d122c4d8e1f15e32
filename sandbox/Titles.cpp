/*
 * Keeps no state: it works out a title's end, a kill's reward and the slots worn from the records
 * and tables at hand, and MayWear checks a wanted array of the shape that WornOf builds.
 */
#include "sandbox/Titles.h"

#include <algorithm>

#include "gameConfigs/RoleTitle.h"

namespace sandbox::Titles {
namespace {

using game::data::config::RoleTitle;

constexpr std::int64_t kSecondsAnHour = 3'600;

// The creatures by template: the goblins of the gate and the restless dead of the crypt.
constexpr std::array<std::int32_t, 2> kGoblins{101, 102};
constexpr std::array<std::int32_t, 4> kUndead{103, 104, 105, 106};

}  // namespace

std::optional<std::int64_t> ExpiresAt(const TitleRecord& title) {
    const RoleTitle* row = RoleTitle::Find(title.titleId);
    if (!row || row->IsPermanent()) return std::nullopt;
    // Widening before the product keeps long limits in range: gained at 1,000 with a limit of 2
    // hours, it ends at 8,200.
    return title.gainedAt + static_cast<std::int64_t>(row->timeLimit) * kSecondsAnHour;
}

std::optional<std::int32_t> EarnedByKill(std::int32_t creatureTmpl, bool isBoss) {
    // Comes first, so a boss of template 101 earns kChampion, not kGoblinBane.
    if (isBoss) return kChampion;
    if (std::ranges::find(kGoblins, creatureTmpl) != kGoblins.end()) return kGoblinBane;
    if (std::ranges::find(kUndead, creatureTmpl) != kUndead.end()) return kCryptWalker;
    return std::nullopt;
}

Worn WornOf(std::span<const TitleRecord> titles) {
    Worn worn{};
    for (const TitleRecord& title : titles) {
        // Records outside the slots are skipped; when two name one slot, the later wins.
        if (title.slot >= 0 && static_cast<std::size_t>(title.slot) < kSlots) worn[title.slot] = title.titleId;
    }
    return worn;
}

bool MayWear(const Worn& wanted, std::span<const TitleRecord> titles) {
    for (std::size_t slot = 0; slot < kSlots; ++slot) {
        const std::int32_t id = wanted[slot];
        if (id <= 0) continue;
        if (std::ranges::none_of(titles, [id](const TitleRecord& title) { return title.titleId == id; })) return false;
        // Empty slots were skipped above, so {2, 0, 0} can pass while {2, 2, 0} fails here.
        if (std::ranges::count(wanted, id) > 1) return false;
    }
    return true;
}

}  // namespace sandbox::Titles
