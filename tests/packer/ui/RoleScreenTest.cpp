/*
 * Packs the in-game interface from the content, feeds it a role with long names and worn
 * equipment, and checks that the role window reads well beside the bag. The fixture loads the item
 * tables and creates the interface; the test then fills the data cache through Wear, opens both
 * views and looks their parts up by path. Much of the state is static, so the fixture clears it
 * before and after use.
 */
#include "engine/assets/Template.h"
#include "engine/ui/Label.h"
#include "gameConfigs/ItemTmpl.h"
#include "gameCore/app/Constants.h"
#include "gameCore/state/DataCache.h"
#include "gameCore/state/DataPool.h"
#include "gameCore/ui/GameUI.h"
#include "gameCore/views/items/GameRoleEquipItem.h"
#include "gameCore/views/items/GameRoleEquipPage.h"
#include "gameCore/views/items/OtherRoleView.h"
#include "gameProtocal/item/BagContents.h"
#include "gameProtocal/role/Attributes.h"
#include "packer/ui/InterfacePlans.h"
#include "packer/ui/PackedScreen.h"
#include "sulo.CoreModule/CodingHelper.h"

namespace packer {
namespace {

using game::DataCache;
using game::data::config::ItemTmpl;

constexpr std::int32_t kWorn = 5;
// The paths start at the interface's root node, which ScreenRoot returns. kPage is built from
// kRoleView and so must stay below it.
const std::string kRoleView = "Canvas/views/RoleView";
const std::string kOtherView = "Canvas/views/OtherRoleView";
const std::string kPage = kRoleView + "/body/pages/equipPage";

// Makes a single piece of worn equipment; pos is the index at which it is worn, and serial tells
// it from the other pieces.
nolt::tagEquip Worn(std::int64_t serial, std::int32_t tmplId, std::int16_t pos, std::uint8_t bind = 1) {
    nolt::tagEquip equip;
    equip.sItem = {
        .n64_serial = serial, .dw_data_id = tmplId, .n16Num = 1, .byBind = bind, .eConType = kWorn, .n16Index = pos};
    equip.equipSpec.byMaxNewness = 100;
    return equip;
}

/// The in-game interface packed from the content, with the role window and the bag opened side by side and the view
/// of another role, as a role of long names wearing the starter content's equipment sees them. The paper dolls stay
/// empty: their parts come from bundles that these screens do without.
class RoleScreen : public PackedScreen {
protected:
    RoleScreen() : PackedScreen(engine::Screen::kDefaultSize) {
        Open(PlanInterface(DAVO_CONTENT_DIR));
        // The tables and the cache are static and may hold what another test left, so they are
        // emptied before the interface is created on them.
        ItemTmpl::ClearConfigs();
        ItemTmpl::LoadConfigs(std::filesystem::path(DAVO_CONTENT_DIR) / "tables");
        DataCache::ClearInstance();
        game::GameUI::CreateInstance(*library.Find<engine::Template>("gameui"));
        root = game::GameUI::Instance();
        RunFrames();
        // The errors of the first frames are taken and not looked at, as the screens run without
        // some of the bundles that they ask for.
        TakeErrors();
    }

    ~RoleScreen() override {
        // The interface goes first, while the data that it shows is still there.
        game::GameUI::DestoryInstance();
        DataCache::ClearInstance();
        ItemTmpl::ClearConfigs();
        game::OtherRoleView::ShowRoleData.reset();
    }

    const engine::Node& ScreenRoot() const override { return root->GetNode(); }

    /// The view made from its bundle, as the view manager does on its first opening.
    void OpenView(const std::string& name) {
        auto& views = root->viewManager->GetNode();
        // The instance becomes a child of the views node, which is why the checks find it under
        // Canvas/views by its own name.
        library.Find<engine::Template>(name)->Instantiate(&views);
        RunFrames(2);
        TakeErrors();
    }

    void Wear() {
        nolt::NET_SIS_get_role_init_state_att role;
        sulo::CodingHelper::EncodeUnicode("Wilhelmina", role.sz_role_name);
        role.eClassType = 1;
        role.nLevel = 47;
        role.dwGuildID = 77;
        // The list gets its full length before the writes by index below; attributes that are not
        // set here read as 0.
        role.nAtt.assign(game::Constants::ERA_End, 0);
        role.nAtt[game::Constants::ERA_MaxHP] = 128400;
        role.nAtt[game::Constants::ERA_MaxMP] = 42000;
        role.nAtt[game::Constants::ERA_ExAttackMin] = 1450;
        role.nAtt[game::Constants::ERA_ExAttackMax] = 2980;
        role.nAtt[game::Constants::ERA_ArmorEx] = 9999;
        DataCache::Instance().InitPlayerRoleAttData(role);
        // The role carries only the guild's number, so the name has to be stored under the same 77
        // for the window to show it.
        game::DataPool::Instance().SetGuildName(77, "Wardens of the Ember Coast");
        nolt::NET_SIS_get_role_init_state_item items{.n16SzBag = 40, .n16SzRoleWare = 20};
        // Eight pieces take the indexes 0 to 3, 5 and 7 to 9, which leaves 4 and 6 free, so the
        // page is checked with filled and empty slots. The first piece differs from the others in
        // its bind value of 2.
        items.byEquip = {Worn(1, 9110101, 0, 2), Worn(2, 9310001, 1), Worn(3, 9210101, 2), Worn(4, 9400301, 3),
                         Worn(5, 9400401, 5),    Worn(6, 9400201, 7), Worn(7, 9400102, 8), Worn(8, 9400003, 9)};
        DataCache::Instance().InitPlayerRoleItemsData(items);
    }

    game::GameUI* root = nullptr;
};

TEST_F(RoleScreen, TheRoleWindowStandsBesideTheBagWithItsSlotsTabsAndPropertiesReadable) {
    ASSERT_NE(root, nullptr);
    // The data is in the cache before the views are made, so they can fill themselves from it when
    // they open.
    Wear();
    OpenView("RoleView");
    OpenView("BagView");
    ExpectApart({kRoleView, "Canvas/views/BagView"});

    ExpectReadable(kRoleView + "/body/roleName");
    ExpectReadable(kRoleView + "/body/guild");
    EXPECT_EQ(Part(kRoleView + "/body/roleName").GetComponent<engine::Label>()->Text(), "Wilhelmina");
    EXPECT_EQ(Part(kRoleView + "/body/guild").GetComponent<engine::Label>()->Text(), "Wardens of the Ember Coast");
    const auto& page = *Part(kPage).GetComponent<game::GameRoleEquipPage>();
    std::vector<std::string_view> slots;
    for (const auto& slot : page.equips) {
        // The page's list may have entries without a slot; they are passed over, and twelve real
        // ones must remain.
        if (!slot) continue;
        const std::string path = kPage + "/" + slot->GetNode().Name();
        ExpectReadable(path, true);
        slots.push_back(slot->GetNode().Name());
    }
    EXPECT_EQ(slots.size(), 12U);
    for (const std::string_view column : {"standing", "vitals", "defence"}) {
        const std::string path = kPage + "/properties/" + std::string(column);
        ExpectReadable(path);
        // A brace left in the text would be a placeholder of the format, such as {0}, that no
        // value has filled.
        EXPECT_THAT(Part(path).GetComponent<engine::Label>()->Text(), testing::Not(testing::HasSubstr("{")));
    }
    // The least and greatest attack set in Wear come out as one range.
    EXPECT_THAT(Part(kPage + "/properties/vitals").GetComponent<engine::Label>()->Text(),
                testing::HasSubstr("1450-2980"));
    // The joined paths are temporaries that live until the call ends, which is as long as the
    // views of them are used. Four parts make six pairs to compare.
    ExpectApart({kPage + "/stage", kPage + "/properties", kPage + "/weapon", kPage + "/shield"});
    Screenshot("role-window");
}

}  // namespace
}  // namespace packer
