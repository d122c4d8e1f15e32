#pragma once

#include <cstdint>

#include "engine/input/Handlers.h"
#include "engine/scene/Fields.h"
#include "gameBase/UIKit/ScrollItemsViewItem.h"
#include "gameProtocal/mall/Mall.h"

namespace engine {
class Label;
class RectNode;
}  // namespace engine

namespace gamebase {
class IconImage;
class ScrollItemsView;
class StateImage;
}  // namespace gamebase

namespace game::data::config {
struct ItemTmpl;
}

namespace game {

/// A cell of the mall: the item of an offer, its price in its currency, and a button that buys several through the
/// purchase box. A tap chooses the cell; a tap on the icon shows the item's tooltip.
class ShopViewItem : public gamebase::ScrollItemsViewItem, public engine::PressHandler {
public:
    /// The bound offer; null when none.
    const nolt::tagMallItemProto* Entry() const;
    const data::config::ItemTmpl* Tmpl() const { return tmpl; }

    void OnBuyClicked();
    void OnIconPointerClick();
    void OnClick(const engine::PointerEvent& event) override;

    /// Buys `buyNum` of the offer `itemId` at the unit price; a refusal shows as a tip.
    static void BuyItem(std::int64_t itemId, std::int32_t price, std::int32_t buyNum);

    engine::Ref<engine::Label> itemName;
    engine::Ref<gamebase::IconImage> itemIcon;
    engine::Ref<gamebase::StateImage> priceType;
    engine::Ref<engine::Label> priceText;
    /// May be absent.
    engine::Ref<engine::RectNode> selectedShow;

protected:
    void OnCreated() override;
    void OnItemSourceChanged() override;
    void ShowSelect(bool isSelected) override;

private:
    /// Null for an offer whose item the table lacks.
    const data::config::ItemTmpl* tmpl = nullptr;
    engine::Ref<gamebase::ScrollItemsView> mView;

    DAVO_FIELDS(ShopViewItem, itemName, itemIcon, priceType, priceText, selectedShow, OnBuyClicked, OnIconPointerClick);
};

}  // namespace game
