#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Callback.h"
#include "engine/scene/Fields.h"
#include "gameCore/ui/GameConfirmBox.h"

namespace engine {
class InputField;
class Label;
}  // namespace engine

namespace gamebase {
class IconImage;
class StateImage;
}  // namespace gamebase

namespace game {

/// The box in which the player confirms a purchase in the mall, at another role's stall or in the trading house: the
/// item, the currency, the total and, when asked, the purchase limit, with the count between a least and a most. OK
/// hands (item id, unit price, count) to the caller, who sends the purchase; the box sends nothing itself. It lies
/// hidden among the boxes from the start and is reached by class.
class BuyConfirmView : public GameConfirmBox {
public:
    static constexpr std::string_view kName = "BuyConfirmView";
    /// A most of this stands for a purchase without limit.
    static constexpr std::int32_t MAX_BUY_NUM_LIMIT = 9999;
    using BuyHandler = engine::Callback<void(std::int64_t itemId, std::int32_t price, std::int32_t buyNum)>;

    /// Shows the box when the interface has it; nothing otherwise.
    static void Open(std::int64_t itemId, std::int32_t itemTmplId, std::uint8_t priceType, std::int32_t price,
                     std::int32_t minBuyNum, std::int32_t maxBuyNum, bool showBuyLimitInfo, BuyHandler buyHandler,
                     std::int32_t itemStrengthenLevel = 0);

    void Show(std::int64_t itemId, std::int32_t itemTmplId, std::uint8_t priceType, std::int32_t price,
              std::int32_t minBuyNum, std::int32_t maxBuyNum, bool showBuyLimitInfo, BuyHandler buyHandler,
              std::int32_t itemStrengthenLevel = 0);
    /// The same with a text that a tap on the icon shows.
    void Show(std::int64_t itemId, std::int32_t itemTmplId, std::uint8_t priceType, std::int32_t price,
              std::int32_t minBuyNum, std::int32_t maxBuyNum, bool showBuyLimitInfo, std::string textDesc,
              BuyHandler buyHandler, std::int32_t itemStrengthenLevel = 0);

    void SetBuyNumLimit(std::int32_t min, std::int32_t max);
    void SetBuyNum(std::int32_t num);
    void SetPrice(std::uint8_t coinType, std::int32_t coinCount);
    void RefreshPriceText();
    /// The unit price times the count, which an Int32 may not hold.
    std::int64_t TotalPrice() const;

    void OnBuyNumChanged();
    void AddBuyNum();
    /// Steps of -1 or 1 from the count's buttons.
    void StepBuyNum(std::int32_t step);
    void OnItemIconClicked();
    void OnOkClicked();
    void OnCancelClicked();
    void OnClosed() override;

    std::int64_t ItemId() const { return itemId; }
    std::int32_t ItemTmplId() const { return itemTmplId; }
    std::int32_t PriceCoinType() const { return priceCoinType; }
    std::int32_t PriceCoinCount() const { return priceCoinCount; }
    std::int32_t BuyNum() const { return mBuyNum; }
    std::int32_t MinBuyNum() const { return mMinBuyNum; }
    std::int32_t MaxBuyNum() const { return mMaxBuyNum; }

    engine::Ref<engine::Label> itemName;
    engine::Ref<gamebase::IconImage> itemIcon;
    engine::Ref<gamebase::StateImage> priceType;
    engine::Ref<engine::Label> priceText;
    engine::Ref<engine::Label> buyLimitText;
    engine::Ref<engine::InputField> buyNumInput;

private:
    void ShowBox(std::int64_t itemId, std::int32_t itemTmplId, std::uint8_t priceType, std::int32_t price,
                 std::int32_t minBuyNum, std::int32_t maxBuyNum, bool showBuyLimitInfo,
                 std::optional<std::string> textDesc, BuyHandler buyHandler, std::int32_t itemStrengthenLevel);

    std::int64_t itemId = 0;
    std::int32_t itemTmplId = 0;
    bool showBuyLimitInfo = true;
    std::optional<std::string> itemTextDesc;
    std::int32_t priceCoinType = 0;
    std::int32_t priceCoinCount = 0;
    std::int32_t mBuyNum = 1;
    std::int32_t mMaxBuyNum = -1;
    std::int32_t mMinBuyNum = 1;
    BuyHandler buyHandler;

    DAVO_FIELDS(BuyConfirmView, itemName, itemIcon, priceType, priceText, buyLimitText, buyNumInput, OnBuyNumChanged,
                AddBuyNum, StepBuyNum, OnItemIconClicked, OnOkClicked, OnCancelClicked);
};

}  // namespace game
