#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "engine/scene/Fields.h"
#include "gameCore/ui/GameView.h"
#include "gameProtocal/mall/Mall.h"

namespace gamebase {
class CustomGridView;
class TabView;
}  // namespace gamebase

namespace game {

/// The mall: its offers sorted into tabs by kind, those above the role's level left out, each bought one at a time at
/// once or several through the purchase box, within the role's purchase limit. It asks the server for the offers each
/// time it shows, and keeps the last ones while hidden.
class ShopView : public GameView {
public:
    static constexpr std::string_view kName = "ShopView";

    using Entry = std::shared_ptr<nolt::tagMallItemProto>;

    void OnOpend() override;
    /// Sends the request with the packed server date of the one before (0 the first time).
    void RequestShopData();
    /// Replaces every tab's offers with those of the message that the role's level reaches.
    void InitData(const nolt::NET_SIS_mall_item& data);
    /// The tab's name is the number of the kind that it shows.
    void OnShopTypeSelectChanged(gamebase::TabView& tv);
    void RefreshView();
    void SetShopListItems(std::span<const Entry> items);
    /// The chosen offer, through the purchase box.
    void OnBuyLotClicked();
    /// One of the chosen offer, at once.
    void OnBuyOneClicked();
    void OnCloseClicked() { Close(); }

    /// Opens the purchase box for the offer, up to what the role may still buy of it.
    static void OpenBuyConfirm(const nolt::tagMallItemProto& entry);

    std::int32_t CurrentShowShopType() const { return currentShowShopType; }
    std::int32_t PreRequestTime() const { return preRequestTime; }
    /// Empty for a kind without offers.
    std::span<const Entry> ItemsOfKind(std::int32_t kind) const;

    engine::Ref<gamebase::CustomGridView> shopItemListView;
    engine::Ref<gamebase::TabView> mPageSelect;

private:
    /// The chosen offer; null when none is, or after the message box that says so.
    const nolt::tagMallItemProto* ChosenEntry() const;

    /// Lists are emptied and refilled, never removed.
    std::map<std::int32_t, std::vector<Entry>> shopItemsData;
    /// -1 while the chosen tab names no kind.
    std::int32_t currentShowShopType = 0;
    std::int32_t preRequestTime = 0;
    nolt::NET_SIC_mall_get req;

    DAVO_FIELDS(ShopView, shopItemListView, mPageSelect, OnShopTypeSelectChanged, OnBuyLotClicked, OnBuyOneClicked,
                OnCloseClicked);
};

}  // namespace game
