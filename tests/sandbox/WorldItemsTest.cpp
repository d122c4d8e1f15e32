/*
 * Drives a sandbox world with item requests and text commands, then checks the packets kept by the
 * roles' links. A test typically enters a role, prepares it through `Command`, calls `TakeAll` to
 * drop the packets of that preparation, sends one request and takes the packets again. Skipping
 * that draining step would put older packets in front and upset the checks on counts and places.
 * Requests name items by serial, so tests look serials up through `SerialOf`, which reads the
 * world's current state. Packet order is part of what is checked: an answer usually precedes its
 * effects, but stacking answers last.
 */
#include <gmock/gmock.h>

#include "SteppedWorld.h"
#include "gameConfigs/ItemTmpl.h"
#include "gameProtocal/equip/Decompose.h"
#include "gameProtocal/item/BagContents.h"
#include "gameProtocal/item/Deals.h"
#include "gameProtocal/item/Equipment.h"
#include "gameProtocal/item/GroundItems.h"
#include "gameProtocal/item/ItemMoves.h"
#include "gameProtocal/item/ItemUse.h"
#include "gameProtocal/role/Attributes.h"
#include "gameProtocal/role/InitState.h"
#include "gameProtocal/role/Money.h"
#include "gameProtocal/skill/Skills.h"
#include "gameProtocal/world/RemoteChanges.h"
#include "gameProtocal/world/RemoteUnits.h"
#include "sandbox/Combat.h"
#include "sandbox/RoleRecord.h"
#include "sandbox/RoleState.h"

namespace test {
namespace {

using namespace nolt;
using sandbox::ItemRefusal;
using testing::HasSubstr;
namespace ItemRules = sandbox::ItemRules;

// Template ids, which must match the content the world loads. Two kinds of record are behind them:
// 1301 arrives as a plain item in `NET_SIS_new_item_add`, while 9110101 arrives in
// `NET_SIS_new_equip_add` with an equipment record around its item.
constexpr std::int32_t kMinorHealing = 1001;
constexpr std::int32_t kFlask = 1006;
constexpr std::int32_t kSapphire = 1301;
constexpr std::int32_t kBlessingOil = 1601;
constexpr std::int32_t kGuide = 1801;
constexpr std::int32_t kWarriorsBook = 1201;
constexpr std::int32_t kTrainingSword = 9100101;
constexpr std::int32_t kPlateCuirass = 9200101;
constexpr std::int32_t kChainMail = 9210101;
constexpr std::int32_t kEmberGreatsword = 9110101;
constexpr std::int32_t kHair = 9600001;

// Lets the tests name roles by text instead of id. The helpers look names up with `at`, so a name
// that is not in `mIds` throws rather than reaching the world with a wrong id.
class WorldItemsTest : public SteppedWorld {
protected:
    // Returns the reply text of the command. Tests match a piece of it, such as "went" or "level
    // 10", and use `ASSERT_THAT` where later steps depend on the command having worked.
    std::string Command(std::string_view role, std::string_view command) {
        return mWorld.Command(mIds.at(std::string(role)), command);
    }

    // Decodes the first block of the role's item state into a copy. It is a snapshot: after a
    // request that moves or removes items, call it again, as an earlier result does not follow the
    // world.
    NET_SIS_get_role_init_state_item Contents(std::string_view role) {
        const auto block = *mWorld.RoleState(mIds.at(std::string(role)), NET_SIC_get_role_init_state::ERIT_Item);
        return Decoded<NET_SIS_get_role_init_state_item>(block.at(0)->msgData.GetAllReadBuff());
    }

    /// The serial of the role's first item of the template in that container.
    std::int64_t SerialOf(std::string_view role, std::int32_t tmpl, std::int32_t container = ItemRules::kBag) {
        // Plain items and equipment travel in separate lists, so both are searched, plain items
        // first. The default container is the bag, so a piece that is being worn is not found
        // unless the caller passes `kWorn`.
        const auto contents = Contents(role);
        for (const auto& item : contents.byData) {
            if (item.dw_data_id == tmpl && item.eConType == container) return item.n64_serial;
        }
        for (const auto& equip : contents.byEquip) {
            if (equip.sItem.dw_data_id == tmpl && equip.sItem.eConType == container) return equip.sItem.n64_serial;
        }
        // Zero means no such item in that container. Tests compare with 0 to see whether an item
        // is held, and a lookup that fails unnoticed would send 0 as the serial of a request.
        return 0;
    }

    std::int32_t Id(std::string_view role) { return mIds.at(std::string(role)); }
};

// Checks the starting kit in three views, which are the item state, the figure's looks and the
// attributes, then compares the stored role with what a second world loads.
TEST_F(WorldItemsTest, ANewRoleWearsItsClassKitAndKeepsEveryItemAcrossARestart) {
    const auto ayla = Enter("Ayla", kTown, kSquare);
    const auto contents = Contents("Ayla");
    EXPECT_EQ(contents.n16SzBag, sandbox::kBagSlots);
    EXPECT_EQ(contents.n16SzRoleWare, sandbox::kWarehouseSlots);
    // Keyed by worn slot, so the comparison does not depend on the order of the equipment list. It
    // is an exact match: an extra worn piece fails it as surely as a missing one.
    std::map<std::int16_t, std::int32_t> worn;
    for (const auto& equip : contents.byEquip) {
        if (equip.sItem.eConType == ItemRules::kWorn) worn[equip.sItem.n16Index] = equip.sItem.dw_data_id;
    }
    EXPECT_EQ(worn, (std::map<std::int16_t, std::int32_t>{
                        {ItemRules::kRightHand, kTrainingSword}, {ItemRules::kBody, kPlateCuirass}, {14, kHair}}));
    for (const std::int32_t carried : {kMinorHealing, kFlask, kBlessingOil, kGuide, kWarriorsBook}) {
        EXPECT_NE(SerialOf("Ayla", carried), 0) << carried;
    }
    EXPECT_GT(contents.n16BagWeight, 0);
    EXPECT_EQ(contents.n16EquipWeight, 20);

    // The figure wears it, and the attributes count its attack.
    const auto block = *mWorld.RoleState(Id("Ayla"), NET_SIC_get_role_init_state::ERIT_Att);
    const auto att = Decoded<NET_SIS_get_role_init_state_att>(block.at(0)->msgData.GetAllReadBuff());
    // Looks are indexed by display position, not by worn slot: the cuirass worn in `kBody` shows
    // at `EAE_Upper`, and the hair worn in slot 14 shows at `EAE_Hair`.
    const auto& looks = att.AvatarEquip.sAvatarEquipBase.AvatarEquip;
    EXPECT_EQ(looks[tagEquipDisplay::EAE_RWeapon].dw_data_id, kTrainingSword);
    EXPECT_EQ(looks[tagEquipDisplay::EAE_Upper].dw_data_id, kPlateCuirass);
    EXPECT_EQ(looks[tagEquipDisplay::EAE_Hair].dw_data_id, kHair);
    EXPECT_GT(att.nAtt[sandbox::OwnAttribute::kAttackMax], att.nAtt[sandbox::OwnAttribute::kAttackMin]);
    EXPECT_GT(att.nAtt[sandbox::OwnAttribute::kDefenceMin], 0);

    // A change, then the role leaves and the server starts again over the same store.
    EXPECT_THAT(Command("Ayla", "item 1301 3 to=ware"), HasSubstr("in the ware"));
    // Taken after the sapphires went to the warehouse, so they are part of what must survive, and
    // before `Leave`, while this world still holds the role.
    const auto before = Encoded(Contents("Ayla"));
    mWorld.Leave(Id("Ayla"), *ayla);
    // The role list dresses the role as it left.
    EXPECT_EQ(Encoded(sandbox::StoredLooks(mStore, Id("Ayla")).value()), Encoded(att.AvatarEquip));
    // The second world shares only the store and the test's clock `mNow` with the first. What it
    // knows of Ayla's items therefore has to come from `mStore`, which is why she leaves the first
    // world before joining this one.
    sandbox::World again(mStore, sandbox::WorldMap::LoadAll(DAVO_CONTENT_DIR),
                         sandbox::World::Options{.strollers = 0, .now = [this] { return mNow; }});
    again.Join(Id("Ayla"), std::make_shared<KeptLink>());
    // The encoded bytes are compared instead of chosen fields, so a difference in any serial,
    // slot, count or list order fails the test.
    const auto block2 = *again.RoleState(Id("Ayla"), NET_SIC_get_role_init_state::ERIT_Item);
    EXPECT_EQ(sulo::Bytes(block2.at(0)->msgData.GetAllReadBuff().begin(), block2.at(0)->msgData.GetAllReadBuff().end()),
              before);
    // New serials go on above the kept ones.
    const auto given = again.Command(Id("Ayla"), "item 1301");
    // Only plain items are scanned. That is enough because the sapphires were the last items made
    // before the restart, so the highest serial is among them. If that serial were 20, the next
    // item would have to be 21; a counter that began again would hand out a serial already in use.
    std::int64_t highest = 0;
    for (const auto& item : Decoded<NET_SIS_get_role_init_state_item>(before).byData) {
        highest = std::max(highest, item.n64_serial);
    }
    EXPECT_THAT(given, HasSubstr("as " + std::to_string(highest + 1)));
}

// Follows one change of armour through the wearer's packets, the onlooker's packets and the record
// sent to someone who arrives afterwards.
TEST_F(WorldItemsTest, WearingAnswersFirstThenMovesAndShowsTheNewLookToEveryoneAround) {
    const auto ayla = Enter("Ayla", kTown, kSquare);
    const auto bryn = Enter("Bryn", kTown, kSquare);
    ASSERT_THAT(Command("Ayla", "item 9210101"), HasSubstr("Chain Mail"));
    const std::int64_t mail = SerialOf("Ayla", kChainMail);
    ASSERT_THAT(Command("Ayla", "level 10"), HasSubstr("level 10"));
    // Both links are emptied here because the item and level commands send packets of their own,
    // and the checks below count places from 0.
    ayla->TakeAll();
    bryn->TakeAll();

    mWorld.Equip(Id("Ayla"), {ItemRules::kBody, mail, 0});
    const auto sent = ayla->TakeAll();
    ASSERT_FALSE(Of<NET_SIS_equip>(sent).empty());
    EXPECT_EQ(Of<NET_SIS_equip>(sent).at(0).dw_error_code, 0);
    EXPECT_EQ(PlaceOf<NET_SIS_equip>(sent), 0u) << "the answer goes first";
    EXPECT_EQ(PlaceOf<NET_SIS_item_position_change_extend>(sent), 1u);
    const auto move = Of<NET_SIS_item_position_change_extend>(sent).at(0);
    EXPECT_EQ(move.n64Serial1, mail);
    // Wearing over an occupied slot is a swap, reported in one packet with both serials.
    // `SerialOf` looks in the bag, so this also proves that the cuirass has already landed there;
    // otherwise it would return 0.
    EXPECT_EQ(move.n64Serial2, SerialOf("Ayla", kPlateCuirass));
    // The wearer and the onlooker must get the same single look change. Only the wearer's packets
    // are searched for attributes and bag weight further down.
    for (const Sent& seen : {sent, bryn->TakeAll()}) {
        const auto looks = Of<NET_SIS_avatar_equip_change>(seen);
        ASSERT_EQ(looks.size(), 1u);
        EXPECT_EQ(looks[0].dw_role_id, Id("Ayla"));
        EXPECT_EQ(looks[0].EquipDisplay.byDisplayPos, tagEquipDisplay::EAE_Upper);
        EXPECT_EQ(looks[0].EquipDisplay.dw_data_id, kChainMail);
    }
    const auto attributes = Of<NET_SIS_mutiple_role_att_change>(sent);
    ASSERT_EQ(attributes.size(), 1u);
    // The packet is a list of attribute and value pairs, so the entry is searched by type and not
    // by position.
    const auto defence =
        std::ranges::find(attributes[0].value, sandbox::OwnAttribute::kDefenceMax, &tagRoleAttValue::eType);
    ASSERT_NE(defence, attributes[0].value.end()) << "the heavier mail defends better";
    EXPECT_FALSE(Of<NET_SIS_bag_weight>(sent).empty());

    // Whoever comes into the town later sees the mail on the figure too.
    ASSERT_THAT(Command("Bryn", "goto 2"), HasSubstr("went"));
    ASSERT_THAT(Command("Bryn", "goto 1"), HasSubstr("went"));
    // Here the packets come back through the `loaded` argument, so they are passed to a spare
    // `KeptLink` just to have them decoded by type.
    sandbox::PacketSession::Replies loaded;
    mWorld.LoadComplete(Id("Bryn"), loaded);
    KeptLink arrival;
    arrival.Send(loaded);
    const auto records = arrival.Taken<NET_SIS_get_remote_role_state>();
    const auto record = std::ranges::find(records, Id("Ayla"), [](const auto& r) { return r.RoleData.dwID; });
    ASSERT_NE(record, records.end());
    EXPECT_EQ(record->RoleData.AvatarEquip.sAvatarEquipBase.AvatarEquip[tagEquipDisplay::EAE_Upper].dw_data_id,
              kChainMail);

    // A refusal answers alone, and taking off is answered first too.
    ayla->TakeAll();
    // The potion is in the bag but cannot be worn. The size check of 1 shows that the refusal
    // brings no move, look or weight packet with it.
    mWorld.Equip(Id("Ayla"), {ItemRules::kBody, SerialOf("Ayla", kMinorHealing), 0});
    const auto refused = ayla->TakeAll();
    ASSERT_EQ(refused.size(), 1u);
    EXPECT_EQ(Of<NET_SIS_equip>(refused).at(0).dw_error_code, ItemRefusal::kNotWearable);
    mWorld.Unequip(Id("Ayla"), {-1, mail, 0});
    const auto off = ayla->TakeAll();
    EXPECT_EQ(Of<NET_SIS_unequip>(off).at(0).dw_error_code, 0);
    EXPECT_EQ(PlaceOf<NET_SIS_unequip>(off), 0u);
    EXPECT_EQ(Of<NET_SIS_item_position_change_extend>(off).at(0).eConTypeDst1, ItemRules::kBag);
    // A data id of 0 is how an emptied display position is told to the viewers.
    EXPECT_EQ(Of<NET_SIS_avatar_equip_change>(off).at(0).EquipDisplay.dw_data_id, 0);
}

// Covers one use of a stacked potion, one sip of a flask, and two refusals that must leave a
// single packet behind.
TEST_F(WorldItemsTest, UsingAPotionOrTheFlaskAnswersThenTellsWhatRemains) {
    const auto ayla = Enter("Ayla", kTown, kSquare);
    EXPECT_THAT(Command("Ayla", "hp Ayla 100"), HasSubstr("100 health"));
    ayla->TakeAll();
    const std::int64_t potions = SerialOf("Ayla", kMinorHealing);
    mWorld.UseItem(Id("Ayla"), {-1, potions, 0, false, 0});
    auto sent = ayla->TakeAll();
    EXPECT_EQ(Of<NET_SIS_use_item>(sent).at(0).dw_error_code, 0);
    EXPECT_LT(PlaceOf<NET_SIS_use_item>(sent), PlaceOf<NET_SIS_item_remove>(sent));
    // The count is what remains, not what was taken: one potion of the ten is drunk, so 9 is
    // reported. The health packet works the other way round and carries the change, 50, not the
    // new total of 150.
    EXPECT_EQ(Of<NET_SIS_item_remove>(sent).at(0).n16Num, 9);
    EXPECT_EQ(Of<NET_SIS_role_hp_change>(sent).at(0).nHPChange, 50);

    mWorld.UseItem(Id("Ayla"), {-1, SerialOf("Ayla", kFlask), 0, false, 0});
    sent = ayla->TakeAll();
    EXPECT_EQ(Of<NET_SIS_item_remove>(sent).at(0).n16Num, 1) << "a flask counts its sips";

    struct Case {
        std::int64_t serial;
        std::int32_t refusal;
    };
    // The guide exists but has no use, while no item of Ayla's stands behind 77. The two get
    // different refusals, each as a lone packet.
    for (const Case& c :
         {Case{SerialOf("Ayla", kGuide), ItemRefusal::kNotUsable}, Case{77, ItemRefusal::kNothingToUse}}) {
        mWorld.UseItem(Id("Ayla"), {-1, c.serial, 0, false, 0});
        sent = ayla->TakeAll();
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(Of<NET_SIS_use_item>(sent).at(0).dw_error_code, c.refusal);
    }
}

TEST_F(WorldItemsTest, ABookIsReadOnlyFromTheBagForItsOwnSkillAndAtItsLevel) {
    const auto ayla = Enter("Ayla", kTown, kSquare);
    const std::int64_t book = SerialOf("Ayla", kWarriorsBook);
    // The skill is read from the book's template, so the test keeps working if the content gives
    // the book another skill.
    const std::int32_t skill = game::data::config::ItemTmpl::Find(kWarriorsBook)->special_function_value_1;
    ayla->TakeAll();
    struct Case {
        std::int64_t serial;
        std::int32_t skill;
        std::int32_t refusal;
    };
    // The texts of learning number these refusals: no book, another skill's book, too low a level, not in the bag.
    const std::int64_t potion = SerialOf("Ayla", kMinorHealing);
    // These cases run before the level is raised, since the third one needs the role below the
    // book's level. A wrong skill and an unknown serial share refusal 5.
    for (const Case& c :
         {Case{potion, skill, 1}, Case{book, skill + 1, 5}, Case{book, skill, 4}, Case{book + 1'000, skill, 5}}) {
        mWorld.LearnFromBook(Id("Ayla"), {c.skill, c.serial, 0});
        const auto sent = ayla->TakeAll();
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(Of<NET_SIS_learn_skill>(sent).at(0).dw_error_code, c.refusal);
    }
    // The refusals above must not use up the book; the successful reading below needs it.
    EXPECT_NE(SerialOf("Ayla", kWarriorsBook), 0);

    // At its level the skill is learnt: the answer, the book gone, then the new skill.
    ASSERT_THAT(Command("Ayla", "level 5"), HasSubstr("level 5"));
    ayla->TakeAll();
    mWorld.LearnFromBook(Id("Ayla"), {skill, book, 0});
    const auto sent = ayla->TakeAll();
    EXPECT_EQ(Of<NET_SIS_learn_skill>(sent).at(0).dw_error_code, 0);
    EXPECT_EQ(PlaceOf<NET_SIS_learn_skill>(sent), 0u);
    EXPECT_EQ(Of<NET_SIS_item_remove>(sent).at(0).n64_serial, book);
    EXPECT_EQ(Of<NET_SIS_add_skill>(sent).size(), 1u);
    EXPECT_EQ(SerialOf("Ayla", kWarriorsBook), 0);
}

TEST_F(WorldItemsTest, APutDownItemKeepsItsRecordOnTheGround) {
    const auto ayla = Enter("Ayla", kTown, kSquare);
    const auto bryn = Enter("Bryn", kTown, kSquare);
    // The sword gets values a fresh one would not be sure to have, so that a record rebuilt from
    // the template would be noticed after the pickup.
    ASSERT_THAT(Command("Ayla", "item 9110101 luck=-3 best=1,2 gems=1301"), HasSubstr("Ember Greatsword"));
    const std::int64_t sword = SerialOf("Ayla", kEmberGreatsword);
    ayla->TakeAll();
    bryn->TakeAll();

    mWorld.PutDown(Id("Ayla"), {sword, 1, 0});
    const auto sent = ayla->TakeAll();
    EXPECT_EQ(PlaceOf<item::NET_SIS_role_putdown_item>(sent), 0u);
    EXPECT_EQ(Of<item::NET_SIS_role_putdown_item>(sent).at(0).dw_error_code, 0);
    EXPECT_EQ(Of<NET_SIS_item_remove>(sent).at(0).n16Num, 0);
    const auto ground = Of<NET_SIS_synchronize_item>(bryn->TakeAll());
    ASSERT_EQ(ground.size(), 1u);
    EXPECT_EQ(ground[0].dw_data_id, kEmberGreatsword);

    // Anybody may take it, and it comes with its luck, special attributes and gem.
    ASSERT_THAT(Command("Bryn", sulo::Format("goto 1 {0} {1}", ground[0].vPos0, ground[0].vPos2)), HasSubstr("went"));
    bryn->TakeAll();
    mWorld.Pickup(Id("Bryn"), {ground[0].n64_serial});
    const auto taken = bryn->TakeAll();
    EXPECT_EQ(Of<NET_SIS_role_pickup_item>(taken).at(0).dw_error_code, 0);
    const auto equip = Of<NET_SIS_new_equip_add>(taken).at(0).Equip;
    // The serial is unchanged, so the same item passes from Ayla to the ground and on to Bryn; it
    // is not a new copy.
    EXPECT_EQ(equip.sItem.n64_serial, sword);
    // Luck is signed but travels in an unsigned byte: -3 becomes 256 - 3 = 253, which is 0xFD.
    EXPECT_EQ(equip.equipSpec.byLuck, 0xFD);
    EXPECT_EQ(equip.equipSpec.sBestAtt.n16BestAttId[1], 2);
    EXPECT_EQ(equip.equipSpec.dwHoleGemID[0], kSapphire);

    // Repeats Ayla's first request. The sword now belongs to Bryn, so a serial that was once valid
    // for Ayla must be refused.
    mWorld.PutDown(Id("Ayla"), {sword, 1, 0});
    EXPECT_EQ(Of<item::NET_SIS_role_putdown_item>(ayla->TakeAll()).at(0).dw_error_code, ItemRefusal::kNoSuchItem);
}

TEST_F(WorldItemsTest, SellingAndRecyclingPaySilverAndTakeOnlyWhatMayGo) {
    const auto ayla = Enter("Ayla", kTown, kSquare);
    ayla->TakeAll();
    const std::int64_t potions = SerialOf("Ayla", kMinorHealing);
    mWorld.Sell(Id("Ayla"), {potions});
    auto sent = ayla->TakeAll();
    const auto sale = Of<item::NET_SIS_feedback_from_shop>(sent).at(0);
    EXPECT_EQ(sale.dw_error_code, 0);
    // The whole stack goes in one sale: 10 potions at 5 silver each make 50, and the same 50 is
    // added to the starting silver below.
    EXPECT_EQ(sale.n64TotalPrice, 10 * 5);
    EXPECT_EQ(PlaceOf<item::NET_SIS_feedback_from_shop>(sent), 0u);
    EXPECT_EQ(Of<NET_SIS_item_remove>(sent).at(0).n64_serial, potions);
    EXPECT_EQ(Of<NET_SIS_bag_silver>(sent).at(0).n64CurSilver, sandbox::kStartingSilver + 50);
    mWorld.Sell(Id("Ayla"), {SerialOf("Ayla", kGuide)});
    EXPECT_EQ(Of<item::NET_SIS_feedback_from_shop>(ayla->TakeAll()).at(0).dw_error_code, ItemRefusal::kNotForSale);

    // The ember greatsword is fine enough to leave a sapphire; potions have no recycling type and stay.
    ASSERT_THAT(Command("Ayla", "item 9110101"), HasSubstr("Ember"));
    ayla->TakeAll();
    const std::int64_t sword = SerialOf("Ayla", kEmberGreatsword);
    const std::int64_t mana = SerialOf("Ayla", 1002);
    // A mixed list succeeds as long as something in it can be recycled: the sword goes and the
    // mana potions are passed over without an error. The later request with the potions alone is
    // the one refused.
    mWorld.Recycle(Id("Ayla"), {ItemRules::kBag, {sword, mana}});
    sent = ayla->TakeAll();
    EXPECT_EQ(PlaceOf<equip::NET_SIS_Decompose_result>(sent), 0u);
    EXPECT_EQ(Of<equip::NET_SIS_Decompose_result>(sent).at(0).errorInfo, 0);
    const auto removed = Of<NET_SIS_item_remove>(sent);
    ASSERT_EQ(removed.size(), 1u);
    EXPECT_EQ(removed[0].n64_serial, sword);
    EXPECT_EQ(Of<NET_SIS_new_item_add>(sent).at(0).Item.dw_data_id, kSapphire);
    EXPECT_FALSE(Of<NET_SIS_bag_silver>(sent).empty());
    mWorld.Recycle(Id("Ayla"), {ItemRules::kBag, {mana}});
    EXPECT_EQ(Of<equip::NET_SIS_Decompose_result>(ayla->TakeAll()).at(0).errorInfo, ItemRefusal::kNothingToRecycle);
}

// Sorting is two requests: the first joins split stacks, and the second sends the wanted order of
// the slots. The order has to be built from contents read after the stacking, because joining
// stacks frees slots.
TEST_F(WorldItemsTest, SortingTakesTwoRoundTrips) {
    const auto ayla = Enter("Ayla", kTown, kSquare);
    const std::int64_t potions = SerialOf("Ayla", kMinorHealing);
    // Splits the ten potions into two stacks, so that there is something to join. The 10 checked
    // below is the size of the joined stack, not the number moved.
    mWorld.MoveItem(Id("Ayla"), {ItemRules::kBag, potions, 4, 30, 0});
    ayla->TakeAll();

    mWorld.StackItems(Id("Ayla"), {ItemRules::kBag});
    auto sent = ayla->TakeAll();
    EXPECT_EQ(Of<NET_SIS_item_add>(sent).at(0).n16Num, 10);
    EXPECT_EQ(PlaceOf<NET_SIS_stack_item>(sent), sent.size() - 1) << "the stacks join before the answer";

    const auto contents = Contents("Ayla");
    std::vector<std::pair<std::int32_t, std::int16_t>> held;
    for (const auto& item : contents.byData) {
        if (item.eConType == ItemRules::kBag) held.emplace_back(item.dw_data_id, item.n16Index);
    }
    // Equipment in the bag takes up slots as well, so it has to be in the order too; a list that
    // leaves items out is refused, as the end of this test shows.
    for (const auto& equip : contents.byEquip) {
        if (equip.sItem.eConType == ItemRules::kBag) held.emplace_back(equip.sItem.dw_data_id, equip.sItem.n16Index);
    }
    // Sorts by template id from high to low, then by slot. The order lists old slots, and the
    // place in the list is the new slot: if 1801 lay in slot 4 and 1006 in slot 2, the list would
    // be 4, 2 and the item from slot 4 would go to slot 0.
    std::ranges::sort(held, std::greater{});
    NET_SIC_item_reorder order{0, ItemRules::kBag, {}};
    for (const auto& [tmpl, slot] : held) order.n16Index.push_back(slot);
    mWorld.ReorderItems(Id("Ayla"), order);
    const auto answer = ayla->Taken<NET_SIS_item_reorder>().at(0);
    EXPECT_EQ(answer.dw_error_code, 0);
    EXPECT_EQ(answer.n16OldIndex, order.n16Index);
    const auto sorted = Contents("Ayla");
    EXPECT_EQ(std::ranges::find(sorted.byEquip, 0, [](const auto& e) { return e.sItem.n16Index; })->sItem.dw_data_id,
              held[0].first);

    // One entry fewer than the bag has items, so the order no longer covers the bag.
    order.n16Index.pop_back();
    mWorld.ReorderItems(Id("Ayla"), order);
    EXPECT_EQ(ayla->Taken<NET_SIS_item_reorder>().at(0).dw_error_code, ItemRefusal::kOrderMismatch);
}

TEST_F(WorldItemsTest, BlessingOilLiftsTheCurseOfTheWieldedWeapon) {
    const auto ayla = Enter("Ayla", kTown, kSquare);
    ASSERT_THAT(Command("Ayla", "item 9100101 luck=-1"), HasSubstr("Training Sword"));
    const auto contents = Contents("Ayla");
    // Ayla already wears a sword of the same template, so the container check is what picks the
    // cursed one in the bag.
    const auto cursed = std::ranges::find_if(contents.byEquip, [](const auto& e) {
        return e.sItem.eConType == ItemRules::kBag && e.sItem.dw_data_id == kTrainingSword;
    });
    ASSERT_NE(cursed, contents.byEquip.end());
    mWorld.Equip(Id("Ayla"), {ItemRules::kRightHand, cursed->sItem.n64_serial, 0});
    ayla->TakeAll();

    const std::int64_t oil = SerialOf("Ayla", kBlessingOil);
    // Two oils lift the luck from -1 to 0 and then to 1, leaving 1 and then 0 oils, hence `1 -
    // luck`. The cast matters because the luck byte has to be read as signed.
    for (const std::int32_t luck : {0, 1}) {
        mWorld.UseLuck(Id("Ayla"), {oil, 0, 0});
        const auto sent = ayla->TakeAll();
        const auto answer = Of<NET_SIS_use_luck_you>(sent).at(0);
        EXPECT_EQ(answer.dw_error_code, 0);
        EXPECT_EQ(static_cast<std::int8_t>(answer.ch_CurLuck), luck);
        EXPECT_EQ(answer.ch_ChangeLuck, 1);
        EXPECT_EQ(Of<NET_SIS_equip_change>(sent).at(0).n64_serial, cursed->sItem.n64_serial);
        EXPECT_EQ(Of<NET_SIS_item_remove>(sent).at(0).n16Num, 1 - luck);
    }
    // The second oil emptied the stack, so the same serial now finds nothing to use.
    mWorld.UseLuck(Id("Ayla"), {oil, 0, 0});
    EXPECT_EQ(Of<NET_SIS_use_luck_you>(ayla->TakeAll()).at(0).dw_error_code, ItemRefusal::kNoLuckItem);
}

// Sets the options of the item command in one go and reads them back from the packet, then tries
// the ground as a destination and a list of commands that must be refused.
TEST_F(WorldItemsTest, TheItemCommandSetsEveryRecordAndRefusesWhatItCannotSet) {
    const auto ayla = Enter("Ayla", kTown, kSquare);
    ayla->TakeAll();
    ASSERT_THAT(Command("Ayla",
                        "item 9110101 luck=4 best=3,4 bonus=33:5,19:200 gems=1301,1302 bind=2 gained=3600 made=86400 "
                        "mode=2 npc=103 map=2 maker=Ayla upgrade=2 used=40"),
                HasSubstr("Ember Greatsword"));
    const auto equip = Of<NET_SIS_new_equip_add>(ayla->TakeAll()).at(0).Equip;
    EXPECT_EQ(equip.equipSpec.byLuck, 4);
    EXPECT_EQ(equip.equipSpec.sBestAtt.n16BestAttId[0], 3);
    // A bonus is written as attribute:value, so the second pair, 19:200, becomes entry 1 with
    // attribute 19 and value 200.
    EXPECT_EQ(equip.equipSpec.sBestAtt.BestAttr[1].eRoleAtt, 19);
    EXPECT_EQ(equip.equipSpec.sBestAtt.BestAttr[1].nValue, 200);
    EXPECT_EQ(equip.equipSpec.dwHoleGemID[1], 1302);
    // Two gems need two holes. The check is a lower bound because the piece may have more holes
    // than gems.
    EXPECT_GE(equip.equipSpec.byHoleNum, 2);
    EXPECT_EQ(equip.equipSpec.nLevel, 2);
    EXPECT_EQ(equip.sItem.byBind, 2);
    EXPECT_EQ(equip.sItem.eCreateMode, 2);
    EXPECT_EQ(equip.sItem.dwCreateID, 103);
    EXPECT_EQ(equip.sItem.dwNameID, 2);
    EXPECT_EQ(equip.sItem.dwCreatorID, Id("Ayla"));
    EXPECT_EQ(equip.sItem.nUseTimes, 40);
    // Gained an hour ago and made a day ago, by the wall clock.
    const auto secondsNow =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    // The command and this reading of the clock happen at different moments, so an exact
    // comparison of seconds could fail by chance.
    constexpr double kClockSlack = 120;
    EXPECT_NEAR(static_cast<double>(sandbox::UnpackServerDate(equip.sItem.dw1stGainTime)), secondsNow - 3600,
                kClockSlack);
    EXPECT_NEAR(static_cast<double>(sandbox::UnpackServerDate(equip.sItem.dwCreateTime)), secondsNow - 86400,
                kClockSlack);

    // The finest pieces are born with special attributes.
    ASSERT_THAT(Command("Ayla", "item 9400103"), HasSubstr("Voidheart"));
    const auto finest = Of<NET_SIS_new_equip_add>(ayla->TakeAll()).at(0).Equip.equipSpec.sBestAtt.n16BestAttId;
    EXPECT_NE(finest[0], 0);
    EXPECT_NE(finest[1], 0);

    EXPECT_THAT(Command("Ayla", "items worn"), HasSubstr("worn 0 9100101 x1"));
    EXPECT_THAT(Command("Ayla", "silver 77"), HasSubstr("77 silver"));
    // On the ground it is the role's to pick up, with its record.
    const auto bryn = Enter("Bryn", kTown, kSquare);
    ayla->TakeAll();
    ASSERT_THAT(Command("Ayla", "item 9400002 luck=2 to=ground"), HasSubstr("lies by Ayla"));
    const auto lying = Of<NET_SIS_synchronize_item>(bryn->TakeAll()).at(0);
    EXPECT_EQ(lying.dwOwnerID, Id("Ayla"));
    ASSERT_THAT(Command("Ayla", sulo::Format("goto 1 {0} {1}", lying.vPos0, lying.vPos2)), HasSubstr("went"));
    ayla->TakeAll();
    mWorld.Pickup(Id("Ayla"), {lying.n64_serial});
    EXPECT_EQ(Of<NET_SIS_new_equip_add>(ayla->TakeAll()).at(0).Equip.equipSpec.byLuck, 2);
    // Emptying the bag gives the listing a known result, the plain word "nothing".
    EXPECT_THAT(Command("Ayla", "clear bag"), HasSubstr("items left the bag"));
    EXPECT_EQ(Command("Ayla", "items bag"), "nothing");
    // In order: a template that is not there, luck on a potion, luck out of range (4 was accepted
    // above), seven special attributes, an unknown option, a count of zero, and two of a piece of
    // equipment. A refusal is recognised by a reply without the word "has".
    for (const std::string_view wrong :
         {"item 5", "item 1001 luck=2", "item 9110101 luck=12", "item 9110101 best=1,2,3,4,5,6,7",
          "item 9110101 colour=red", "item 1001 0", "item 9110101 2"}) {
        EXPECT_THAT(Command("Ayla", wrong), testing::Not(HasSubstr("has"))) << wrong;
    }
    EXPECT_TRUE(ayla->Taken<NET_SIS_new_item_add>().empty());
}

}  // namespace
}  // namespace test
