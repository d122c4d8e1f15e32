#include "gameCore/views/map/SceneMapNpcListItem.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Label.h"
#include "gameConfigs/MonsterTmpl.h"
#include "gameCore/actors/CPlayerEntity.h"
#include "gameCore/world/GameScene.h"

namespace game {

DAVO_COMPONENT(SceneMapNpcListItem, gamebase::ScrollItemsViewItem);

void SceneMapNpcListItem::OnItemSourceChanged() {
    const std::int32_t* id = ItemSource().Get<std::int32_t>();
    mNpcTmplId = id ? *id : 0;
    // A template that the table lacks shows no name: the control may have shown another NPC before.
    const data::config::MonsterTmpl* tmpl = data::config::MonsterTmpl::Find(mNpcTmplId);
    if (itemName) itemName->SetText(tmpl ? tmpl->name : std::string());
}

void SceneMapNpcListItem::OnClick(const engine::PointerEvent& /*event*/) {
    if (CPlayerEntity* player = GameScene::CurrentPlayer()) player->TryStartFindMoveToNpc(mNpcTmplId, 0, kStopDistance);
}

}  // namespace game
