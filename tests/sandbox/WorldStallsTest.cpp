/*
 * Drives player-run stalls through mWorld: opening, looking, buying, changing slots, closing, and
 * the keepers that the sandbox runs itself. A test enters roles, keeps the link on which each
 * role's packets gather, makes one request, then drains the link and checks packets by type,
 * content and place in the sequence. Links keep what they were sent until they are drained, so
 * tests drain them before the step under check; otherwise .at(0) could pick up a packet of an
 * earlier step. Bag, money and attributes are read by decoding the role's init blocks.
 */
#include <gmock/gmock.h>

#include "SteppedWorld.h"
#include "gameProtocal/item/BagContents.h"
#include "gameProtocal/item/Deals.h"
#include "gameProtocal/role/Attributes.h"
#include "gameProtocal/role/InitState.h"
#include "gameProtocal/role/Money.h"
#include "gameProtocal/stall/Stall.h"
#include "gameProtocal/stall/StallTitles.h"
#include "gameProtocal/world/RemoteUnits.h"
#include "sandbox/ItemRules.h"
#include "sulo.CoreModule/CodingHelper.h"

namespace test {
namespace {

using namespace nolt;
using sandbox::StallRefusal;
using testing::ElementsAre;
using testing::HasSubstr;
using Update = NET_G2C_NEW_STALL_UPDATE_ITEM;

// Serves both as the eState value of an open stall and as a mask on n64RoleState. 1024 is 1 << 10,
// so a masked state is 1024 or 0, never 1, and has to be compared with kStallBit itself.
constexpr std::int64_t kStallBit = 1024;
// Template ids, matched against dw_data_id. The tests look for 1001, 1002 and 1701 in a bag right
// after the role enters, so they depend on what a new role is given; 1301 is handed out by command
// first.
constexpr std::int32_t kMinorHealing = 1001;
constexpr std::int32_t kMinorMana = 1002;
constexpr std::int32_t kSapphire = 1301;
constexpr std::int32_t kFestivalCharm = 1701;
// Values of nCurrencyType. The price stays in n32YuanBao for both coins, so an offer without the
// right coin code means a different price.
constexpr std::uint8_t kSilver = 1;
constexpr std::uint8_t kYuanbao = 4;

// Strollers are set to 0 and keepers default to 0, so that sandbox-run roles do not disturb the
// exact packet counts and balances that the tests check.
class WorldStallsTest : public SteppedWorld {
protected:
    // The number has to go through the constructor because the base class takes it in the world's
    // options; the fixture for keepers below passes 2.
    explicit WorldStallsTest(std::size_t keepers = 0)
        : SteppedWorld(sandbox::World::Options{.strollers = 0, .stallKeepers = keepers}) {}

    // The role must have entered before: at() throws for an unknown name instead of adding an id
    // of 0, so a misspelt name fails the test at once.
    std::int32_t Id(std::string_view role) { return mIds.at(std::string(role)); }
    std::string Command(std::string_view role, std::string_view command) { return mWorld.Command(Id(role), command); }

    // A snapshot taken at the time of the call; ask again after a purchase or a move. The list is
    // not limited to the bag, which is why the callers compare eConType with kBag.
    NET_SIS_get_role_init_state_item Contents(std::string_view role) {
        const auto block = *mWorld.RoleState(Id(role), NET_SIC_get_role_init_state::ERIT_Item);
        return Decoded<NET_SIS_get_role_init_state_item>(block.at(0)->msgData.GetAllReadBuff());
    }
    // Gives the first matching stack in the bag, so with several stacks of one template the others
    // go unseen. The result is 0 when there is none, and an offer made with it does not name an
    // item of the role.
    std::int64_t SerialOf(std::string_view role, std::int32_t tmpl) {
        for (const auto& item : Contents(role).byData) {
            if (item.dw_data_id == tmpl && item.eConType == sandbox::ItemRules::kBag) return item.n64_serial;
        }
        return 0;
    }
    // Sums over stacks, so the result does not depend on whether bought items join an old stack or
    // start a new one: 10 and 3 give 13 either way.
    std::int32_t CountOf(std::string_view role, std::int32_t tmpl) {
        std::int32_t count = 0;
        for (const auto& item : Contents(role).byData) {
            if (item.dw_data_id == tmpl && item.eConType == sandbox::ItemRules::kBag) count += item.n16Num;
        }
        return count;
    }
    // Also a snapshot. Tests keep the balance from before a sale and compare differences, so they
    // need not know what a new role owns.
    NET_SIS_get_role_init_state_money Money(std::string_view role) {
        const auto block = *mWorld.RoleState(Id(role), NET_SIC_get_role_init_state::ERIT_Money);
        return Decoded<NET_SIS_get_role_init_state_money>(block.at(0)->msgData.GetAllReadBuff());
    }
    // The role's own view of its state, as opposed to the record that others get of it; the stall
    // bit has to appear in both.
    NET_SIS_get_role_init_state_att Attributes(std::string_view role) {
        const auto block = *mWorld.RoleState(Id(role), NET_SIC_get_role_init_state::ERIT_Att);
        return Decoded<NET_SIS_get_role_init_state_att>(block.at(0)->msgData.GetAllReadBuff());
    }

    /// The records of the roles in view that the role's client gets when it loads the town again.
    std::vector<NET_SIS_get_remote_role_state> RecordsOnReload(std::string_view role) {
        // The first load completes the move to map 2, and its replies describe that map, so they
        // are dropped. The load after the return to map 1 brings the records wanted here.
        sandbox::PacketSession::Replies ignored;
        Command(role, "goto 2");
        mWorld.LoadComplete(Id(role), ignored);
        Command(role, "goto 1");
        sandbox::PacketSession::Replies replies;
        mWorld.LoadComplete(Id(role), replies);
        Sent sent;
        for (const auto& packet : replies) {
            // The buffer is a view into the packet, so the bytes are copied; the pairs of type
            // code and bytes can then be searched with Of just like packets from a link.
            const sulo::ByteView body = packet->msgData.GetAllReadBuff();
            sent.emplace_back(packet->msgDataTypeCode, sulo::Bytes(body.begin(), body.end()));
        }
        return Of<NET_SIS_get_remote_role_state>(sent);
    }
    /// The stall bit of the unit in those records; nothing when it is not among them.
    static std::optional<std::int64_t> StallBitOf(const std::vector<NET_SIS_get_remote_role_state>& records,
                                                  std::int32_t unitId) {
        for (const auto& record : records) {
            // Three outcomes: 1024 for a unit with a stall, 0 for a unit in view without one, and
            // nothing for a unit not in view. A check against 0 therefore also proves that the
            // unit was among the records.
            if (record.RoleData.dwID == unitId) return record.RoleData.n64RoleState & kStallBit;
        }
        return std::nullopt;
    }

    // The braces fill tagNewStallData by position, so the order must follow its fields. The price
    // is for one piece, not for the whole count.
    static tagNewStallData Offer(std::uint8_t slot, std::int32_t tmpl, std::int64_t serial, std::int16_t count,
                                 std::int32_t price, std::uint8_t coin = kSilver) {
        return {slot, tmpl, serial, count, price, coin};
    }
    // An empty list of slots is a valid request, and opens a stall with nothing on it.
    static NET_C2G_REQUEST_NEW_STALL_START Start(std::string_view title, std::vector<tagNewStallData> slots) {
        NET_C2G_REQUEST_NEW_STALL_START start{};
        // The title travels encoded in the packet, so checks on titles decode it again before they
        // compare.
        sulo::CodingHelper::EncodeUnicode(title, start.name);
        start.data = std::move(slots);
        return start;
    }
    /// Opens Ayla's stall with her ten minor healing potions in slot 2 at 20 silver.
    void OpenAylasStall() {
        // Slot 1 stays free, which later checks rely on. The answer is not checked here, and the
        // packets of the opening stay on the links until the caller drains them.
        mWorld.StartStall(Id("Ayla"),
                          Start("Ayla's", {Offer(2, kMinorHealing, SerialOf("Ayla", kMinorHealing), 10, 20)}));
    }
    // Pass the buyer's own link, since the answer goes there. The link is drained, so other
    // packets of the purchase are lost; a test that needs them calls BuyAtStall itself. The result
    // is 0 for a sale, a refusal code, or -1 when no answer came.
    std::int32_t Buy(std::string_view buyer, std::string_view keeper, std::uint8_t slot, std::int64_t serial,
                     std::int32_t count, std::int32_t price, KeptLink& link) {
        mWorld.BuyAtStall(Id(buyer), {Id(keeper), slot, serial, count, price});
        const auto results = Of<NET_G2C_REQUEST_NEW_STALL_BUY_RESULT>(link.TakeAll());
        return results.empty() ? -1 : results.back().dwResult;
    }
};

// Follows one opening from three sides: the keeper gets its slots, an onlooker gets title and
// plate, and a newcomer finds the plate in the record of the unit.
TEST_F(WorldStallsTest, AnOpenedStallShowsItsPlateAndTitleToEveryoneAndItsSlotsToItsKeeper) {
    const auto ayla = Enter("Ayla", kTown, kSquare);
    const auto bryn = Enter("Bryn", kTown, kSquare);
    // Drops the packets of the two entries, so that the order checked below belongs to the opening
    // alone.
    ayla->TakeAll();
    bryn->TakeAll();
    const std::int64_t potions = SerialOf("Ayla", kMinorHealing);
    // Six of the ten potions are offered, so a slot may hold part of a stack. Slots 1 and 10 are
    // the two ends of the range; the next test has 0 and 11 refused. The two offers also mix coins
    // on one stall.
    mWorld.StartStall(Id("Ayla"),
                      Start("Potions", {Offer(1, kMinorHealing, potions, 6, 20),
                                        Offer(10, kMinorMana, SerialOf("Ayla", kMinorMana), 10, 30, kYuanbao)}));

    // The slots, then the stall state, then the answer: the stall view opens on slots that are there.
    const auto own = ayla->TakeAll();
    EXPECT_LT(PlaceOf<Update>(own), PlaceOf<NET_SIS_set_role_state>(own));
    EXPECT_LT(PlaceOf<NET_SIS_set_role_state>(own), PlaceOf<NET_G2C_REQUEST_NEW_STALL_START_RESULT>(own));
    EXPECT_EQ(Of<NET_G2C_REQUEST_NEW_STALL_START_RESULT>(own).at(0).dwResult, 0);
    const auto list = Of<Update>(own).at(0);
    EXPECT_EQ(list.state, Update::E_NEWSTALL_START);
    EXPECT_EQ(list.dwRoleID, Id("Ayla"));
    ASSERT_EQ(list.data.size(), 2u);
    EXPECT_EQ(list.data[0].byIndex, 1);
    EXPECT_EQ(list.data[0].n64Serial, potions);
    // The slot shows the offered count, not the ten that lie in the bag.
    EXPECT_EQ(list.data[0].n16Count, 6);
    EXPECT_EQ(list.data[1].byIndex, 10);
    EXPECT_EQ(list.data[1].nCurrencyType, kYuanbao);
    EXPECT_EQ(Of<NET_SIS_set_role_state>(own).at(0).eState, kStallBit);

    // The onlooker learns the title before the plate goes up.
    const auto seen = bryn->TakeAll();
    EXPECT_LT(PlaceOf<NET_SIS_stall_get_title>(seen), PlaceOf<NET_SIS_set_role_state>(seen));
    EXPECT_EQ(sulo::CodingHelper::DecodeUnicode(Of<NET_SIS_stall_get_title>(seen).at(0).szTitle), "Potions");
    EXPECT_EQ(Of<NET_SIS_set_role_state>(seen).at(0).dw_role_id, Id("Ayla"));
    EXPECT_EQ(Of<NET_SIS_set_role_state>(seen).at(0).eState, kStallBit);
    EXPECT_TRUE(Of<Update>(seen).empty()) << "only a look shows the slots";

    // A newcomer sees the plate in the record, the keeper finds the bit in its own block, and the titles are asked.
    const auto cara = Enter("Cara", kTown, kSquare);
    // Cara is the one to reload, so Ayla's stall is left untouched while the records are gathered.
    const auto records = RecordsOnReload("Cara");
    EXPECT_EQ(StallBitOf(records, Id("Ayla")), kStallBit);
    EXPECT_EQ(StallBitOf(records, Id("Bryn")), 0);
    EXPECT_EQ(Attributes("Ayla").n64RoleState & kStallBit, kStallBit);
    EXPECT_EQ(Attributes("Bryn").n64RoleState & kStallBit, 0);
    // Two ids are asked and one title comes back: a role without a stall is left out instead of
    // getting an empty title.
    const auto titles = mWorld.StallTitles({{Id("Bryn"), Id("Ayla")}});
    ASSERT_EQ(titles.size(), 1u);
    EXPECT_EQ(titles[0].dwStallRoleID, Id("Ayla"));
    EXPECT_EQ(sulo::CodingHelper::DecodeUnicode(titles[0].szTitle), "Potions");

    // A keeper stays behind its stall.
    const auto before = mWorld.WhereIs(Id("Ayla"))->second;
    mWorld.Walk(Id("Ayla"), {before.x + 3, 0, before.y, 0, -1, kTown, 0, false});
    // Gives a walk time to show; the target lies 3 away along x.
    Pass(std::chrono::seconds(2));
    EXPECT_EQ(mWorld.WhereIs(Id("Ayla"))->second, before);
}

// Runs one bad offer after another against the same role. Since each is refused without leaving a
// stall behind, the cases do not depend on one another.
TEST_F(WorldStallsTest, AStallThatCannotBeOpenedAsAskedIsRefusedWithItsReason) {
    const auto ayla = Enter("Ayla", kTown, kSquare);
    // Bound stones: with bind=1 the sapphires lie in the bag and have a valid serial, yet the
    // stall must turn them down.
    ASSERT_THAT(Command("Ayla", "item 1301 3 bind=1"), HasSubstr("Sapphire"));
    const std::int64_t potions = SerialOf("Ayla", kMinorHealing);
    const std::int64_t charm = SerialOf("Ayla", kFestivalCharm);
    const std::int64_t bound = SerialOf("Ayla", kSapphire);
    // One request and the code expected for it; the title is kept apart because it belongs to the
    // whole stall and not to a slot.
    struct Case {
        std::string_view title;
        tagNewStallData offer;
        std::int32_t refusal;
    };
    // The potion rows each change one value of an offer that would pass, so the code points to
    // that value. "Elevenchars" has 11 characters. Template 1002 with the potions' serial fails
    // because both must name the same item. Counts 11 and 0 lie just outside a stack of ten,
    // prices 9 and 101 are refused where 20 is accepted, and the last row changes the coin to 2.
    const std::vector<Case> cases{
        {"", Offer(1, kMinorHealing, potions, 1, 20), StallRefusal::kBadTitle},
        {"Elevenchars", Offer(1, kMinorHealing, potions, 1, 20), StallRefusal::kBadTitle},
        {"Ok", Offer(0, kMinorHealing, potions, 1, 20), StallRefusal::kBadSlot},
        {"Ok", Offer(11, kMinorHealing, potions, 1, 20), StallRefusal::kBadSlot},
        {"Ok", Offer(1, kMinorHealing, 999'999, 1, 20), StallRefusal::kNotInBag},
        {"Ok", Offer(1, kMinorMana, potions, 1, 20), StallRefusal::kNotInBag},
        {"Ok", Offer(1, kMinorHealing, potions, 11, 20), StallRefusal::kNotInBag},
        {"Ok", Offer(1, kMinorHealing, potions, 0, 20), StallRefusal::kNotInBag},
        {"Ok", Offer(1, kFestivalCharm, charm, 1, 10), StallRefusal::kNotForStalls},
        {"Ok", Offer(1, kSapphire, bound, 1, 200), StallRefusal::kNotForStalls},
        {"Ok", Offer(1, kMinorHealing, potions, 1, 9), StallRefusal::kBadPrice},
        {"Ok", Offer(1, kMinorHealing, potions, 1, 101), StallRefusal::kBadPrice},
        {"Ok", Offer(1, kMinorHealing, potions, 1, 20, 2), StallRefusal::kBadPrice},
    };
    for (const Case& c : cases) {
        ayla->TakeAll();
        mWorld.StartStall(Id("Ayla"), Start(c.title, {c.offer}));
        const auto sent = ayla->TakeAll();
        // Stops the test unless there is exactly one answer, as the next check indexes it.
        ASSERT_EQ(Of<NET_G2C_REQUEST_NEW_STALL_START_RESULT>(sent).size(), 1u) << c.title;
        EXPECT_EQ(Of<NET_G2C_REQUEST_NEW_STALL_START_RESULT>(sent)[0].dwResult, c.refusal)
            << "slot " << int(c.offer.byIndex) << " price " << c.offer.n32YuanBao;
        EXPECT_TRUE(Of<Update>(sent).empty());
        // Matters for the next round too: a stall left open would have the following case answered
        // with kAlreadyStalling.
        EXPECT_FALSE(mWorld.IsStalling(Id("Ayla")));
    }
    // The same item twice, and a second opening.
    mWorld.StartStall(Id("Ayla"),
                      Start("Ok", {Offer(1, kMinorHealing, potions, 1, 20), Offer(2, kMinorHealing, potions, 1, 20)}));
    EXPECT_EQ(Of<NET_G2C_REQUEST_NEW_STALL_START_RESULT>(ayla->TakeAll()).at(0).dwResult, StallRefusal::kOfferedTwice);
    // Opens without goods, which also sets up the second opening below.
    mWorld.StartStall(Id("Ayla"), Start("Empty", {}));
    EXPECT_EQ(Of<NET_G2C_REQUEST_NEW_STALL_START_RESULT>(ayla->TakeAll()).at(0).dwResult, 0);
    mWorld.StartStall(Id("Ayla"), Start("Again", {}));
    EXPECT_EQ(Of<NET_G2C_REQUEST_NEW_STALL_START_RESULT>(ayla->TakeAll()).at(0).dwResult,
              StallRefusal::kAlreadyStalling);
}

// Takes one stack of ten from the first look to the last piece: refused requests, a sale of 3, a
// sale of the other 7, and a new item in the freed slot.
TEST_F(WorldStallsTest, ABuyerPaysTheUnitPriceTimesTheCountAndTheKeeperGetsItLessTheTax) {
    const auto ayla = Enter("Ayla", kTown, kSquare);
    const auto bryn = Enter("Bryn", kTown, kSquare);
    const std::int64_t potions = SerialOf("Ayla", kMinorHealing);
    OpenAylasStall();
    // Read after the opening and before any sale, so that the differences below come from the
    // sales.
    const std::int64_t aylaSilver = Money("Ayla").n64BagSilver;
    const std::int64_t brynSilver = Money("Bryn").n64BagSilver;
    const std::int32_t brynPotions = CountOf("Bryn", kMinorHealing);
    ayla->TakeAll();
    bryn->TakeAll();

    // The look: the items' records first, then the whole list.
    mWorld.LookAtStall(Id("Bryn"), {Id("Ayla")});
    const auto look = bryn->TakeAll();
    ASSERT_EQ(look.size(), 2u);
    const auto records = Of<NET_G2C_ROLE_UPDATE_CONTYPE_ITEM>(look).at(0);
    ASSERT_EQ(records.byData.size(), 1u);
    EXPECT_EQ(records.byData[0].n64_serial, potions);
    const auto list = Of<Update>(look).at(0);
    EXPECT_EQ(list.state, Update::E_NEWSTALL_LOOK_OTHER);
    EXPECT_EQ(list.dwOfflineTime, 0);
    ASSERT_EQ(list.data.size(), 1u);
    EXPECT_EQ(list.data[0].byIndex, 2);

    // What the buyer asks must match the slot; the server does the sums.
    EXPECT_EQ(Buy("Bryn", "Ayla", 2, potions, 3, 19, *bryn), StallRefusal::kPriceChanged);
    EXPECT_EQ(Buy("Bryn", "Ayla", 1, potions, 3, 20, *bryn), StallRefusal::kGone);
    // Slot and template would fit, but the serial is another: a purchase names the very item that
    // was seen, not just its slot.
    EXPECT_EQ(Buy("Bryn", "Ayla", 2, potions + 1, 3, 20, *bryn), StallRefusal::kGone);
    EXPECT_EQ(Buy("Bryn", "Ayla", 2, potions, 0, 20, *bryn), StallRefusal::kBadCount);
    EXPECT_EQ(Buy("Bryn", "Ayla", 2, potions, 11, 20, *bryn), StallRefusal::kBadCount);
    // A negative count must be refused before the sums; 20 times -1 would otherwise turn the
    // payment round.
    EXPECT_EQ(Buy("Bryn", "Ayla", 2, potions, -1, 20, *bryn), StallRefusal::kBadCount);
    EXPECT_EQ(Buy("Ayla", "Ayla", 2, potions, 1, 20, *ayla), StallRefusal::kOwnStall);
    EXPECT_TRUE(Of<Update>(ayla->TakeAll()).empty());

    // Called directly rather than through Buy, which would drain the link and lose the silver and
    // slot packets checked next. The total is 3 * 20 = 60.
    mWorld.BuyAtStall(Id("Bryn"), {Id("Ayla"), 2, potions, 3, 20});
    const auto bought = bryn->TakeAll();
    EXPECT_EQ(Of<NET_G2C_REQUEST_NEW_STALL_BUY_RESULT>(bought).at(0).dwResult, 0);
    EXPECT_EQ(Of<NET_SIS_bag_silver>(bought).at(0).n64ChangeSilver, -60);
    const auto sold = ayla->TakeAll();
    // 60 less 5 percent.
    EXPECT_EQ(Of<NET_SIS_bag_silver>(sold).at(0).n64ChangeSilver, 57);
    // Despite its name, n16Num holds what is left of the stack, 10 - 3 = 7, and not the 3 that
    // were taken.
    EXPECT_EQ(Of<NET_SIS_item_remove>(sold).at(0).n16Num, 7);
    // Buyer and keeper hear the same change, with the count that remains on the slot and not the
    // count sold.
    for (const Sent& sent : {bought, sold}) {
        const auto change = Of<Update>(sent).at(0);
        EXPECT_EQ(change.state, Update::E_NEWSTALL_BUY);
        ASSERT_EQ(change.data.size(), 1u);
        EXPECT_EQ(change.data[0].n64Serial, potions);
        EXPECT_EQ(change.data[0].n16Count, 7);
    }
    EXPECT_EQ(Money("Ayla").n64BagSilver, aylaSilver + 57);
    EXPECT_EQ(Money("Bryn").n64BagSilver, brynSilver - 60);
    EXPECT_EQ(CountOf("Bryn", kMinorHealing), brynPotions + 3);
    EXPECT_EQ(CountOf("Ayla", kMinorHealing), 7);
    // Kept in the store.
    EXPECT_EQ(mStore.Items(Id("Ayla"))->silver, aylaSilver + 57);
    EXPECT_EQ(mStore.Items(Id("Bryn"))->silver, brynSilver - 60);

    // Money runs short, then the rest sells out: the keeper cannot tap a sold-out slot, so it comes down by itself.
    ASSERT_THAT(Command("Bryn", "silver 100"), HasSubstr("100 silver"));
    // 7 * 20 = 140 is more than the 100 silver that the command left her. The refusal must leave
    // the slot as it was, since the same request succeeds once she has 1000.
    EXPECT_EQ(Buy("Bryn", "Ayla", 2, potions, 7, 20, *bryn), StallRefusal::kNotEnoughMoney);
    ASSERT_THAT(Command("Bryn", "silver 1000"), HasSubstr("1000 silver"));
    EXPECT_EQ(Buy("Bryn", "Ayla", 2, potions, 7, 20, *bryn), 0);
    const auto soldOut = Of<Update>(ayla->TakeAll());
    // The order matters: first the sale with count 0, then the slot coming down. The purchase
    // after that finds no slot and gets kGone rather than kBadCount.
    ASSERT_EQ(soldOut.size(), 2u);
    EXPECT_EQ(soldOut[0].state, Update::E_NEWSTALL_BUY);
    EXPECT_EQ(soldOut[0].data.at(0).n16Count, 0);
    EXPECT_EQ(soldOut[1].state, Update::E_NEWSTALL_ITEMDOWN);
    EXPECT_EQ(soldOut[1].data.at(0).byIndex, 2);
    EXPECT_EQ(Buy("Bryn", "Ayla", 2, potions, 1, 20, *bryn), StallRefusal::kGone);
    EXPECT_EQ(CountOf("Ayla", kMinorHealing), 0);
    // The slot is free for the next item.
    mWorld.PutUpForSale(Id("Ayla"), {Offer(2, kMinorMana, SerialOf("Ayla", kMinorMana), 1, 20)});
    EXPECT_EQ(Of<NET_G2C_REQUEST_NEW_STALL_UP_RESULT>(ayla->TakeAll()).at(0).dwResult, 0);
}

// The same sale in the other coin, with a keeper whose purse is almost full and then empty.
TEST_F(WorldStallsTest, AYuanbaoPriceMovesYuanbaoAndATotalBeyondThePurseIsRefused) {
    const auto ayla = Enter("Ayla", kTown, kSquare);
    const auto bryn = Enter("Bryn", kTown, kSquare);
    ASSERT_THAT(Command("Ayla", "item 1304 5"), HasSubstr("Diamond"));
    const std::int64_t diamonds = SerialOf("Ayla", 1304);
    mWorld.StartStall(Id("Ayla"), Start("Gems", {Offer(1, 1304, diamonds, 5, 8000, kYuanbao)}));
    ASSERT_THAT(Command("Bryn", "trading yuanbao 20000"), HasSubstr("20000 gems"));
    // Leaves room for 2147483647 - 2147480000 = 3647 in a signed 32-bit balance, far less than the
    // sale brings in.
    ASSERT_THAT(Command("Ayla", "trading yuanbao 2147480000"), HasSubstr("2147480000 gems"));
    ayla->TakeAll();
    bryn->TakeAll();
    // 16,000 less 800 would not fit in the keeper's purse.
    EXPECT_EQ(Buy("Bryn", "Ayla", 1, diamonds, 2, 8000, *bryn), StallRefusal::kSellerPurseFull);
    ASSERT_THAT(Command("Ayla", "trading yuanbao 0"), HasSubstr("0 gems"));
    // Drops what the command may have sent, so that the single balance packet expected below is
    // the one of the sale.
    ayla->TakeAll();
    EXPECT_EQ(Buy("Bryn", "Ayla", 1, diamonds, 2, 8000, *bryn), 0);
    // 20000 - 2 * 8000 = 4000, which also shows that the refused attempt before had cost the buyer
    // nothing.
    EXPECT_EQ(Money("Bryn").nBaiBaoYuanBao, 4000);
    // 16000 less 5 percent, 800, is 15200. The purse stood at 0, so the new balance and the change
    // in the packet below are the same number.
    EXPECT_EQ(Money("Ayla").nBaiBaoYuanBao, 15200);
    const auto told = Of<NET_SIS_baibao_yuanbao>(ayla->TakeAll());
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].nCurYuanBao, 15200);
    EXPECT_EQ(told[0].nChangeYuanBao, 15200);
    EXPECT_EQ(CountOf("Bryn", 1304), 2);
}

// Gives three roles different parts: Ayla keeps the stall, Bryn has looked at it and Cara has not.
// Slot updates must reach the first two, while the end of the stall must reach Cara as well.
TEST_F(WorldStallsTest, SlotsChangeOnlyByUpdatesToTheKeeperAndEveryoneWhoLooks) {
    const auto ayla = Enter("Ayla", kTown, kSquare);
    const auto bryn = Enter("Bryn", kTown, kSquare);
    const auto cara = Enter("Cara", kTown, kSquare);
    OpenAylasStall();
    // This one look is enough for Bryn to be sent the later changes; she does not ask again until
    // the stall has closed.
    mWorld.LookAtStall(Id("Bryn"), {Id("Ayla")});
    for (const auto& link : {ayla, bryn, cara}) link->TakeAll();

    // Up: the answer, and the slot to the keeper and to the one who looks; not to the one who does not.
    const std::int64_t mana = SerialOf("Ayla", kMinorMana);
    mWorld.PutUpForSale(Id("Ayla"), {Offer(1, kMinorMana, mana, 4, 25)});
    const auto up = ayla->TakeAll();
    EXPECT_EQ(Of<NET_G2C_REQUEST_NEW_STALL_UP_RESULT>(up).at(0).dwResult, 0);
    for (const Sent& sent : {up, bryn->TakeAll()}) {
        const auto change = Of<Update>(sent).at(0);
        EXPECT_EQ(change.state, Update::E_NEWSTALL_ITEMUP);
        EXPECT_EQ(change.data.at(0).byIndex, 1);
        EXPECT_EQ(change.data.at(0).n16Count, 4);
    }
    EXPECT_TRUE(Of<Update>(cara->TakeAll()).empty());
    // A taken slot, an item on the stall already.
    mWorld.PutUpForSale(Id("Ayla"), {Offer(1, kMinorMana, mana, 4, 25)});
    EXPECT_EQ(Of<NET_G2C_REQUEST_NEW_STALL_UP_RESULT>(ayla->TakeAll()).at(0).dwResult, StallRefusal::kBadSlot);
    mWorld.PutUpForSale(Id("Ayla"), {Offer(3, kMinorMana, mana, 4, 25)});
    EXPECT_EQ(Of<NET_G2C_REQUEST_NEW_STALL_UP_RESULT>(ayla->TakeAll()).at(0).dwResult, StallRefusal::kOfferedTwice);

    // Down.
    mWorld.TakeDownFromSale(Id("Ayla"), {1});
    const auto down = ayla->TakeAll();
    EXPECT_EQ(Of<NET_G2C_REQUEST_NEW_STALL_DOWN_RESULT>(down).at(0).dwResult, 0);
    for (const Sent& sent : {down, bryn->TakeAll()}) {
        EXPECT_EQ(Of<Update>(sent).at(0).state, Update::E_NEWSTALL_ITEMDOWN);
        EXPECT_EQ(Of<Update>(sent).at(0).data.at(0).byIndex, 1);
    }
    // Taking down an empty slot is refused rather than passed over, so a repeated request does get
    // an answer.
    mWorld.TakeDownFromSale(Id("Ayla"), {1});
    EXPECT_EQ(Of<NET_G2C_REQUEST_NEW_STALL_DOWN_RESULT>(ayla->TakeAll()).at(0).dwResult, StallRefusal::kBadSlot);

    // What leaves the bag by other ways comes off the stall; a smaller stack lowers the count.
    const std::int64_t potions = SerialOf("Ayla", kMinorHealing);
    // Splits four off the stack. The serial on the stall keeps the other 10 - 4 = 6, so the offer
    // of ten has to shrink to what its stack still holds.
    mWorld.MoveItem(Id("Ayla"), {sandbox::ItemRules::kBag, potions, 4, 30});
    for (const Sent& sent : {ayla->TakeAll(), bryn->TakeAll()}) {
        const auto change = Of<Update>(sent).at(0);
        // The state is E_NEWSTALL_BUY although nobody bought anything: it stands for a lowered
        // count in general.
        EXPECT_EQ(change.state, Update::E_NEWSTALL_BUY);
        EXPECT_EQ(change.data.at(0).n16Count, 6);
    }
    // Sells the remaining six, so the serial is gone from the bag and slot 2 comes down without a
    // request for it.
    mWorld.Sell(Id("Ayla"), {potions});
    for (const Sent& sent : {ayla->TakeAll(), bryn->TakeAll()}) {
        EXPECT_EQ(Of<Update>(sent).at(0).state, Update::E_NEWSTALL_ITEMDOWN);
        EXPECT_EQ(Of<Update>(sent).at(0).data.at(0).byIndex, 2);
    }

    // The end: the keeper's answer, an empty stall for the one who looks, the plate gone for everyone.
    mWorld.PutUpForSale(Id("Ayla"), {Offer(5, kMinorMana, mana, 2, 25)});
    for (const auto& link : {ayla, bryn, cara}) link->TakeAll();
    mWorld.EndStall(Id("Ayla"));
    const auto ended = ayla->TakeAll();
    EXPECT_EQ(Of<NET_G2C_REQUEST_NEW_STALL_END_RESULT>(ended).at(0).dwResult, 0);
    EXPECT_EQ(Of<NET_SIS_set_role_state>(ended).at(0).eState, 0);
    const auto looked = bryn->TakeAll();
    EXPECT_EQ(Of<Update>(looked).at(0).state, Update::E_NEWSTALL_ITEMDOWN);
    EXPECT_EQ(Of<Update>(looked).at(0).data.at(0).byIndex, 5);
    // Cara never looked, so she got no slot updates, but she saw the plate and has to learn that
    // it is gone.
    EXPECT_EQ(Of<NET_SIS_set_role_state>(cara->TakeAll()).at(0).eState, 0);
    mWorld.EndStall(Id("Ayla"));
    EXPECT_EQ(Of<NET_G2C_REQUEST_NEW_STALL_END_RESULT>(ayla->TakeAll()).at(0).dwResult, StallRefusal::kNotStalling);
    // A closed stall looks empty.
    mWorld.LookAtStall(Id("Bryn"), {Id("Ayla")});
    const auto empty = Of<Update>(bryn->TakeAll());
    // The look at a closed stall is still answered, with one empty list, so the one who asks is
    // not left waiting.
    ASSERT_EQ(empty.size(), 1u);
    EXPECT_EQ(empty[0].state, Update::E_NEWSTALL_LOOK_OTHER);
    EXPECT_TRUE(empty[0].data.empty());
}

// No EndStall is sent here: leaving alone has to clear the stall, its title and the plate that
// others see.
TEST_F(WorldStallsTest, AStallClosesWhenItsKeeperLeavesTheWorld) {
    const auto ayla = Enter("Ayla", kTown, kSquare);
    const auto bryn = Enter("Bryn", kTown, kSquare);
    OpenAylasStall();
    bryn->TakeAll();
    mWorld.Leave(Id("Ayla"), *ayla);
    EXPECT_FALSE(mWorld.IsStalling(Id("Ayla")));
    EXPECT_EQ(Of<NET_SIS_set_role_state>(bryn->TakeAll()).at(0).eState, 0);
    EXPECT_TRUE(mWorld.StallTitles({{Id("Ayla")}}).empty());
}

// The same helpers in a world with two keepers of its own, whom the test finds as Marta and
// Fenwick.
class WorldStallKeepersTest : public WorldStallsTest {
protected:
    WorldStallKeepersTest() : WorldStallsTest(2) {}
};

// Sandbox keepers are met first as sellers, then as buyers at a player's stall, and last through
// the text commands.
TEST_F(WorldStallKeepersTest, KeepersSellTheirGoodsAndBuyNowAndThenAtAPlayersStall) {
    const auto ayla = Enter("Ayla", kTown, kSquare);
    // Keepers do not enter through the test, so their ids come from FindByName and not from Id.
    const std::int32_t marta = mWorld.FindByName("Marta").value();
    ASSERT_TRUE(mWorld.FindByName("Fenwick"));
    EXPECT_EQ(StallBitOf(RecordsOnReload("Ayla"), marta), kStallBit);
    ayla->TakeAll();
    const auto titles = mWorld.StallTitles({{marta}});
    ASSERT_EQ(titles.size(), 1u);
    EXPECT_EQ(sulo::CodingHelper::DecodeUnicode(titles[0].szTitle), "Fine Herbs");

    // Buying from a keeper: its goods go into the bag.
    mWorld.LookAtStall(Id("Ayla"), {marta});
    const auto look = ayla->TakeAll();
    const auto list = Of<Update>(look).at(0);
    ASSERT_FALSE(list.data.empty());
    // One item record comes for each slot, so the viewer has the details of whatever the list
    // names.
    EXPECT_EQ(Of<NET_G2C_ROLE_UPDATE_CONTYPE_ITEM>(look).at(0).byData.size(), list.data.size());
    // Item, serial, count and price are taken from the list, so the test does not depend on what
    // Marta happens to sell.
    const tagNewStallData first = list.data[0];
    const std::int32_t had = CountOf("Ayla", first.dwItemID);
    mWorld.BuyAtStall(Id("Ayla"), {marta, first.byIndex, first.n64Serial, 2, first.n32YuanBao});
    const auto bought = ayla->TakeAll();
    EXPECT_EQ(Of<NET_G2C_REQUEST_NEW_STALL_BUY_RESULT>(bought).at(0).dwResult, 0);
    EXPECT_EQ(Of<Update>(bought).at(0).data.at(0).n16Count, first.n16Count - 2);
    EXPECT_EQ(CountOf("Ayla", first.dwItemID), had + 2);

    // A player alone at a stall sees a sale within a minute.
    OpenAylasStall();
    const std::int64_t silver = Money("Ayla").n64BagSilver;
    ayla->TakeAll();
    // Steps the world for the full minute in which a sale must come. Neither the moment nor the
    // size of the sale is fixed, so the checks ask for fewer than ten pieces and more silver than
    // before, not for exact numbers.
    Pass(std::chrono::seconds(60));
    const auto sales = Of<Update>(ayla->TakeAll());
    ASSERT_FALSE(sales.empty());
    EXPECT_EQ(sales[0].state, Update::E_NEWSTALL_BUY);
    EXPECT_LT(sales[0].data.at(0).n16Count, 10);
    EXPECT_GT(Money("Ayla").n64BagSilver, silver);

    // And at once by command.
    EXPECT_THAT(Command("Ayla", "stall sell Ayla 2"), HasSubstr("sold one"));
    EXPECT_THAT(Command("Ayla", "stall list"), HasSubstr("\"Fine Herbs\""));
    // Marta still has the stall listed just above, yet the command is answered with the new title
    // and not with a refusal for a second opening.
    EXPECT_THAT(Command("Ayla", "stall open Marta Herbs"), HasSubstr("\"Herbs\""));
    EXPECT_THAT(Command("Ayla", "stall close Fenwick"), HasSubstr("closed"));
    EXPECT_FALSE(mWorld.IsStalling(mWorld.FindByName("Fenwick").value()));
}

}  // namespace
}  // namespace test
