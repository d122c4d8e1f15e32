#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <map>
#include <random>
#include <string>
#include <string_view>
#include <thread>
#include <type_traits>
#include <vector>

#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>

#include "engine/base/Clock.h"
#include "fuzz/game/GameFuzzer.h"
#include "gameCore/actors/CEntity.h"
#include "gameCore/app/NetManager.h"
#include "gameCore/state/DataCache.h"
#include "gameCore/state/GameItemGrid.h"
#include "gameCore/state/dispatch/DispatchTable.h"
#include "gameCore/ui/GameUI.h"
#include "gameCore/world/GameScene.h"
#include "gameProtocal/AllClasses.h"
#include "journeys/support/Trade.h"
#include "sulo.CoreModule/ByteBuffer.h"
#include "sulo.CoreModule/Network/PacketQueue.h"
#include "sulo.CoreModule/Network/PacketRcver.h"

// A hostile game server: messages of every type that the client knows, their fields filled with what a faulty or
// malicious server might send, thrown at a client that stands in the town with its windows open, while its frames go
// on. A crash, a sanitizer's report or a frame that never returns fails it; the errors that the client logs about
// what it was sent do not.
namespace fuzz::game {
namespace {

using Random = std::mt19937_64;
using Clock = std::chrono::steady_clock;

constexpr std::uint64_t kMessages = 1'000'000;
/// Messages thrown between two frames of the client, and frames between two rounds, which open windows again and
/// take fresh ids from the session.
constexpr int kBatch = 96;
constexpr int kBatchesARound = 40;
/// A frame, or a message, that takes longer than this has hung.
constexpr auto kHangBound = std::chrono::seconds(90);
/// Elements of a variable array, at most, and at most inside another array's elements.
constexpr std::size_t kLongArray = 300;
constexpr std::size_t kNestedArray = 6;
/// Ids that the content gives: the three maps, the warrior's first skill, a goblin's and a warden's templates.
constexpr std::array<std::int64_t, 6> kKnownIds{1, 2, 3, 11, 101, 108};
/// The bag, the warehouse and what the role wears.
constexpr std::array<std::int32_t, 3> kContainers{1, 4, 5};
/// The windows that the rounds open again, by name, as their buttons do.
constexpr std::array<std::string_view, 10> kViews{"BagView",        "RoleView",     "ChatView",    "SocialView",
                                                  "TeamView",       "TeamListView", "SettingView", "SceneMapView",
                                                  "HallOfFameView", "ShopView"};

/// What the watchdog reads: the time of the last sign of life, and the message being handled.
std::atomic<Clock::rep> gLastBeat{0};
std::atomic<const char*> gHandling{"nothing"};

void Beat() {
    gLastBeat = Clock::now().time_since_epoch().count();
}

/// Ends the process, with the seed, when the client has not moved on within the bound: a frame or a message that
/// never returns is a fault that no sanitizer reports.
class Watchdog {
public:
    Watchdog() : mThread([this] { Watch(); }) {}
    ~Watchdog() {
        mIsDone = true;
        mThread.join();
    }
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;

private:
    void Watch() const {
        while (!mIsDone) {
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            const Clock::time_point last{Clock::duration(gLastBeat.load())};
            if (Clock::now() - last < kHangBound) continue;
            std::fprintf(stderr, "The client hung for %lld s in %s (seed %llu).\n",
                         static_cast<long long>(kHangBound.count()), gHandling.load(),
                         static_cast<unsigned long long>(GetBounds().seed));
            std::fflush(nullptr);
            std::abort();
        }
    }

    std::atomic<bool> mIsDone = false;
    std::thread mThread;
};

template <class T>
struct IsFixedArray : std::false_type {};
template <class Element, std::size_t N>
struct IsFixedArray<std::array<Element, N>> : std::true_type {};
template <class T>
struct IsVector : std::false_type {};
template <class Element>
struct IsVector<std::vector<Element>> : std::true_type {};

/// Fills messages with what a hostile server would put in them: boundaries, the ids of the session's own units,
/// items and roles, huge and negative counts, texts that break the rules of their encoding, numbers that are not.
class Filler {
public:
    Filler(Random& random, const std::vector<std::int64_t>& ids) : mRandom(random), mIds(ids) {}

    template <class T>
    void Fill(T& value) {
        if constexpr (std::is_same_v<T, bool>) {
            value = (mRandom() & 1) != 0;
        } else if constexpr (std::is_same_v<T, float>) {
            value = Float();
        } else if constexpr (std::is_integral_v<T>) {
            value = Integer<T>();
        } else if constexpr (IsFixedArray<T>::value) {
            using Element = typename T::value_type;
            if constexpr (std::is_same_v<Element, char16_t>) {
                FillText(value);
            } else if constexpr (std::is_same_v<Element, std::uint8_t>) {
                FillBytes(value);
            } else {
                for (auto& element : value) Fill(element);
            }
        } else if constexpr (IsVector<T>::value) {
            value.resize(ArrayLength());
            ++mDepth;
            for (auto& element : value) Fill(element);
            --mDepth;
        } else {
            using Fields =
                boost::describe::describe_members<T, boost::describe::mod_public | boost::describe::mod_inherited>;
            boost::mp11::mp_for_each<Fields>([&](auto field) { Fill(value.*field.pointer); });
        }
    }

private:
    std::uint64_t Below(std::uint64_t bound) { return mRandom() % bound; }

    template <class T>
    T Integer() {
        using Limits = std::numeric_limits<T>;
        switch (Below(10)) {
            case 0: return 0;
            case 1: return Limits::max();
            case 2: return Limits::min();
            case 3: return static_cast<T>(Below(3) == 0 ? -1 : 1);
            case 4: return static_cast<T>(Limits::max() - static_cast<T>(Below(2)));
            case 5:
            case 6:
                if (!mIds.empty()) return static_cast<T>(mIds[Below(mIds.size())]);
                [[fallthrough]];
            case 7: return static_cast<T>(mRandom());
            default: return static_cast<T>(Below(Below(4) == 0 ? 1000 : 16));
        }
    }

    float Float() {
        constexpr std::array kOdd{std::numeric_limits<float>::quiet_NaN(),
                                  std::numeric_limits<float>::infinity(),
                                  -std::numeric_limits<float>::infinity(),
                                  std::numeric_limits<float>::max(),
                                  std::numeric_limits<float>::lowest(),
                                  std::numeric_limits<float>::denorm_min(),
                                  -0.0F,
                                  3e9F,
                                  -3e9F,
                                  1e-30F};
        switch (Below(4)) {
            case 0: return kOdd[Below(kOdd.size())];
            case 1: return std::bit_cast<float>(static_cast<std::uint32_t>(mRandom()));
            default: return static_cast<float>(static_cast<std::int64_t>(Below(4000)) - 2000) / 16;
        }
    }

    std::size_t ArrayLength() {
        if (mDepth > 0) return Below(kNestedArray + 1);
        switch (Below(8)) {
            case 0:
            case 1: return 0;
            case 2: return Below(kLongArray + 1);
            default: return 1 + Below(8);
        }
    }

    /// Plain text, markup, lone or reversed surrogates, no terminator, or any units at all.
    template <std::size_t N>
    void FillText(std::array<char16_t, N>& text) {
        text.fill(0);
        constexpr std::u16string_view kTexts[] = {u"Ayla",       u"[color=#ff0000]red[/color]",
                                                  u"{0}{1}%s%n", u"<b><i>",
                                                  u"\n\r\t",     u"\u4e2d\u6587",
                                                  u"\xd800",     u"\xdc00\xd800",
                                                  u"a\xdbff"};
        const auto kind = Below(5);
        std::size_t length = kind == 0 ? N : Below(N + 1);
        for (std::size_t i = 0; i < length; ++i) {
            if (kind <= 1) {
                text[i] = static_cast<char16_t>(mRandom());
            } else {
                const auto piece = kTexts[(kind + i / 8) % std::size(kTexts)];
                text[i] = piece[i % piece.size()];
            }
        }
    }

    template <std::size_t N>
    void FillBytes(std::array<std::uint8_t, N>& bytes) {
        bytes.fill(0);
        const std::size_t length = Below(3) == 0 ? N : Below(N + 1);
        for (std::size_t i = 0; i < length; ++i) {
            bytes[i] = static_cast<std::uint8_t>(Below(2) == 0 ? 'a' + Below(26) : mRandom());
        }
    }

    Random& mRandom;
    const std::vector<std::int64_t>& mIds;
    int mDepth = 0;
};

/// Spoils an encoded body as a broken server would: cut short, run on, a count or a length made huge or negative.
void Spoil(sulo::Bytes& body, Random& random) {
    const auto below = [&](std::uint64_t bound) { return bound == 0 ? 0 : random() % bound; };
    switch (below(6)) {
        case 0: body.resize(below(body.size())); break;
        case 1:
            for (auto extra = 1 + below(64); extra > 0; --extra) body.push_back(static_cast<std::uint8_t>(random()));
            break;
        case 2:
        case 3:
            // A count of a variable array is two bytes; the fields around it are mostly four.
            if (body.size() >= 2) {
                constexpr std::array<std::uint16_t, 4> kCounts{0x7fff, 0xffff, 0x8000, 0x1000};
                const auto at = below(body.size() - 1);
                const auto count = kCounts[below(kCounts.size())];
                body[at] = static_cast<std::uint8_t>(count);
                body[at + 1] = static_cast<std::uint8_t>(count >> 8);
            }
            break;
        case 4:
            for (auto flips = 1 + below(8); flips > 0 && !body.empty(); --flips) {
                body[below(body.size())] ^= static_cast<std::uint8_t>(1 << below(8));
            }
            break;
        default: body.clear(); break;
    }
}

/// One class of the protocol: its name, its type code, and how to make a hostile body of it.
struct MessageClass {
    const char* name;
    std::int32_t code;
    void (*make)(Random&, const std::vector<std::int64_t>&, sulo::ByteBuffer&);
};

template <class T>
void MakeBody(Random& random, const std::vector<std::int64_t>& ids, sulo::ByteBuffer& body) {
    T message{};
    Filler(random, ids).Fill(message);
    sulo::Encode(message, body);
}

const std::vector<MessageClass>& AllClasses() {
    static const auto classes = [] {
        std::vector<MessageClass> all;
        nolt::ForEachClass([&]<class T>() {
            all.push_back({sulo::kShortName<T>.data(), sulo::kTypeCode<T>, &MakeBody<T>});
        });
        return all;
    }();
    return classes;
}

/// The server's order to hop to another, and its answer to the client's wish to, which the sandbox follows with a hop.
bool IsHop(std::int32_t code) {
    return code == sulo::kTypeCode<nolt::NET_S2C_connect_server> ||
           code == sulo::kTypeCode<nolt::NET_S2C_can_connect_ret>;
}

/// The hostile server: it makes each batch of messages into frames as the game server sends them, and hands the
/// packets that the client's receiver cuts from them to the client's net manager, as its socket does.
class HostileServer {
public:
    explicit HostileServer(std::uint64_t seed) : mRandom(seed) {
        for (const MessageClass& each : AllClasses()) {
            if (IsHop(each.code)) {
                mHops.push_back(&each);
            } else {
                (::game::dispatch::GameRows().HasRow(each.code) ? mHandled : mUnhandled).push_back(&each);
            }
        }
    }

    std::size_t HandledClasses() const { return mHandled.size(); }
    std::size_t AllClassCount() const { return AllClasses().size(); }
    const std::map<std::string, std::uint64_t>& Escapes() const { return mEscapes; }

    /// The ids that the messages carry besides made-up ones: of the units in view, the own role, its items.
    void TakeIdsFromTheSession() {
        mIds.assign(kKnownIds.begin(), kKnownIds.end());
        auto& model = ::game::DataCache::Instance();
        mIds.push_back(model.playerRoleId());
        if (auto* scene = ::game::GameScene::Current()) {
            for (const auto& [id, unit] : scene->Units()) mIds.push_back(id);
            mIds.push_back(scene->sceneMapId());
        }
        for (const std::int32_t container : kContainers) {
            const auto* slots = model.GetItemsContainer(container);
            if (!slots) continue;
            for (const auto& slot : *slots) {
                if (!slot || slot->Serial() == 0) continue;
                mIds.push_back(slot->Serial());
                mIds.push_back(slot->TmplId());
            }
        }
    }

    /// Throws that many messages at the client.
    void Send(int count) {
        for (int i = 0; i < count; ++i) {
            const MessageClass& type = Pick();
            mBody.Clear();
            type.make(mRandom, mIds, mBody);
            const sulo::ByteView encoded = mBody.GetAllReadBuff();
            sulo::Bytes body(encoded.begin(), encoded.end());
            if (mRandom() % 4 == 0) Spoil(body, mRandom);
            // Now and then the body of one class comes under the code of another.
            const std::int32_t code = mRandom() % 32 == 0 ? Pick().code : type.code;
            AddPacket(code, body);
            mInFrame.push_back(type.name);
            if (mFrame.size() >= kFrameBytes) Deliver();
        }
        Deliver();
    }

    /// The hops to another server leave the sandbox's session behind for good, so they come only at the end.
    void SendHops(int count) {
        for (int i = 0; i < count; ++i) {
            const MessageClass& type = *mHops[mRandom() % mHops.size()];
            mBody.Clear();
            type.make(mRandom, mIds, mBody);
            const sulo::ByteView encoded = mBody.GetAllReadBuff();
            AddPacket(type.code, sulo::Bytes(encoded.begin(), encoded.end()));
            mInFrame.push_back(type.name);
        }
        Deliver();
    }

private:
    /// A frame of the game server holds packets up to about this size.
    static constexpr std::size_t kFrameBytes = 8192;

    static void Append(sulo::Bytes& bytes, std::int32_t number) {
        const auto word = static_cast<std::uint32_t>(number);
        for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<std::uint8_t>(word >> shift));
    }

    void AddPacket(std::int32_t code, const sulo::Bytes& body) {
        Append(mFrame, code);
        Append(mFrame, static_cast<std::int32_t>(sulo::Packet::HEAD_SIZE + body.size()));
        mFrame.insert(mFrame.end(), body.begin(), body.end());
    }

    /// Sends the frame as the server's socket does, and hands each packet that the client's receiver cuts from it to
    /// the net manager, as the client's socket pump does.
    void Deliver() {
        if (mFrame.empty()) return;
        sulo::Bytes wire;
        const auto length = static_cast<std::int32_t>(mFrame.size());
        Append(wire, length);
        Append(wire, length);
        wire.insert(wire.end(), mFrame.begin(), mFrame.end());
        mFrame.clear();
        mReceiver.PushData(wire);

        sulo::PacketQueue packets;
        while (mReceiver.Build(packets)) {
        }
        auto* net = ::game::NetManager::Instance();
        for (std::size_t i = 0; !packets.IsEmpty(); ++i) {
            const sulo::PacketPtr packet = packets.Pop();
            gHandling = i < mInFrame.size() ? mInFrame[i] : "a packet";
            try {
                if (net) net->Dispatch(*packet);
            } catch (const std::exception& e) {
                // The socket's pump logs what a handler throws and goes on with the next frame, as here.
                ++mEscapes[std::string(gHandling.load()) + ": " + e.what()];
            }
            Beat();
        }
        mInFrame.clear();
        gHandling = "a frame";
    }

    /// Mostly the classes that the client has a row for; the others must be ignored, which is quick to check.
    const MessageClass& Pick() {
        if (mUnhandled.empty() || mRandom() % 8 != 0) return *mHandled[mRandom() % mHandled.size()];
        return *mUnhandled[mRandom() % mUnhandled.size()];
    }

    Random mRandom;
    std::vector<const MessageClass*> mHandled;
    std::vector<const MessageClass*> mUnhandled;
    std::vector<const MessageClass*> mHops;
    std::vector<std::int64_t> mIds;
    sulo::ByteBuffer mBody;
    sulo::Bytes mFrame;
    std::vector<const char*> mInFrame;
    sulo::PacketRcver mReceiver;
    std::map<std::string, std::uint64_t> mEscapes;
};

class Hostile : public journey::TradeJourney {
protected:
    /// Others in view, whose units and names the messages can name.
    std::vector<std::string> SandboxOptions() const override {
        return {"--stepped-clock", "--stall-keepers", "0", "--strollers", "4"};
    }

    /// Opens windows as a player does: the chat, and once it is closed the role window beside the bag, with the
    /// tooltip of the bag's first item.
    void OpenWindowsByHand() {
        OpenChat();
        CloseWindowOf("ChatView");
        OpenRoleWindow();
        if (const auto* bag = ::game::DataCache::Instance().GetItemsContainer(kBag)) {
            for (const auto& slot : *bag) {
                if (slot && slot->Serial() != 0) {
                    TapCell(kBag, slot->Serial());
                    break;
                }
            }
        }
    }

    /// Opens a few windows by name, as their buttons do, over whatever the messages left open.
    static void OpenWindows(Random& random) {
        auto* ui = ::game::GameUI::Instance();
        if (!ui) return;
        for (int i = 0; i < 3; ++i) ui->OpenView(kViews[random() % kViews.size()]);
    }
};

TEST_F(Hostile, NoMessageOfAHostileServerBreaksTheClientInTheWorld) {
    EnterTownAs("Hostile");
    OpenWindowsByHand();
    // What the client says about what it was sent is its own affair; only crashes, undefined behaviour, leaks and
    // hangs count.
    TolerateError("");

    const std::uint64_t seed = GetBounds().seed;
    HostileServer server(seed);
    Random views(seed ^ 0x5eed);
    std::printf("%zu classes, %zu with a row\n", server.AllClassCount(), server.HandledClasses());
    Budget budget(kMessages);
    Beat();
    const Watchdog watchdog;
    const auto start = Clock::now();
    std::uint64_t frames = 0;
    std::uint64_t framesOutOfTheWorld = 0;
    for (int batch = 0; budget.Spend(kBatch); ++batch) {
        if (batch % kBatchesARound == 0) {
            server.TakeIdsFromTheSession();
            OpenWindows(views);
        }
        server.Send(kBatch);
        const std::uint64_t before = engine::Clock::FrameCount();
        RunFrames(1);
        Beat();
        ++frames;
        ASSERT_GT(engine::Clock::FrameCount(), before) << "The client stopped stepping (seed " << seed << ").";
        if (!Scene()) ++framesOutOfTheWorld;
    }
    const auto channel = ::game::NetManager::GameChannel();
    const bool isStillConnected = channel && channel->Connected();
    constexpr int kHops = 16;
    constexpr int kFramesAfterTheHops = 64;
    server.SendHops(kHops);
    for (int i = 0; i < kFramesAfterTheHops; ++i) {
        RunFrames(1);
        Beat();
    }
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    const std::uint64_t sent = budget.Spent() + kHops;

    std::printf("%llu messages in %.1f s: %.0f a second, %llu frames, %llu of them out of the world\n",
                static_cast<unsigned long long>(sent), seconds, static_cast<double>(sent) / seconds,
                static_cast<unsigned long long>(frames), static_cast<unsigned long long>(framesOutOfTheWorld));
    std::printf("the game channel was %s before the hops\n", isStillConnected ? "connected" : "lost");
    for (const auto& [what, times] : server.Escapes()) {
        std::printf("thrown out of a row %llu times: %s\n", static_cast<unsigned long long>(times), what.c_str());
    }
    RecordFigure("hostile_messages", static_cast<double>(sent));
}

}  // namespace
}  // namespace fuzz::game
