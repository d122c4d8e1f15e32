/*
 * Checks the prompt that offers to use a bag item: which caption and icon it shows, and when it
 * hides. Tests fill the bag, offer a slot through ShowUseItemRemind, then change that slot and
 * read the prompt again.
 */
#include <gmock/gmock.h>

#include "engine/ui/Label.h"
#include "gameBase/UIKit/IconImage.h"
#include "gameCore/ui/UseItemRemind.h"
#include "gameCore/ui/UseItemShortcut.h"
#include "gameCore/views/items/ItemViewsFixture.h"
#include "gameProtocal/item/BagContents.h"

namespace game {
namespace {

class UseItemRemindTest : public test::ItemViewsFixture {
protected:
    UseItemRemind& Remind() { return *root->useItemRemind; }
    bool Shows() const { return root->useItemRemind->GetNode().IsShown(); }
};

TEST_F(UseItemRemindTest, TheOfferNamesWhatTheItemDoesAndALaterOneReplacesIt) {
    LoadBag({Item(1, kPotion, 0, 3), Item(2, kBook, 1)}, {Equip(3, 2)});
    // Equipment is offered to wear, the book to learn and the potion to use. The potion in slot 0
    // comes last, so the icon checked after the loop is the potion's.
    const std::pair<std::int32_t, std::string_view> captions[] = {{2, "穿戴"}, {1, "学习"}, {0, "使用"}};
    for (const auto& [slot, caption] : captions) {
        root->ShowUseItemRemind(Slot(slot));
        EXPECT_TRUE(Shows());
        EXPECT_EQ(Remind().RemindItemGrid(), Slot(slot));
        EXPECT_EQ(TextOf("remind/text"), caption);
    }
    EXPECT_EQ(Remind().itemIcon->iconId, 85);

    // Slot 5 holds nothing, and offering it takes down the prompt already showing.
    root->ShowUseItemRemind(Slot(5));
    EXPECT_FALSE(Shows());
    EXPECT_EQ(Remind().itemIcon->iconId, 0);
    root->ShowUseItemRemind(Slot(0));
    Remind().Hide();
    EXPECT_FALSE(Shows());
    EXPECT_EQ(Remind().RemindItemGrid(), nullptr);
}

TEST_F(UseItemRemindTest, TheOfferShowsWhatItsSlotHoldsNowAndGoesWithTheItem) {
    LoadBag({Item(1, kPotion, 0, 3)}, {Equip(2, 1)});
    root->ShowUseItemRemind(Slot(1));
    // The piece is put on and a book takes its slot: the offer shows the book.
    Slot(1)->Init(Item(3, kBook, 1));
    // Init writes to the slot directly, so the test reports the change itself.
    Remind().OnItemChanged(kBag, 1);
    EXPECT_TRUE(Shows());
    EXPECT_EQ(TextOf("remind/text"), "学习");
    EXPECT_EQ(Remind().itemIcon->iconId, 70);

    DataCache::Instance().RemoveItem(nolt::NET_SIS_item_remove{.eConType = kBag, .n64_serial = 3, .n16Index = 1});
    EXPECT_FALSE(Shows());
    Slot(1)->Init(Item(4, kBook, 1));
    // Once its item was removed the offer is over, so a new book in the same slot must not bring
    // it back.
    Remind().OnItemChanged(kBag, 1);
    EXPECT_FALSE(Shows());
}

}  // namespace
}  // namespace game
