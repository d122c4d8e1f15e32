/*
 * Checks the purchase box through its own methods and through the labels and the input field it
 * fills. The tests open the box with limits and a price, type or step a count, and read back the
 * count, the total and the texts. Open passes a handler that appends to the fixture's list, so a
 * test sees how often and with what values a purchase was handed over. That handler captures the
 * fixture by raw pointer and so must not be called after the test ends.
 */
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/base/Callback.h"
#include "engine/ui/InputField.h"
#include "gameBase/UIKit/IconImage.h"
#include "gameCore/views/trade/BuyConfirmView.h"
#include "gameCore/views/trade/TradeViewsFixture.h"

namespace game::test {
namespace {

// One call of the handler. The defaulted equality lets a test compare the whole list at once, and
// so the number, order and content of the calls.
struct Purchase {
    std::int64_t itemId;
    std::int32_t price;
    std::int32_t count;
    bool operator==(const Purchase&) const = default;
};

class BuyConfirmViewTest : public TradeViewsFixture {
protected:
    BuyConfirmView& Box() { return Get<BuyConfirmView>("boxes/BuyConfirmView"); }
    engine::InputField& Count() { return Get<engine::InputField>("boxes/BuyConfirmView/count"); }

    // Id, item and currency are fixed. A max of -1 stands for no known limit, and 0 for nothing
    // left.
    void Open(std::int32_t min, std::int32_t max, bool showLimit = true, std::int32_t price = 25) {
        BuyConfirmView::Open(77, kPotion, 4, price, min, max, showLimit,
                             engine::Unowned([this](std::int64_t id, std::int32_t unitPrice, std::int32_t count) {
                                 bought.push_back({id, unitPrice, count});
                             }));
    }
    /// What the player leaves in the count's input.
    void Type(std::string_view text) { Count().SetText(text); }

    std::vector<Purchase> bought;
};

TEST_F(BuyConfirmViewTest, TheCountStaysWithinTheLimitAndTheTotalFollowsIt) {
    struct Case {
        std::int32_t min, max;
        std::string typed;
        std::int32_t count;
        std::string limitText;
    };
    const std::vector<Case> cases{
        {1, -1, "12000", 9999, ""},  // no limit known: up to the most of an unlimited purchase
        {1, -1, "40", 40, ""},      {1, 5, "8", 5, "限购:5"},
        {1, 5, "abc", 1, "限购:5"},                            // what is no number counts as one
        {1, 5, "-3", 1, "限购:5"},  {0, 5, "0", 1, "限购:5"},  // the least is never below one
        {1, 0, "3", 0, "限购:0"},                              // nothing left: the most wins over the least
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed + " within " + std::to_string(c.min) + ".." + std::to_string(c.max));
        // With "8" typed within 1..5 the count becomes 5, the input is rewritten to "5" and the
        // total reads 125.
        Open(c.min, c.max);
        Type(c.typed);
        EXPECT_EQ(Box().BuyNum(), c.count);
        EXPECT_EQ(Count().Text(), std::to_string(c.count));
        EXPECT_EQ(TextOf("boxes/BuyConfirmView/total"), std::to_string(25 * c.count));
        EXPECT_EQ(TextOf("boxes/BuyConfirmView/limit"), c.limitText);
        Box().OnCancelClicked();
    }
}

TEST_F(BuyConfirmViewTest, ShowsTheItemAndItsCurrencyAndHidesTheLimitWhenNotAsked) {
    // The limit of 3 still applies here, but showLimit is false, so its label stays empty. The
    // last argument, 7, reaches the icon as its strengthen level.
    BuyConfirmView::Open(5, kSword, 1, 300, 1, 3, false, nullptr, 7);
    ASSERT_TRUE(Box().IsShown());
    EXPECT_EQ(TextOf("boxes/BuyConfirmView/name"), "Training Sword");
    auto& icon = Get<gamebase::IconImage>("boxes/BuyConfirmView/icon");
    EXPECT_EQ(icon.iconId, 1);
    EXPECT_EQ(icon.glow, 2);
    EXPECT_EQ(icon.strengthenLevel, 7);
    EXPECT_EQ(Box().PriceCoinType(), 1);
    EXPECT_EQ(TextOf("boxes/BuyConfirmView/limit"), "");
    EXPECT_EQ(TextOf("boxes/BuyConfirmView/total"), "300");
    EXPECT_TRUE(Count().IsInteractable());
}

TEST_F(BuyConfirmViewTest, TheTotalOfALargeCountIsNotCutToAnInt32) {
    // Three at this price make 6,000,000,000, beyond the 2,147,483,647 of an int32, so the product
    // has to be formed in 64 bits.
    Open(1, -1, true, 2'000'000'000);
    Type("3");
    EXPECT_EQ(Box().TotalPrice(), 6'000'000'000);
    EXPECT_EQ(TextOf("boxes/BuyConfirmView/total"), "6000000000");
}

TEST_F(BuyConfirmViewTest, OneOfOneCannotBeChangedAndThePlusKeepsTheMost) {
    Open(1, 1);
    EXPECT_FALSE(Count().IsInteractable());
    Box().AddBuyNum();
    EXPECT_EQ(Box().BuyNum(), 1);

    // Opened again without closing: the new limits must replace the old ones and unlock the input.
    Open(1, 4);
    EXPECT_TRUE(Count().IsInteractable());
    // Six steps from 1 would reach 7; the count stops at 4 after three.
    for (int i = 0; i < 6; ++i) Box().AddBuyNum();
    EXPECT_EQ(Box().BuyNum(), 4);
    Box().StepBuyNum(-1);
    EXPECT_EQ(Box().BuyNum(), 3);
}

TEST_F(BuyConfirmViewTest, OkHandsOverTheUnitPriceAndCountOnceAndCancelNothing) {
    Open(1, 9);
    Type("4");
    Box().OnOkClicked();
    EXPECT_EQ(bought, (std::vector<Purchase>{{77, 25, 4}}));
    EXPECT_FALSE(Box().IsShown());
    // Closing forgets the purchase, its handler included.
    EXPECT_EQ(Box().ItemId(), 0);
    EXPECT_EQ(Box().BuyNum(), 1);
    EXPECT_EQ(Box().MaxBuyNum(), -1);
    // A second OK finds no handler, so the list keeps its one entry.
    Box().OnOkClicked();
    EXPECT_EQ(bought.size(), 1U);

    Open(1, 9);
    Box().OnCancelClicked();
    EXPECT_FALSE(Box().IsShown());
    EXPECT_EQ(bought.size(), 1U);
}

TEST_F(BuyConfirmViewTest, NothingIsBoughtWhenTheLimitLeavesNone) {
    Open(1, 0);
    Box().AddBuyNum();
    EXPECT_EQ(Box().BuyNum(), 0);
    // With a count of 0, OK closes the box and shows a tip instead of calling the handler.
    Box().OnOkClicked();
    EXPECT_TRUE(bought.empty());
    EXPECT_EQ(TipText(), "Nothing left to buy.");
    EXPECT_FALSE(Box().IsShown());
}

}  // namespace
}  // namespace game::test
