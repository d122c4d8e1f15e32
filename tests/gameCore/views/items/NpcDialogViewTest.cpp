/*
 * Tests the NPC dialog from the outside: which buttons it lists, how its pages change, and what
 * its functions ask, send or pay. One group of tests opens the dialog through `root`, taps buttons
 * by index and compares the labels. The other passes hand-made rows to `NpcFunctionItem::Run`,
 * with no dialog open, and then looks at the message box, the tip or the request that went out.
 * Server answers come in either through `Deliver`, which needs frames to run before the effect
 * shows, or by calling `DataCache` directly.
 */
#include "engine/scene/Node.h"
#include "engine/ui/Label.h"
#include "gameConfigs/NpcFunction.h"
#include "gameConfigs/QuestTmpl.h"
#include "gameConfigs/Recharge.h"
#include "gameCore/app/CustomServerlistData.h"
#include "gameCore/app/LoginDataCache.h"
#include "gameCore/app/sdk/SDKForDefault.h"
#include "gameCore/app/sdk/SDKImpl.h"
#include "gameCore/state/DataCache.h"
#include "gameCore/ui/PayInvoker.h"
#include "gameCore/views/items/NpcViewsFixture.h"
#include "gameProtocal/item/BagContents.h"
#include "gameProtocal/item/Equipment.h"
#include "gameProtocal/marry/Marriage.h"

namespace game {
namespace {

using data::config::NpcFunction;
using testing::ElementsAre;
using testing::IsEmpty;

// Adds short ways to open the dialog, tap a button and build a function row.
class NpcDialogViewTest : public test::NpcViewsFixture {
protected:
    // Goes through the same "view:parameter" string as the quest detail does, so the parsing of
    // the NPC id is tested too.
    void Open(std::int32_t npc) {
        root->OpenView("NpcDialogView:" + std::to_string(npc));
        RunFrames();
    }
    // The index counts from 0 over quests and functions together, so it shifts when a quest
    // appears or goes.
    void Tap(int button) {
        Button(button).OnClicked();
        RunFrames();
    }
    // Builds a row in memory, so a test can try parameters that no table entry needs to have.
    // Fields not set here keep their defaults.
    static NpcFunction Row(std::int32_t type, std::string parameter = {}, std::string parameter2 = {}) {
        NpcFunction row;
        row.functionListType = type;
        row.parameter = std::move(parameter);
        row.parameter2 = std::move(parameter2);
        return row;
    }
};

TEST_F(NpcDialogViewTest, QuestsComeFirstThenTheFunctionsThatSuitTheRolesLevelAndClass) {
    Open(kElder);
    ASSERT_TRUE(Dialog().IsOpened());
    EXPECT_EQ(Dialog().title->Text(), "Elder Maren");
    EXPECT_EQ(Dialog().dialogText->Text(), "Welcome, traveller.");
    // The cave is two levels off; a missing function is skipped and one listed twice shows twice.
    EXPECT_THAT(Buttons(), ElementsAre("Wolves at the gate", "A letter", "Trade", "Warriors only", "Trade"));
    // Button 0 is a quest and button 2 the first function, "Trade", so the mark tells the two
    // kinds apart.
    EXPECT_TRUE(Button(0).questMark->IsShown());
    EXPECT_FALSE(Button(2).questMark->IsShown());
    EXPECT_TRUE(Dialog().mFunctionsArea->IsShown());

    // A parameter that is no number keeps the dialog closed.
    Dialog().Close();
    // The dialog was still open from above; without closing it first, the check below would not
    // show what the bad parameter does.
    root->OpenView("NpcDialogView:elder");
    RunFrames();
    EXPECT_FALSE(Dialog().IsOpened());
}

// The quests in the first list of `SetQuests` count as done: with the letter there the hermit
// offers his herbs, and with the herbs there too he has nothing left.
TEST_F(NpcDialogViewTest, AnNpcWithoutFunctionsOrWithoutARowStillShowsItsQuests) {
    SetQuests({kLetter}, {});
    Open(kHermit);
    EXPECT_EQ(Dialog().title->Text(), "Hermit");
    EXPECT_THAT(Buttons(), ElementsAre("The hermit's herbs"));

    // Nothing to offer: the button area hides.
    SetQuests({kLetter, kHermits}, {});
    // `ResetData` rebuilds the open dialog at once, so no frames are run before the checks.
    Dialog().ResetData(kHermit);
    EXPECT_FALSE(Dialog().mFunctionsArea->IsShown());

    // An NPC that the table lacks shows blank, not the last one's name and words.
    Dialog().ResetData(kNobody);
    EXPECT_EQ(Dialog().title->Text(), "");
    EXPECT_EQ(Dialog().dialogText->Text(), "");
}

// The same index hits different buttons here. On the first page 1 is "More"; on the sub-page the
// quest still holds 0, so 1 is "Back" and the second tap returns to "Halt.".
TEST_F(NpcDialogViewTest, ASubMenuKeepsTheQuestsAndTheWayBackReturnsToTheFirstPage) {
    SetQuests({}, {{.u16QuestID = kWolves}});
    Open(kGuard);
    EXPECT_THAT(Buttons(), ElementsAre("Wolves at the gate", "More"));
    Tap(1);
    EXPECT_EQ(Dialog().title->Text(), "Guard Tor");
    EXPECT_EQ(Dialog().dialogText->Text(), "What else?");
    EXPECT_THAT(Buttons(), ElementsAre("Wolves at the gate", "Back", "Mend all"));
    Tap(1);
    EXPECT_EQ(Dialog().dialogText->Text(), "Halt.");
    EXPECT_THAT(Buttons(), ElementsAre("Wolves at the gate", "More"));

    // A quest button opens the quest's detail.
    Tap(0);
    EXPECT_TRUE(Detail().IsOpened());
    EXPECT_EQ(Detail().QuestTmpl()->id, kWolves);
}

// With both quest lists empty the elder offers the wolves first, which is why the tap on 0 opens
// their detail.
TEST_F(NpcDialogViewTest, QuestEventsOfThisNpcRebuildTheFirstPage) {
    SetQuests({}, {});
    Open(kElder);
    Tap(0);  // the wolves' detail, over the dialog
    Detail().OnAcceptClicked();
    // Accepting sends a request and closes the detail, but the dialog changes through the server's
    // answer, which the cache calls below stand for.
    const auto accept = Read<nolt::quest::NET_SIC_npc_accept_quest>();
    ASSERT_TRUE(accept);
    EXPECT_EQ(accept->dwNPCID, kElder);
    EXPECT_EQ(accept->u16QuestID, kWolves);
    EXPECT_FALSE(Detail().IsOpened());

    // The guard takes the wolves back, so the elder no longer shows them; the letter comes back to the elder.
    DataCache::Instance().UpdateQuestData(nolt::quest::NET_SIS_accept_quest{.u16QuestID = kWolves});
    EXPECT_THAT(Buttons(), ElementsAre("A letter", "Trade", "Warriors only", "Trade"));
    DataCache::Instance().UpdateQuestData(nolt::quest::NET_SIS_accept_quest{.u16QuestID = kLetter});
    EXPECT_THAT(Buttons(), ElementsAre("A letter", "Trade", "Warriors only", "Trade"));

    // A quest of another NPC leaves a sub-page as it is.
    Dialog().Show("Elsewhere", std::vector<std::int32_t>{11});
    // A rebuild would have put the elder's greeting back, so the unchanged words show that the
    // event was ignored.
    DataCache::Instance().UpdateQuestData(nolt::quest::NET_SIS_accept_quest{.u16QuestID = kHermits});
    EXPECT_EQ(Dialog().dialogText->Text(), "Elsewhere");
}

TEST_F(NpcDialogViewTest, ADetailOpenedElsewhereTurnsTheDialogUnderItToTheQuestsNpc) {
    // The automatic quest hands the wolves in at the guard while the elder's dialog was left open.
    SetQuests({}, {{.u16QuestID = kWolves, .n16CreatureNum = {5}}});
    // The wolves are already accepted here, so their detail belongs to the guard, who takes them
    // back, and no longer to the elder.
    Open(kElder);
    root->OpenView("NpcQuestDetailView:" + std::to_string(kWolves));
    RunFrames();
    EXPECT_EQ(Dialog().title->Text(), "Guard Tor");
    // Completing from the detail must leave the dialog beneath it open.
    Detail().OnCompleteClicked();
    EXPECT_TRUE(Dialog().IsOpened());

    // The elder's own quest keeps the elder's page.
    Open(kElder);
    root->OpenView("NpcQuestDetailView:" + std::to_string(kLetter));
    RunFrames();
    EXPECT_EQ(Dialog().title->Text(), "Elder Maren");
}

// The button is taken from a real page and already shows a quest's name, so the empty text proves
// that the old one is cleared and not just that nothing was written.
TEST_F(NpcDialogViewTest, AQuestButtonWithoutAQuestShowsBlank) {
    Open(kElder);
    NpcFunctionItem& button = Button(0);
    button.SetItemSource(gamebase::DataItem::Box(NpcFunction::QuestEntry(kGhost, {})));
    button.RefreshUI();
    EXPECT_EQ(button.functionDesc->Text(), "");
}

// The first parameter picks the kind of repair, with "1" arriving as `isPerfect`, and the second
// the position. "-1" goes out as 255, which is what -1 becomes in an unsigned byte, while "3" goes
// out as 3.
TEST_F(NpcDialogViewTest, RepairAsksWithTheCostAndSendsOnlyOnOk) {
    // Nothing worn needs mending: the box says so and nothing goes out.
    NpcFunctionItem::Run(Row(NpcFunction::kRepair, "0", "-1"));
    EXPECT_TRUE(AsksPlayer());
    EXPECT_EQ(Question(), "Nothing needs mending.");
    Answer(true);
    EXPECT_TRUE(NothingSent());

    nolt::NET_SIS_get_role_init_state_item worn{.n16SzBag = 4};
    nolt::tagEquip boots;
    // Container 5 holds worn equipment (`kWorn` in the item fixture), so these boots are what
    // there is to mend.
    boots.sItem = {.n64_serial = 7, .dw_data_id = 9000003, .n16Num = 1, .nUseTimes = 30, .eConType = 5, .n16Index = 3};
    worn.byEquip.push_back(boots);
    DataCache::Instance().InitPlayerRoleItemsData(std::move(worn));

    NpcFunctionItem::Run(Row(NpcFunction::kRepair, "1", "-1"));
    EXPECT_EQ(Question(), "Mending costs 900 silver.");
    Answer(false);
    EXPECT_TRUE(NothingSent());
    // The refusal ended the first question, so the function has to run again before it can be
    // confirmed.
    NpcFunctionItem::Run(Row(NpcFunction::kRepair, "1", "-1"));
    Answer(true);
    const auto request = Read<nolt::NET_SIC_equip_repair>();
    ASSERT_TRUE(request);
    EXPECT_EQ(request->byEquipPos, 255);
    EXPECT_TRUE(request->isPerfect);

    // The answer arrives over the channel, so the test runs frames until the tip changes. Code 3
    // gives the complaint about silver; the default code further down gives the success text.
    Deliver(nolt::NET_SIS_equip_repair{.dw_error_code = 3});
    RunUntil([&] { return TipText() == "Not enough silver."; });
    NpcFunctionItem::Run(Row(NpcFunction::kRepair, "0", "3"));
    Answer(true);
    EXPECT_EQ(Read<nolt::NET_SIC_equip_repair>()->byEquipPos, 3);
    Deliver(nolt::NET_SIS_equip_repair{});
    RunUntil([&] { return TipText() == "修理成功"; });

    // Bad parameters say which one is wrong.
    NpcFunctionItem::Run(Row(NpcFunction::kRepair, "x", "3"));
    EXPECT_EQ(Question(), "修理类型参数错误!");
    // Dismisses the box, so that the next question is read from a new one. The empty position
    // below counts as an error and is not taken for "-1".
    Answer(true);
    NpcFunctionItem::Run(Row(NpcFunction::kRepair, "0", ""));
    EXPECT_EQ(Question(), "修理部位参数错误!");
    Answer(true);
}

// "0" proposes and "1" divorces, while a parameter that is no number sends nothing. An unmarried
// role gets a tip instead of a question.
TEST_F(NpcDialogViewTest, MarriageProposesOrAsksBeforeTheDivorce) {
    NpcFunctionItem::Run(Row(NpcFunction::kMarriage, "x"));
    EXPECT_TRUE(NothingSent());
    NpcFunctionItem::Run(Row(NpcFunction::kMarriage, "0"));
    const auto proposal = Read<nolt::marry::NET_SIC_male_propose>();
    ASSERT_TRUE(proposal);
    EXPECT_EQ(proposal->dwDestRoleID, 0);

    NpcFunctionItem::Run(Row(NpcFunction::kMarriage, "1"));
    RunFrames();
    EXPECT_EQ(TipText(), "You are not married.");
    EXPECT_FALSE(AsksPlayer());

    // The second argument makes the role count as married, so the same row now leads to the
    // question.
    SetRole(kLevel, 4242);
    NpcFunctionItem::Run(Row(NpcFunction::kMarriage, "1"));
    EXPECT_EQ(Question(), "Divorce?");
    Answer(false);
    EXPECT_TRUE(NothingSent());
    NpcFunctionItem::Run(Row(NpcFunction::kMarriage, "1"));
    Answer(true);
    EXPECT_TRUE(Read<nolt::marry::NET_SIC_role_divorce>().has_value());
}

/// Notes the products that it is asked to sell.
class PaymentRecorder : public SDK::SDKForDefault {
public:
    // Keeps a reference to the caller's list, which therefore has to outlive the recorder.
    explicit PaymentRecorder(std::vector<std::string>& payments) : mPayments(payments) {}

    // Joins product, name, price and attachment with bars, so one comparison covers all four. The
    // order and user ids are left out of the record.
    void Pay(const std::string& productId, const std::string& goodsName, std::int64_t goodsPrice,
             const std::string& /*orderId*/, const std::string& /*userId*/, const std::string& attach) override {
        mPayments.push_back(productId + "|" + goodsName + "|" + std::to_string(goodsPrice) + "|" + attach);
    }

private:
    std::vector<std::string>& mPayments;
};

// Four attempts lead to two payments: the row and the button each pay once for "gems_60", while
// the unknown "gems_999" and the empty product id pay nothing.
TEST_F(NpcDialogViewTest, ThePurchaseFunctionAndThePurchaseButtonPayThroughTheBridgeForKnownProductsOnly) {
    std::vector<std::string> payments;
    data::config::Recharge::AddConfigsByJson(
        R"({"data": [{"productId": "gems_60", "goodsName": "60 gems", "goodsPrice": 6}]})");
    SDK::SDKImpl::InitInstance(std::make_unique<PaymentRecorder>(payments));
    // The order address set here is what reaches `Pay` as the attachment.
    CustomServerlistData::InitInstanceByJson(R"({"zones": [], "aquireOrderUrl": "https://pay.example"})", "1.0.1");
    LoginDataCache& login = LoginDataCache::Instance();
    // `login` refers to the singleton, so this resets the shared login data before the role and
    // the account are set.
    login = {};
    login.SetPlayerSimRoleData(nolt::tagSimRole{.dw_role_id = 4242});
    login.SetProofResult({.dw_account_id = 99});

    NpcFunctionItem::Run(Row(NpcFunction::kPurchase, "gems_60"));
    NpcFunctionItem::Run(Row(NpcFunction::kPurchase, "gems_999"));
    auto& button = AddRoot("buy").AddComponent<PayInvoker>();
    button.productId = "gems_60";
    button.DoPay();
    button.productId = "";
    button.DoPay();
    // `EXPECT_THAT` does not leave the test on failure, so the cleanup below runs either way.
    EXPECT_THAT(payments,
                ElementsAre("gems_60|60 gems|6|https://pay.example", "gems_60|60 gems|6|https://pay.example"));

    // Ends the recorder's use while `payments`, a local that it refers to, still exists; the
    // product table and the login data are shared and are emptied for later tests.
    SDK::SDKImpl::ClearInstance();
    data::config::Recharge::ClearConfigs();
    login = {};
}

}  // namespace
}  // namespace game
