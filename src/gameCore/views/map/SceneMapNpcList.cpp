/*
 * Copies the scene's NPC template ids into its own list and hands them to the list view.
 */
#include "gameCore/views/map/SceneMapNpcList.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "gameBase/UIKit/CustomListView.h"
#include "gameCore/world/GameScene.h"

namespace game {

DAVO_COMPONENT(SceneMapNpcList, engine::Component);

void SceneMapNpcList::RefreshUI() {
    // Cleared first, so that without a scene or list view the empty notice shows.
    mNpcListData.clear();
    const GameScene* scene = GameScene::Current();
    if (mListView && scene) {
        mNpcListData = scene->NpcTmplIds();
        mListView->SetItems(mNpcListData);
    }
    if (emptyShow) emptyShow->SetShown(mNpcListData.empty());
}

}  // namespace game
