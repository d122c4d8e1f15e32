/*
 * Turns equipment, a creation preset or a monster model into two parallel arrays of resource ids,
 * full and simple, with one entry per display position. Each setup starts with Clear, which leaves
 * `sex` alone; server entries then go one by one through Set, where a missing item at position 0
 * becomes a body chosen by `sex`. InitSex therefore has to come before them, as a later change of
 * sex does not rewrite stored ids. The fashion rule is applied only on reading.
 */
#include "gameCore/actors/GameAvatarData.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "gameConfigs/ItemTmpl.h"
#include "gameCore/actors/RoleCreateAvatar.h"

namespace game {

using data::config::ItemTmpl;

namespace {

GameAvatarData::SimpleAvatarSetting& simpleAvatarSetting() {
    static GameAvatarData::SimpleAvatarSetting setting;
    return setting;
}

}  // namespace

void GameAvatarData::Setup(const nolt::tagAvatarEquipBase& ae) {
    Clear();
    std::array<bool, kPositions> named{};
    for (const nolt::tagEquipDisplay& display : ae.AvatarEquip) {
        // The record's unused entries are zeros, which name the body's place: they must not strip the body again.
        const bool isKnown = display.byDisplayPos < kPositions;
        // For entries (0, 55), (2, 70), (0, 0) the last is skipped because position 0 is already
        // named; a lone (0, 0) gets through and sets the default body.
        if (isKnown && display.dw_data_id == 0 && named[display.byDisplayPos]) continue;
        if (isKnown) named[display.byDisplayPos] = true;
        Set(display);
    }
}

void GameAvatarData::Setup(const RoleCreateAvatar* rca) {
    Clear();
    if (!rca) return;
    const std::size_t count = std::min<std::size_t>(rca->replacements.size(), kPositions);
    std::copy_n(rca->replacements.begin(), count, replacements.begin());
    std::copy_n(rca->replacements.begin(), count, simpleReplacements.begin());
}

void GameAvatarData::SetupMonster(std::int32_t monsterModelId) {
    Clear();
    replacements[0] = monsterModelId;
    simpleReplacements[0] = monsterModelId;
}

void GameAvatarData::Set(const nolt::tagEquipDisplay& ae) {
    Set(ae.byDisplayPos, ItemTmpl::Find(ae.dw_data_id));
}

void GameAvatarData::Set(int pos, const ItemTmpl* itemTmpl) {
    if (pos < 0 || pos >= kPositions) {
        engine::Log::Error("GameAvatar setup error! pos = {0}", pos);
        return;
    }
    const auto at = static_cast<std::size_t>(pos);
    if (itemTmpl) {
        replacements[at] = itemTmpl->resourceId;
        simpleReplacements[at] = itemTmpl->simpleResourceId;
        return;
    }
    const std::int32_t nothing = pos == 0 ? DefaultBody() : 0;
    replacements[at] = nothing;
    simpleReplacements[at] = nothing;
}

std::int32_t GameAvatarData::GetDisplayReplacement(int pos, bool isShowSimpleAvatar) const {
    if (pos < 0 || pos >= kPositions) return 0;
    const auto& shown = isShowSimpleAvatar ? simpleReplacements : replacements;
    // With fashion 500 stored, position 0 yields 0, position 2 its weapon and position 6 yields
    // 500. The id comes from the chosen variant, so an outfit whose simple id is 0 hides nothing
    // in the simple look.
    const std::int32_t fashion = shown[kFashionPos];
    if (pos == kFashionPos) return fashion;
    if (fashion != 0 && pos != kWeaponPos) return 0;
    return shown[static_cast<std::size_t>(pos)];
}

bool GameAvatarData::IsShowSimpleAvatar() {
    return simpleAvatarSetting() && simpleAvatarSetting()();
}

void GameAvatarData::SetSimpleAvatarSetting(SimpleAvatarSetting setting) {
    simpleAvatarSetting() = std::move(setting);
}

void GameAvatarData::Clear() {
    replacements.fill(0);
    simpleReplacements.fill(0);
}

}  // namespace game
