/*
 * Shows one server as a row and passes a tap on to the views around it. The row keeps no copy of
 * the server: both the refresh and the tap read the current item source.
 */
#include "gameCore/views/login/ServItem.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/text/Markup.h"
#include "engine/ui/Label.h"
#include "gameBase/UIKit/StateImage.h"
#include "gameCore/app/CustomServerlistData.h"
#include "gameCore/views/login/LoginScene.h"
#include "gameCore/views/login/ServerListView.h"

namespace game {

DAVO_COMPONENT(ServItem, gamebase::ScrollItemsViewItem);

void ServItem::OnItemSourceChanged() {
    const auto* server = ItemSource().Get<ServItemData>();
    if (NameText) NameText->SetText(server ? engine::LiteralMarkup(server->name) : std::string());
    if (ServState) ServState->SetState(server ? server->status : -1);
}

void ServItem::OnClicked() {
    const auto* server = ItemSource().Get<ServItemData>();
    if (!server) return;
    // The scene takes the choice before the list hides. Each parent is looked up on its own, so
    // either may be absent.
    if (auto* scene = GetNode().GetComponentInParents<LoginScene>()) scene->SetSelectServer(server);
    if (auto* view = GetNode().GetComponentInParents<ServerListView>()) view->CloseView();
}

}  // namespace game
