/*
 * Supplies the enemy's part of a social row. The base's RefreshUI asks GetFace for the shared
 * columns, then has the two kill counts drawn, or cleared when no record is bound.
 */
#include "gameCore/views/social/FoeListItem.h"

#include <string>

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Label.h"
#include "gameCore/views/social/SocialView.h"

namespace game {

DAVO_COMPONENT(FoeListItem, SocialListItem);

std::optional<SocialListItem::Face> FoeListItem::GetFace() const {
    const auto* record = Bound();
    if (!record) return std::nullopt;
    return Face{record->dwEnemyID, record->eClassType, record->nLevel, record->bySex, record->bOnline != 0};
}

void FoeListItem::DrawOwnColumns(bool online) {
    // The record needs no check here: RefreshUI gets this far only after GetFace has found one.
    const auto record = data();
    ShowColumn(killedTimes.Get(), std::to_string(record->killNum), SocialView::DefaultKilledTimesColor, online);
    ShowColumn(beKilledTimes.Get(), std::to_string(record->beKillNum), SocialView::DefaultBeKilledTimesColor, online);
}

void FoeListItem::ClearOwnColumns() {
    if (killedTimes) killedTimes->SetText("");
    if (beKilledTimes) beKilledTimes->SetText("");
}

}  // namespace game
