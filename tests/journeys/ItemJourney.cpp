#include "engine/ui/Label.h"
#include "gameConfigs/ItemTmpl.h"
#include "gameCore/actors/GameAvatar.h"
#include "gameCore/app/Constants.h"
#include "gameCore/state/GameItemGrid.h"
#include "gameCore/ui/GameUI.h"
#include "gameCore/views/items/GameItemPopupBox.h"
#include "journeys/support/Items.h"

namespace journey {
namespace {

// Templates of the starter kit and of the game master's gifts.
constexpr std::int32_t kMinorHealing = 1001;
constexpr std::int32_t kMinorMana = 1002;
constexpr std::int32_t kWarCryTome = 1201;
constexpr std::int32_t kSapphire = 1301;
constexpr std::int32_t kGoblinEar = 1502;
constexpr std::int32_t kWardensHide = 1503;
constexpr std::int32_t kCopperRing = 9400001;
constexpr std::int32_t kChainMail = 9210101;
constexpr std::int32_t kEmberGreatsword = 9110101;
// Worn positions.
constexpr std::int32_t kRightHand = 0;
constexpr std::int32_t kBody = 2;
constexpr std::int32_t kFinger1 = 9;
// The figure's parts of the chain mail and of the greatsword.
constexpr std::int32_t kChainMailLook = 1006;
constexpr std::int32_t kGreatswordLook = 1305;

using Items = ItemJourney;

engine::Color TooltipNameColour() {
    const game::GameUI* ui = game::GameUI::Instance();
    return ui && ui->itemPopupBox && ui->itemPopupBox->itemName ? ui->itemPopupBox->itemName->GetColor()
                                                                : engine::Color{};
}

TEST_F(Items, TheBagShowsWhatTheRoleCarriesAndTheServersAgree) {
    EnterTownAs("Brann");
    OpenBag();
    // The starter kit: potions, a flask, oil, the guide, a ring, a lantern and a tome.
    EXPECT_EQ(CountOf(kBag, kMinorHealing), 10);
    EXPECT_NE(FindTmpl(kBag, kCopperRing), nullptr);
    WaitToSee("背包格子:8/40");
    WaitToSee("背包负重:");
    TapCell(kBag, SerialOf(kBag, kCopperRing));
    WaitUntil(IsTooltipShown, "the ring's tooltip");
    WaitToSee("Copper Ring");
    Screenshot("bag");
    WaitForSameContainers();
}

TEST_F(Items, AnItemsTooltipReadsEverySection) {
    EnterTownAs("Brann");
    Command("level 20");
    // Bound, lucky, with best values, gems and an upgrade, dropped by a goblin in the field, made by the role itself,
    // and one piece of a set.
    const std::int64_t sword = Give(std::to_string(kEmberGreatsword) +
                                    " luck=3 best=2,3 gems=1301,1303 holes=3 bind=1 mode=2 npc=101 map=2 maker=Brann "
                                    "upgrade=2 gained=3600");
    OpenBag();
    TapCell(kBag, sword);
    WaitUntil(IsTooltipShown, "the sword's tooltip");
    for (const char* section : {"Ember Greatsword", "[基础属性]", "[特殊属性]", "[镶嵌属性]", "[强化属性]",
                                "[套装属性]", "[装备来源]", "幸运:", "已绑定", "玩家:Brann", "耐久:"}) {
        WaitToSee(section);
    }
    Screenshot("tooltip");
    // The name shows in the colour of the sword's quality, which a plain ring's does not share.
    const engine::Color swordColour = TooltipNameColour();
    EXPECT_EQ(swordColour,
              game::Constants::TryGetItemQualityColor(game::data::config::ItemTmpl::Find(kEmberGreatsword)->quality));
    TapCell(kBag, SerialOf(kBag, kCopperRing));
    WaitToSee("Copper Ring");
    EXPECT_NE(TooltipNameColour(), swordColour);

    // A cursed one, and a ring that is only lent for a week.
    const std::int64_t cursed = Give(std::to_string(kEmberGreatsword) + " luck=-2");
    TapCell(kBag, cursed);
    WaitToSee("诅咒:");
    const std::int64_t lent = Give("9400005 gained=60");
    TapCell(kBag, lent);
    WaitToSee("有效期至");
}

TEST_F(Items, UsingEquippingSplittingDroppingAndSellingChangeOnlyWhatTheServersSay) {
    EnterTownAs("Brann");
    OpenBag();

    // A potion from the tooltip's menu, and one by a double tap.
    const std::int64_t potions = SerialOf(kBag, kMinorHealing);
    TapCell(kBag, potions);
    TapTooltipAction("Use");
    WaitUntil([] { return CountOf(kBag, kMinorHealing) == 9; }, "one potion fewer");
    DoubleTapCell(kBag, potions);
    WaitUntil([] { return CountOf(kBag, kMinorHealing) == 8; }, "another potion fewer");

    // The ring goes on the first finger.
    // A single piece cannot be split: neither the bag nor the tooltip offers it.
    const std::int64_t ring = SerialOf(kBag, kCopperRing);
    TapCell(kBag, ring);
    EXPECT_EQ(GetPlayer().ReachableControlWithin(*GetPlayer().ShownNode("BagView"), "Split"), nullptr);
    EXPECT_EQ(GetPlayer().ReachableControlWithin(*GetPlayer().ShownNode("itemPopupBox"), "Split"), nullptr);
    TapTooltipAction("Equip");
    WaitUntil([&] { return Find(kWorn, ring) != nullptr; }, "the ring on a finger");
    EXPECT_EQ(WornAt(kFinger1), kCopperRing);

    // Four of the ten mana potions into a stack of their own.
    const std::int64_t mana = SerialOf(kBag, kMinorMana);
    TapCell(kBag, mana);
    TapTooltipAction("Split");
    for (int more = 0; more < 3; ++more) GetPlayer().TapNodeWithin("GameItemSplitView", "more");
    GetPlayer().TapWithin("GameItemSplitView", "Split");
    WaitUntil([&] { return Find(kBag, mana) && Find(kBag, mana)->item()->n16Num == 6; }, "six potions left behind");
    EXPECT_EQ(CountOf(kBag, kMinorMana), 10);

    // The tome is precious, so the bag asks before it drops it.
    const std::int64_t tome = SerialOf(kBag, kWarCryTome);
    TapCell(kBag, tome);
    GetPlayer().TapWithin("BagView", "Drop");
    WaitToSee("This item is precious. Drop it anyway?");
    Tap("OK");
    WaitUntil([&] { return Find(kBag, tome) == nullptr; }, "the tome gone");

    // Gems sell for silver, by the button under the bag.
    const std::int64_t gems = Give(std::to_string(kSapphire) + " 5");
    const std::int64_t silver = Silver();
    TapCell(kBag, gems);
    GetPlayer().TapWithin("BagView", "Sell");
    WaitUntil([&] { return Find(kBag, gems) == nullptr && Silver() > silver; }, "the gems sold");
    WaitForSameContainers();
}

TEST_F(Items, SortingStacksTheBagAndOrdersItByKind) {
    EnterTownAs("Brann");
    for (const auto* gift : {"1302 3", "1001 5", "1301 4", "9400002"}) Give(gift);
    OpenBag();
    // Two stacks of mana potions, from the split button under the bag.
    TapCell(kBag, SerialOf(kBag, kMinorMana));
    GetPlayer().TapWithin("BagView", "Split");
    GetPlayer().TapWithin("GameItemSplitView", "Split");
    WaitUntil([] { return Find(kBag, SerialOf(kBag, kMinorMana))->item()->n16Num == 9; }, "the stack split");

    GetPlayer().TapWithin("BagView", "Sort");
    const auto isSorted = [] {
        std::vector<std::int32_t> order;
        for (const auto& stack : HeldByGame()) {
            if (stack.container == kBag) order.push_back(stack.tmpl);
        }
        return std::ranges::is_sorted(order) && std::ranges::adjacent_find(order) == order.end();
    };
    WaitUntil(isSorted, "the bag in order of its kinds, one stack each");
    EXPECT_EQ(CountOf(kBag, kMinorHealing), 15);
    EXPECT_EQ(CountOf(kBag, kMinorMana), 10);
    WaitForSameContainers();
}

TEST_F(Items, RecyclingTurnsTheChosenKindsIntoSilver) {
    EnterTownAs("Brann");
    // Trophies of the hunt: ears that are worth nothing, and a hide that is worth some silver.
    const std::int64_t ears = Give(std::to_string(kGoblinEar) + " 6");
    const std::int64_t hide = Give(std::to_string(kWardensHide));
    OpenBag();
    // With no kind chosen the bag says so and opens the settings beside it.
    GetPlayer().TapWithin("BagView", "Recycle");
    WaitToSee("请先设置回收的类型!");
    WaitUntil([] { return IsViewShown("RecycleSettingView"); }, "the recycle settings");
    Tap("Monster trophies");
    CloseWindowOf("RecycleSettingView");

    const std::int64_t silver = Silver();
    GetPlayer().TapWithin("BagView", "Recycle");
    WaitUntil([&] { return !Find(kBag, ears) && !Find(kBag, hide) && Silver() > silver; }, "the trophies recycled");
    // Nothing of the kind is left.
    GetPlayer().TapWithin("BagView", "Recycle");
    WaitToSee("背包中没有可回收的物品!");
    WaitForSameContainers();
}

TEST_F(Items, NewArmourAndWeaponsShowOnTheFigureAndOnThePaperDoll) {
    EnterTownAs("Brann");
    Command("level 20");
    const std::int64_t mail = Give(std::to_string(kChainMail));
    const std::int64_t sword = Give(std::to_string(kEmberGreatsword));
    OpenRoleWindow();
    // While the role window is open, a double tap in the bag puts equipment on.
    DoubleTapCell(kBag, mail);
    DoubleTapCell(kBag, sword);
    WaitUntil([] { return WornAt(kBody) == kChainMail && WornAt(kRightHand) == kEmberGreatsword; },
              "the mail and the sword worn");
    using game::GameAvatar;
    WaitUntil(
        [] {
            return FigurePart(GameAvatar::kAvatarReplacementPos_Body) == kChainMailLook &&
                   FigurePart(GameAvatar::kAvatarReplacementPos_Weapon) == kGreatswordLook;
        },
        "the mail and the sword on the figure in the world");
    WaitUntil(
        [] {
            return DollPart("RoleView", GameAvatar::kAvatarReplacementPos_Body) == kChainMailLook &&
                   DollPart("RoleView", GameAvatar::kAvatarReplacementPos_Weapon) == kGreatswordLook;
        },
        "the mail and the sword on the paper doll");
    LetThePlaceSettle();
    Screenshot("role");

    // A double tap on the worn sword takes it off, and the figure's hands are empty.
    DoubleTapCell(kWorn, sword);
    WaitUntil([&] { return Find(kBag, sword) != nullptr; }, "the sword back in the bag");
    WaitUntil([] { return FigurePart(GameAvatar::kAvatarReplacementPos_Weapon) == 0; }, "the figure without a weapon");
    WaitForSameContainers();
}

TEST_F(Items, ABetterItemOffersItselfAsItIsPickedUp) {
    EnterTownAs("Brann");
    Command("level 20");
    // A sword that beats the training sword falls at the role's feet, and is picked up.
    Command("item " + std::to_string(kEmberGreatsword) + " mode=2 to=ground");
    PickUpLoot();
    WaitToSee("穿戴");
    Tap("穿戴");
    WaitUntil([] { return WornAt(kRightHand) == kEmberGreatsword; }, "the offered sword worn");
    WaitUntil([&] { return !GetPlayer().ShownNode("remind"); }, "the offer gone");

    // Of two offers in a row only the later stands: a ring for the empty fingers, then a tome of an unknown skill.
    Give("9400003 mode=2");
    const std::int64_t tome = Give(std::to_string(kWarCryTome) + " mode=2");
    WaitToSee("学习");
    EXPECT_FALSE(Sees("穿戴"));
    Tap("学习");
    WaitUntil([&] { return Find(kBag, tome) == nullptr; }, "the tome read");
    WaitForSameContainers();
}

TEST_F(Items, PotionsAreDrunkFromTheShortcutsAndByThemselves) {
    EnterTownAs("Brann");
    // Above the health at which potions are drunk by themselves, a tap on the shortcut drinks one.
    Command("hp Brann 200");
    TapNode("hpPotion");
    WaitUntil([] { return CountOf(kBag, kMinorHealing) == 9; }, "a potion from the shortcut");
    // Below half of it they are drunk without a tap.
    Command("hp Brann 60");
    WaitUntil([] { return CountOf(kBag, kMinorHealing) < 9; }, "a potion drunk by itself");
    WaitUntil([] { return ShownHealth() > 60; }, "the health coming back");
    WaitForSameContainers();
}

}  // namespace
}  // namespace journey
