/*
 * Drives the mall and the phone binding through a stepped world and judges them by the messages
 * that a role's link keeps. A test enters a role, empties the link with TakeAll, calls the world
 * or gives it a command, and then takes the answers, so what an earlier step left must be taken
 * before the next one is judged. What has to outlast a world is checked by joining the same role
 * to a second world over the same store. The last test uses no world and feeds small JSON files to
 * the loader of the offers.
 */
#include <fstream>

#include <gmock/gmock.h>

#include "SteppedWorld.h"
#include "gameProtocal/item/BagContents.h"
#include "gameProtocal/mall/Mall.h"
#include "gameProtocal/role/Attributes.h"
#include "gameProtocal/role/InitState.h"
#include "gameProtocal/role/Money.h"
#include "gameProtocal/session/AccountSecurity.h"
#include "sandbox/Combat.h"
#include "sandbox/ItemRules.h"
#include "sandbox/SandboxOptions.h"

namespace test {
namespace {

using namespace nolt;
using sandbox::MallRefusal;
using testing::HasSubstr;

// Offers of the mall that comes with the sandbox.
constexpr std::int32_t kMinorHealingForSilver = 101;
// An offer id; the list test expects it to sell item 1003 from role level 15, so a role that has
// just entered is refused.
constexpr std::int32_t kHealingPotionAtLevel15 = 103;
// An offer id as well: it sells kFlask for 5 yuanbao a piece, and the limit counts down over
// purchases, from 3 to 1 after buying two.
constexpr std::int32_t kFlaskLimitedTo3 = 106;
constexpr std::int32_t kSapphireForYuanbao = 301;
// The item template behind offer 106, for counting the bag; BuyInMall takes the offer id instead.
constexpr std::int32_t kFlask = 1006;
// Given to the world through its options, so the phone test knows which code is right and which is
// wrong.
constexpr std::int32_t kPhoneCode = 424'242;

// Each call reads the file again and returns a new Mall, so the fixture, the second world and the
// comparison in the list test each have their own. The path climbs out of the content folder to
// the sandbox's data folder beside it.
sandbox::Mall ShippedMall() {
    // The offers are checked against the item table.
    sandbox::Combat::LoadTables(DAVO_CONTENT_DIR);
    return sandbox::Mall::Load(std::filesystem::path(DAVO_CONTENT_DIR) / ".." / "sandbox" / "data" / "mall.json");
}

class WorldMallTest : public SteppedWorld {
protected:
    // The options are built before the base constructor runs, so ShippedMall has loaded the item
    // tables by the time the world exists. With zero strollers no simulated players join in.
    WorldMallTest()
        : SteppedWorld(sandbox::World::Options{.strollers = 0, .mall = ShippedMall(), .phoneCode = kPhoneCode}) {}

    // A role name that is not in mIds throws here, which ends the test at once instead of asking
    // the world about a wrong id.
    std::int32_t Id(std::string_view role) { return mIds.at(std::string(role)); }
    std::string Command(std::string_view role, std::string_view command) { return mWorld.Command(Id(role), command); }
    // Sums the stacks from the item block that a loading client asks for, so stacks of 3 and 2
    // count as 5. Items in a container other than the bag are left out.
    std::int32_t CountOf(std::string_view role, std::int32_t tmpl) {
        const auto block = *mWorld.RoleState(Id(role), NET_SIC_get_role_init_state::ERIT_Item);
        std::int32_t count = 0;
        for (const auto& item :
             Decoded<NET_SIS_get_role_init_state_item>(block.at(0)->msgData.GetAllReadBuff()).byData) {
            if (item.dw_data_id == tmpl && item.eConType == sandbox::ItemRules::kBag) count += item.n16Num;
        }
        return count;
    }
    // Takes the world as an argument, so it can read a role in a world other than the fixture's
    // too.
    NET_SIS_get_role_init_state_att Attributes(sandbox::World& world, std::string_view role) {
        const auto block = *world.RoleState(Id(role), NET_SIC_get_role_init_state::ERIT_Att);
        return Decoded<NET_SIS_get_role_init_state_att>(block.at(0)->msgData.GetAllReadBuff());
    }
    // Returns the error code of the last purchase answer, or -1 when none came, which keeps
    // silence apart from success (0). The price is the one for a single piece. It empties the
    // link, so a test that also needs the money or limit messages calls BuyInMall itself.
    std::int32_t Buy(std::string_view role, std::int32_t offer, std::int32_t price, std::int16_t count,
                     KeptLink& link) {
        mWorld.BuyInMall(Id(role), {offer, price, count});
        const auto answers = Of<NET_SIS_mall_buy_item>(link.TakeAll());
        return answers.empty() ? -1 : answers.back().dw_error_code;
    }
    // Maps offer ids to the pieces that the role may still buy, not to those it has bought. If
    // several messages name an offer, the last one wins; with no limit message the map is empty.
    static std::map<std::int32_t, std::int16_t> Limits(const Sent& sent) {
        std::map<std::int32_t, std::int16_t> limits;
        for (const auto& message : Of<NET_SIS_sync_mall_limit_buy_info>(sent)) {
            for (const auto& goods : message.sGoodsInfo) limits[goods.dwId] = goods.n16BuyNum;
        }
        return limits;
    }
};

TEST_F(WorldMallTest, TheMallListsEveryOfferWithItsTabCoinAndLevelAndTheLimitsThatAreLeft) {
    const auto ayla = Enter("Ayla", kTown, kSquare);
    ayla->TakeAll();
    mWorld.OpenMall(Id("Ayla"), {0});
    const auto sent = ayla->TakeAll();
    // One message with the offers and one with the limits.
    ASSERT_EQ(sent.size(), 2u);
    const auto list = Of<NET_SIS_mall_item>(sent).at(0);
    ASSERT_EQ(list.byData.size(), ShippedMall().Offers().size());
    // Sets reduce the long list to the distinct tabs and coins, so the comparisons below fail for
    // a missing value as well as for an unexpected one.
    std::set<std::uint8_t> kinds;
    std::set<std::uint8_t> coins;
    for (const auto& offer : list.byData) {
        kinds.insert(offer.n8Kind);
        coins.insert(offer.byCostType);
    }
    EXPECT_EQ(kinds, (std::set<std::uint8_t>{1, 2, 3, 4, 5}));
    // Coin 4 is yuanbao, the loader's default, which leaves 1 for the offers paid in silver.
    EXPECT_EQ(coins, (std::set<std::uint8_t>{1, 4}));
    const auto gated =
        std::ranges::find(list.byData, kHealingPotionAtLevel15, [](const auto& o) { return o.sBase.dwID; });
    ASSERT_NE(gated, list.byData.end());
    // The role level that the offer asks travels in byDummy, and dw_data_id is the item, not the
    // offer.
    EXPECT_EQ(gated->byDummy, 15);
    EXPECT_EQ(gated->dw_data_id, 1003);
    // Only the limited offers have counts, and the money block brings them too.
    const auto limits = Limits(sent);
    EXPECT_EQ(limits.at(kFlaskLimitedTo3), 3);
    EXPECT_FALSE(limits.contains(kMinorHealingForSilver));
    // A client asks for this block without opening the mall; the limits follow as its second
    // message, behind the money itself.
    const auto money = *mWorld.RoleState(Id("Ayla"), NET_SIC_get_role_init_state::ERIT_Money);
    ASSERT_EQ(money.size(), 2u);
    EXPECT_EQ(money[1]->msgDataTypeCode, sulo::kTypeCode<NET_SIS_sync_mall_limit_buy_info>);
}

TEST_F(WorldMallTest, APurchaseChecksPriceCountLevelLimitAndMoneyAndPaysInTheOffersCoin) {
    const auto ayla = Enter("Ayla", kTown, kSquare);
    ayla->TakeAll();
    struct Case {
        std::int32_t offer;
        std::int32_t price;
        std::int16_t count;
        std::int32_t refusal;
    };
    // Each row breaks one rule and meets the others. The last one has a lawful count, but 9999
    // pieces at 30 silver cost 299,970, more than the role has.
    for (const Case& c : std::vector<Case>{{999, 30, 1, MallRefusal::kNoSuchOffer},
                                           {kMinorHealingForSilver, 29, 1, MallRefusal::kPriceChanged},
                                           {kMinorHealingForSilver, 30, 0, MallRefusal::kBadCount},
                                           {kMinorHealingForSilver, 30, -3, MallRefusal::kBadCount},
                                           {kHealingPotionAtLevel15, 2, 1, MallRefusal::kLevelTooLow},
                                           {kFlaskLimitedTo3, 5, 4, MallRefusal::kOverLimit},
                                           {kMinorHealingForSilver, 30, 9999, MallRefusal::kNotEnoughMoney}}) {
        EXPECT_EQ(Buy("Ayla", c.offer, c.price, c.count, *ayla), c.refusal) << c.offer << " x" << c.count;
    }

    // Silver: 30 each.
    const std::int32_t potions = CountOf("Ayla", 1001);
    mWorld.BuyInMall(Id("Ayla"), {kMinorHealingForSilver, 30, 5});
    const auto silver = ayla->TakeAll();
    EXPECT_EQ(Of<NET_SIS_mall_buy_item>(silver).at(0).dw_error_code, 0);
    // Place 0 means that the answer to the purchase precedes the silver message.
    EXPECT_EQ(PlaceOf<NET_SIS_mall_buy_item>(silver), 0u);
    EXPECT_EQ(Of<NET_SIS_bag_silver>(silver).at(0).n64ChangeSilver, -150);
    EXPECT_TRUE(Limits(silver).empty()) << "an offer without a limit changes none";
    EXPECT_EQ(CountOf("Ayla", 1001), potions + 5);

    // Yuanbao, with a limit that goes down and stays down across a restart of the world.
    const std::int32_t flasks = CountOf("Ayla", kFlask);
    // Two pieces at 5 yuanbao take 10 and lower the limit from 3 to 1.
    mWorld.BuyInMall(Id("Ayla"), {kFlaskLimitedTo3, 5, 2});
    const auto yuanbao = ayla->TakeAll();
    EXPECT_EQ(Of<NET_SIS_mall_buy_item>(yuanbao).at(0).dw_error_code, 0);
    EXPECT_EQ(Of<NET_SIS_baibao_yuanbao>(yuanbao).at(0).nChangeYuanBao, -10);
    EXPECT_EQ(Of<NET_SIS_baibao_yuanbao>(yuanbao).at(0).nCurYuanBao, sandbox::Store::kStartingYuanbao - 10);
    EXPECT_EQ(Limits(yuanbao).at(kFlaskLimitedTo3), 1);
    EXPECT_EQ(CountOf("Ayla", kFlask), flasks + 2);
    // One piece is left, so asking for two is refused as a whole rather than cut down to one.
    EXPECT_EQ(Buy("Ayla", kFlaskLimitedTo3, 5, 2, *ayla), MallRefusal::kOverLimit);
    // The role leaves the first world before the second one reads it from the store.
    mWorld.Leave(Id("Ayla"), *ayla);
    // This world shares just the store and the clock with the first, so the lower limit and the
    // spent yuanbao can reach it through the store alone.
    sandbox::World again(
        mStore, sandbox::WorldMap::LoadAll(DAVO_CONTENT_DIR),
        sandbox::World::Options{.strollers = 0, .now = [this] { return mNow; }, .mall = ShippedMall()});
    const auto back = std::make_shared<KeptLink>();
    again.Join(Id("Ayla"), back);
    const auto money = *again.RoleState(Id("Ayla"), NET_SIC_get_role_init_state::ERIT_Money);
    EXPECT_EQ(Decoded<NET_SIS_get_role_init_state_money>(money.at(0)->msgData.GetAllReadBuff()).nBaiBaoYuanBao,
              sandbox::Store::kStartingYuanbao - 10);
    const auto kept = Decoded<NET_SIS_sync_mall_limit_buy_info>(money.at(1)->msgData.GetAllReadBuff());
    // The projection compares the offer id of each entry, so the test does not depend on where the
    // flask stands in the message.
    const auto flask = std::ranges::find(kept.sGoodsInfo, kFlaskLimitedTo3, &sMallLimitRoleBuyInfoSync::dwId);
    ASSERT_NE(flask, kept.sGoodsInfo.end());
    EXPECT_EQ(flask->n16BuyNum, 1);
}

TEST_F(WorldMallTest, AGameMasterSetsMoneyAndLimits) {
    const auto ayla = Enter("Ayla", kTown, kSquare);
    ayla->TakeAll();
    // The command sets the amount rather than adding to it, so the role is out of yuanbao whatever
    // it started with.
    EXPECT_THAT(Command("Ayla", "trading yuanbao 0"), HasSubstr("0 gems"));
    EXPECT_EQ(Buy("Ayla", kSapphireForYuanbao, 10, 1, *ayla), MallRefusal::kNotEnoughMoney);
    EXPECT_THAT(Command("Ayla", "trading yuanbao 10"), HasSubstr("10 gems"));
    ayla->TakeAll();
    // Ten gems for a price of ten: having exactly the price is enough.
    EXPECT_EQ(Buy("Ayla", kSapphireForYuanbao, 10, 1, *ayla), 0);

    EXPECT_THAT(Command("Ayla", "mall limit 301 2"), HasSubstr("2 more of offer 301"));
    EXPECT_EQ(Limits(ayla->TakeAll()).at(kSapphireForYuanbao), 2);
    EXPECT_THAT(Command("Ayla", "trading yuanbao 100"), HasSubstr("100 gems"));
    // The 100 gems would pay for three at 10 each, so the limit of 2 is what refuses this
    // purchase.
    EXPECT_EQ(Buy("Ayla", kSapphireForYuanbao, 10, 3, *ayla), MallRefusal::kOverLimit);
    EXPECT_THAT(Command("Ayla", "mall limit 301 none"), HasSubstr("no limit"));
    // An offer without a limit of its own is reported with kMostAtOnce, which replaces the 2 that
    // the client was told before.
    EXPECT_EQ(Limits(ayla->TakeAll()).at(kSapphireForYuanbao), sandbox::Mall::kMostAtOnce);
    EXPECT_EQ(Buy("Ayla", kSapphireForYuanbao, 10, 3, *ayla), 0);
    // For an offer that has its own limit, "none" goes back to that limit, here the full 3, as
    // this role has bought no flask.
    EXPECT_THAT(Command("Ayla", "mall limit 106 none"), HasSubstr("3 more of offer 106"));
    EXPECT_THAT(Command("Ayla", "mall limit 777 1"), HasSubstr("no offer"));
}

TEST_F(WorldMallTest, APhoneIsBoundWithTheCodeOfTheOptionsAndKeptForTheAccount) {
    const auto ayla = Enter("Ayla", kTown, kSquare);
    ayla->TakeAll();
    // Takes the link's messages and returns the last phone result, or one with error -1 if there
    // is none, so a missing answer cannot pass for success.
    const auto answer = [&] {
        const auto answers = Of<NET_S2C_VerifyPhoneResult>(ayla->TakeAll());
        return answers.empty() ? NET_S2C_VerifyPhoneResult{-1, 0} : answers.back();
    };
    // The order of the steps matters: a code is accepted only after a number was given. The
    // expected numbers are 10 for no pending request, 9 for a bad number, 22 for a number taken,
    // 11 for a wrong code and 0 for bound.
    mWorld.VerifyPhoneKey(Id("Ayla"), {kPhoneCode});
    EXPECT_EQ(answer().nError, 10) << "no code was asked for";
    mWorld.VerifyPhone(Id("Ayla"), {9'999'999'999});
    EXPECT_EQ(answer().nError, 9) << "ten digits are no phone number";
    mWorld.VerifyPhone(Id("Ayla"), {13'800'138'000});
    EXPECT_EQ(answer().nError, 22);
    mWorld.VerifyPhoneKey(Id("Ayla"), {kPhoneCode + 1});
    EXPECT_EQ(answer().nError, 11);
    // Neither the request nor the wrong code has bound anything yet.
    EXPECT_EQ(Attributes(mWorld, "Ayla").n64Phone, 0);

    // One wrong try leaves the request open, so the right code still works without asking again.
    mWorld.VerifyPhoneKey(Id("Ayla"), {kPhoneCode});
    const auto bound = answer();
    EXPECT_EQ(bound.nError, 0);
    EXPECT_EQ(bound.n64Phone, 13'800'138'000);
    EXPECT_EQ(Attributes(mWorld, "Ayla").n64Phone, 13'800'138'000);
    // The store keeps the number under the account, not under the role.
    EXPECT_EQ(mStore.BoundPhone(mStore.FindRole(Id("Ayla"))->accountId), 13'800'138'000);
    EXPECT_THAT(Command("Ayla", "phone state"), HasSubstr("a phone is bound"));
    EXPECT_THAT(Command("Ayla", "phone state"), testing::Not(HasSubstr("13800138000")));

    // Guessing ends after five wrong codes.
    mWorld.VerifyPhone(Id("Ayla"), {13'900'139'000});
    EXPECT_EQ(answer().nError, 22);
    // The tried codes run from 100000 to 100004, so none of them is kPhoneCode.
    for (int i = 0; i < 5; ++i) {
        mWorld.VerifyPhoneKey(Id("Ayla"), {100'000 + i});
        EXPECT_EQ(answer().nError, 11);
    }
    // Even the right code now gets 10, the answer for no pending request, and the number bound
    // earlier stays.
    mWorld.VerifyPhoneKey(Id("Ayla"), {kPhoneCode});
    EXPECT_EQ(answer().nError, 10);
    EXPECT_EQ(Attributes(mWorld, "Ayla").n64Phone, 13'800'138'000);

    EXPECT_THAT(Command("Ayla", "phone unbind"), HasSubstr("no phone"));
    EXPECT_EQ(Attributes(mWorld, "Ayla").n64Phone, 0);
}

TEST(MallFile, AnOfferThatTheGameCannotSellStopsTheStartWithItsPlace) {
    // Needed here because no fixture has loaded the item table that Load checks the offers
    // against.
    sandbox::Combat::LoadTables(DAVO_CONTENT_DIR);
    TempFolder folder;
    // Each call writes over the same file. The stream is a temporary that closes at the end of its
    // statement, so the text is on disk before Load opens it.
    const auto write = [&](std::string_view offers) {
        const auto file = folder / "mall.json";
        std::ofstream(file) << offers;
        return file;
    };
    // In order: an unknown item, a coin that the loader does not accept, a price of zero, an id
    // used twice, a price given as text, and a root that is not an object.
    for (const std::string_view bad :
         {R"({"offers": [{"id": 1, "item": 424242, "price": 5}]})",
          R"({"offers": [{"id": 1, "item": 1001, "price": 5, "coin": 2}]})",
          R"({"offers": [{"id": 1, "item": 1001, "price": 0}]})",
          R"({"offers": [{"id": 1, "item": 1001, "price": 5}, {"id": 1, "item": 1002, "price": 5}]})",
          R"({"offers": [{"id": 1, "item": 1001, "price": "5"}]})", R"([1, 2])"}) {
        EXPECT_THROW(sandbox::Mall::Load(write(bad)), sandbox::SandboxError) << bad;
    }
    // An id, an item and a price are enough for an offer.
    const auto mall = sandbox::Mall::Load(write(R"({"offers": [{"id": 7, "item": 1001, "price": 5}]})"));
    ASSERT_EQ(mall.Offers().size(), 1u);
    EXPECT_EQ(mall.Offers()[0].coin, 4) << "yuanbao unless the offer says otherwise";
    // A missing file is the same error, not an empty mall.
    EXPECT_THROW(sandbox::Mall::Load(folder / "missing.json"), sandbox::SandboxError);
}

}  // namespace
}  // namespace test
