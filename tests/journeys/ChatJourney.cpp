#include "engine/ui/InputField.h"
#include "gameCore/actors/CEntity.h"
#include "gameCore/app/GAMECFG.h"
#include "gameCore/state/DataCache.h"
#include "gameCore/ui/GameUI.h"
#include "gameCore/views/items/ChatView.h"
#include "journeys/support/Talk.h"

namespace journey {
namespace {

using engine::Node;

constexpr std::int32_t kMinorHealingPotion = 1001;
constexpr std::int32_t kPrivateChannel = 1;
/// The lines, in English and in Chinese. The first gets a face from the emoji panel, the item line the potion's link.
constexpr std::string_view kGreeting = "Well met, Cora!";
constexpr std::string_view kReply = "你好，布兰！欢迎来到灰烬海岸。";
constexpr std::string_view kWhisper = "Meet me by the fountain";
constexpr std::string_view kTeamLine = "队伍集合，去哥布林森林";
constexpr std::string_view kWorldLine = "Selling goblin ears, 出售哥布林耳朵";
constexpr std::string_view kItemLine = "Take this:";
constexpr std::string_view kUnseen = "Can you hear me now?";
constexpr std::string_view kTeamAfter = "听得见吗？";
/// The other player's steps take real time on a busy machine, with two games running.
constexpr Patience kOtherPlayer{.frames = 64 * 600};
/// Near enough to the other player to count as come over.
constexpr float kBeside = 1.5F;

class TwoPlayersChat : public TalkJourney {
protected:
    std::vector<std::string> SandboxOptions() const override { return {"--stepped-clock", "--strollers", "0"}; }
};

TEST_F(TwoPlayersChat, TwoPlayersTalkOnEveryChannelWithFacesItemsAndPlacesAndTheConsoleAnswersInChat) {
    StartSecondPlayer([this] {
        EnterTownAs("Cora", "Mage", "Female");
        Signal("cora in the town");

        // Nearby, in Chinese.
        WaitToSee(std::string(kGreeting));
        OpenChat();
        ChooseChannel("Nearby");
        WriteLine(kReply);
        SendLine();
        CloseWindowOf("ChatView");
        WaitUntil([] { return Chat() && ChatKeeps(0, kReply); }, "Cora's own line back");

        // A private line, then the team's and the world's, each on the strip.
        WaitToSee(std::string(kWhisper));
        Signal("cora read the whisper");
        WaitToSee(std::string(kTeamLine));
        WaitToSee(std::string(kWorldLine));
        Signal("cora read the team and the world");

        // The linked potion shows what it is.
        WaitToSee(std::string(kItemLine));
        TapLink({}, "");
        WaitUntil(IsTooltipShown, "the tooltip of the linked potion");
        WaitToSee("Restores 50 health.");
        WalkTo(OpenGroundNear(MyPosition() + engine::Vec2(0, 4)));
        Signal("cora walked off");

        // Brann's place, tapped in the chat window, walks Cora over to him.
        OpenChat();
        TapLink("ChatView", "pos:");
        WaitUntil(
            [] { return UnitNamed("Brann") && glm::distance(MyPosition(), UnitNamed("Brann")->Position()) < kBeside; },
            "Cora beside Brann");
        Signal("cora came over");

        WaitForSignal("brann hid nearby lines", kOtherPlayer);
        ChooseChannel("Nearby");
        WriteLine(kUnseen);
        SendLine();
        ChooseChannel("Team");
        WriteLine(kTeamAfter);
        SendLine();
        WaitForSignal("brann is done", kOtherPlayer);
    });

    EnterTownAs("Brann");
    WaitForSignal("cora in the town", kOtherPlayer);
    WaitUntil([] { return UnitNamed("Cora") != nullptr; }, "Cora in view");
    const std::int32_t cora = UnitNamed("Cora")->uid;

    // Nearby, in English, with a face from the panel.
    OpenChat();
    ChooseChannel("Nearby");
    WriteLine(std::string(kGreeting) + ' ');
    GetPlayer().TapNodeWithin("ChatView", "emoji");
    WaitUntil([&] { return GetPlayer().ShownNode("faces") != nullptr; }, "the faces");
    Node* face = GetPlayer().ShownNode("faces")->Children().front().get();
    GetPlayer().TapAt(AreaOnScreen(*face).Center());
    WaitUntil([] { return Chat()->mContentInput->Text().find("<sprite=") != std::string::npos; },
              "the face in the line");
    // A press beside the faces puts the panel away.
    const engine::Rect faces = AreaOnScreen(*GetPlayer().ShownNode("faces"));
    const engine::Rect panel = AreaOnScreen(*GetPlayer().ShownNode("emojiPanel"));
    GetPlayer().TapAt({(faces.x + faces.width + panel.x + panel.width) / 2, faces.y + faces.height / 2});
    WaitUntil([&] { return GetPlayer().ShownNode("faces") == nullptr; }, "the faces put away");
    SendLine();
    WaitToSee(std::string(kReply));

    // A tap on Cora's line offers her menu, whose private chat makes her the target.
    GetPlayer().TapWithin("ChatView", std::string(kReply));
    Tap("私聊");
    WaitUntil([&] { return Chat()->ChatTarget() == cora && Chat()->SelectedChannel() == kPrivateChannel; },
              "Cora as the private target");
    WriteLine(kWhisper);
    SendLine();
    WaitForSignal("cora read the whisper", kOtherPlayer);

    // The team's line, once they are a team, and the world's, which costs silver.
    Command("team Cora");
    ChooseChannel("Team");
    WriteLine(kTeamLine);
    SendLine();
    const std::int64_t silver = Silver();
    ChooseChannel("World");
    WriteLine(kWorldLine);
    GetPlayer().TapNodeWithin("ChatView", "send");
    Tap("OK");
    WaitUntil([&] { return Silver() < silver; }, "the world's price paid");
    WaitForSignal("cora read the team and the world", kOtherPlayer);

    // The potion from the bag, linked into a line.
    ChooseChannel("Nearby");
    WriteLine(kItemLine);
    OpenBag();
    TapCell(kBag, SerialOf(kBag, kMinorHealingPotion));
    TapTooltipAction("Show in chat");
    WaitUntil([] { return Chat()->mContentInput->Text().find("<link=") != std::string::npos; }, "the potion's link");
    CloseWindowOf("BagView");
    SendLine();

    // Brann's own place, for Cora to come to.
    WaitForSignal("cora walked off", kOtherPlayer);
    GetPlayer().TapNodeWithin("ChatView", "position");
    SendLine();
    WaitForSignal("cora came over", kOtherPlayer);
    LetThePlaceSettle();
    Screenshot("chat");

    // The strip shows only the channels picked for it; the window keeps them all.
    CloseWindowOf("ChatView");
    Node* settings = Strip()->FindInSubtree(engine::Hidden::Skip, [](Node& node) { return node.Name() == "settings"; });
    ASSERT_NE(settings, nullptr);
    GetPlayer().TapAt(AreaOnScreen(*settings).Center());
    WaitToSee("Channels on the strip");
    Tap("Nearby");
    Tap("OK");
    Signal("brann hid nearby lines");
    // Cora's team line comes after her nearby one.
    GetPlayer().WaitUntil([] { return StripSees(kTeamAfter); }, "Cora's team line on the strip", kOtherPlayer);
    EXPECT_FALSE(StripSees(kUnseen));
    EXPECT_TRUE(ChatKeeps(0, kUnseen));

    // A line that begins with a slash goes to the console, which answers in the chat.
    OpenChat();
    EXPECT_TRUE(Sees(std::string(kUnseen)));
    WriteLine("/setcfg autoFightPickItemRange 12");
    SendLine();
    WaitToSee("参数设置成功!");
    EXPECT_EQ(game::GAMECFG::Instance().autoFightPickItemRange, 12);
    WriteLine("/openui BagView");
    SendLine();
    WaitUntil([] { return IsViewShown("BagView"); }, "the bag opened from the console");
    Signal("brann is done");
    WaitForSecondPlayer();
}

}  // namespace
}  // namespace journey
