/*
 * Hands the current scene's exits to the list view and shows a notice when that list has no rows.
 */
#include "gameCore/views/map/SceneMapTransportList.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "gameBase/UIKit/CustomListView.h"
#include "gameCore/world/GameMapConnect.h"
#include "gameCore/world/GameScene.h"

namespace game {

DAVO_COMPONENT(SceneMapTransportList, engine::Component);

void SceneMapTransportList::RefreshUI() {
    const GameScene* scene = GameScene::Current();
    if (mListView && scene) mListView->SetItems(scene->ConnectList());
    // Asks the list view, not the scene: without a scene, the rows it already has still count.
    if (emptyShow) emptyShow->SetShown(!mListView || mListView->ItemCount() == 0);
}

}  // namespace game
