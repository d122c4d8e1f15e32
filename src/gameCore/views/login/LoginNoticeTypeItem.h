#pragma once

#include "engine/input/Handlers.h"
#include "gameBase/UIKit/ScrollItemsViewItem.h"

namespace engine {
class Label;
}  // namespace engine

namespace gamebase {
class ScrollItemsView;
class SelectableShow;
}  // namespace gamebase

namespace game {

/// A notice's title in the notice window; a tap shows the notice.
class LoginNoticeTypeItem : public gamebase::ScrollItemsViewItem, public engine::PressHandler {
public:
    void OnClick(const engine::PointerEvent& event) override;

    engine::Ref<engine::Label> nameText;
    engine::Ref<gamebase::SelectableShow> mSelectShow;

protected:
    void OnItemSourceChanged() override;
    void ShowSelect(bool isSelected) override;

private:
    void OnCreated() override;

    engine::Ref<gamebase::ScrollItemsView> mView;

    DAVO_FIELDS(LoginNoticeTypeItem, nameText, mSelectShow);
};

}  // namespace game
