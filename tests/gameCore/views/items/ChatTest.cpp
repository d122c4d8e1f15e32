/*
 * Follows a chat line from the server's message to the screen. ChatMsg turns the message into
 * display text once the names it needs are known, the strip holds lines back until then, and the
 * list lays them out as rows whose links and menu act on the sender. ChatMsgTest checks the text
 * alone, while ChatTest builds a small interface over a game channel and also reads what the
 * client sends. Names come in through the shared DataPool, and the player's own id through
 * DataCache, which must be filled before a private line can tell its direction.
 */
#include <string>
#include <vector>

#include "engine/assets/Template.h"
#include "engine/platform/Preferences.h"
#include "engine/text/Markup.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"
#include "gameConfigs/ItemTmpl.h"
#include "gameCore/app/StringConfig.h"
#include "gameCore/state/DataCache.h"
#include "gameCore/state/DataPool.h"
#include "gameCore/state/GameItemGrid.h"
#include "gameCore/state/GameSceneManager.h"
#include "gameCore/support/GameChannelTest.h"
#include "gameCore/ui/GameUI.h"
#include "gameCore/ui/MenuPopup.h"
#include "gameCore/ui/MessageBoxView.h"
#include "gameCore/ui/ShellFixture.h"
#include "gameCore/views/items/ChatItem.h"
#include "gameCore/views/items/ChatListPanel.h"
#include "gameCore/views/items/ChatMsg.h"
#include "gameCore/views/items/ChatSimpleSettingView.h"
#include "gameCore/views/items/ChatSimpleView.h"
#include "gameCore/views/items/ChatView.h"
#include "gameProtocal/chat/Chat.h"
#include "gameProtocal/chat/ChatItems.h"
#include "gameProtocal/role/Attributes.h"
#include "gameProtocal/social/BlackList.h"
#include "gameProtocal/team/Invitations.h"
#include "support/TempFolder.h"

namespace game {
namespace {

// The player's own id decides how a private line reads: as said by the player or to the player.
constexpr std::int32_t kPlayerId = 5000;
constexpr std::int32_t kAyla = 77;
constexpr std::int32_t kBron = 88;
// A channel's number is also its bit in the strip's filter: channel 5 is 1 << 5, or 0x20.
constexpr std::uint8_t kWorld = 5;
constexpr std::uint8_t kPrivate = 1;
constexpr std::uint8_t kSystem = 8;

// Sender 0 makes a line that no player wrote. The sex picks the colour of the name, #699eff for 1
// and #f86bb4 for 2.
nolt::NET_SIS_role_char Line(std::int32_t sender, std::uint8_t channel, std::u16string_view text,
                             std::int32_t receiver = 0, std::uint8_t sex = 1) {
    nolt::NET_SIS_role_char line{.dwSrcRoleID = sender, .dwDestRoleID = receiver, .byChannel = channel, .bySex = sex};
    line.szMsg.assign(text.begin(), text.end());
    return line;
}

/// The links that the text shows, as "id=shown text".
std::vector<std::string> LinksOf(std::string_view markup) {
    // The engine's own parser reads the text, so a tag that was escaped yields no link and only
    // links that really work are listed.
    engine::StyledText styled;
    styled.Parse(markup, 14);
    std::vector<std::string> links;
    for (const auto& link : styled.links) links.push_back(link.id + "=" + link.text);
    return links;
}

class ChatMsgTest : public testing::Test {
protected:
    // A name left in the pool by an earlier test would make a line ready at once, so both stores
    // are emptied before and after each test.
    ChatMsgTest() {
        DataCache::ClearInstance();
        DataPool::ClearInstance();
        nolt::NET_SIS_get_role_init_state_att att{};
        att.dwRoleId = kPlayerId;
        att.nAtt.assign(120, 0);
        DataCache::Instance().InitPlayerRoleAttData(std::move(att));
    }
    ~ChatMsgTest() override {
        DataCache::ClearInstance();
        DataPool::ClearInstance();
    }
};

TEST_F(ChatMsgTest, ALineShowsItsSenderOrTheWayOfAPrivateLineOnceTheNamesAreKnown) {
    // The names are in the pool before the lines are made, so each line is ready without a call to
    // UpdateName.
    DataPool::Instance().SetRoleName(kAyla, "Ayla");
    DataPool::Instance().SetRoleName(kBron, "Bron");
    struct Case {
        nolt::NET_SIS_role_char line;
        std::string shown;
    };
    // A line from another server gets that server's name in front, in brackets that stay even when
    // the name is empty.
    auto fromAbroad = Line(kAyla, kWorld, u"hi", 0, 2);
    fromAbroad.dwWorldId = 7;
    // The last two cases show no name: one has sender 0, the other is on channel 7, which leaves
    // out even a known sender. Both keep their tags.
    const Case cases[] = {
        {Line(kAyla, kWorld, u"hello"), "<color=#699eff>Ayla</color>:hello"},
        // No server list names server 7.
        {fromAbroad, "[]<color=#f86bb4>Ayla</color>:hi"},
        {Line(kPlayerId, kPrivate, u"psst", kBron), "<color=#699eff>您对Bron说</color>:psst"},
        {Line(kBron, kPrivate, u"psst", kPlayerId, 2), "<color=#f86bb4>Bron对您说</color>:psst"},
        {Line(0, 2, u"<color=red>plain</color>"), "<color=red>plain</color>"},
        {Line(kAyla, 7, u"<u>notice</u>"), "<u>notice</u>"},
    };
    for (const auto& [line, shown] : cases) {
        ChatMsg msg(line);
        ASSERT_TRUE(msg.BuildShowContentString()) << shown;
        EXPECT_EQ(msg.ShowContentString(), shown);
    }
}

TEST_F(ChatMsgTest, ALineWaitsForItsNamesAndAnUnknownChannelNeverIsReady) {
    ChatMsg world(Line(kAyla, kWorld, u"hello"));
    EXPECT_FALSE(world.IsNamePrepared());
    EXPECT_FALSE(world.BuildShowContentString());
    // UpdateName answers false for an id that has no part in the line, and the line goes on
    // waiting.
    EXPECT_FALSE(world.UpdateName(kBron, "Bron"));
    EXPECT_TRUE(world.UpdateName(kAyla, "Ayla"));
    EXPECT_TRUE(world.BuildShowContentString());

    // A private line names two people, so the sender's name alone does not make it ready.
    ChatMsg whisper(Line(kAyla, kPrivate, u"psst", kBron));
    whisper.UpdateName(kAyla, "Ayla");
    EXPECT_FALSE(whisper.IsNamePrepared());
    whisper.UpdateName(kBron, "Bron");
    EXPECT_TRUE(whisper.IsNamePrepared());

    // The sender's name is known now, so only channel 9 can keep this line from being ready.
    DataPool::Instance().SetRoleName(kAyla, "Ayla");
    EXPECT_FALSE(ChatMsg(Line(kAyla, 9, u"odd")).IsNamePrepared());
}

TEST_F(ChatMsgTest, APlayersMarkupShowsAsTypedButTheChatViewsOwnLinksAndSpritesWork) {
    // The name carries a tag too, because names must be escaped just as the text is.
    DataPool::Instance().SetRoleName(kAyla, "<color=red>Ayla");
    // The links 123, pos and team have the form the chat views write, a green text in brackets,
    // and stay links. The size tag and the openui link become plain text, and so does link 9,
    // because it has a further tag inside its brackets.
    const std::u16string text =
        u"<size=72>big</size><link=openui:BagView>bag</link> <link=123><color=green>[Sword]</color></link> "
        u"<link=pos:3-30,45><color=green>[前往Ashford(30,45)]</color></link><sprite=4>"
        u"<link=team><color=green>[进入队伍]</color></link><link=9><color=green>[<u>x</u>]</color></link>";
    ChatMsg msg(Line(kAyla, kWorld, text));
    ASSERT_TRUE(msg.BuildShowContentString());
    const std::string& shown = *msg.ShowContentString();
    EXPECT_THAT(LinksOf(shown),
                testing::ElementsAre("123=[Sword]", "pos:3-30,45=[前往Ashford(30,45)]", "team=[进入队伍]"));
    EXPECT_THAT(shown, testing::HasSubstr("<color=#699eff><lt>color=red<gt>Ayla</color>:<lt>size=72<gt>big"));
    EXPECT_THAT(shown, testing::HasSubstr("<sprite=4>"));

    // The server's and the client's own lines keep every tag.
    ChatMsg notice(Line(0, kSystem, u"<link=openui:BagView>bag</link>"));
    ASSERT_TRUE(notice.BuildShowContentString());
    EXPECT_THAT(LinksOf(*notice.ShowContentString()), testing::ElementsAre("openui:BagView=bag"));
}

/// The interface root with the chat strip, its channel box of six switches, the popup menu and a view, beside a
/// shell with its message box and tip, over the game channel, for the player kPlayerId.
class ChatTest : public ::test::GameChannelTest {
protected:
    ChatTest() {
        DataCache::ClearInstance();
        shell = &test::MakeShell().GetNode();
        // The keys matter to the tests: a line refused with error code 3 shows the text of
        // E_RoleChat_3.
        StringConfig::LoadFromFile("OK:OK\nCancel:Cancel\nE_Client_36:Not on this map\nE_RoleChat_3:Too fast\n");
        ConnectChannel();
        GameUI::CreateInstance(engine::Template("gameui", kRoot));
        root = GameUI::Instance();
        nolt::NET_SIS_get_role_init_state_att att{};
        att.dwRoleId = kPlayerId;
        att.nAtt.assign(120, 0);
        DataCache::Instance().InitPlayerRoleAttData(std::move(att));
        // The pages of the chat window are static and would carry lines from one test into the
        // next.
        ChatView::ClearPages();
        // The views get their first frames here, and errors logged up to now are thrown away, so a
        // later TakeErrors sees only those of the test itself.
        RunFrames();
        TakeErrors();
    }

    ~ChatTest() override {
        ChatView::ClearPages();
        GameUI::DestoryInstance();
        DataCache::ClearInstance();
        StringConfig::Clear();
    }

    ChatSimpleView& Strip() const { return *root->mSimpleChatView; }
    ChatListPanel& List() const { return *Strip().chatList; }
    ChatSimpleSettingView& Box() const { return *root->GetConfirmBox<ChatSimpleSettingView>(); }

    /// The display texts of the strip's lines, oldest first.
    std::vector<std::string> StripLines() const {
        std::vector<std::string> lines;
        for (int i = 0; i < List().ItemCount(); ++i) {
            // A line whose text was not built shows up as "?" in a failed comparison instead of
            // throwing.
            lines.push_back(List().GetItemSource(i).Get<ChatMsg>()->ShowContentString().value_or("?"));
        }
        return lines;
    }

    /// A row bound to the line, as a list binds it.
    ChatItem& RowFor(std::shared_ptr<ChatMsg> msg) {
        // The list makes its row controls while it lays out, so the layout is forced before the
        // control is looked up. The row belongs to the list and can be bound to another line
        // later.
        List().AddLine(msg, 0);
        List().LayOutNow();
        return *List().GetItemControl(List().GetItemIndex(gamebase::DataItem(msg)))->GetComponent<ChatItem>();
    }

    template <sulo::DataObject T>
    static void Receive(const T& message) {
        // The message is packed as it would come from the network, so the dispatcher has to
        // recognise and unpack it too.
        GameSceneManager::Instance().OnNetRecived(*sulo::Packet::Creat(message, false));
    }

    // The path must exist, as the result is dereferenced unchecked.
    engine::Node& Find(std::string_view path) const { return *root->GetNode().Find(path); }
    bool AsksPlayer() const { return shell->Find("messageBox")->IsShown(); }
    std::string Question() const { return shell->Find("messageBox/Content")->GetComponent<engine::Label>()->Text(); }

    // Fields that begin with "$" point to the node with that id. The strip is 200 high, which the
    // tests on fitting lines and on the shade count on. The third channel switch is null, so
    // channel 2 has none. The views are opened by their node names, so SecretView and ChatView
    // must keep theirs.
    static constexpr std::string_view kRoot = R"({
      "components": [{ "component": "GameUI", "fields": {
        "simpleChatView": "$chat", "confirmBoxManager": "$boxes", "menuPopup": "$menu", "viewManager": "$views" } }],
      "children": [
        { "id": "chat", "name": "chat", "rect": { "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0], "sizeDelta": [400, 200] },
          "components": [{ "component": "ChatSimpleView", "fields": { "chatList": "$lines", "body": "$viewport", "shade": "$shade" } }],
          "children": [
            { "id": "shade", "name": "shade", "rect": { "anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0], "sizeDelta": [0, 0] },
              "components": [{ "component": "Image" }] },
            { "id": "viewport", "name": "viewport", "rect": { "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0] }, "components": [{ "component": "Mask" }],
              "children": [
                { "id": "lines", "name": "lines", "rect": { "anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0], "sizeDelta": [0, 0] },
                  "components": [{ "component": "ChatListPanel" }],
                  "children": [
                    { "name": "row", "rect": { "anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "sizeDelta": [0, 20] },
                      "components": [{ "component": "ChatItem", "fields": { "channelName": "$tag", "chatContent": "$text" } }],
                      "children": [
                        { "id": "tag", "name": "tag", "rect": { "sizeDelta": [40, 20] }, "components": [{ "component": "Label" }] },
                        { "id": "text", "name": "text", "rect": { "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-40, 0] },
                          "components": [{ "component": "Label", "fields": { "style": { "fontSize": 14 } } }] }
                      ] }
                  ] }
              ] }
          ] },
        { "id": "views", "name": "views", "rect": {}, "components": [{ "component": "GameViewManager", "fields": { "viewRoot": "$views" } }],
          "children": [
            { "name": "SecretView", "shown": false, "rect": {}, "components": [{ "component": "GameView" }] },
            { "name": "ChatView", "shown": false, "rect": {}, "components": [{ "component": "ChatView" }] }
          ] },
        { "id": "boxes", "name": "boxes", "shown": false, "rect": {}, "components": [{ "component": "GameConfirmBoxManager" }],
          "children": [
            { "name": "ChatSimpleSettingView", "shown": false, "rect": {},
              "components": [{ "component": "ChatSimpleSettingView", "fields": { "selectChannels": ["$s0", "$s1", null, "$s3", "$s4", "$s5"] } }],
              "children": [
                { "id": "s0", "rect": {}, "components": [{ "component": "Toggle" }] },
                { "id": "s1", "rect": {}, "components": [{ "component": "Toggle" }] },
                { "id": "s3", "rect": {}, "components": [{ "component": "Toggle" }] },
                { "id": "s4", "rect": {}, "components": [{ "component": "Toggle" }] },
                { "id": "s5", "rect": {}, "components": [{ "component": "Toggle" }] }
              ] }
          ] },
        { "id": "menu", "name": "menu", "shown": false, "rect": {},
          "components": [{ "component": "MenuPopup", "fields": { "popupPanel": "$panel" } }],
          "children": [{ "id": "panel", "name": "panel", "rect": {}, "components": [{ "component": "GridLayout" }],
            "children": [{ "name": "entry", "rect": {}, "components": [{ "component": "Image" }, { "component": "Button" }],
              "children": [{ "name": "caption", "rect": {}, "components": [{ "component": "Label" }] }] }] }] }
      ]
    })";

    ::test::TempFolder folder;
    // Members are built in the order they are declared, so the folder must stand before the
    // preferences that are kept in it. Each test starts with a folder of its own and thus without
    // a stored filter.
    engine::Preferences preferences{folder / "preferences"};
    engine::Node* shell = nullptr;
    GameUI* root = nullptr;
};

TEST_F(ChatTest, LinesWaitingForOneNameAreShownNewestFirstAndAPrivateOneWaitsForBoth) {
    Strip().AddChatItem(Line(kAyla, kWorld, u"first"));
    Strip().AddChatItem(Line(kAyla, kPrivate, u"psst", kBron));
    Strip().AddChatItem(Line(kAyla, kWorld, u"second"));
    // This line has no sender to wait for, so it shows at once, ahead of the three that came
    // before it.
    Strip().AddChatItem("[Fire Wall]已开启", kSystem);
    EXPECT_EQ(Strip().WaitingCount(), 3U);
    EXPECT_THAT(StripLines(), testing::ElementsAre("[Fire Wall]已开启"));

    // One name releases both world lines, the later one first. The private line stays behind,
    // since it still lacks Bron's name.
    DataPool::Instance().SetRoleName(kAyla, "Ayla");
    EXPECT_THAT(StripLines(), testing::ElementsAre("[Fire Wall]已开启", "<color=#699eff>Ayla</color>:second",
                                                   "<color=#699eff>Ayla</color>:first"));
    EXPECT_EQ(Strip().WaitingCount(), 1U);
    DataPool::Instance().SetRoleName(kBron, "Bron");
    // The player did not write this line, so it reads as said to the player, although its receiver
    // is Bron.
    EXPECT_EQ(StripLines().back(), "<color=#699eff>Ayla对您说</color>:psst");
    EXPECT_EQ(Strip().WaitingCount(), 0U);
}

TEST_F(ChatTest, TheStripShowsWhatItsFilterAdmitsAndDropsBlockedSendersAndUnknownChannels) {
    DataPool::Instance().SetRoleName(kAyla, "Ayla");
    // Clearing bit 5 turns 0xFFFF into 0xFFDF, and the new filter is stored at once.
    Strip().SetChannelFilterFlag(0xFFFF & ~(1 << kWorld));
    EXPECT_EQ(preferences.GetInteger(ChatSimpleView::FilterFlagSaveKey), 0xFFDF);
    Strip().AddChatItem(Line(kAyla, kWorld, u"world"));
    Strip().AddChatItem(Line(kAyla, 2, u"team"));
    Strip().blockedPlayers.insert(kAyla);
    Strip().AddChatItem(Line(kAyla, 2, u"blocked"));
    // The bits of channels 9 and 12 are set in 0xFFDF, so these two lines are dropped because the
    // channels are unknown and not by the filter.
    Strip().AddChatItem("odd", 9);
    Strip().AddChatItem(Line(0, 12, u"odd"));
    EXPECT_THAT(StripLines(), testing::ElementsAre("<color=#699eff>Ayla</color>:team"));
    // The chat window keeps the world line that the strip leaves out.
    std::vector<std::string> kept;
    // Page 0 lacks the blocked line and the odd ones too: only the filter is the strip's own
    // affair.
    for (const auto& msg : ChatView::PageItems(0)) kept.push_back(msg->content);
    EXPECT_THAT(kept, testing::ElementsAre("world", "team"));

    Strip().AddChatItem("notice", 7);
    // A new filter also applies to lines already on the strip. 1 << 7 admits channel 7 alone, so
    // the team line goes.
    Strip().SetChannelFilterFlag(1 << 7);
    EXPECT_THAT(StripLines(), testing::ElementsAre("notice"));
}

TEST_F(ChatTest, ATapOnTheStripOpensTheChatWindowWhichHidesTheStripWhileItIsOpen) {
    Strip().OnClick({});
    // Frames run after the tap and again after Close, before each check, so that the window and
    // the strip can follow.
    RunFrames();
    auto& view = *root->FindView<ChatView>("ChatView");
    EXPECT_TRUE(view.IsOpened());
    EXPECT_FALSE(Find("chat/viewport").IsShown());
    view.Close();
    RunFrames();
    EXPECT_TRUE(Find("chat/viewport").IsShown());
}

TEST_F(ChatTest, TheStripKeepsTheNewestLinesThatFitWholeAndTheNewestWaitingLines) {
    constexpr int kLines = 30;
    // System lines wait for no name, so all thirty reach the list and only their height limits how
    // many stay.
    for (int i = 0; i < kLines; ++i) Strip().AddChatItem(std::to_string(i), kSystem);
    const int kept = List().ItemCount();
    ASSERT_GT(kept, 1);
    ASSERT_LT(kept, kLines);
    // The lines are numbered from 0, so the first one left tells how many went: if 8 of 30 were
    // kept, it would be "22".
    EXPECT_EQ(StripLines().front(), std::to_string(kLines - kept));
    const float rowHeight = List().GetItemSpace(List().GetItemSource(0));
    // The two bounds together pin the count: the kept rows fit into the 200 of the strip, and one
    // more would not.
    EXPECT_LE(static_cast<float>(kept) * rowHeight, 200);
    EXPECT_GT(static_cast<float>(kept + 1) * rowHeight, 200);
    // A line taller than the strip still shows, alone.
    Strip().AddChatItem(std::string(2000, 'w'), kSystem);
    EXPECT_EQ(List().ItemCount(), 1);

    // The loop adds one line more than the limit, each from a sender without a name, and the count
    // must stop at the limit.
    for (std::size_t i = 0; i <= ChatSimpleView::kMostWaitingLines; ++i) {
        Strip().AddChatItem(Line(1000 + static_cast<std::int32_t>(i), kWorld, u"who?"));
    }
    EXPECT_EQ(Strip().WaitingCount(), ChatSimpleView::kMostWaitingLines);
}

TEST_F(ChatTest, TheStripsShadeIsOnlyAsTallAsItsLinesAndGoneWithoutThem) {
    // The cast gives access to Size, which the plain node returned by Find is not used for here.
    auto& shade = static_cast<engine::RectNode&>(Find("chat/shade"));
    RunFrames();
    EXPECT_FALSE(shade.IsShown());

    Strip().AddChatItem("one", kSystem);
    RunFrames();
    const float oneLine = shade.Size().y;
    EXPECT_TRUE(shade.IsShown());
    EXPECT_FLOAT_EQ(oneLine, List().GetItemSpace(List().GetItemSource(0)) + Strip().shadeMargin);

    // Thirty long lines need far more room than there is, so the shade grows beyond one line but
    // stops at the height of the strip.
    for (int i = 0; i < 30; ++i) Strip().AddChatItem(std::string(200, 'w'), kSystem);
    RunFrames();
    EXPECT_GT(shade.Size().y, oneLine);
    EXPECT_LE(shade.Size().y, 200);

    // A filter of 0 admits no channel, which empties the strip and takes the shade with it.
    Strip().SetChannelFilterFlag(0);
    RunFrames();
    EXPECT_FALSE(shade.IsShown());
}

TEST_F(ChatTest, TheChannelBoxShowsTheFilterAndStoresWhatIsSwitchedOn) {
    // Bits 0 and 3 are set, so the first and the fourth switch are on and the second is off.
    Box().Show(0x1 | 0x8);
    EXPECT_TRUE(Box().IsShown());
    EXPECT_TRUE(Box().selectChannels[0]->IsOn());
    EXPECT_FALSE(Box().selectChannels[1]->IsOn());
    EXPECT_TRUE(Box().selectChannels[3]->IsOn());
    // Channels without a switch count as on.
    EXPECT_TRUE(Box().IsChannelEnabled(2));
    EXPECT_TRUE(Box().IsChannelEnabled(8));

    // Cancelling must leave the strip's filter as it was, which is still the default of all
    // channels.
    Box().OnCancelClicked();
    EXPECT_EQ(Strip().FilterFlag(), ChatSimpleView::kAllChannels);
    // Everything starts switched off here. The loop passes over the null entry of channel 2 and
    // turns on the five switches there are.
    Box().Show(0);
    for (const auto& toggle : Box().selectChannels) {
        if (toggle) toggle->SetOn(true);
    }
    Box().OnOkClicked();
    EXPECT_FALSE(Box().IsShown());
    // 0x1FF is bits 0 to 8. The switches give bits 0, 1, 3, 4 and 5, and channels 2, 6, 7 and 8,
    // which have no switch, count as on.
    EXPECT_EQ(Strip().FilterFlag(), 0x1FF);
    EXPECT_EQ(preferences.GetInteger(ChatSimpleView::FilterFlagSaveKey), 0x1FF);

    // The settings button shows the strip's filter.
    Strip().SetChannelFilterFlag(0x2);
    Strip().OnSettingClicked();
    EXPECT_TRUE(Box().IsShown());
    EXPECT_FALSE(Box().selectChannels[0]->IsOn());
    EXPECT_TRUE(Box().selectChannels[1]->IsOn());
}

TEST_F(ChatTest, TheJoinTeamLinkAsksForTheSenderItWasTappedForEvenWhenTheRowShowsAnotherLineBy) {
    DataPool::Instance().SetRoleName(kAyla, "Ayla");
    DataPool::Instance().SetRoleName(kBron, "Bron");
    auto fromAyla = std::make_shared<ChatMsg>(Line(kAyla, 2, u"<link=team><color=green>[进入队伍]</color></link>"));
    fromAyla->BuildShowContentString();
    ChatItem& row = RowFor(fromAyla);
    // Following the link only opens the question. Nothing is read from the channel until the
    // player has agreed.
    row.FollowLink("team", "[进入队伍]", engine::Vec2(0));
    ASSERT_TRUE(AsksPlayer());
    EXPECT_EQ(Question(), "你确定要申请加入Ayla的队伍吗?");

    auto fromBron = std::make_shared<ChatMsg>(Line(kBron, 2, u"later"));
    fromBron->BuildShowContentString();
    // The row is bound to Bron's line while the question is still open. The answer must keep to
    // the line that was tapped and not ask the row for its present one.
    row.BindingData(0, gamebase::DataItem(fromBron), false);
    shell->Find("messageBox")->GetComponent<MessageBoxView>()->OnOkClicked();
    const auto invite = Read<nolt::team::NET_SIC_invite_join_team>();
    ASSERT_TRUE(invite);
    EXPECT_EQ(invite->dwDestRoleID, kAyla);
}

TEST_F(ChatTest, AViewLinkWorksOnlyOnLinesThatNoPlayerWroteAndOnlyWithTheColon) {
    // A line made from a text and a channel has no sender, so one is set by hand to make it a
    // player's line.
    auto fromAyla = std::make_shared<ChatMsg>("", kWorld);
    fromAyla->sender = kAyla;
    // The link is followed directly, past the escaping of the text, so the row itself must refuse
    // it for a line with a sender.
    RowFor(fromAyla).FollowLink("openui:SecretView", "bag", engine::Vec2(0));
    RunFrames();
    EXPECT_FALSE(root->IsViewOpened("SecretView"));

    auto notice = std::make_shared<ChatMsg>("<link=openui SecretView>a</link>", kSystem);
    // With a space in place of the colon the link opens nothing, even on a line that no player
    // wrote.
    RowFor(notice).FollowLink("openui SecretView", "a", engine::Vec2(0));
    RunFrames();
    EXPECT_FALSE(root->IsViewOpened("SecretView"));
    // Spaces around the name of the view are ignored, so this opens SecretView.
    RowFor(notice).FollowLink("openui: SecretView ", "a", engine::Vec2(0));
    RunFrames();
    EXPECT_TRUE(root->IsViewOpened("SecretView"));
}

TEST_F(ChatTest, BlockingTheSenderFromTheMenuTellsTheServerAndHidesTheirLinesAndAPlaceWithoutAMapDoesNothing) {
    auto fromAyla = std::make_shared<ChatMsg>(Line(kAyla, kWorld, u"hi"));
    // The menu hands back the line it was opened for, and the sender to block is taken from that
    // line.
    ChatItem::OnMenuClicked(4, "拉黑", fromAyla);
    const auto blocked = Read<nolt::social::NET_SIC_move_to_black_list>();
    ASSERT_TRUE(blocked);
    EXPECT_EQ(blocked->dwDestRoleID, kAyla);
    // With the name known, nothing but the block can keep the next line off the strip.
    DataPool::Instance().SetRoleName(kAyla, "Ayla");
    Strip().AddChatItem(Line(kAyla, kWorld, u"still here?"));
    EXPECT_TRUE(StripLines().empty());
    // The menu's value is a number here and not a line, and the click must pass without an
    // exception.
    ChatItem::OnMenuClicked(1, "组队", std::any(42));

    // This is what follows "pos:" in a place link. Without a map neither a question nor an error
    // may come of it.
    ChatItem::RequestGoToPositon("3-30,45");
    EXPECT_FALSE(AsksPlayer());
    EXPECT_TRUE(TakeErrors().empty());
}

TEST_F(ChatTest, AnItemLinkNeedsTheItemsNameInBrackets) {
    data::config::ItemTmpl tmpl;
    tmpl.name = "Sword";
    // The shown text must be exactly the name in brackets. One character more, missing brackets or
    // a null template make it fail.
    EXPECT_TRUE(ChatItem::MatchItemName(&tmpl, "[Sword]"));
    EXPECT_FALSE(ChatItem::MatchItemName(&tmpl, "[Sword]!"));
    EXPECT_FALSE(ChatItem::MatchItemName(&tmpl, "Sword"));
    EXPECT_FALSE(ChatItem::MatchItemName(nullptr, "[Sword]"));
}

TEST_F(ChatTest, RowsAreAsTallAsTheirTextAndTheHeightsOfGoneLinesAreForgotten) {
    auto shortLine = std::make_shared<ChatMsg>("short", kSystem);
    auto longLine = std::make_shared<ChatMsg>(std::string(400, 'w'), kSystem);
    List().AddLine(shortLine, 0);
    List().AddLine(longLine, 0);
    List().LayOutNow();
    const float shortHeight = List().GetItemSpace(gamebase::DataItem(shortLine));
    EXPECT_GT(List().GetItemSpace(gamebase::DataItem(longLine)), shortHeight * 3);
    // A line without display text falls back to the base list's row height. The qualified call
    // goes past ChatListPanel's own override to get that value.
    EXPECT_EQ(List().GetItemSpace(gamebase::DataItem(std::make_shared<ChatMsg>("", kSystem))),
              List().CustomListView::GetItemSpace(nullptr));

    // Each of these lines is gone as soon as it is measured, and there are twice as many as the
    // list may remember, so the old heights have to be dropped on the way.
    for (std::size_t i = 0; i < ChatListPanel::kMostHeights * 2; ++i) {
        List().GetItemSpace(gamebase::DataItem(std::make_shared<ChatMsg>(std::to_string(i), kSystem)));
    }
    EXPECT_LE(List().CachedHeights(), ChatListPanel::kMostHeights);
    // The short line gets the same height as before, whether it was still remembered or had to be
    // measured again.
    EXPECT_EQ(List().GetItemSpace(gamebase::DataItem(shortLine)), shortHeight);

    // The limit also holds for a line that was measured before it was set: the long line is cut to
    // twice the short height, and the short one keeps its own.
    List().maxItemSpace = shortHeight * 2;
    EXPECT_EQ(List().GetItemSpace(gamebase::DataItem(longLine)), shortHeight * 2);
    EXPECT_EQ(List().GetItemSpace(gamebase::DataItem(shortLine)), shortHeight);
}

TEST_F(ChatTest, TheDispatcherHandsLinesAndAnnouncementsToTheStripAndKeepsLinkedItems) {
    DataPool::Instance().SetRoleName(kAyla, "Ayla");
    Receive(Line(kAyla, kWorld, u"hello"));
    auto refused = Line(kPlayerId, kWorld, u"spam");
    // A line with an error code is the server's refusal. It shows as a tip, "Too fast", and does
    // not reach the strip.
    refused.dw_error_code = 3;
    Receive(refused);
    // The channel field is a set of bits. With 0x100 and 0x008 both set, the text is added once,
    // as a system line.
    nolt::NET_S2C_HearSayChannel3D both{.nChannel = 0x100 | 0x008};
    const std::u16string text = u"The gates open";
    both.cBuffer.assign(text.begin(), text.end());
    Receive(both);
    // 0x008 alone puts the text on channel 3.
    nolt::NET_S2C_HearSayChannel3D guild{.nChannel = 0x008, .cBuffer = both.cBuffer};
    Receive(guild);
    // 0x001 alone adds nothing to the strip, so three lines are expected in all.
    nolt::NET_S2C_HearSayChannel3D banner{.nChannel = 0x001, .cBuffer = both.cBuffer};
    Receive(banner);
    EXPECT_THAT(StripLines(),
                testing::ElementsAre("<color=#699eff>Ayla</color>:hello", "The gates open", "The gates open"));
    EXPECT_EQ(List().GetItemSource(1).Get<ChatMsg>()->channel, kSystem);
    EXPECT_EQ(List().GetItemSource(2).Get<ChatMsg>()->channel, 3);
    EXPECT_EQ(shell->Find("tip/text")->GetComponent<engine::Label>()->Text(), "Too fast");

    // The linked item refers to its template by id, so template 1003 is added before the message
    // comes in.
    data::config::ItemTmpl::AddConfigsByJson(R"({"data": [{"id": 1003, "name": "Healing Potion"}]})");
    nolt::NET_SIS_chat_item items;
    // Both entries have serial 12. The item is kept once, with the count of 2 from the first
    // entry.
    items.byData = {{.n64_serial = 12, .dw_data_id = 1003, .n16Num = 2}, {.n64_serial = 12, .dw_data_id = 1003}};
    Receive(items);
    const auto slot = DataPool::Instance().TryGet(12);
    ASSERT_TRUE(slot);
    // An item known only from a link has no place in a grid, which the index -1 says.
    EXPECT_EQ(slot->gridIndex(), -1);
    EXPECT_EQ(slot->item()->n16Num, 2);
    EXPECT_FALSE(DataPool::Instance().TryGet(13));
    data::config::ItemTmpl::ClearConfigs();
}

}  // namespace
}  // namespace game
