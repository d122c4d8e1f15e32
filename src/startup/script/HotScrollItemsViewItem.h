#pragma once

#include <string_view>

#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "engine/input/Handlers.h"
#include "engine/scene/Fields.h"
#include "gameBase/UIKit/ScrollItemsViewItem.h"

namespace gamebase {
class ScrollItemsView;
class SelectableShow;
}  // namespace gamebase

namespace startup::script {

/// A list item of a script view: a tap selects it in its list and then runs the handlers that the content gives it,
/// which as a rule call a method of the enclosing script view with the item's node.
class HotScrollItemsViewItem : public gamebase::ScrollItemsViewItem, public engine::PressHandler {
public:
    /// Run after the tap has selected the item. Set with the content.
    engine::Event<> clickHandler;

    /// The method of the nearest script view at or above the item, with the item's node; nothing without a view.
    void TryInvokeViewMethod(std::string_view methodName);
    /// The selection is drawn by the item's SelectableShow; nothing else is to refresh.
    void RefreshSelectShow() {}

    void OnClick(const engine::PointerEvent& event) override;

protected:
    void OnCreated() override;
    void ShowSelect(bool isSelected) override;

private:
    engine::Ref<gamebase::SelectableShow> mSelectShow;
    engine::Ref<gamebase::ScrollItemsView> mView;

    DAVO_FIELDS(HotScrollItemsViewItem, clickHandler, mSelectShow, mView, TryInvokeViewMethod);
};

}  // namespace startup::script
