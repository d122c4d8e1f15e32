/*
 * These tests drive the sandbox world's trading house and judge it by the messages on a role's
 * link, the gems in the store and the contents of the bag. A role comes in through Come, which
 * keeps its link; the helpers then empty that link, make one request and decode the first answer
 * of the expected kind. Listings move from on sale to sold, withdrawn or run out, and the tests
 * follow both the buyer's and the seller's side of that. The last test sends its requests through
 * a game server session instead of calling the world itself.
 */
#include <gmock/gmock.h>

#include "SandboxFixture.h"
#include "SteppedWorld.h"
#include "gameProtocal/chat/Chat.h"
#include "gameProtocal/item/BagContents.h"
#include "gameProtocal/item/ItemMoves.h"
#include "gameProtocal/login/JoinGame.h"
#include "gameProtocal/login/RoleList.h"
#include "gameProtocal/role/InitState.h"
#include "gameProtocal/role/Money.h"
#include "gameProtocal/trading/Buying.h"
#include "gameProtocal/trading/Selling.h"
#include "gameProtocal/world/MapChange.h"
#include "sandbox/ItemRules.h"
#include "sandbox/Trading.h"
#include "sulo.CoreModule/CodingHelper.h"
#include "sulo.CoreModule/Unicode.h"

namespace test {
namespace {

using namespace nolt;
using namespace nolt::trading;
using sandbox::TradingRefusal;
using States = NET_G2C_Delete_Trading_Role_Down;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::UnorderedElementsAreArray;

// Template ids of the content. Some commands below spell them out as text, such as "item 1301 10"
// for kSapphire, so a changed id must be changed there too.
constexpr std::int32_t kMinorHealing = 1001;
constexpr std::int32_t kHealing = 1003;
constexpr std::int32_t kScroll = 1101;
constexpr std::int32_t kTome = 1201;
constexpr std::int32_t kGuide = 1801;
constexpr std::int32_t kSapphire = 1301;
constexpr std::int32_t kPowder = 1402;
constexpr std::int32_t kCharm = 1701;
constexpr std::int32_t kGreatsword = 9110101;
constexpr std::int32_t kChainMail = 9210101;
constexpr std::int32_t kAmulet = 9400101;
constexpr std::int32_t kRing = 9400002;

/// Terms that a starting role can afford: a fee of at most 300 silver.
constexpr sandbox::TradingTerms kTerms{.tax = 5, .feeRatio = 2, .feeMax = 300, .hours = 12};

// The fixture for trading between known parties: with no stock of its own the house holds just
// what a test lists, so pages can be compared exactly. Come must run before the helpers that take
// a role's name, because they look it up with at(), which throws for a name that is not there.
class WorldTradingTest : public SteppedWorld {
protected:
    WorldTradingTest()
        : SteppedWorld([](sandbox::World::Options& options) {
              options.tradingTerms = kTerms;
              // With stock from simulated sellers the exact page contents, the count of twelve
              // listings and the cheapest price of 2 would no longer hold.
              options.tradingStock = 0;
          }) {}

    std::string Command(std::string_view role, std::string_view command) {
        return mWorld.Command(mIds.at(std::string(role)), command);
    }
    std::int32_t Id(std::string_view role) { return mIds.at(std::string(role)); }

    /// Lists for a simulated seller: the new listing's serial.
    std::int64_t MerchantLists(std::string_view role, std::int32_t tmpl, std::int32_t price, std::int32_t count = 1) {
        // The command's words are seller, template, unit price and count. The serial is read from
        // the last word of its reply, so the tests depend on that wording.
        const std::string said = Command(role, "trading list Osric " + std::to_string(tmpl) + " " +
                                                   std::to_string(price) + " " + std::to_string(count));
        const auto at = said.rfind(' ');
        // A reply whose last word is not a number makes stoll throw, which ends the test here
        // instead of passing on a false serial.
        return std::stoll(said.substr(at + 1));
    }

    NET_G2C_Load_Trading_Buy_Item Page(std::string_view role, std::u16string_view key, bool ascending = true,
                                       std::int32_t page = 0) {
        const auto link = mLinks.at(std::string(role));
        // Emptying the link first makes element 0 below the answer to this request and not to an
        // earlier one. If no answer comes, at(0) throws and the test fails.
        link->TakeAll();
        NET_C2G_Load_Trading_Buy_Item request{};
        request.ScrollIndex = page;
        request.bIsPrice = ascending;
        // The key is sent at its full length, so a test can see how the world treats one that is
        // too long for the field.
        request.Key.assign(key.begin(), key.end());
        mWorld.LoadTradingPage(Id(role), request);
        return link->Taken<NET_G2C_Load_Trading_Buy_Item>().at(0);
    }

    // Enters the role on the town square and keeps its link under its name, where Page, Buy,
    // ListItem and OwnListings find it.
    std::shared_ptr<KeptLink> Come(std::string_view name) {
        auto link = Enter(name, kTown, kSquare);
        mLinks[std::string(name)] = link;
        return link;
    }

    // Decodes the item block of the role's initial state, the same data for plain items and
    // equipment that InBag and the tests search.
    NET_SIS_get_role_init_state_item Contents(std::string_view role) {
        const auto block = *mWorld.RoleState(Id(role), NET_SIC_get_role_init_state::ERIT_Item);
        return Decoded<NET_SIS_get_role_init_state_item>(block.at(0)->msgData.GetAllReadBuff());
    }
    /// How many of the template the role's bag holds, and the serial of its first stack.
    std::pair<std::int32_t, std::int64_t> InBag(std::string_view role, std::int32_t tmpl) {
        // Both results stay 0 when the bag holds none of the template, so a serial of 0 means that
        // nothing was found.
        std::int32_t count = 0;
        std::int64_t serial = 0;
        const auto contents = Contents(role);
        for (const auto& item : contents.byData) {
            // Items of the template that lie in another container than the bag are not counted.
            if (item.dw_data_id != tmpl || item.eConType != sandbox::ItemRules::kBag) continue;
            count += item.n16Num;
            if (serial == 0) serial = item.n64_serial;
        }
        // Equipment comes in a list of its own, with the item inside sItem; without this second
        // pass a chain mail would never be found.
        for (const auto& equip : contents.byEquip) {
            if (equip.sItem.dw_data_id != tmpl || equip.sItem.eConType != sandbox::ItemRules::kBag) continue;
            count += equip.sItem.n16Num;
            if (serial == 0) serial = equip.sItem.n64_serial;
        }
        return {count, serial};
    }
    // Reads the balance from the store and not from a message, so it also works for a role that
    // has left the world.
    std::int64_t Gems(std::string_view role) { return mStore.Yuanbao(Id(role)); }

    // Buys from a listing and returns the answer. The offer is the total for the whole count, not
    // the unit price: 3 pieces at 100 need 300.
    NET_G2C_Trading_BuyItem Buy(std::string_view role, std::int64_t serial, std::int32_t total, std::int16_t count) {
        const auto link = mLinks.at(std::string(role));
        link->TakeAll();
        mWorld.BuyFromTrading(Id(role), {serial, total, count});
        // The whole batch is kept in mLastSent, because the tests also check the item and purse
        // messages around the answer and their order.
        return Of<NET_G2C_Trading_BuyItem>(mLastSent = link->TakeAll()).at(0);
    }

    // Lists a stack from the bag and returns the answer, keeping the whole batch in mLastSent as
    // Buy does. The price is for one piece.
    NET_G2C_Trading_Up ListItem(std::string_view role, std::int64_t serial, std::int32_t tmpl, std::int32_t price,
                                std::int32_t count) {
        const auto link = mLinks.at(std::string(role));
        link->TakeAll();
        mWorld.ListForTrading(Id(role), {serial, tmpl, price, count});
        return Of<NET_G2C_Trading_Up>(mLastSent = link->TakeAll()).at(0);
    }

    // Asking is not a plain read: a sold listing is in one answer and gone from the next, so a
    // test that needs the result twice must keep it.
    std::vector<tagTradingItemDataMsg> OwnListings(std::string_view role) {
        const auto link = mLinks.at(std::string(role));
        link->TakeAll();
        mWorld.SendOwnListings(Id(role));
        return link->Taken<NET_G2C_Load_Trading_Role_Up>().at(0).item;
    }

    // Keeps the order of the page, so the result can be checked for sorting as well as for
    // content.
    static std::vector<std::int32_t> Templates(const NET_G2C_Load_Trading_Buy_Item& page) {
        std::vector<std::int32_t> ids;
        for (const auto& listing : page.item) ids.push_back(listing.m_ItemInfo.sItem.dw_data_id);
        return ids;
    }
    static std::vector<std::int32_t> Prices(const NET_G2C_Load_Trading_Buy_Item& page) {
        std::vector<std::int32_t> prices;
        for (const auto& listing : page.item) prices.push_back(listing.nUnitPrice);
        return prices;
    }
    static std::string KeyOf(const NET_G2C_Load_Trading_Buy_Item& page) {
        return sulo::CodingHelper::DecodeUnicode(page.Key);
    }
    // Collects the text of the channel lines in a batch, in the order sent; this is how a seller
    // is told of a sale.
    static std::vector<std::string> SystemLines(const Sent& sent) {
        std::vector<std::string> lines;
        for (const auto& line : Of<NET_S2C_HearSayChannel3D>(sent)) {
            lines.push_back(sulo::ToUtf8(std::u16string(line.cBuffer.begin(), line.cBuffer.end())));
        }
        return lines;
    }

    // The current link of each role by name. A test that brings a role in on a new link must
    // replace the entry, or the helpers go on reading the old one.
    std::map<std::string, std::shared_ptr<KeptLink>> mLinks;
    // Everything sent to the acting role by the last Buy or ListItem, the answer included; the
    // next such call overwrites it.
    Sent mLastSent;
};

// Pins the arithmetic of the terms. With the default ratio of 500 a total of 199 costs 199 * 500 =
// 99'500, while 1'000 would cost 500'000 and is held at the maximum of 100'000. The total of
// 3'000'000'000 does not fit in 32 bits, so it also guards the width of the calculation.
TEST(TradingTerms, TheFeeIsTheTotalTimesTheRatioUpToItsMaximumAndTheTaxAPercentOfTheSale) {
    const sandbox::TradingTerms defaults;
    struct Case {
        std::int64_t total;
        std::int64_t fee;
    };
    // A stack of 20 at 50 costs the most; a total at the maximum or above costs the maximum.
    for (const Case c : {Case{0, 0}, Case{1, 500}, Case{199, 99'500}, Case{1'000, 100'000}, Case{100'000, 100'000},
                         Case{3'000'000'000, 100'000}}) {
        EXPECT_EQ(defaults.Fee(c.total), c.fee) << c.total;
    }
    EXPECT_EQ(defaults.Tax(1'000), 50);
    // 5 % of 19 is 0.95, and the fraction is dropped, so a small enough sale bears no tax.
    EXPECT_EQ(defaults.Tax(19), 0);
    // The content's configuration is the client's, and a file that is not there keeps the defaults.
    const auto content = sandbox::TradingTerms::Load(DAVO_CONTENT_DIR);
    EXPECT_EQ(content.tax, 5);
    EXPECT_EQ(content.hours, 12);
    EXPECT_EQ(content.feeMax, 500);
    // A maximum of 100'000 here, against 500 from the content, shows that the values above were
    // really read from the file.
    EXPECT_EQ(sandbox::TradingTerms::Load("/nowhere").feeMax, 100'000);
}

// Lists twelve wares across eight categories and reads them back by category, by page and by
// keyword.
TEST_F(WorldTradingTest, EachCategoryPagesItsOwnItemsByPriceBothWaysAndEchoesItsKey) {
    Come("Ayla");
    // This potion at 30 is listed before the one at 20, so a page in order of listing would read
    // 30, 20, 60 and fail the price check.
    ASSERT_THAT(Command("Ayla", "trading list Osric 1001 30"), HasSubstr("lists 1 of 1001"));
    const std::vector<std::pair<std::int32_t, std::int32_t>> wares{
        {kMinorHealing, 20}, {kHealing, 60},      {kScroll, 50},     {kTome, 300},   {kGuide, 2},  {kSapphire, 150},
        {kPowder, 3},        {kGreatsword, 1500}, {kChainMail, 700}, {kAmulet, 500}, {kRing, 1200}};
    for (const auto& [tmpl, price] : wares) MerchantLists("Ayla", tmpl, price);

    const std::map<std::u16string, std::vector<std::int32_t>> categories{
        {u"potion", {kMinorHealing, kMinorHealing, kHealing}},
        {u"scroll", {kScroll}},
        {u"gem", {kSapphire}},
        {u"book", {kTome, kGuide}},
        {u"material", {kPowder}},
        {u"weapon", {kGreatsword}},
        {u"armour", {kChainMail}},
        {u"ornament", {kAmulet, kRing}},
    };
    for (const auto& [key, expected] : categories) {
        const auto page = Page("Ayla", key);
        EXPECT_EQ(KeyOf(page), sulo::ToUtf8(key));
        EXPECT_EQ(page.msgInfo, 0);
        // Compared without order, since this loop is about which items belong to a category; the
        // price order is checked below.
        EXPECT_THAT(Templates(page), UnorderedElementsAreArray(expected)) << sulo::ToUtf8(key);
    }
    EXPECT_THAT(Prices(Page("Ayla", u"potion")), ElementsAre(20, 30, 60));
    EXPECT_THAT(Prices(Page("Ayla", u"potion", false)), ElementsAre(60, 30, 20));

    // Twelve listings of everything: a full page, the rest, then an empty page that names its number.
    const auto first = Page("Ayla", u"all");
    EXPECT_EQ(first.item.size(), sandbox::TradingHouse::kPageSize);
    // The cheapest of the twelve is the guide at 2, so sorting happens over the whole result
    // before it is cut into pages.
    EXPECT_EQ(Prices(first).front(), 2);
    // The second page holds the remainder and the third is empty just as long as kPageSize lies
    // between 6 and 12; another size needs other numbers of wares.
    EXPECT_EQ(Page("Ayla", u"all", true, 1).item.size(), 12 - sandbox::TradingHouse::kPageSize);
    const auto past = Page("Ayla", u"all", true, 2);
    EXPECT_TRUE(past.item.empty());
    EXPECT_EQ(past.ScrollIndex, 2);
    EXPECT_EQ(KeyOf(past), "all");
    // A search's later pages carry its keyword, which the names contain; one longer than the field comes back cut.
    EXPECT_THAT(Templates(Page("Ayla", u"Healing")),
                UnorderedElementsAreArray({kMinorHealing, kMinorHealing, kHealing}));
    // The keyword has 14 characters and its echo 10, yet the search still finds the three potions.
    const auto longKey = Page("Ayla", u"Healing Potion");
    EXPECT_EQ(KeyOf(longKey), "Healing Po");
    EXPECT_THAT(Templates(longKey), UnorderedElementsAreArray({kMinorHealing, kMinorHealing, kHealing}));
    // A keyword that matches nothing is answered with an empty page, not with silence, since Page
    // would throw without an answer.
    EXPECT_TRUE(Page("Ayla", u"Unicorn").item.empty());
}

// A search names its templates itself: the potion is on sale but not among the ids sent, so it
// stays off the page.
TEST_F(WorldTradingTest, ASearchPagesTheTemplatesSentAndEchoesItsKeyword) {
    const auto ayla = Come("Ayla");
    MerchantLists("Ayla", kRing, 1200);
    MerchantLists("Ayla", kAmulet, 500);
    MerchantLists("Ayla", kMinorHealing, 20);
    ayla->TakeAll();
    NET_C2G_Trading_Load_Search_Item search{};
    // False asks for the dearest first, which puts the ring at 1200 before the amulet at 500.
    search.bIsPrice = false;
    sulo::CodingHelper::EncodeUnicode("R", search.Key);
    search.dwItemId = {kRing, kAmulet};
    mWorld.SearchTrading(Id("Ayla"), search);
    const auto page = ayla->Taken<NET_G2C_Load_Trading_Buy_Item>().at(0);
    EXPECT_EQ(KeyOf(page), "R");
    EXPECT_EQ(page.ScrollIndex, 0);
    EXPECT_THAT(Templates(page), ElementsAre(kRing, kAmulet));
}

// Runs one listing of 10 sapphires at 100 through refused offers, a part purchase and the purchase
// of the rest, checking gems, bag and listing after each stage.
TEST_F(WorldTradingTest, APurchaseMustOfferTheUnitPriceTimesTheCountAndMovesGemsAndItems) {
    Come("Ayla");
    const std::int64_t serial = MerchantLists("Ayla", kSapphire, 100, 10);
    const std::int64_t gems = Gems("Ayla");
    // An offer and the refusal expected for it. The offers with a bad count of 0, 11 or -1 carry
    // the matching total (0, 1'100 and -100), so the count alone must be what refuses them. The
    // two others have a good count and a total that is not 300.
    struct Refused {
        std::int32_t total;
        std::int16_t count;
        std::int32_t code;
    };
    for (const Refused r :
         {Refused{299, 3, TradingRefusal::kPriceChanged}, Refused{100, 3, TradingRefusal::kPriceChanged},
          Refused{0, 0, TradingRefusal::kBadCount}, Refused{1'100, 11, TradingRefusal::kBadCount},
          Refused{-100, -1, TradingRefusal::kBadCount}}) {
        const auto answer = Buy("Ayla", serial, r.total, r.count);
        EXPECT_EQ(answer.msgInfo, r.code) << r.total << " for " << r.count;
        // A refusal still carries the listing as it stands, and its 10 pieces show that the
        // attempt took nothing.
        EXPECT_EQ(answer.item.nNumber, 10);
    }
    EXPECT_EQ(Buy("Ayla", 12345, 300, 3).msgInfo, TradingRefusal::kNoSuchListing);
    EXPECT_EQ(Gems("Ayla"), gems);
    EXPECT_EQ(InBag("Ayla", kSapphire).first, 0);

    const auto bought = Buy("Ayla", serial, 300, 3);
    EXPECT_EQ(bought.msgInfo, 0);
    EXPECT_EQ(bought.item.n64Serial, serial);
    // A part purchase leaves the listing on sale under the same serial with 10 - 3 = 7 pieces.
    EXPECT_EQ(bought.item.nNumber, 7);
    EXPECT_EQ(Gems("Ayla"), gems - 300);
    EXPECT_EQ(InBag("Ayla", kSapphire).first, 3);
    // The client hears of the item and the purse before the answer.
    EXPECT_LT(PlaceOf<NET_SIS_new_item_add>(mLastSent), PlaceOf<NET_G2C_Trading_BuyItem>(mLastSent));
    // The purse message holds both the new balance and the signed change, and the two must agree.
    EXPECT_EQ(Of<NET_SIS_baibao_yuanbao>(mLastSent).at(0).nCurYuanBao, gems - 300);
    EXPECT_EQ(Of<NET_SIS_baibao_yuanbao>(mLastSent).at(0).nChangeYuanBao, -300);
    EXPECT_THAT(Prices(Page("Ayla", u"gem")), ElementsAre(100));
    EXPECT_EQ(Page("Ayla", u"gem").item.at(0).m_ItemInfo.sItem.n16Num, 7);

    // Gems short of the total buy nothing; the last pieces sell the listing out.
    ASSERT_THAT(Command("Ayla", "trading yuanbao 699"), HasSubstr("699"));
    // 699 gems are one short of 7 * 100; the same offer goes through below with exactly 700 and
    // leaves a balance of 0.
    EXPECT_EQ(Buy("Ayla", serial, 700, 7).msgInfo, TradingRefusal::kTooFewYuanbao);
    EXPECT_EQ(InBag("Ayla", kSapphire).first, 3);
    ASSERT_THAT(Command("Ayla", "trading yuanbao 700"), HasSubstr("700"));
    const auto last = Buy("Ayla", serial, 700, 7);
    EXPECT_EQ(last.msgInfo, 0);
    EXPECT_EQ(last.item.nNumber, 0);
    EXPECT_EQ(Gems("Ayla"), 0);
    EXPECT_EQ(InBag("Ayla", kSapphire).first, 10);
    EXPECT_TRUE(Page("Ayla", u"gem").item.empty());
}

// Follows one stack of 10 sapphires at 100 sold in two parts, the first with the seller in the
// world and the second after it has left.
TEST_F(WorldTradingTest, APlayersSaleIsPaidLessTheTaxOnlineAndAwayAndTheSoldListingShowsOnce) {
    const auto ayla = Come("Ayla");
    Come("Bren");
    ASSERT_THAT(Command("Ayla", "item 1301 10"), HasSubstr("Sapphire"));
    const auto [count, serial] = InBag("Ayla", kSapphire);
    ASSERT_EQ(count, 10);
    const std::int64_t ayla0 = Gems("Ayla");

    // The whole stack leaves the bag, and the fee is paid in silver.
    const auto up = ListItem("Ayla", serial, kSapphire, 100, 10);
    ASSERT_EQ(up.msgInfo, 0);
    EXPECT_EQ(up.item.nState, States::ETT_TradingUP);
    EXPECT_EQ(up.item.dwUpRoleID, Id("Ayla"));
    // The listed item keeps the serial it had in the bag, so that serial also names the listing
    // when Bren buys.
    EXPECT_EQ(up.item.m_ItemInfo.sItem.n64_serial, serial);
    // The total of 10 * 100 = 1'000 times the ratio of 2 gives 2'000, which kTerms caps at 300.
    EXPECT_EQ(Of<NET_SIS_bag_silver>(mLastSent).at(0).n64ChangeSilver, -300);
    EXPECT_EQ(Of<NET_SIS_item_remove>(mLastSent).at(0).n64_serial, serial);
    EXPECT_EQ(InBag("Ayla", kSapphire).first, 0);
    EXPECT_EQ(Buy("Ayla", serial, 100, 1).msgInfo, TradingRefusal::kOwnListing);

    // Online: paid at once, less 5 % of 400, and told.
    ayla->TakeAll();
    ASSERT_EQ(Buy("Bren", serial, 400, 4).msgInfo, 0);
    auto told = ayla->TakeAll();
    EXPECT_EQ(Gems("Ayla"), ayla0 + 380);
    EXPECT_EQ(Of<NET_SIS_baibao_yuanbao>(told).at(0).nChangeYuanBao, 380);
    EXPECT_THAT(SystemLines(told), ElementsAre(HasSubstr("380")));
    EXPECT_EQ(InBag("Bren", kSapphire).first, 4);

    // Away: paid into the store, and told when it comes in again.
    mWorld.Leave(Id("Ayla"), *ayla);
    // 6 * 100 = 600 less 5 %, which is 30, leaves the seller 570, on top of the 380 from the first
    // part.
    ASSERT_EQ(Buy("Bren", serial, 600, 6).msgInfo, 0);
    EXPECT_EQ(Gems("Ayla"), ayla0 + 380 + 570);
    const auto back = std::make_shared<KeptLink>();
    // OwnListings below must read the new link, as the old one went with the role's departure.
    mLinks["Ayla"] = back;
    mWorld.Join(Id("Ayla"), back);
    sandbox::PacketSession::Replies ignored;
    // The line about the sale is looked for after both Join and LoadComplete, the full sequence of
    // coming in.
    mWorld.LoadComplete(Id("Ayla"), ignored);
    EXPECT_THAT(SystemLines(back->TakeAll()), ElementsAre(HasSubstr("570")));

    const auto sold = OwnListings("Ayla");
    ASSERT_EQ(sold.size(), 1U);
    EXPECT_EQ(sold[0].nState, States::ETT_TradingSell);
    EXPECT_TRUE(OwnListings("Ayla").empty());
    // Coming in again tells nothing more.
    mWorld.Leave(Id("Ayla"), *back);
    mWorld.Join(Id("Ayla"), back);
    mWorld.LoadComplete(Id("Ayla"), ignored);
    EXPECT_TRUE(SystemLines(back->TakeAll()).empty());
}

// Tries listings that must be refused, then shows with one good listing of the same stack that the
// refusals left it untouched.
TEST_F(WorldTradingTest, ListingRefusesWhatTheClientWouldNotOfferAndChangesNothing) {
    Come("Ayla");
    ASSERT_THAT(Command("Ayla", "item 1301 10"), HasSubstr("Sapphire"));
    ASSERT_THAT(Command("Ayla", "item 1302 5 bind=1"), HasSubstr("Emerald"));
    ASSERT_THAT(Command("Ayla", "item 1701"), HasSubstr("Charm"));
    const std::int64_t sapphires = InBag("Ayla", kSapphire).second;
    const std::int64_t bound = InBag("Ayla", 1302).second;
    const std::int64_t charm = InBag("Ayla", kCharm).second;
    // A request and the refusal expected for it. Each case spoils one thing: a serial not in the
    // bag, a template that is not the item's own, a bound item, a charm, 4 pieces out of a stack
    // of 10, and unit prices of 99 and 1'001 just outside what is allowed.
    struct Case {
        std::int64_t serial;
        std::int32_t tmpl;
        std::int32_t price;
        std::int32_t count;
        std::int32_t code;
    };
    for (const Case c : {
             Case{999'999, kSapphire, 200, 10, TradingRefusal::kNotInBag},
             Case{sapphires, kSapphire + 1, 200, 10, TradingRefusal::kNotTradable},
             Case{bound, 1302, 200, 5, TradingRefusal::kNotTradable},
             Case{charm, kCharm, 10, 1, TradingRefusal::kNotTradable},
             Case{sapphires, kSapphire, 200, 4, TradingRefusal::kWholeStack},
             Case{sapphires, kSapphire, 99, 10, TradingRefusal::kPriceOutOfRange},
             Case{sapphires, kSapphire, 1'001, 10, TradingRefusal::kPriceOutOfRange},
         }) {
        const auto answer = ListItem("Ayla", c.serial, c.tmpl, c.price, c.count);
        EXPECT_EQ(answer.msgInfo, c.code) << c.serial << " " << c.price << " " << c.count;
        // The answer repeats the serial that was sent, even one that is not in the bag, so a
        // refusal can be matched to its request.
        EXPECT_EQ(answer.nOld64_serial, c.serial);
    }
    ASSERT_THAT(Command("Ayla", "silver 299"), HasSubstr("299"));
    // The fee for 10 * 200 comes to the maximum of 300, so 299 silver is one short and 300 is
    // enough below.
    EXPECT_EQ(ListItem("Ayla", sapphires, kSapphire, 200, 10).msgInfo, TradingRefusal::kCannotPayFee);
    EXPECT_EQ(InBag("Ayla", kSapphire).first, 10);
    EXPECT_TRUE(OwnListings("Ayla").empty());
    ASSERT_THAT(Command("Ayla", "silver 300"), HasSubstr("300"));
    EXPECT_EQ(ListItem("Ayla", sapphires, kSapphire, 200, 10).msgInfo, 0);
}

// Follows two listings off sale by different ways, the mail withdrawn by its seller and the
// sapphires run out, then takes both back in one request.
TEST_F(WorldTradingTest, AWithdrawnOrExpiredListingIsTakenBackIntoTheBagAndGoes) {
    const auto ayla = Come("Ayla");
    Come("Bren");
    ASSERT_THAT(Command("Ayla", "item 9210101"), HasSubstr("Chain Mail"));
    ASSERT_THAT(Command("Ayla", "item 1301 2"), HasSubstr("Sapphire"));
    const std::int64_t mail = InBag("Ayla", kChainMail).second;
    const std::int64_t gems = InBag("Ayla", kSapphire).second;
    // Gives the equipment record of the mail as bytes, for comparing it before listing and after
    // return. It searches by the old serial, so a match also proves that the serial survived.
    const auto pieceOf = [mail](const NET_SIS_get_role_init_state_item& contents) {
        for (const auto& equip : contents.byEquip) {
            if (equip.sItem.n64_serial == mail) return Encoded(equip.equipSpec);
        }
        return sulo::Bytes{};
    };
    const auto record = pieceOf(Contents("Ayla"));
    // Without this check two empty results would compare equal at the end and prove nothing.
    ASSERT_FALSE(record.empty());
    ASSERT_EQ(ListItem("Ayla", mail, kChainMail, 800, 1).msgInfo, 0);
    ASSERT_EQ(ListItem("Ayla", gems, kSapphire, 200, 2).msgInfo, 0);

    // Only a listing that is not on sale comes back, and only to its seller.
    ayla->TakeAll();
    // The mail is still on sale, so it cannot be taken back yet; it has to be withdrawn or run out
    // first.
    mWorld.TakeBackListing(Id("Ayla"), {mail});
    EXPECT_EQ(ayla->Taken<NET_G2C_Trading_One_Get_Item>().at(0).msgInfo, TradingRefusal::kCannotTakeBack);
    mLinks.at("Bren")->TakeAll();
    // Another role gets the same answer as for a serial that does not exist.
    mWorld.WithdrawListing(Id("Bren"), {mail});
    EXPECT_EQ(mLinks.at("Bren")->Taken<NET_G2C_Delete_Trading_Role_Down>().at(0).msgInfo,
              TradingRefusal::kNoSuchListing);

    mWorld.WithdrawListing(Id("Ayla"), {mail});
    const auto withdrawn = ayla->Taken<NET_G2C_Delete_Trading_Role_Down>().at(0);
    EXPECT_EQ(withdrawn.msgInfo, 0);
    EXPECT_EQ(withdrawn.nState, States::ETT_TradingDown);
    // A withdrawn listing is still known until it is taken back, hence "not on sale" and not "no
    // such listing".
    EXPECT_EQ(Buy("Bren", mail, 800, 1).msgInfo, TradingRefusal::kNotOnSale);
    EXPECT_THAT(Templates(Page("Bren", u"all")), ElementsAre(kSapphire));

    // The sapphires run out after twelve hours on the sandbox's clock, and the seller hears of it.
    ayla->TakeAll();
    // Moves the clock to three seconds before the end in one go. One second more leaves two and
    // nothing may expire; the next three go past the limit by one.
    mNow += std::chrono::hours(12) - std::chrono::seconds(3);
    Pass(std::chrono::seconds(1));
    EXPECT_TRUE(ayla->Taken<NET_G2C_Delete_Trading_Role_Down>().empty());
    Pass(std::chrono::seconds(3));
    const auto expired = ayla->Taken<NET_G2C_Delete_Trading_Role_Down>();
    // Exactly one message: the mail, already withdrawn, must not be reported as run out as well.
    ASSERT_EQ(expired.size(), 1U);
    EXPECT_EQ(expired[0].n64Serial, gems);
    EXPECT_EQ(expired[0].nState, States::ETT_TradingOverTime);
    EXPECT_TRUE(Page("Bren", u"all").item.empty());

    ayla->TakeAll();
    mWorld.TakeBackListings(Id("Ayla"), {{mail, gems}});
    const auto sent = ayla->TakeAll();
    // One answer for each listing taken back, besides the answer to the request as a whole.
    EXPECT_EQ(Of<NET_G2C_Trading_One_Get_Item>(sent).size(), 2U);
    EXPECT_EQ(Of<NET_G2C_Trading_All_Get_Item>(sent).at(0).msgInfo, 0);
    EXPECT_EQ(InBag("Ayla", kSapphire).first, 2);
    // The piece comes back with the record that it left with.
    EXPECT_EQ(pieceOf(Contents("Ayla")), record);
    EXPECT_TRUE(OwnListings("Ayla").empty());
    // Once taken back the listing is gone, so a repeated request cannot bring out the item a
    // second time.
    mWorld.TakeBackListing(Id("Ayla"), {mail});
    EXPECT_EQ(ayla->Taken<NET_G2C_Trading_One_Get_Item>().at(0).msgInfo, TradingRefusal::kNoSuchListing);
}

// Opens a second world on the same store and expects the listings, the gems and the numbering of
// items to go on from there.
TEST_F(WorldTradingTest, ListingsAndGemsOutliveARestart) {
    const auto ayla = Come("Ayla");
    ASSERT_THAT(Command("Ayla", "item 1301 3"), HasSubstr("Sapphire"));
    ASSERT_EQ(ListItem("Ayla", InBag("Ayla", kSapphire).second, kSapphire, 120, 3).msgInfo, 0);
    MerchantLists("Ayla", kRing, 1200);
    ASSERT_THAT(Command("Ayla", "trading yuanbao 777"), HasSubstr("777"));
    // Holds the two listings, the sapphires and the ring; their serials are used at the end to
    // work out the next one.
    const auto before = Page("Ayla", u"all");
    mWorld.Leave(Id("Ayla"), *ayla);

    sandbox::World again(mStore, sandbox::WorldMap::LoadAll(DAVO_CONTENT_DIR),
                         OptionsOf(0, [](sandbox::World::Options& options) {
                             // The second world starts from its own options, so the terms and the
                             // empty stock have to be set again to match the first.
                             options.tradingTerms = kTerms;
                             options.tradingStock = 0;
                         }));
    const auto link = std::make_shared<KeptLink>();
    again.Join(Id("Ayla"), link);
    link->TakeAll();
    // The same request that Page sends by default, first page and cheapest first, so that the two
    // answers can be compared byte for byte.
    again.LoadTradingPage(Id("Ayla"), {0, true, false, {u'a', u'l', u'l'}});
    EXPECT_EQ(Encoded(link->Taken<NET_G2C_Load_Trading_Buy_Item>().at(0)), Encoded(before));
    EXPECT_EQ(mStore.Yuanbao(Id("Ayla")), 777);
    // New items are numbered above the listed ones.
    EXPECT_THAT(
        again.Command(Id("Ayla"), "trading list Bram 1001 20"),
        HasSubstr(std::to_string(
            std::max(before.item[0].m_ItemInfo.sItem.n64_serial, before.item[1].m_ItemInfo.sItem.n64_serial) + 1)));
}

// Keeps the default stock, unlike the fixture above, so simulated sellers and buyers take part.
class StockedTradingTest : public SteppedWorld {
protected:
    StockedTradingTest() : SteppedWorld([](sandbox::World::Options& options) { options.tradingTerms = kTerms; }) {}
};

TEST_F(StockedTradingTest, SimulatedSellersStockEveryCategoryAndNowAndThenBuyAPlayersListing) {
    const auto ayla = Enter("Ayla", kTown, kSquare);
    // The stock is counted after the world has been given a second to run.
    Pass(std::chrono::seconds(1));
    const auto& house = mWorld.Trading();
    EXPECT_EQ(house.OnSale().size(), sandbox::World::Options{}.tradingStock);
    for (const std::string_view key : sandbox::TradingHouse::kCategories) {
        sandbox::TradingHouse::Query query{.key = sulo::ToUtf16(key)};
        const auto page = house.Page(query);
        EXPECT_FALSE(page.item.empty()) << key;
        for (const auto& listing : page.item) {
            const auto* tmpl = game::data::config::ItemTmpl::Find(listing.m_ItemInfo.sItem.dw_data_id);
            ASSERT_NE(tmpl, nullptr);
            // Prices may lie about 20 % either side of the recommended one. The division drops
            // fractions, so the upper bound gets one more: for 3 the range is 2 to 4.
            EXPECT_GE(listing.nUnitPrice, tmpl->recommendPrice * 8 / 10) << tmpl->name;
            EXPECT_LE(listing.nUnitPrice, tmpl->recommendPrice * 12 / 10 + 1) << tmpl->name;
        }
    }

    ASSERT_THAT(mWorld.Command(mIds.at("Ayla"), "item 1301 4"), HasSubstr("Sapphire"));
    const auto contents = *mWorld.RoleState(mIds.at("Ayla"), NET_SIC_get_role_init_state::ERIT_Item);
    std::int64_t serial = 0;
    for (const auto& item :
         Decoded<NET_SIS_get_role_init_state_item>(contents.at(0)->msgData.GetAllReadBuff()).byData) {
        if (item.dw_data_id == kSapphire) serial = item.n64_serial;
    }
    mWorld.ListForTrading(mIds.at("Ayla"), {serial, kSapphire, 200, 4});
    // Read after listing, which is safe for the sum below because the listing fee is paid in
    // silver and not in gems.
    const std::int64_t gems = mStore.Yuanbao(mIds.at("Ayla"));
    ayla->TakeAll();
    Pass(std::chrono::seconds(241));
    // The four pieces at 200 bring 800, less the tax of 5 %, which is 40.
    EXPECT_EQ(mStore.Yuanbao(mIds.at("Ayla")), gems + 800 - 40);
    EXPECT_EQ(ayla->Taken<NET_G2C_Delete_Trading_Role_Down>().at(0).nState, States::ETT_TradingSell);
    // The player's listing has left the sale and the simulated stock is back to its full number.
    EXPECT_EQ(house.OnSale().size(), sandbox::World::Options{}.tradingStock);
}

// Talks to the game server through a session, so the requests pass through its handling before
// they reach the world.
class TradingServerTest : public SandboxTest {};

// Checks that trading requests go unanswered before a role is chosen and reach the world for that
// role afterwards.
TEST_F(TradingServerTest, TheGameServerHandsTheChosenRolesTradingRequestsToTheWorld) {
    const auto game = Enter("ayla");
    NET_SIC_create_role creation{};
    sulo::CodingHelper::EncodeUnicode("Ayla", creation.szRoleName);
    creation.eClassType = 1;
    const auto roleId = game->Ask<NET_SIS_create_role>(creation).bySimRoleInfo.at(0).dw_role_id;
    // Before a role is chosen nothing is answered: the first answer is to the request after the choice.
    game->Send(NET_C2G_Load_Trading_Buy_Item{0, true, false, {u'g', u'e', u'm'}});
    ASSERT_EQ(game->Ask<NET_SIS_select_role>(NET_SIC_select_role{roleId, 0}).dw_error_code, 0);
    game->Next<NET_SIS_goto_new_map>();

    // Asks for another key and page than the early request did. Had that one been answered, its
    // page 0 of "gem" would arrive here first and both checks would fail.
    const auto page = game->Ask<NET_G2C_Load_Trading_Buy_Item>(
        NET_C2G_Load_Trading_Buy_Item{3, false, false, {u'w', u'e', u'a', u'p', u'o', u'n'}});
    EXPECT_EQ(page.ScrollIndex, 3);
    EXPECT_EQ(sulo::CodingHelper::DecodeUnicode(page.Key), "weapon");
    // The new role holds no item with this serial, and the refusal for that reason shows that its
    // own bag was consulted.
    const auto listed = game->Ask<NET_G2C_Trading_Up>(NET_C2G_Trading_Up{424'242, kSapphire, 200, 1});
    EXPECT_EQ(listed.msgInfo, TradingRefusal::kNotInBag);
    EXPECT_TRUE(game->Ask<NET_G2C_Load_Trading_Role_Up>(NET_C2G_Load_Trading_Role_Up{}).item.empty());
}

}  // namespace
}  // namespace test
