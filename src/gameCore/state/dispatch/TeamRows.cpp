#include "gameCore/state/dispatch/DispatchTable.h"
#include "gameCore/ui/GameUI.h"
#include "gameCore/views/map/SceneMapView.h"
#include "gameProtocal/team/Members.h"

namespace game::dispatch {

void AddTeamRows(DispatchTable& table) {
    using namespace nolt::team;
    // The world map asks for the members' places while it shows; a reply that finds it gone is dropped.
    table.Take<NET_SIS_role_position_to_team>([](const auto& msg) {
        GameUI* root = GameUI::Instance();
        if (auto* view = root ? root->FindView<SceneMapView>(SceneMapView::kViewName) : nullptr) {
            view->UpdateTeammatesPosition(*msg);
        }
    });
}

}  // namespace game::dispatch
