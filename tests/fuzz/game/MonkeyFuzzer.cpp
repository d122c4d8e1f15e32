#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <iostream>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <type_traits>
#include <vector>

#include "engine/base/Clock.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectComponent.h"
#include "fuzz/game/GameFuzzer.h"
#include "gameCore/actors/CEntity.h"
#include "gameCore/world/GameScene.h"
#include "journeys/support/Talk.h"

namespace fuzz::game {
namespace {

using engine::Key;
using engine::Node;
using engine::Vec2;
using journey::JourneyFailure;
using journey::Player;
using Clock = std::chrono::steady_clock;

constexpr std::uint64_t kEvents = 100'000;
constexpr std::int32_t kTown = 1;
constexpr std::int32_t kProvingRing = 5;
/// The maps that a game master's goto sends the role to, the ring aside: it lies on the other server.
constexpr std::array kHomeMaps{1, 2, 3};
constexpr std::string_view kPassword = "amber-gate";
constexpr std::string_view kSignInAgain = "Please sign in again";

/// On average, how many events pass between one of these and the next.
constexpr std::uint64_t kBetweenMapChanges = 1500;
constexpr std::uint64_t kBetweenHops = 6000;
constexpr std::uint64_t kBetweenDisconnects = 4000;
/// After this many events on one screen, the monkey is nudged on: its views are closed.
constexpr std::uint64_t kMostOnOneScreen = 250;
/// How many windows a nudge closes, at the most.
constexpr int kMostClosedInANudge = 8;
/// After this many events outside the world, the monkey is led back into it.
constexpr std::uint64_t kMostOutsideTheWorld = 600;
/// How long the way back into the world may take before the game counts as stuck.
constexpr auto kRecoveryPatience = std::chrono::minutes(4);
/// How long the game may go without finishing an event before the monkey counts it as hung.
constexpr auto kHangPatience = std::chrono::minutes(5);
/// How often the monkey says how far it has come.
constexpr std::uint64_t kReportEvery = 200;
/// How many of the last events a failure quotes.
constexpr std::size_t kRememberedEvents = 30;

/// The keys that a monkey presses, the common ones twice.
constexpr std::array kKeys{
    Key::Enter,    Key::Enter, Key::Escape, Key::Escape, Key::Backspace, Key::Backspace, Key::Tab,     Key::Space,
    Key::Delete,   Key::Left,  Key::Right,  Key::Up,     Key::Down,      Key::Home,      Key::End,     Key::PageUp,
    Key::PageDown, Key::A,     Key::C,      Key::V,      Key::X,         Key::Z,         Key::Digit1,  Key::Digit2,
    Key::F1,       Key::F5,    Key::F12,    Key::Insert, Key::Backquote, Key::Shift,     Key::Control, Key::Alt};
constexpr std::array kModifiers{Key::Shift, Key::Control, Key::Alt};

/// What a monkey types: the plain, the long, the foreign, markup and the formats of the game's own strings.
const std::array<std::string, 16> kTexts{"a",
                                         "Mona",
                                         "12345",
                                         "-1",
                                         "99999999999999999999",
                                         "0",
                                         " ",
                                         std::string(300, 'w'),
                                         "Ærøskøbing",
                                         "\u4f60\u597d\u4e16\u754c",
                                         "\xf0\x9f\x99\x82\xf0\x9f\x8e\x89",
                                         "<color=#ff0000>red</color><b>",
                                         "{0}{1}%s%d%n\\n",
                                         "/goto 2",
                                         "/loadscene login",
                                         "/openui BagView"};

/// Aborts with what the monkey did last when the game stops finishing events: a frame that does not return, or a
/// wait that does not end.
class Watchdog {
public:
    Watchdog() : mThread([this] { Watch(); }) {}
    ~Watchdog() {
        mIsOver = true;
        mThread.join();
    }
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;

    void Beat() { mLastBeat = Clock::now().time_since_epoch().count(); }

private:
    void Watch() {
        while (!mIsOver) {
            std::this_thread::sleep_for(std::chrono::seconds(1));
            const Clock::time_point last{Clock::duration(mLastBeat.load())};
            if (Clock::now() - last > kHangPatience) {
                std::fprintf(
                    stderr, "The game has finished no event for %lld s: it hangs. Seed %llu.\n",
                    static_cast<long long>(std::chrono::duration_cast<std::chrono::seconds>(kHangPatience).count()),
                    static_cast<unsigned long long>(GetBounds().seed));
                std::fflush(nullptr);
                std::abort();
            }
        }
    }

    std::atomic<Clock::rep> mLastBeat{Clock::now().time_since_epoch().count()};
    std::atomic<bool> mIsOver{false};
    std::thread mThread;
};

/// The game cannot be led back into the world: a fault of the game, where a JourneyFailure is a step that missed.
class Stuck : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

engine::Rect AreaOf(Node& node) {
    const auto* rect = engine::RectNode::From(&node);
    return rect ? engine::LocalToScreen(node, rect->GetRect()) : engine::Rect{};
}

/// Random taps, drags, wheel turns and keys over the whole interface, in the world and out of it, with map changes,
/// hops to the other server and lost connections between them. The game must neither crash nor hang, and must always
/// find its way back into the world.
class Monkey : public journey::TalkJourney {
protected:
    // The stall keepers stay: their stalls are screens too.
    std::vector<std::string> SandboxOptions() const override { return {"--stepped-clock"}; }

    void SetUp() override {
        TalkJourney::SetUp();
        // What a monkey does to the game that the game rightly refuses, and says so in its log.
        for (const char* refused : {"SocketError", "OnNetError", "failed! Connection refused"}) TolerateError(refused);
        // The stepped clock runs many times faster than the loads, as the journeys' own tolerance says.
        TolerateError("depends not complete! ignore it!");
        // The trade house drops the answer to a filter that the player has changed since.
        TolerateError("不匹配丢弃数据");
    }

    void Play();

private:
    // One event each.
    void TapAnywhere();
    void TapControl();
    void Drag();
    void TurnWheel();
    void TypeText();
    void PressAKey();
    void LongPress();

    // Between them.
    void ChangeMap();
    void Hop();
    void Disconnect();
    /// Puts the role beside the NPC of that name in view, on open ground.
    void BesideTheNpc(std::string_view name);
    /// A game master's command; false when the sandbox refuses it.
    bool TryCommand(const std::string& command);
    /// Closes what is open, as a player who is lost presses Back.
    void Nudge();
    /// Leads the game back into the world from wherever it stands, as a player would; fails when it cannot.
    void ReturnToTheWorld();
    /// One step of the way back; false when it saw nothing to do.
    bool StepTowardTheWorld();

    static bool IsInTheWorld() { return Scene() && Me() && !IsLoading(); }
    bool IsOnTheRoleScreen() {
        return GetPlayer().ReachableControl("Enter the world") || GetPlayer().ReachableControl("Create");
    }
    /// What tells one screen from another: the scene and the controls that a tap reaches.
    static std::size_t ScreenPrint();

    template <class T>
    T Uniform(T low, T high) {
        if constexpr (std::is_floating_point_v<T>) {
            return std::uniform_real_distribution<T>(low, high)(mRandom);
        } else {
            return std::uniform_int_distribution<T>(low, high)(mRandom);
        }
    }
    bool Chance(std::uint64_t oneIn) { return Uniform<std::uint64_t>(1, oneIn) == 1; }
    Vec2 AnyPoint() {
        const Vec2 size(engine::Screen::Instance().Size());
        return {Uniform(0.F, size.x - 1), Uniform(0.F, size.y - 1)};
    }
    Vec2 PointIn(const engine::Rect& area) {
        return {Uniform(area.x, area.x + std::max(area.width, 1.F)),
                Uniform(area.y, area.y + std::max(area.height, 1.F))};
    }
    template <class List>
    auto& AnyOf(List& list) {
        return list[Uniform<std::size_t>(0, list.size() - 1)];
    }
    /// The middle of a control that a tap reaches; one time in `anywhereOneIn`, or when there is none, any point.
    Vec2 PointOnAControl(std::uint64_t anywhereOneIn) {
        const auto controls = Player::ReachableControls();
        return controls.empty() || Chance(anywhereOneIn) ? AnyPoint() : AreaOf(*AnyOf(controls)).Center();
    }
    const std::string& AnyText() { return AnyOf(kTexts); }
    engine::PointerId Finger() const { return 0; }

    void Push(const engine::InputEvent& event) { engine::Input::Instance().Push(event); }
    /// The texts on the screen, for a failure to quote.
    std::string Shown();
    /// Notes what the monkey is about to do, for a failure to quote.
    void Note(std::string what);

    std::mt19937_64 mRandom{GetBounds().seed};
    Watchdog mWatchdog;
    std::string mAccount = "mona";
    std::deque<std::string> mLastEvents;
    std::uint64_t mEvents = 0;
    int mRolesMade = 0;
    std::uint64_t mHops = 0;
    std::uint64_t mHopsMissed = 0;
    std::uint64_t mMapChanges = 0;
    std::uint64_t mDisconnects = 0;
    std::uint64_t mRecoveries = 0;
    std::uint64_t mNudges = 0;
    /// Every control tapped, by its path: how much of the interface the monkey has reached.
    std::set<std::string> mTapped;
};

std::string Monkey::Shown() {
    std::string shown;
    for (const auto& text : GetPlayer().ShownTexts()) shown += "\n  \"" + text + '"';
    return shown;
}

void Monkey::Note(std::string what) {
    mLastEvents.push_back(std::to_string(mEvents) + ": " + std::move(what));
    if (mLastEvents.size() > kRememberedEvents) mLastEvents.pop_front();
    mWatchdog.Beat();
}

std::size_t Monkey::ScreenPrint() {
    std::size_t print = std::hash<std::string>{}(engine::World::Instance().CurrentScene().Name());
    for (Node* control : Player::ReachableControls()) print = print * 31 + std::hash<std::string>{}(control->Name());
    return print;
}

void Monkey::TapAnywhere() {
    const Vec2 at = AnyPoint();
    Note("tap at " + std::to_string(at.x) + ", " + std::to_string(at.y));
    GetPlayer().TapAt(at);
}

void Monkey::TapControl() {
    const auto controls = Player::ReachableControls();
    if (controls.empty()) return TapAnywhere();
    Node& control = *AnyOf(controls);
    const engine::Rect area = AreaOf(control);
    if (area.IsEmpty()) return TapAnywhere();
    // Mostly the middle, as a player aims; sometimes an edge.
    const Vec2 at = Chance(4) ? PointIn(area) : area.Center();
    Note("tap " + control.Path());
    mTapped.insert(control.Path());
    if (Chance(8)) {
        // A tap quicker than a frame.
        Push(engine::PointerDown{at, Finger()});
        Push(engine::PointerUp{at, Finger()});
        RunFrames(1);
    } else {
        GetPlayer().TapAt(at);
    }
    if (Chance(10)) {
        // A double tap.
        GetPlayer().TapAt(at);
    }
}

void Monkey::Drag() {
    const Vec2 from = PointOnAControl(3);
    const Vec2 offset{Uniform(-400.F, 400.F), Uniform(-300.F, 300.F)};
    const int hold = Uniform(0, 20);
    Note("drag from " + std::to_string(from.x) + ", " + std::to_string(from.y) + " by " + std::to_string(offset.x) +
         ", " + std::to_string(offset.y));
    if (Chance(6)) {
        // A second finger joins, as in a pinch.
        const Vec2 other = AnyPoint();
        Push(engine::PointerDown{other, 1});
        GetPlayer().DragFrom(from, offset, hold, [&] { Push(engine::PointerMove{other - offset, 1}); });
        Push(engine::PointerUp{other - offset, 1});
        RunFrames(1);
        return;
    }
    GetPlayer().DragFrom(from, offset, hold);
    RunFrames(1);
}

void Monkey::TurnWheel() {
    const Vec2 at = AnyPoint();
    const Vec2 notches{Chance(4) ? Uniform(-3.F, 3.F) : 0.F, Uniform(-5.F, 5.F)};
    Note("wheel at " + std::to_string(at.x) + ", " + std::to_string(at.y));
    Push(engine::WheelTurn{at, notches});
    RunFrames(1);
}

void Monkey::TypeText() {
    std::vector<Node*> fields;
    for (Node* control : Player::ReachableControls()) {
        if (control->GetComponent<engine::InputField>()) fields.push_back(control);
    }
    if (!fields.empty() && Chance(2)) {
        Node& field = *AnyOf(fields);
        Note("tap the field " + field.Path());
        GetPlayer().TapAt(AreaOf(field).Center());
    }
    const std::string& text = AnyText();
    Note("type \"" + text.substr(0, 20) + '"');
    if (Chance(5)) Push(engine::TextComposed{text, static_cast<int>(Uniform<std::size_t>(0, text.size()))});
    Push(engine::TextTyped{text});
    RunFrames(1);
    if (engine::Input::Instance().Focused() && Chance(3)) {
        Note("enter");
        GetPlayer().PressKey(Key::Enter);
    }
}

void Monkey::PressAKey() {
    const Key key = AnyOf(kKeys);
    Note("key " + std::to_string(static_cast<int>(key)));
    if (Chance(4)) {
        GetPlayer().PressKey(key, {AnyOf(kModifiers)});
    } else {
        GetPlayer().PressKey(key);
    }
}

void Monkey::LongPress() {
    const Vec2 at = PointOnAControl(2);
    Note("long press at " + std::to_string(at.x) + ", " + std::to_string(at.y));
    Push(engine::PointerDown{at, Finger()});
    RunFrames(Uniform(20, 90));
    Push(engine::PointerUp{at, Finger()});
    RunFrames(1);
}

void Monkey::ChangeMap() {
    if (!IsInTheWorld() || Scene()->sceneMapId() == kProvingRing) return;
    const std::int32_t map = AnyOf(kHomeMaps);
    if (TryCommand("goto " + std::to_string(map))) ++mMapChanges;
}

void Monkey::BesideTheNpc(std::string_view name) {
    // The game master puts the role beside it, so that no window that the monkey left open stands in the way.
    WaitUntil([&] { return NpcNamed(name) != nullptr; }, std::string(name) + " in view");
    const Vec2 npc = NpcNamed(name)->Position();
    for (const Vec2 aside : {Vec2(1, 0), Vec2(-1, 0), Vec2(0, 1), Vec2(0, -1)}) {
        const Vec2 at = npc + aside;
        if (TryCommand("goto " + std::to_string(Scene()->sceneMapId()) + ' ' + std::to_string(at.x) + ' ' +
                       std::to_string(at.y))) {
            WaitUntil([&] { return IsInTheWorld() && glm::distance(Me()->Position(), at) < 1; },
                      "the role beside " + std::string(name));
            return;
        }
    }
}

bool Monkey::TryCommand(const std::string& command) {
    Note(command);
    try {
        Command(command);
        return true;
    } catch (const std::runtime_error& refused) {
        // The role may be between maps, or signed out.
        Note(std::string("the sandbox refused: ") + refused.what());
        return false;
    }
}

void Monkey::Hop() {
    Note("hop to the ring and back");
    try {
        Nudge();
        ReturnToTheWorld();
        if (Scene()->sceneMapId() != kProvingRing) {
            if (Scene()->sceneMapId() != kTown && TryCommand("goto " + std::to_string(kTown))) WaitForMap(kTown);
            BesideTheNpc("Wandering Trader");
            Nudge();
            TalkTo("Wandering Trader");
            TapInView("NpcDialogView", "Enter the Proving Ring");
            WaitForMap(kProvingRing);
            // The game lets one connection to a server begin every two seconds.
            RunSeconds(3);
        }
        Nudge();
        TalkTo("Herald of the Ring");
        TapInView("NpcDialogView", "Go back to my own realm");
        WaitForMap(kTown);
        ++mHops;
    } catch (const JourneyFailure& missed) {
        // The monkey's mischief may stand in the way: a role that is dead, or walled in by what it opened.
        ++mHopsMissed;
        std::cout << "A hop was missed at event " << mEvents << ": " << missed.what() << std::endl;
        GetPlayer().Screenshot(".", "hop-missed-" + std::to_string(mEvents));
    }
}

void Monkey::Disconnect() {
    ++mDisconnects;
    if (Chance(2) && IsInTheWorld()) {
        TryCommand("drop");
    } else {
        Note("restart the servers");
        Servers().Restart(SandboxOptions());
    }
    RunSeconds(Uniform(0.1, 2.0));
    ReturnToTheWorld();
}

void Monkey::Nudge() {
    ++mNudges;
    Note("nudge");
    GetPlayer().PressKey(Key::Escape);
    std::set<std::string> tapped;
    for (int i = 0; i < kMostClosedInANudge; ++i) {
        Node* way = nullptr;
        for (Node* control : Player::ReachableControls()) {
            if (control->Name() == "close" && !tapped.contains(control->Path())) way = control;
        }
        for (const char* text : {"Back", "Cancel", "Close"}) {
            try {
                if (!way) way = GetPlayer().ReachableControl(text);
            } catch (const JourneyFailure&) {
                // Several controls say so: the next nudge may find one.
            }
        }
        if (!way) return;
        const std::string path = way->Path();
        const bool isClose = way->Name() == "close";
        Note("tap " + path);
        GetPlayer().TapAt(AreaOf(*way).Center());
        RunFrames(2);
        if (isClose &&
            std::ranges::any_of(Player::ReachableControls(), [&](Node* control) { return control->Path() == path; })) {
            std::cout << "At event " << mEvents << " a close button stayed: " << path << std::endl;
        }
        tapped.insert(path);
    }
}

bool Monkey::StepTowardTheWorld() {
    Player& player = GetPlayer();
    if (HasQuit()) {
        Note("start the game again");
        EndGame();
        StartGame();
        return true;
    }
    if (IsLoading()) {
        RunFrames(8);
        return true;
    }
    if (player.ReachableNode("noticeWindow")) {
        player.TapNodeWithin("noticeWindow", "close");
        return true;
    }
    if (player.ReachableControl("OK")) {
        Note("tap OK");
        Tap("OK");
        RunFrames(4);
        return true;
    }
    if (player.ReachableNode("loginPanel") && player.ReachableNode("loginName")) {
        Note("sign in");
        SignIn(mAccount, kPassword);
        return true;
    }
    if (player.ReachableNode("enterGame") || player.ReachableNode("serverWindow")) {
        Note("enter the server");
        ChooseServer("Ember Coast", "Ashford");
        Tap("Enter");
        // A sign-in from before the servers' restart is refused, and the player is asked to sign in again.
        const auto isRefused = [&] { return player.Sees(kSignInAgain); };
        WaitUntil([&] { return IsOnTheRoleScreen() || isRefused(); }, "the role screen");
        if (isRefused()) Tap("Switch account");
        return true;
    }
    if (player.ReachableControl("Enter the world")) {
        // A role that the monkey deleted leaves none chosen: choose the first, or, where it stood alone, make one.
        if (player.ReachableNode("roleSlot1")) {
            Note("choose the first role");
            player.TapNode("roleSlot1");
            RunFrames(4);
            if (!player.ReachableControl("Enter the world")) return true;
        }
        Note("enter the world");
        Tap("Enter the world");
        WaitUntil([] { return IsInTheWorld(); }, "the world");
        return true;
    }
    if (player.ReachableControl("Create") && player.ReachableNode("roleName")) {
        std::string name = "Mona";
        for (int made = mRolesMade++; made > 0 || name.size() == 4; made /= 26)
            name += static_cast<char>('a' + made % 26);
        Note("create the role " + name);
        CreateRole(name, "Warrior", "Male");
        return true;
    }
    return false;
}

void Monkey::ReturnToTheWorld() {
    const auto deadline = Clock::now() + kRecoveryPatience;
    bool wasOut = false;
    while (!IsInTheWorld()) {
        wasOut = true;
        if (Clock::now() > deadline) throw Stuck("The game did not find its way back into the world.");
        mWatchdog.Beat();
        try {
            if (!StepTowardTheWorld()) {
                Nudge();
                RunFrames(16);
            }
        } catch (const JourneyFailure& missed) {
            // A step can miss while the screen changes under it; the next one looks again.
            Note(std::string("a step back missed: ") + missed.what());
            RunFrames(16);
        }
    }
    if (wasOut) ++mRecoveries;
    if (const auto role = ChosenRole()) mRole = *role;
}

void Monkey::Play() {
    EnterTownAs("Mona");
    Budget budget(kEvents);
    const auto started = Clock::now();
    std::uint64_t outside = 0;
    std::uint64_t onThisScreen = 0;
    std::size_t screen = 0;
    try {
        while (budget.Spend()) {
            mEvents = budget.Spent();
            if (Chance(kBetweenMapChanges)) ChangeMap();
            if (Chance(kBetweenHops)) Hop();
            if (Chance(kBetweenDisconnects)) Disconnect();

            const double time = engine::Clock::GameTime();
            const auto pick = Uniform(0, 99);
            if (pick < 20) {
                TapAnywhere();
            } else if (pick < 60) {
                TapControl();
            } else if (pick < 70) {
                Drag();
            } else if (pick < 74) {
                TurnWheel();
            } else if (pick < 84) {
                TypeText();
            } else if (pick < 94) {
                PressAKey();
            } else if (pick < 97) {
                LongPress();
            } else {
                Note("wait");
                RunFrames(Uniform(4, 64));
            }
            if (engine::Clock::GameTime() <= time) throw Stuck("The game's clock stood still: it does not step.");

            if (HasQuit()) ReturnToTheWorld();
            outside = IsInTheWorld() ? 0 : outside + 1;
            if (outside > kMostOutsideTheWorld) {
                ReturnToTheWorld();
                outside = 0;
            }
            if (mEvents % kReportEvery == 0) {
                const std::chrono::duration<double> spent = Clock::now() - started;
                std::cout << mEvents << " events, " << mEvents / spent.count() << " a second, in "
                          << engine::World::Instance().CurrentScene().Name() << std::endl;
            }
            if (mEvents % 16 == 0) {
                const std::size_t now = ScreenPrint();
                onThisScreen = now == screen ? onThisScreen + 16 : 0;
                screen = now;
                if (onThisScreen > kMostOnOneScreen) {
                    Nudge();
                    onThisScreen = 0;
                }
            }
        }
    } catch (const std::exception& fault) {
        std::string last;
        for (const auto& event : mLastEvents) last += "\n  " + event;
        FAIL() << "Seed " << GetBounds().seed << ", event " << mEvents << ": " << fault.what()
               << "\nThe last events:" << last << "\nThe screen showed:" << Shown();
    }
    std::cout << "map changes " << mMapChanges << ", hops " << mHops << " (missed " << mHopsMissed << "), disconnects "
              << mDisconnects << ", recoveries " << mRecoveries << ", nudges " << mNudges << ", controls tapped "
              << mTapped.size() << std::endl;
    RecordFigure("monkey_events", static_cast<double>(budget.Spent()));
}

TEST_F(Monkey, NeitherCrashesNorHangsAndAlwaysFindsItsWayBack) {
    Play();
}

}  // namespace
}  // namespace fuzz::game
