/*
 * Runs the role window's equipment slots, property label and window against the real data cache.
 * The fixture builds an equipment page from JSON text. Its tests then load item records into the
 * cache, which hands them to the page, and check icons, bind marks and the selection marker. A
 * derived fixture adds an interface root with a tooltip and a connected channel, so that taps can
 * be followed to the messages they send. Item templates and the cache are shared by the whole
 * process, so the fixture fills them when it is built and clears them when it goes.
 */
#include "engine/assets/Template.h"
#include "engine/scene/RectNode.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "gameBase/UIKit/IconImage.h"
#include "gameBase/UIKit/StateImage.h"
#include "gameBase/UIKit/TabView.h"
#include "gameConfigs/ItemTmpl.h"
#include "gameCore/app/Constants.h"
#include "gameCore/state/DataCache.h"
#include "gameCore/state/DataPool.h"
#include "gameCore/support/GameChannelTest.h"
#include "gameCore/ui/GameUI.h"
#include "gameCore/views/items/GameItemPopupBox.h"
#include "gameCore/views/items/GameRoleEquipItem.h"
#include "gameCore/views/items/GameRoleEquipPage.h"
#include "gameCore/views/items/GameRolePropDesc.h"
#include "gameCore/views/items/GameRoleView.h"
#include "gameProtocal/item/BagContents.h"
#include "gameProtocal/item/Equipment.h"
#include "gameProtocal/role/Attributes.h"
#include "sulo.CoreModule/CodingHelper.h"

namespace game {
namespace {

using data::config::ItemTmpl;

// Container types: they go into an item record's eConType and also pick the container to ask the
// cache for.
constexpr std::int32_t kBag = 1;
constexpr std::int32_t kWorn = 5;
constexpr std::int32_t kSword = 9000001;
constexpr std::int32_t kHelm = 9000002;
constexpr std::int32_t kRing = 9000003;
constexpr std::int32_t kHerb = 10;
constexpr engine::Color kRed{1, 0, 0, 1};

// Sword and Helm share suit 7, Ring belongs to suit 8 and Herb to none. The id 9000099, used by
// several tests, is left out here on purpose: it stands for an item whose template is missing.
constexpr std::string_view kItems = R"({"data": [
    {"id": 10, "name": "Herb", "icon": 3},
    {"id": 9000001, "name": "Sword", "icon": 11, "glow": 2, "suitId_1": 7, "newnessToUse": 1},
    {"id": 9000002, "name": "Helm", "icon": 12, "suitId_1": 7},
    {"id": 9000003, "name": "Ring", "icon": 13, "suitId_1": 8}
]})";

/// A worn slot at a place of its own: its icon and its bind mark, or none of them.
std::string SlotJson(const std::string& id, engine::Vec2 at, bool hasParts) {
    // Without parts the component gets no fields, so its icon and corner references stay unset and
    // the control has to cope with that.
    std::string fields = "{}";
    std::string children = "[]";
    if (hasParts) {
        // The child ids are built from the slot's id, which keeps them distinct within the one
        // page template: "weapon" gives "weaponIcon" and "weaponCorner", referred to as
        // "$weaponIcon" and "$weaponCorner".
        fields = R"({"itemIcon": "$)" + id + R"(Icon", "itemCorner": "$)" + id + R"(Corner"})";
        children = R"([{"id": ")" + id + R"(Icon", "rect": {}, "components": [{"component": "Image"},
                {"component": "IconImage"}]},
            {"id": ")" +
                   id + R"(Corner", "rect": {}, "components": [{"component": "Image"}, {"component": "StateImage"}]}])";
    }
    return R"({"id": ")" + id + R"(", "rect": {"sizeDelta": [64, 64], "position": [)" + std::to_string(at.x) + ", " +
           std::to_string(at.y) + R"(]}, "components": [{"component": "Image"},
        {"component": "GameRoleEquipItem", "fields": )" +
           fields + R"(}], "children": )" + children + "}";
}

// A worn item's record that differs only in serial, template and position. Its durability is 10
// with no uses counted, so the icon is not red unless a test changes that.
nolt::tagEquip Equip(std::int64_t serial, std::int32_t tmplId, std::int16_t pos) {
    nolt::tagEquip equip;
    equip.sItem = {.n64_serial = serial, .dw_data_id = tmplId, .n16Num = 1, .eConType = kWorn, .n16Index = pos};
    equip.equipSpec.byMaxNewness = 10;
    return equip;
}

/// The equipment page with controls for worn slots 0 (weapon), 2 (armour, without icon or mark) and 9 (ring), a
/// marker, and the property labels; the role's model is empty until a test fills it.
class RoleViewTest : public test::GameChannelTest {
protected:
    // The templates are in place and the cache is emptied before the page is built, so the page
    // starts with no item in any slot.
    RoleViewTest() {
        ItemTmpl::AddConfigsByJson(kItems);
        DataCache::ClearInstance();
        // The index in "equips" is the worn position, so the nulls hold the places of positions
        // without a control.
        const std::string page =
            R"({"rect": {}, "components": [{"component": "GameRoleEquipPage", "fields": {
                "equips": ["$weapon", null, "$armour", null, null, null, null, null, null, "$ring"],
                "selectEquipShow": "$marker"}}],
              "children": [)" +
            SlotJson("weapon", {100, 300}, true) + ", " + SlotJson("armour", {100, 200}, false) + ", " +
            SlotJson("ring", {300, 300}, true) +
            R"(, {"id": "marker", "shown": false, "rect": {"sizeDelta": [64, 64]}, "components": [{"component": "Image"}]}]})";
        equipPage = engine::Template("page", page).Instantiate().GetComponent<GameRoleEquipPage>();
    }

    ~RoleViewTest() override {
        ItemTmpl::ClearConfigs();
        DataCache::ClearInstance();
    }

    // Hands the cache the same block that the server sends at the start, without going through a
    // channel. Each item whose template is missing logs an error, which the calling test has to
    // take.
    static void LoadItems(std::vector<nolt::tagEquip> worn, std::vector<nolt::tagItem> bag = {}) {
        nolt::NET_SIS_get_role_init_state_item block{.n16SzBag = 10, .n16SzRoleWare = 5};
        block.byEquip = std::move(worn);
        block.byData = std::move(bag);
        DataCache::Instance().InitPlayerRoleItemsData(std::move(block));
    }

    // The cache's own grid at a worn position, so tests can compare it by pointer with what a slot
    // holds. Call it after LoadItems; a position outside the container throws.
    static std::shared_ptr<GameItemGrid> Worn(std::size_t pos) {
        return (*DataCache::Instance().GetItemsContainer(kWorn)).at(pos);
    }

    // Only for positions 0, 2 and 9: the other entries are null references, and an index past the
    // ten entries throws.
    GameRoleEquipItem& Slot(std::size_t pos) const { return *equipPage->equips.at(pos); }
    // Not for slot 2, which has no icon control to ask.
    bool IconShown(std::size_t pos) const { return Slot(pos).itemIcon->GetNode().IsShown(); }

    GameRoleEquipPage* equipPage = nullptr;
};

// One item as the server would describe it, and how the slot must look with it: shown and red are
// the expected results, the other values go into the record.
struct SlotCase {
    std::string what;
    std::int32_t tmplId;
    std::uint8_t bind;
    std::int32_t level;
    std::uint8_t maxNewness;
    std::int32_t useTimes;
    bool shown;
    bool red;
};

TEST_F(RoleViewTest, ASlotShowsItsItemsIconGlowAndLevelRedWhenWornOutAndItsBindState) {
    const std::vector<SlotCase> cases{
        {"a bound sword", kSword, 2, 3, 10, 0, true, false},
        {"a worn-out sword", kSword, 1, 0, 10, 10, true, true},
        {"a piece without durability", kRing, 0, 0, 0, 0, true, false},
        {"a piece whose template is missing", 9000099, 4, 0, 10, 0, false, false},
    };
    GameRoleEquipItem& slot = Slot(0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        nolt::tagEquip equip = Equip(1, c.tmplId, 0);
        equip.sItem.byBind = c.bind;
        equip.sItem.nUseTimes = c.useTimes;
        equip.equipSpec.nLevel = c.level;
        equip.equipSpec.byMaxNewness = c.maxNewness;
        // This grid is not one of the cache's: the slot is tested by itself, with no page update
        // involved.
        auto grid = std::make_shared<GameItemGrid>(0);
        grid->Init(equip);
        // Drops what Init logged, as it may for the missing template, before the slot gets the
        // grid.
        TakeErrors();
        slot.SetItemGridData(grid);
        EXPECT_EQ(IconShown(0), c.shown);
        // Find has no template to return for the last case, so its result may be dereferenced only
        // when the icon is expected.
        if (c.shown) {
            const ItemTmpl& tmpl = *ItemTmpl::Find(c.tmplId);
            EXPECT_EQ(slot.itemIcon->iconId, tmpl.icon);
            EXPECT_EQ(slot.itemIcon->glow, tmpl.glow);
            EXPECT_EQ(slot.itemIcon->strengthenLevel, c.level);
            EXPECT_EQ(slot.itemIcon->iconShowImage->GetColor(), (c.red ? kRed : engine::kWhite));
        }
        EXPECT_EQ(slot.itemCorner->CurrentState(), c.bind);
    }

    // An empty slot, or none, hides the icon and shows no bind state.
    for (auto grid : {std::make_shared<GameItemGrid>(0), std::shared_ptr<GameItemGrid>()}) {
        // The corner still shows state 4 from the last case, so the 0 below can only come from
        // this call.
        slot.SetItemGridData(grid);
        EXPECT_FALSE(IconShown(0));
        EXPECT_EQ(slot.itemCorner->CurrentState(), 0);
    }
}

TEST_F(RoleViewTest, ThePageShowsTheWornContainerOnceItCameAndFollowsOnlyItsChanges) {
    EXPECT_EQ(Slot(0).ItemData(), nullptr);
    LoadItems({Equip(1, kSword, 0), Equip(2, kRing, 9)},
              {{.n64_serial = 3, .dw_data_id = kHerb, .n16Num = 1, .eConType = kBag, .n16Index = 0}});
    // The slot holds the very grid of the cache, not a copy.
    EXPECT_EQ(Slot(0).ItemData(), Worn(0));
    // Position 2 has no item and its control no icon, yet it is given its empty grid like the
    // others.
    EXPECT_EQ(Slot(2).ItemData(), Worn(2));
    EXPECT_TRUE(IconShown(0));
    EXPECT_EQ(Slot(9).itemIcon->iconId, 13);

    // The server takes the sword off: its slot empties at once.
    nolt::NET_SIS_item_remove removed{.eConType = kWorn, .n64_serial = 1, .n16Index = 0};
    // Only the cache is called here; the page hears of the change from it.
    DataCache::Instance().RemoveItem(removed);
    EXPECT_FALSE(IconShown(0));

    // A change in the bag, or at a worn slot that the page has no control for or that does not exist, touches no slot.
    Worn(9)->Clear();
    // Clearing the grid directly does not tell the page, so slot 9 still shows its old icon. That
    // makes it a probe: if one of these calls refreshed the slot, the icon would vanish. The bag's
    // change uses the same index 9, so the container type must be compared too; 5 has no control,
    // and 40 and -1 lie outside the list.
    for (const auto& [type, pos] : {std::pair{kBag, 9}, {kWorn, 5}, {kWorn, 40}, {kWorn, -1}}) {
        equipPage->OnItemChanged(type, pos);
    }
    EXPECT_TRUE(IconShown(9));
    // The matching container and position do refresh the slot, which now finds its grid empty.
    equipPage->OnItemChanged(kWorn, 9);
    EXPECT_FALSE(IconShown(9));
}

TEST_F(RoleViewTest, ATapSelectsTheSlotAndTheMarkerCoversItWhenTheSlotHasAnIcon) {
    LoadItems({Equip(1, kSword, 0)});
    auto& marker = *equipPage->selectEquipShow;
    // Slot 2 has no icon control: it becomes the selected one, but the marker stays hidden.
    Slot(2).OnClick({});
    EXPECT_EQ(equipPage->SelectItem(), &Slot(2));
    EXPECT_FALSE(marker.IsShown());

    // No item was loaded for position 9. The marker depends on the slot having an icon control,
    // not on an item in it.
    Slot(9).OnClick({});
    EXPECT_EQ(equipPage->SelectItem(), &Slot(9));
    EXPECT_TRUE(marker.IsShown());
    EXPECT_EQ(marker.WorldPosition(), Slot(9).RectT().WorldPosition());

    // Choosing the chosen slot again changes nothing, even where the marker was moved away.
    marker.SetWorldPosition({0, 0, 0});
    // An early return for the same slot is what leaves the marker at the origin; otherwise it
    // would go back to the ring's place.
    equipPage->SetSelectItem(&Slot(9));
    EXPECT_EQ(marker.WorldPosition(), engine::Vec3(0));
    equipPage->SetSelectItem(nullptr);
    EXPECT_FALSE(marker.IsShown());
}

/// The interface root with nothing but the item tooltip.
class RoleViewTapTest : public RoleViewTest {
protected:
    // The page already exists by now, since the base fixture is built first. The root is made
    // before the channel is connected, and its one start error is taken here so that tests begin
    // with none pending.
    RoleViewTapTest() {
        GameUI::CreateInstance(engine::Template("gameui", R"({"rect": {},
          "components": [{"component": "GameUI", "fields": {"itemPopupBox": "$box"}}],
          "children": [{"id": "box", "shown": false, "rect": {}, "components": [{"component": "GameItemPopupBox"}]}]})"));
        box = GameUI::Instance()->itemPopupBox.Get();
        ConnectChannel();
        // The root's start misses the script module, which these tests do without.
        EXPECT_THAT(TakeErrors(), testing::ElementsAre("HotFix.Current is null!"));
    }
    // Runs before the base destructor, so the root goes while the templates and the cache are
    // still there.
    ~RoleViewTapTest() override { GameUI::DestoryInstance(); }

    // Belongs to the interface root and is valid only as long as that is.
    GameItemPopupBox* box = nullptr;
};

TEST_F(RoleViewTapTest, ATapShowsTheItemWithTakeOffAndASecondTapSoonAfterTakesItOff) {
    LoadItems({Equip(1, kSword, 0), Equip(2, 9000099, 9)});
    // The one error is for the item with the missing template at position 9.
    EXPECT_EQ(TakeErrors().size(), 1U);
    Slot(0).OnClick({});
    ASSERT_TRUE(box->IsShown());
    EXPECT_EQ(box->MenuShowFlag(), GameItemPopupBox::kMenuFlagUnequip | GameItemPopupBox::kMenuFlagDisplay);
    EXPECT_EQ(box->MenuContext(), Worn(0));
    // A second tap after 0.2 seconds still counts as a double tap; the loop below shows that 0.3
    // seconds is too long.
    RunSeconds(0.2);
    Slot(0).OnClick({});
    const auto unequip = Read<nolt::NET_SIC_unequip>();
    ASSERT_TRUE(unequip.has_value());
    EXPECT_EQ(unequip->n64_serial, 1);

    // Taps farther apart each show the item again and send nothing.
    box->Hide();
    // The box is hidden after every tap, so each round proves that the tap opened it anew. No
    // answer to the take-off was delivered, so the sword is still in its slot.
    for (int tap = 0; tap < 2; ++tap) {
        RunSeconds(0.3);
        Slot(0).OnClick({});
        EXPECT_TRUE(box->IsShown());
        box->Hide();
    }
    // A slot that shows nothing, since its item's template is missing, takes no taps either.
    Slot(9).OnClick({});
    // Two taps with no time between them would be a double tap on a slot that shows its item. Here
    // they only select the slot.
    Slot(9).OnClick({});
    EXPECT_FALSE(box->IsShown());
    EXPECT_EQ(equipPage->SelectItem(), &Slot(9));

    // Nothing went out since the first take-off: the next message is the next take-off.
    RunSeconds(0.5);
    // After the pause these two taps form a pair of their own, with no earlier tap counted in.
    Slot(0).OnClick({});
    Slot(0).OnClick({});
    EXPECT_TRUE(Read<nolt::NET_SIC_unequip>().has_value());
}

TEST_F(RoleViewTapTest, TheWindowPutsOnEquipmentDoubleTappedInTheBagAndLeavesOtherItemsToOtherViews) {
    LoadItems({}, {{.n64_serial = 3, .dw_data_id = kHerb, .n16Num = 1, .eConType = kBag, .n16Index = 0},
                   {.n64_serial = 4, .dw_data_id = kRing, .n16Num = 1, .eConType = kBag, .n16Index = 1}});
    // The view has none of its fields set and is never opened: handling the event needs only the
    // grid passed along.
    auto& view = AddRoot("RoleView").AddComponent<GameRoleView>();
    const auto& bag = *DataCache::Instance().GetItemsContainer(kBag);
    // False leaves the event to other views. It is the answer for an item that is not equipment, a
    // null grid, a value of another type and an unknown event name.
    EXPECT_FALSE(view.OnViewEvent("BagItemDoubleClicked", bag[0]));
    EXPECT_FALSE(view.OnViewEvent("BagItemDoubleClicked", std::shared_ptr<GameItemGrid>()));
    EXPECT_FALSE(view.OnViewEvent("BagItemDoubleClicked", 42));
    EXPECT_FALSE(view.OnViewEvent("SomethingElse", bag[1]));
    EXPECT_TRUE(view.OnViewEvent("BagItemDoubleClicked", bag[1]));
    const auto equip = Read<nolt::NET_SIC_equip>();
    ASSERT_TRUE(equip.has_value());
    // Serial 4 is the ring; the herb has 3.
    EXPECT_EQ(equip->n64_serial, 4);
}

TEST_F(RoleViewTest, TheWornPartsOfASuitAreThoseOfItsTemplatesOnly) {
    // The 42 shows what happens to the caller's set: it stays while there are no items, and is
    // gone after the first real answer, since the set is replaced rather than added to.
    std::unordered_set<std::int32_t> parts{42};
    equipPage->GetExistedSuitParts(7, parts);
    // Nothing to say before the items came.
    EXPECT_EQ(parts, (std::unordered_set<std::int32_t>{42}));

    // The helm at position 1 has no control on the page and is still found below, so the parts are
    // read from the worn container and not from the slots. The item without a template belongs to
    // no suit.
    LoadItems({Equip(1, kSword, 0), Equip(2, kHelm, 1), Equip(3, kRing, 9), Equip(4, 9000099, 3)});
    EXPECT_EQ(TakeErrors().size(), 1U);
    equipPage->GetExistedSuitParts(7, parts);
    EXPECT_EQ(parts, (std::unordered_set<std::int32_t>{kSword, kHelm}));
    equipPage->GetExistedSuitParts(8, parts);
    EXPECT_EQ(parts, (std::unordered_set<std::int32_t>{kRing}));
    // No template names suit 9, so the set ends up empty instead of keeping the ring of the call
    // before.
    equipPage->GetExistedSuitParts(9, parts);
    EXPECT_TRUE(parts.empty());
}

/// The role with a name, level 12 and an attribute of each kind.
nolt::NET_SIS_get_role_init_state_att Role(std::int32_t guildId) {
    nolt::NET_SIS_get_role_init_state_att role;
    sulo::CodingHelper::EncodeUnicode("Ayla", role.sz_role_name);
    role.nLevel = 12;
    role.dwGuildID = guildId;
    // One entry for each attribute index, so that any of them can be read; those not set below are
    // 0.
    role.nAtt.assign(Constants::ERA_End, 0);
    role.nAtt[Constants::ERA_MaxHP] = 480;
    // Counted in hundredths of a percent: the label divides by 100 and drops the rest, so 1234
    // reads as 12.
    role.nAtt[Constants::ERA_Crit_Rate] = 1234;
    return role;
}

TEST_F(RoleViewTest, APropertyLabelFillsItsTemplateEachTimeItShows) {
    auto& label = AddRoot<engine::RectNode>("props").AddComponent<engine::Label>();
    // A number in braces is an attribute's index: 8 is the maximum HP and 19 the crit rate. The
    // last two keys name nothing the role has and must stay as written.
    label.SetText("Lv {lv}, HP {8}, crit {19}%, {nothing} {900}");
    // Hidden first, so that the component is already in place when the label is next shown.
    label.GetNode().SetShown(false);
    auto& desc = label.GetNode().AddComponent<GameRolePropDesc>();
    label.GetNode().SetShown(true);
    // Before the role's record every key keeps its place.
    EXPECT_EQ(label.Text(), "Lv {lv}, HP {8}, crit {19}%, {nothing} {900}");

    DataCache::Instance().InitPlayerRoleAttData(Role(0));
    // The record alone changes nothing while the label is visible; it has to be hidden and shown
    // again to be filled.
    EXPECT_EQ(label.Text(), "Lv {lv}, HP {8}, crit {19}%, {nothing} {900}");
    label.GetNode().SetShown(false);
    label.GetNode().SetShown(true);
    EXPECT_EQ(label.Text(), "Lv 12, HP 480, crit 12%, {nothing} {900}");
    // No field was set: the component found the label on its own node.
    EXPECT_EQ(desc.mText.Get(), &label);
}

TEST_F(RoleViewTest, TheWindowShowsTheNameAndGuildAndStartsAtTheFirstPage) {
    constexpr std::string_view kWindow = R"({"rect": {}, "shown": false,
      "components": [{"component": "GameRoleView", "fields": {"tittle": "$name", "guildInfo": "$guild",
        "tabView": "$tabs"}}],
      "children": [
        {"id": "name", "rect": {}, "components": [{"component": "Label"}]},
        {"id": "guild", "rect": {}, "components": [{"component": "Label"}]},
        {"id": "tabs", "rect": {}, "components": [{"component": "TabView"}], "children": [
          {"id": "first", "rect": {}, "components": [{"component": "Image"}, {"component": "TabItem"}]},
          {"id": "second", "rect": {}, "components": [{"component": "Image"}, {"component": "TabItem"}]}]}
      ]})";
    auto& view = *engine::Template("RoleView", kWindow).Instantiate().GetComponent<GameRoleView>();
    DataPool::Instance().SetGuildName(77, "Moonwardens");
    // A name is stored for guild 77 only. The ids 0 and -1, and 78 with no name known, all leave
    // the guild label empty.
    for (const auto& [guildId, shown] : {std::pair{77, "Moonwardens"}, {0, ""}, {-1, ""}, {78, ""}}) {
        SCOPED_TRACE(guildId);
        DataCache::Instance().InitPlayerRoleAttData(Role(guildId));
        // Moves to the second tab, so that index 0 below is the work of Open. The window is closed
        // after each round to make the next Open a real one.
        view.mTabView->SetSelectedIndex(1);
        view.Open(std::nullopt);
        EXPECT_EQ(view.tittle->Text(), "Ayla");
        EXPECT_EQ(view.guildInfo->Text(), shown);
        EXPECT_EQ(view.mTabView->SelectedIndex(), 0);
        view.Close();
    }
}

}  // namespace
}  // namespace game
