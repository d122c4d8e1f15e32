/*
 * Shows a map exit under the name of the map it leads to, and walks the player to the exit on a
 * tap. The exit taken from the item source is kept in mData, which the tap reads later.
 */
#include "gameCore/views/map/SceneMapTransportListItem.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Label.h"
#include "gameConfigs/SceneTmpl.h"
#include "gameCore/actors/CPlayerEntity.h"
#include "gameCore/world/GameMapConnect.h"
#include "gameCore/world/GameScene.h"

namespace game {

DAVO_COMPONENT(SceneMapTransportListItem, gamebase::ScrollItemsViewItem);

void SceneMapTransportListItem::OnItemSourceChanged() {
    mData = ItemSource().As<GameMapConnect>();
    // An exit to a map that the table lacks shows no name.
    const data::config::SceneTmpl* dst = mData ? data::config::SceneTmpl::Find(mData->dst_map_id) : nullptr;
    // Set even without a name, so that a reused row loses its old text.
    if (itemName) itemName->SetText(dst ? dst->name : std::string());
}

void SceneMapTransportListItem::OnClick(const engine::PointerEvent& /*event*/) {
    CPlayerEntity* player = GameScene::CurrentPlayer();
    if (!mData || !player) return;
    // Aims at the middle of the exit's area.
    player->TryStartMoveTo(mData->areaRect.Center(), kStopDistance);
}

}  // namespace game
