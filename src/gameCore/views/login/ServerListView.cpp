/*
 * Links the zone list to the server grid: choosing a zone stores its name, refreshes the zone rows
 * and refills the grid. InitView only notes the starting zone, and OnStart applies it, so InitView
 * has to run first for a zone to be preselected.
 */
#include "gameCore/views/login/ServerListView.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "gameBase/UIKit/CustomGridView.h"
#include "gameBase/UIKit/CustomListView.h"
#include "gameCore/app/CustomServerlistData.h"
#include "gameCore/views/login/AreaItem.h"

namespace game {

DAVO_COMPONENT(ServerListView, engine::Component);

void ServerListView::InitView() {
    const auto list = CustomServerlistData::Instance();
    if (!list || !areaList) return;
    const std::vector<std::string> names = list->GetShowZoneNameList();
    areaList->SetItems(names);
    mInitSelectAreaName = names.empty() ? std::nullopt : std::optional(names.back());
}

void ServerListView::OnStart() {
    if (servList) servList->SetScrollPosition({0, 0});
    // A zone chosen before the start is kept.
    if (!mSelectAreaName && mInitSelectAreaName) SetSelectArea(*mInitSelectAreaName);
}

void ServerListView::SetSelectArea(std::string_view areaName) {
    // Stored before the rows refresh, so that a row reading SelectAreaName() gets the new name.
    mSelectAreaName = std::string(areaName);
    if (areaList) {
        std::vector<AreaItem*> items;
        areaList->GetNode().GetComponentsInChildren(items);
        for (AreaItem* item : items) item->RefreshSelect();
    }
    RefreshServList();
}

void ServerListView::RefreshServList() {
    const auto list = CustomServerlistData::Instance();
    if (!mSelectAreaName || !list || !servList) return;
    const auto zone = list->GetZone(*mSelectAreaName);
    // An unknown zone leaves the grid's former servers in place.
    if (!zone) return;
    servList->SetItems(zone->servs);
}

void ServerListView::CloseView() {
    GetNode().SetShown(false);
}

}  // namespace game
