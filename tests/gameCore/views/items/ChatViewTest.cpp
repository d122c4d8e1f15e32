/*
 * Drives the chat window from the text in its input line to the messages read back from the
 * channel. A new GameUI is built from kRoot for each test, on top of cleared static state: the
 * cached role data, the settings and the chat pages. Send picks a channel, writes the line and
 * lets the view decide whether it goes out, asks first or is refused. Messages are read in the
 * order in which they were sent, which is why a mark sent at the end can prove that nothing went
 * before it.
 */
#include <gmock/gmock.h>

#include "engine/assets/Template.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"
#include "gameBase/UIKit/TabView.h"
#include "gameConfigs/ItemTmpl.h"
#include "gameCore/app/Constants.h"
#include "gameCore/state/DataCache.h"
#include "gameCore/state/DataPool.h"
#include "gameCore/state/GameItemGrid.h"
#include "gameCore/state/PlayerSetting.h"
#include "gameCore/support/GameChannelTest.h"
#include "gameCore/ui/GameCostConfirmBox.h"
#include "gameCore/ui/GameUI.h"
#include "gameCore/ui/GameUIFixture.h"
#include "gameCore/views/items/ChatListPanel.h"
#include "gameCore/views/items/ChatMsg.h"
#include "gameCore/views/items/ChatPopupMenuView.h"
#include "gameCore/views/items/ChatView.h"
#include "gameCore/views/items/EmojiItem.h"
#include "gameCore/views/items/EmojiSelectView.h"
#include "gameProtocal/chat/Chat.h"
#include "gameProtocal/role/Attributes.h"
#include "gameProtocal/role/Money.h"
#include "gameProtocal/session/GameMaster.h"
#include "sulo.CoreModule/CodingHelper.h"
#include "sulo.CoreModule/Unicode.h"

namespace game {
namespace {

using testing::ElementsAre;

// The insertion test relies on this row: it puts item 1001 into a slot and expects the name in the
// link.
constexpr std::string_view kItems = R"({"data": [{"id": 1001, "name": "Healing potion", "icon": 41}]})";

/// The interface root with the chat window (its line, the send channels, the target label) among its views beside a
/// recording "SettingView", and the cost box among its boxes.
constexpr std::string_view kRoot = R"({
  "components": [{ "component": "GameUI", "fields": { "viewManager": "$views", "confirmBoxManager": "$boxes" } }],
  "children": [
    { "id": "views", "name": "views", "rect": {}, "components": [{ "component": "GameViewManager", "fields": { "viewRoot": "$views" } }],
      "children": [
        { "name": "SettingView", "shown": false, "rect": {}, "components": [{ "component": "RecordingView" }] },
        { "name": "ChatView", "shown": false, "rect": { "sizeDelta": [600, 600] },
          "components": [{ "component": "ChatView", "fields": {
            "contentInput": "$input", "channelSelect": "$channel", "chatTarget": "$target", "chatList": "$lines",
            "pageTabs": "$tabs" } }],
          "children": [
            { "id": "tabs", "rect": {}, "components": [{ "component": "TabView", "fields": { "OnSelectedChanged": "OnChannelPageSelectChanged" } }],
              "children": [
                { "rect": {}, "components": [{ "component": "Image" }, { "component": "TabItem" }] },
                { "rect": {}, "components": [{ "component": "Image" }, { "component": "TabItem" }] },
                { "rect": {}, "components": [{ "component": "Image" }, { "component": "TabItem" }] },
                { "rect": {}, "components": [{ "component": "Image" }, { "component": "TabItem" }] },
                { "rect": {}, "components": [{ "component": "Image" }, { "component": "TabItem" }] },
                { "rect": {}, "components": [{ "component": "Image" }, { "component": "TabItem" }] },
                { "rect": {}, "components": [{ "component": "Image" }, { "component": "TabItem" }] } ] },
            { "id": "lines", "rect": { "sizeDelta": [500, 300] }, "components": [{ "component": "ChatListPanel" }],
              "children": [{ "rect": { "sizeDelta": [500, 22] }, "components": [{ "component": "ChatItem", "fields": { "chatContent": "$row" } }],
                             "children": [{ "id": "row", "rect": {}, "components": [{ "component": "Label" }] }] }] },
            { "id": "channel", "rect": { "sizeDelta": [100, 44] }, "components": [{ "component": "Image" },
              { "component": "Dropdown", "fields": {
                "options": ["Horn", "World", "Guild", "Team", "Private", "Nearby"], "onValueChanged": "OnChannelSelectChanged" } }] },
            { "name": "faces", "shown": false, "rect": {}, "components": [{ "component": "EmojiSelectView" }],
              "children": [{ "name": "face", "rect": { "sizeDelta": [52, 52] }, "components": [{ "component": "Image" }, { "component": "EmojiItem" }],
                             "children": [{ "rect": {}, "components": [{ "component": "Label", "fields": { "text": "<sprite=3>" } }] }] }] },
            { "name": "menu", "shown": false, "rect": {}, "components": [{ "component": "ChatPopupMenuView", "fields": { "popupPanel": "$menuPanel" } }],
              "children": [{ "id": "menuPanel", "rect": { "sizeDelta": [188, 64] }, "components": [{ "component": "Image" }] }] },
            { "id": "target", "shown": false, "rect": { "sizeDelta": [80, 44] }, "components": [{ "component": "Label" }] },
            { "id": "input", "rect": { "sizeDelta": [400, 44] }, "components": [{ "component": "Image" }, { "component": "InputField" }],
              "children": [{ "rect": {}, "components": [{ "component": "FieldLabel" }] }] }
          ] }
      ] },
    { "id": "boxes", "name": "boxes", "rect": {}, "components": [{ "component": "GameConfirmBoxManager" }],
      "children": [
        { "name": "GameCostConfirmBox", "shown": false, "rect": {},
          "components": [{ "component": "GameCostConfirmBox", "fields": { "showText": "$costText", "noRemind": "$noRemind" } }],
          "children": [
            { "id": "costText", "rect": {}, "components": [{ "component": "Label" }] },
            { "id": "noRemind", "rect": {}, "components": [{ "component": "Toggle" }] }
          ] }
      ] }
  ]
})";

/// Entries of the drop-down, in the order of its channels.
constexpr int kHornEntry = 0;
constexpr int kWorldEntry = 1;
constexpr int kGuildEntry = 2;
constexpr int kNearbyEntry = 5;

// Runs each test with one open chat window. The helpers work on that window directly, so a test
// can tell what is displayed (Shown), what is stored (PageItems) and what was sent (Read) apart
// from each other.
class ChatViewTest : public ::test::GameChannelTest {
protected:
    // The static state is reset before the interface is built, so the view starts without lines,
    // role data or settings from an earlier test. The window starts hidden in kRoot, so it is
    // opened here, without an argument.
    ChatViewTest() {
        data::config::ItemTmpl::AddConfigsByJson(kItems);
        DataCache::ClearInstance();
        PlayerSetting::Instance() = PlayerSetting();
        ChatView::ClearPages();
        ConnectChannel();
        GameUI::CreateInstance(engine::Template("gameui", kRoot));
        RunFrames();
        TakeErrors();
        view = GameUI::Instance()->FindView<ChatView>(ChatView::kName);
        view->Open(std::nullopt);
    }

    // The interface goes first, while the data behind its views still exists. The rest is static
    // and outlives the fixture, so leaving it would carry lines, settings or money into the next
    // test.
    ~ChatViewTest() override {
        GameUI::DestoryInstance();
        ChatView::ClearPages();
        PlayerSetting::Instance() = PlayerSetting();
        DataCache::ClearInstance();
        data::config::ItemTmpl::ClearConfigs();
        test::Journal().clear();
    }

    engine::InputField& Input() const { return *view->mContentInput; }

    /// Writes the line on that entry of the drop-down and sends it.
    void Send(std::string_view line, int entry = kNearbyEntry) const {
        view->mChannelSelect->SetValue(entry);
        Input().SetText(line);
        view->SendMsg();
    }

    /// Something that the view cannot send by itself: when it comes next, nothing went before it.
    void SendMark() const {
        nolt::NET_SIC_gm_command mark;
        sulo::CodingHelper::EncodeUnicode("mark", mark.szCommand);
        NetManager::Send(mark);
    }
    // A read yields a value when the next message is of the asked type, so a chat line sent before
    // the mark would make this fail.
    void ExpectMarkNext() const { EXPECT_TRUE(Read<nolt::NET_SIC_gm_command>().has_value()) << "nothing went first"; }

    // Sets the silver in the bag and leaves the other money fields at their defaults. Until a test
    // calls it, the cache has had no money message at all.
    static void GiveSilver(std::int64_t silver) { DataCache::Instance().InitMoney({.n64BagSilver = silver}); }

    /// The list's lines, by their texts.
    std::vector<std::string> Shown() const {
        // Reads the sources that the list control was given, not the stored pages, so the result
        // is what the selected tab displays.
        std::vector<std::string> texts;
        for (int i = 0; i < view->chatList->ItemCount(); ++i) {
            texts.push_back(view->chatList->GetItemSource(i).As<ChatMsg>()->content);
        }
        return texts;
    }

    void Add(std::string text, std::uint8_t channel) const {
        view->AddChatItem(std::make_shared<ChatMsg>(std::move(text), channel));
    }

    ChatView* view = nullptr;
};

TEST_F(ChatViewTest, EachTabKeepsTheLinesOfItsChannelsAndAFullTabDropsItsTenOldest) {
    // Tab 0 takes all five of these lines. World and horn also share tab 1, the nearby line goes
    // to tab 5 and the notice to tab 6, while the area line is in none of those three.
    Add("near", Constants::ESCC_Common);
    Add("world", Constants::ESCC_World);
    Add("horn", Constants::ESCC_Qianli);
    Add("notice", Constants::ESCC_Affiche);
    Add("area", Constants::ESCC_Map);
    // A channel that the game does not have is no line.
    Add("nowhere", 9);
    Add("nowhere", 40);
    EXPECT_THAT(Shown(), ElementsAre("near", "world", "horn", "notice", "area"));
    const auto texts = [](int page) {
        std::vector<std::string> all;
        for (const auto& msg : ChatView::PageItems(page)) all.push_back(msg->content);
        return all;
    };
    EXPECT_THAT(texts(1), ElementsAre("world", "horn"));
    EXPECT_THAT(texts(5), ElementsAre("near"));
    EXPECT_THAT(texts(6), ElementsAre("notice"));

    // A tab of one channel shows its lines and picks its channel for sending; the notices' tab leaves the channel.
    view->pageTabs->SetSelectedIndex(1);
    EXPECT_THAT(Shown(), ElementsAre("world", "horn"));
    EXPECT_EQ(view->SelectedChannel(), Constants::ESCC_World);
    Add("near again", Constants::ESCC_Common);
    // The new line belongs to tabs 0 and 5, so it is stored there while the list of the open tab 1
    // stays as it was.
    EXPECT_THAT(Shown(), ElementsAre("world", "horn"));
    view->pageTabs->SetSelectedIndex(6);
    EXPECT_THAT(Shown(), ElementsAre("notice"));
    EXPECT_EQ(view->SelectedChannel(), Constants::ESCC_World);

    // 255 lines in the tab of all channels: the next one first drops the ten oldest. The nearby tab, of 128, has
    // dropped ten at a time whenever it held 127.
    ChatView::ClearPages();
    for (int i = 0; i < 255; ++i) Add(std::to_string(i), Constants::ESCC_Common);
    EXPECT_EQ(ChatView::PageItems(0).size(), 255U);
    EXPECT_EQ(ChatView::PageItems(5).size(), 125U);
    Add("last", Constants::ESCC_Common);
    // The 255 lines lose "0" to "9" and gain one: 255 - 10 + 1 = 246, with "10" now in front. The
    // nearby tab just grows from 125 to 126, as it is not full.
    ASSERT_EQ(ChatView::PageItems(0).size(), 246U);
    EXPECT_EQ(ChatView::PageItems(0).front()->content, "10");
    EXPECT_EQ(ChatView::PageItems(0).back()->content, "last");
    EXPECT_EQ(ChatView::PageItems(5).size(), 126U);
}

TEST_F(ChatViewTest, ALineGoesOutOnTheChosenChannelWithTheSerialsOfItsFirstFiveItemLinks) {
    // The team's link keeps its slot empty; of six item links the last is not listed.
    std::string line = "<link=team>j</link>";
    // There are five slots. The team's link uses the first and leaves it 0, serials 1 to 4 fill
    // the others, and links 5 and 6 find no slot. The text itself still goes out whole, as the
    // check on szMsg shows.
    for (int serial = 1; serial <= 6; ++serial) line += "<link=" + std::to_string(serial) + ">x</link>";
    Send(line, kNearbyEntry);
    const auto sent = Read<nolt::NET_SIC_role_char>();
    ASSERT_TRUE(sent.has_value());
    EXPECT_EQ(sent->byChannel, Constants::ESCC_Common);
    EXPECT_EQ(sent->dwDestRoleID, 0);
    EXPECT_THAT(sent->m_itemList, ElementsAre(0, 1, 2, 3, 4));
    EXPECT_EQ(sulo::ToUtf8(std::u16string_view(sent->szMsg.data(), sent->szMsg.size())), line);
    // A line that was sent is cleared from the input; the refused lines of the next test are told
    // apart from it by this.
    EXPECT_EQ(Input().Text(), "");

    // A place's id is not one word, so it takes no slot; nor does a serial too large for 64 bits.
    std::array<std::int64_t, 3> ids{};
    ChatView::GetLinkedItemIdsFromContent(
        "<link=pos:12-30,45>go</link><link=99999999999999999999>x</link><link=8>y</link>", ids);
    // Serial 8 lands in the second slot, and the third keeps its zero because no link is left for
    // it.
    EXPECT_THAT(ids, ElementsAre(0, 8, 0));
}

TEST_F(ChatViewTest, RefusedLinesSendNothingAndKeepTheTextUnlessTheyCannotBePaidFor) {
    // Empty, too long for the wire, or for a guild that the role is not in: the text stays to be mended.
    Send("");
    // One unit over the limit is the shortest text that must be refused for its length; each 'a'
    // is one UTF-16 unit.
    const std::string longLine(ChatView::kMostContentUnits + 1, 'a');
    Send(longLine);
    EXPECT_EQ(Input().Text(), longLine);
    // The constructor cleared the cached role data, so the role belongs to no guild here.
    Send("for the guild", kGuildEntry);
    EXPECT_EQ(Input().Text(), "for the guild");
    // World chat without the silver for it is dropped with the text; also before the money has arrived.
    Send("to the world", kWorldEntry);
    EXPECT_EQ(Input().Text(), "");
    // One silver short is the largest amount that must still be refused. The next test gives
    // exactly the cost and gets through.
    GiveSilver(config.worldChatCost - 1);
    Send("to the world", kWorldEntry);
    EXPECT_EQ(Input().Text(), "");
    SendMark();
    // One mark covers all five refused lines above: had one of them been sent, it would be read
    // here in the mark's place.
    ExpectMarkNext();

    // A line of exactly the limit goes, counted in UTF-16 units: each of these characters is one.
    const std::string longest = [] {
        // The character takes three bytes in UTF-8 but one unit in UTF-16, so a limit counted in
        // bytes would refuse this text at a third of its length.
        std::string text;
        for (std::size_t i = 0; i < ChatView::kMostContentUnits; ++i) text += "字";
        return text;
    }();
    Send(longest);
    EXPECT_TRUE(Read<nolt::NET_SIC_role_char>().has_value());
}

TEST_F(ChatViewTest, WorldChatAsksBeforeItsCostUntilThePlayerSaysNotTo) {
    // Having exactly the cost is enough, so the view goes on to ask instead of dropping the line.
    GiveSilver(config.worldChatCost);
    auto* box = GameUI::Instance()->GetConfirmBox<GameCostConfirmBox>();
    ASSERT_NE(box, nullptr);

    // Declined: nothing goes, and the next line asks again.
    Send("first", kWorldEntry);
    EXPECT_TRUE(box->GetNode().IsShown());
    box->OnCancelClicked();
    Send("second", kWorldEntry);
    ASSERT_TRUE(box->GetNode().IsShown());
    // The box holds a single toggle, the noRemind one, so searching its children finds it. It is
    // switched on before OK, and the setting is checked after OK.
    box->GetNode().GetComponentInChildren<engine::Toggle>()->SetOn(true);
    box->OnOkClicked();
    EXPECT_EQ(PlayerSetting::Instance().costConfirmWorldChat, 0);
    // The settings are saved at once, ahead of the line.
    EXPECT_FALSE(Read<nolt::NET_SIC_role_char>().has_value());
    // The read above used up the settings message although it asked for another type, so this one
    // gets the line. As the text is "second", the declined "first" was not sent either.
    const auto sent = Read<nolt::NET_SIC_role_char>();
    ASSERT_TRUE(sent.has_value());
    EXPECT_EQ(sent->byChannel, Constants::ESCC_World);
    EXPECT_EQ(sulo::ToUtf8(std::u16string_view(sent->szMsg.data(), sent->szMsg.size())), "second");

    // No more asking.
    Send("third", kWorldEntry);
    // Nobody answers a box between this send and the read below, so the stored 0 has to let the
    // line through by itself.
    EXPECT_FALSE(box->GetNode().IsShown());
    EXPECT_TRUE(Read<nolt::NET_SIC_role_char>().has_value());
}

TEST_F(ChatViewTest, AGuildLineGoesOutForAGuildMember) {
    nolt::NET_SIS_get_role_init_state_att att;
    // The guild id in the cached role data is what separates this case from the refused guild
    // line, where the cache was empty.
    att.dwGuildID = 5;
    DataCache::Instance().InitPlayerRoleAttData(att);
    Send("for the guild", kGuildEntry);
    const auto sent = Read<nolt::NET_SIC_role_char>();
    ASSERT_TRUE(sent.has_value());
    EXPECT_EQ(sent->byChannel, Constants::ESCC_Guild);
}

TEST_F(ChatViewTest, ASlashLineThatTheConsoleKnowsRunsAndAnyOtherIsSentAsChat) {
    // SettingView is only a recording view in kRoot, which is enough to see that the command
    // opened a view by that name.
    Send("/openui SettingView");
    EXPECT_TRUE(GameUI::Instance()->IsViewOpened("SettingView"));
    EXPECT_EQ(Input().Text(), "");
    Send("/dance now");
    // The first message to arrive is already the chat line, so opening the view sent nothing. The
    // unknown command keeps its slash and its argument in the text.
    const auto sent = Read<nolt::NET_SIC_role_char>();
    ASSERT_TRUE(sent.has_value()) << "the console's command sent nothing before it";
    EXPECT_EQ(sulo::ToUtf8(std::u16string_view(sent->szMsg.data(), sent->szMsg.size())), "/dance now");
}

TEST_F(ChatViewTest, APrivateTargetWhoseNameIsNotCachedStillSelectsThePrivateChannel) {
    // Starting on another entry shows that SetChatTarget moves the drop-down itself; starting on
    // Private, the check of the channel would prove nothing.
    view->mChannelSelect->SetValue(kHornEntry);
    view->SetChatTarget(42);
    EXPECT_EQ(view->SelectedChannel(), Constants::ESCC_Secret);
    // The label is shown even though role 42 has no cached name yet, so a missing name does not
    // hold back the target or the line.
    EXPECT_TRUE(view->chatTarget->GetNode().IsShown());
    Input().SetText("psst");
    view->SendMsg();
    const auto sent = Read<nolt::NET_SIC_role_char>();
    ASSERT_TRUE(sent.has_value());
    EXPECT_EQ(sent->byChannel, Constants::ESCC_Secret);
    EXPECT_EQ(sent->dwDestRoleID, 42);

    // The name shows once it comes.
    DataPool::Instance().SetRoleName(42, "Ayla");
    // The view is not called between setting the name and this check, so the label has to follow
    // the name pool on its own.
    EXPECT_EQ(view->chatTarget->Text(), " 对Ayla说:");
    // On another channel the label goes, and a line there reaches everybody in reach.
    view->mChannelSelect->SetValue(kNearbyEntry);
    EXPECT_FALSE(view->chatTarget->GetNode().IsShown());
    Input().SetText("hello all");
    view->SendMsg();
    const auto open = Read<nolt::NET_SIC_role_char>();
    ASSERT_TRUE(open.has_value());
    // The test never cleared target 42, so the destination 0 comes from the channel alone.
    EXPECT_EQ(open->dwDestRoleID, 0);
}

TEST_F(ChatViewTest, NothingCanBeTypedInsideASpriteTagOrALinkPairAndInsertionsGoAfterThem) {
    // "hi<sprite=3>": the tag covers bytes 2 to 11; a pair of links covers from its first tag to its last end.
    const std::string sprite = "hi<sprite=3>";
    // The pair is 43 bytes long: the first tag begins at byte 1, and the last end tag stops right
    // before byte 42, where "b" stands.
    const std::string pair = "a<link=7>[x]</link> and <link=8>[y]</link>b";
    // The id of a place holds a colon, a dash and a comma, so this link is not covered and the
    // caret may stay at byte 5.
    const std::string place = "<link=pos:1-2,3>[go]</link>";
    const struct {
        std::string_view text;
        // The caret's position, counted in bytes and not in characters.
        std::size_t at;
        // Where the caret has to go: the first byte after the covered stretch, or the same as at
        // when the caret is free to stay.
        std::size_t end;
    } cases[] = {
        {sprite, 1, 1},
        {sprite, 2, 12},
        {sprite, 11, 12},
        {sprite, 12, 12},
        {pair, 0, 0},
        {pair, 1, pair.size() - 1},
        {pair, 20, pair.size() - 1},
        {pair, pair.size() - 1, pair.size() - 1},
        {place, 5, 5},
    };
    // A caret right before a tag already counts as inside it (2 gives 12), while one right after
    // it does not (12 stays 12). Byte 20 of the pair lies in the plain " and " between the links
    // and still moves to 42, since both links are covered as one stretch. Typing is allowed
    // exactly when the caret would not have to move.
    for (const auto& c : cases) {
        EXPECT_EQ(ChatView::FindCurrentSpecialTagEnd(c.text, c.at), c.end) << c.text << " at " << c.at;
        EXPECT_EQ(ChatView::OnValidateInput(c.text, c.at, U'x'), c.at == c.end) << c.text << " at " << c.at;
    }

    // With the caret before the tag, the item's link goes after it, and the caret after the new text's end.
    Input().SetText(sprite + "!");
    Input().SetStringPosition(2);
    auto potion = std::make_shared<GameItemGrid>(0);
    // The serial 90 becomes the id of the link, while the data id 1001 leads to the name in
    // kItems.
    potion->Init(nolt::tagItem{.n64_serial = 90, .dw_data_id = 1001, .n16Num = 1});
    view->InsertItem(potion);
    // The caret at 2 is first moved to 12, the end of the sprite tag. The link goes in there with
    // a space on both sides, ahead of the "!".
    EXPECT_EQ(Input().Text(), sprite + " <link=90><color=green>[Healing potion]</color></link> !");
    // The caret ends behind the whole text, not right behind the link, so the next sprite lands
    // after the "!".
    EXPECT_EQ(Input().StringPosition(), Input().Text().size());
    view->InsertSprite(5);
    EXPECT_EQ(Input().Text(), sprite + " <link=90><color=green>[Healing potion]</color></link> !<sprite=5>");
    // An empty slot writes nothing.
    view->InsertItem(std::make_shared<GameItemGrid>(0));
    view->InsertItem(nullptr);
    EXPECT_EQ(Input().Text(), sprite + " <link=90><color=green>[Healing potion]</color></link> !<sprite=5>");
}

TEST_F(ChatViewTest, TheHistoryKeepsEachLineOnceAndShrinksToTheNewestTenPastForty) {
    // Sending a line again moves it to the newest place: "a", "b", "a" becomes b, a, and the
    // second "a" in a row changes nothing.
    for (const char* line : {"a", "b", "a", "a"}) view->PushSendedList(line);
    EXPECT_THAT(view->SendedList(), ElementsAre("b", "a"));
    // Browsing begins at the newest line and stops at both ends: going back past "b" repeats "b",
    // and going forward past "a" repeats "a".
    EXPECT_EQ(view->SelectPrevFromSendedList(), "a");
    EXPECT_EQ(view->SelectPrevFromSendedList(), "b");
    EXPECT_EQ(view->SelectPrevFromSendedList(), "b");
    EXPECT_EQ(view->SelectNextFromSendedList(), "a");
    EXPECT_EQ(view->SelectNextFromSendedList(), "a");

    // Two lines are there already, so 38 more make exactly 40, which is still kept whole.
    for (int i = 0; i < 38; ++i) view->PushSendedList("line " + std::to_string(i));
    EXPECT_EQ(view->SendedList().size(), 40U);
    view->PushSendedList("one more");
    ASSERT_EQ(view->SendedList().size(), ChatView::sendedListMaxSize);
    EXPECT_EQ(view->SendedList().front(), "line 29");
    EXPECT_EQ(view->SendedList().back(), "one more");

    // The buttons put the lines into the input, the newest first.
    view->OnSendedPrevClicked();
    // Browsing had stopped inside the old list, yet the first step back gives the newest line, so
    // adding a line starts the browsing afresh.
    EXPECT_EQ(Input().Text(), "one more");
    view->OnSendedPrevClicked();
    EXPECT_EQ(Input().Text(), "line 37");
}

TEST_F(ChatViewTest, AFaceWritesItsTagIntoTheLineAndTheSenderMenuMakesTheSenderTheTarget) {
    engine::Node& faces = *view->GetNode().Find("faces");
    auto& panel = *faces.GetComponent<EmojiSelectView>();
    panel.ShowOrHide();
    EXPECT_TRUE(faces.IsShown());
    // The tag that the click writes is the text of the label under the face in kRoot. Two clicks
    // add it twice, so the second does not replace the first.
    faces.Find("face")->GetComponent<EmojiItem>()->OnClick(engine::PointerEvent{});
    faces.Find("face")->GetComponent<EmojiItem>()->OnClick(engine::PointerEvent{});
    EXPECT_EQ(Input().Text(), "<sprite=3><sprite=3>");
    // A press beside the faces closes the panel.
    panel.OnPointerDown(engine::PointerEvent{});
    EXPECT_FALSE(faces.IsShown());

    auto& menu = *view->GetNode().Find("menu")->GetComponent<ChatPopupMenuView>();
    nolt::NET_SIS_role_char line;
    line.dwSrcRoleID = 42;
    // The line came in on the world channel, which must not matter: the menu takes the sender's
    // role id as the target and switches to the private channel.
    line.byChannel = Constants::ESCC_World;
    menu.Show(ChatMsg(line), {300, 300});
    EXPECT_TRUE(menu.GetNode().IsShown());
    menu.OnSendChatClicked();
    EXPECT_FALSE(menu.GetNode().IsShown());
    EXPECT_EQ(view->ChatTarget(), 42);
    EXPECT_EQ(view->SelectedChannel(), Constants::ESCC_Secret);
}

}  // namespace
}  // namespace game
