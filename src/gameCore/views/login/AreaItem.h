#pragma once

#include "engine/input/Handlers.h"
#include "gameBase/UIKit/ScrollItemsViewItem.h"

namespace engine {
class Label;
}  // namespace engine

namespace gamebase {
class SelectableShow;
}  // namespace gamebase

namespace game {

class ServerListView;

/// A zone of the server list, by name; a tap shows its servers.
class AreaItem : public gamebase::ScrollItemsViewItem, public engine::PressHandler {
public:
    void RefreshSelect();
    void OnClick(const engine::PointerEvent& event) override;

    engine::Ref<engine::Label> nameText;
    engine::Ref<gamebase::SelectableShow> selectShow;

protected:
    void OnItemSourceChanged() override;

private:
    ServerListView* View();

    engine::Ref<ServerListView> _view;

    DAVO_FIELDS(AreaItem, nameText, selectShow);
};

}  // namespace game
