#pragma once

#include "engine/input/Handlers.h"
#include "gameBase/UIKit/ScrollItemsViewItem.h"

namespace engine {
class Label;
}  // namespace engine

namespace gamebase {
class StateImage;
}  // namespace gamebase

namespace game {

/// A server of the server list: its name and the picture of its state. A tap chooses it in the login scene.
class ServItem : public gamebase::ScrollItemsViewItem, public engine::PressHandler {
public:
    void OnClicked();
    void OnClick(const engine::PointerEvent& /*event*/) override { OnClicked(); }

    engine::Ref<engine::Label> NameText;
    engine::Ref<gamebase::StateImage> ServState;

protected:
    void OnItemSourceChanged() override;

private:
    DAVO_FIELDS(ServItem, NameText, ServState);
};

}  // namespace game
