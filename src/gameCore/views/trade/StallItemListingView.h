#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/base/Callback.h"
#include "engine/scene/Fields.h"
#include "gameCore/ui/GameConfirmBox.h"

namespace engine {
class InputField;
class Label;
class Toggle;
}  // namespace engine

namespace gamebase {
class IconImage;
}

namespace game {

class GameItemGrid;

/// The box that prices a bag item for a stall: the currency, the unit price between the item's bottom and top price,
/// and what the sale brings after the tax. OK hands the item, the currency and the unit price to the caller. It lies
/// hidden among the boxes from the start and is reached by class.
class StallItemListingView : public GameConfirmBox {
public:
    static constexpr std::string_view kName = "StallItemListingView";
    using ListingAction =
        engine::Callback<void(const std::shared_ptr<GameItemGrid>& item, std::int32_t priceType, std::int32_t price)>;

    /// The coins that a stall may ask for: yuanbao and the bag's silver.
    static constexpr std::int32_t kCoinYuanbao = 4;
    static constexpr std::int32_t kCoinSilver = 1;

    /// Nothing when the interface lacks the box.
    static void Open(std::shared_ptr<GameItemGrid> item, ListingAction callback);

    /// What the stall keeps of a sale of that total at that tax: the percentage of the total, rounded up.
    static std::int64_t SaleFee(std::int64_t total, std::int32_t taxPercent);
    /// The total of `count` at `price` less its fee at the configured tax.
    static std::int64_t SaleIncome(std::int32_t price, std::int32_t count);

    void Show(std::shared_ptr<GameItemGrid> item, ListingAction callback);
    void SetPriceType(std::int32_t ct);
    void SetPriceNum(std::int32_t num);
    void RefeshDesc();
    void OnPriceInputChanged();
    void OnPriceTypeSelectChanged();
    void OnOkClicked();
    void OnCancelClicked();
    void OnClosed() override;

    std::int32_t CurrentPriceType() const { return currentPriceType; }
    std::int32_t CurrentPrice() const { return currentPrice; }

    engine::Ref<engine::Label> itemName;
    engine::Ref<gamebase::IconImage> itemIcon;
    /// The stack's count beside the icon, from two up.
    engine::Ref<engine::Label> itemNum;
    engine::Ref<engine::Toggle> selectCoin4;
    engine::Ref<engine::Toggle> selectCoin1;
    engine::Ref<engine::InputField> priceInput;
    engine::Ref<engine::Label> desc;

private:
    std::int32_t recommendPrice = 0;
    std::int32_t minPrice = 0;
    std::int32_t maxPrice = 0;
    std::int32_t currentPriceType = 0;
    std::int32_t currentPrice = 0;
    std::shared_ptr<GameItemGrid> itemGridData;
    /// The serial of the item that the box was opened for: a slot whose item changed meanwhile is not listed.
    std::int64_t itemSerial = 0;
    ListingAction listingAction;

    DAVO_FIELDS(StallItemListingView, itemName, itemIcon, itemNum, selectCoin4, selectCoin1, priceInput, desc,
                OnPriceInputChanged, OnPriceTypeSelectChanged, OnOkClicked, OnCancelClicked);
};

}  // namespace game
