#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectComponent.h"
#include "engine/ui/Toolkit.h"
#include "gameCore/actors/CEntity.h"
#include "gameCore/app/GAMECFG.h"
#include "gameCore/state/DataCache.h"
#include "gameCore/ui/GameUI.h"
#include "gameCore/views/items/ChatMsg.h"
#include "gameCore/views/items/ChatSimpleView.h"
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
constexpr std::string_view kItemLine = "Take this: ";
constexpr std::string_view kUnseen = "Can you hear me now?";
constexpr std::string_view kTeamAfter = "听得见吗？";
/// The other player's steps take real time on a busy machine, with two games running.
constexpr Patience kOtherPlayer{.frames = 64 * 600, .realTime = std::chrono::minutes(5)};
/// Names the strip of the main screen for TapLink.
constexpr std::string_view kStrip = "the strip";
/// Across the strip, a share of its width past the end of most lines.
constexpr float kBesideTheLines = 0.95F;
/// How finely the label is searched for a link, in screen pixels.
constexpr float kLinkSearchStep = 3;
/// Near enough to the other player to count as come over.
constexpr float kBeside = 1.5F;

bool IsWithin(const Node* node, const Node& ancestor) {
    for (; node; node = node->Parent()) {
        if (node == &ancestor) return true;
    }
    return false;
}

engine::Rect AreaOf(Node& node) {
    const auto* rect = engine::RectNode::From(&node);
    return rect ? engine::LocalToScreen(node, rect->GetRect()) : engine::Rect{};
}

/// The strip of chat lines on the main screen.
Node* Strip() {
    for (Node* node : Player::ShownNodes()) {
        if (node->GetComponent<game::ChatSimpleView>()) return node;
    }
    return nullptr;
}

game::ChatView* Chat() {
    game::GameUI* ui = game::GameUI::Instance();
    return ui ? ui->FindView<game::ChatView>(game::ChatView::kName) : nullptr;
}

/// Whether a tab of the chat view keeps a line that holds the text.
bool ChatKeeps(int page, std::string_view text) {
    for (const auto& line : game::ChatView::PageItems(page)) {
        if (line && line->ShowContentString() && line->ShowContentString()->find(text) != std::string::npos)
            return true;
    }
    return false;
}

class TwoPlayersChat : public TalkJourney {
protected:
    std::vector<std::string> SandboxOptions() const override { return {"--stepped-clock", "--strollers", "0"}; }

    /// A tap on the strip of the main screen opens the chat window.
    void OpenChat() {
        if (IsViewShown("ChatView")) return;
        WaitUntil([] { return Strip() != nullptr; }, "the chat strip");
        // Beside the words of its lines, where no link takes the tap.
        const engine::Rect strip = AreaOf(*Strip());
        GetPlayer().TapAt({strip.x + strip.width * kBesideTheLines, strip.y + strip.height / 2});
        WaitUntil([] { return IsViewShown("ChatView"); }, "the chat window");
    }
    /// Picks the channel that the line goes out on, from the drop-down beside it.
    void ChooseChannel(std::string_view name) {
        GetPlayer().TapNodeWithin("ChatView", "channel");
        Node* control = nullptr;
        WaitUntil(
            [&] {
                Node* dropdown = GetPlayer().ReachableNode("channel");
                Node* list = dropdown ? dropdown->FindInSubtree(engine::Hidden::Skip,
                                                                [](Node& node) { return node.Name() == "list"; })
                                      : nullptr;
                return list && (control = GetPlayer().ReachableControlWithin(*list, name)) != nullptr;
            },
            "the channel " + std::string(name) + " in the drop-down");
        GetPlayer().TapAt(AreaOf(*control).Center());
    }
    void Write(std::string_view text) { TypeInto("input", text); }
    void Send() {
        GetPlayer().TapNodeWithin("ChatView", "send");
        WaitUntil([] { return Chat() && Chat()->mContentInput && Chat()->mContentInput->Text().empty(); },
                  "the line sent");
    }
    /// Whether the strip of the main screen shows the text.
    static bool StripSees(std::string_view text) {
        Node* strip = Strip();
        return strip && strip->FindInSubtree(engine::Hidden::Skip, [&](Node& node) {
            const auto* label = node.GetComponent<engine::Label>();
            return label && label->IsActive() && PlainText(label->Text()).find(text) != std::string::npos;
        });
    }
    /// Taps the first link whose id begins so, on a line shown inside the node of that name, where the link's
    /// words stand.
    void TapLink(std::string_view container, std::string_view idPrefix) {
        std::optional<engine::Vec2> point;
        WaitUntil(
            [&] {
                Node* within = container == kStrip ? Strip() : GetPlayer().ShownNode(container);
                if (!within) return false;
                within->FindInSubtree(engine::Hidden::Skip, [&](Node& node) {
                    const auto* label = node.GetComponent<engine::Label>();
                    if (!label || !label->IsActive() || label->Text().find("<link=") == std::string::npos) return false;
                    point = LinkPoint(node, *label, idPrefix);
                    return point.has_value();
                });
                return point.has_value();
            },
            "a link " + std::string(idPrefix) + " in " + std::string(container));
        GetPlayer().TapAt(*point);
    }

private:
    /// A point of the label where a tap reaches the link and nothing covers it.
    static std::optional<engine::Vec2> LinkPoint(Node& node, const engine::Label& label, std::string_view idPrefix) {
        const engine::Rect area = AreaOf(node);
        for (float y = area.y + 1; y < area.y + area.height; y += kLinkSearchStep) {
            for (float x = area.x + 1; x < area.x + area.width; x += kLinkSearchStep) {
                const auto link = label.LinkAt({x, y});
                if (!link || !link->id.starts_with(idPrefix)) continue;
                Node* hit = engine::Toolkit::Instance().HitAt({x, y});
                if (hit && (IsWithin(&node, *hit) || IsWithin(hit, node))) {
                    return engine::Vec2(x, y);
                }
            }
        }
        return std::nullopt;
    }
};

TEST_F(TwoPlayersChat, TwoPlayersTalkOnEveryChannelWithFacesItemsAndPlacesAndTheConsoleAnswersInChat) {
    StartSecondPlayer([this] {
        EnterTownAs("Cora", "Mage", "Female");
        Signal("cora in the town");

        // Nearby, in Chinese.
        WaitToSee(std::string(kGreeting));
        OpenChat();
        ChooseChannel("Nearby");
        Write(kReply);
        Send();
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
        TapLink(kStrip, "");
        WaitUntil(IsTooltipShown, "the tooltip of the linked potion");
        WaitToSee("Restores 50 health.");
        WalkTo(MyPosition() + engine::Vec2(0, 4));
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
        Write(kUnseen);
        Send();
        ChooseChannel("Team");
        Write(kTeamAfter);
        Send();
        WaitForSignal("brann is done", kOtherPlayer);
    });

    EnterTownAs("Brann");
    WaitForSignal("cora in the town", kOtherPlayer);
    WaitUntil([] { return UnitNamed("Cora") != nullptr; }, "Cora in view");
    const std::int32_t cora = UnitNamed("Cora")->uid;

    // Nearby, in English, with a face from the panel.
    OpenChat();
    ChooseChannel("Nearby");
    Write(std::string(kGreeting) + ' ');
    GetPlayer().TapNodeWithin("ChatView", "emoji");
    WaitUntil([&] { return GetPlayer().ShownNode("faces") != nullptr; }, "the faces");
    Node* face = GetPlayer().ShownNode("faces")->Children().front().get();
    GetPlayer().TapAt(AreaOf(*face).Center());
    WaitUntil([] { return Chat()->mContentInput->Text().find("<sprite=") != std::string::npos; },
              "the face in the line");
    // A press beside the faces puts the panel away.
    const engine::Rect faces = AreaOf(*GetPlayer().ShownNode("faces"));
    const engine::Rect panel = AreaOf(*GetPlayer().ShownNode("emojiPanel"));
    GetPlayer().TapAt({(faces.x + faces.width + panel.x + panel.width) / 2, faces.y + faces.height / 2});
    WaitUntil([&] { return GetPlayer().ShownNode("faces") == nullptr; }, "the faces put away");
    Send();
    WaitToSee(std::string(kReply));

    // A tap on Cora's line offers her menu, whose private chat makes her the target.
    GetPlayer().TapWithin("ChatView", std::string(kReply));
    Tap("私聊");
    WaitUntil([&] { return Chat()->ChatTarget() == cora && Chat()->SelectedChannel() == kPrivateChannel; },
              "Cora as the private target");
    Write(kWhisper);
    Send();
    WaitForSignal("cora read the whisper", kOtherPlayer);

    // The team's line, once they are a team, and the world's, which costs silver.
    Command("team Cora");
    ChooseChannel("Team");
    Write(kTeamLine);
    Send();
    const std::int64_t silver = Silver();
    ChooseChannel("World");
    Write(kWorldLine);
    GetPlayer().TapNodeWithin("ChatView", "send");
    Tap("OK");
    WaitUntil([&] { return Silver() < silver; }, "the world's price paid");
    WaitForSignal("cora read the team and the world", kOtherPlayer);

    // The potion from the bag, linked into a line.
    ChooseChannel("Nearby");
    Write(kItemLine);
    OpenBag();
    TapCell(kBag, SerialOf(kBag, kMinorHealingPotion));
    TapTooltipAction("Show in chat");
    WaitUntil([] { return Chat()->mContentInput->Text().find("<link=") != std::string::npos; }, "the potion's link");
    CloseWindowOf("BagView");
    Send();

    // Brann's own place, for Cora to come to.
    WaitForSignal("cora walked off", kOtherPlayer);
    GetPlayer().TapNodeWithin("ChatView", "position");
    Send();
    WaitForSignal("cora came over", kOtherPlayer);
    LetThePlaceSettle();
    Screenshot("chat");

    // The strip shows only the channels picked for it; the window keeps them all.
    CloseWindowOf("ChatView");
    Node* settings = Strip()->FindInSubtree(engine::Hidden::Skip, [](Node& node) { return node.Name() == "settings"; });
    ASSERT_NE(settings, nullptr);
    GetPlayer().TapAt(AreaOf(*settings).Center());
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
    Write("/setcfg autoFightPickItemRange 12");
    Send();
    WaitToSee("参数设置成功!");
    EXPECT_EQ(game::GAMECFG::Instance().autoFightPickItemRange, 12);
    Write("/openui BagView");
    Send();
    WaitUntil([] { return IsViewShown("BagView"); }, "the bag opened from the console");
    Signal("brann is done");
    WaitForSecondPlayer();
}

}  // namespace
}  // namespace journey
