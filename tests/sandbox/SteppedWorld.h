#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "sandbox/Messages.h"
#include "sandbox/PasswordVault.h"
#include "sandbox/World.h"
#include "support/MessageBytes.h"
#include "support/TempFolder.h"

namespace test {

using Sent = std::vector<std::pair<std::int32_t, sulo::Bytes>>;

/// The town's square, where the tests put their roles, and the town's map.
constexpr sandbox::Point kSquare{15.36F, 12.16F};
constexpr std::int32_t kTown = 1;

/// The messages of one kind among those sent, in their order.
template <sulo::DataObject T>
std::vector<T> Of(const Sent& sent) {
    std::vector<T> found;
    for (const auto& [code, body] : sent) {
        if (code == sulo::kTypeCode<T>) found.push_back(Decoded<T>(body));
    }
    return found;
}

/// Where the first message of that kind lies among those sent; their count when there is none.
template <sulo::DataObject T>
std::size_t PlaceOf(const Sent& sent) {
    std::size_t at = 0;
    while (at < sent.size() && sent[at].first != sulo::kTypeCode<T>) ++at;
    return at;
}

/// A connection that keeps what the world sends it.
class KeptLink final : public sandbox::PacketSession::Link {
public:
    void Send(sandbox::PacketSession::Replies packets) override {
        for (const auto& packet : packets) {
            const sulo::ByteView body = packet->msgData.GetAllReadBuff();
            mSent.emplace_back(packet->msgDataTypeCode, sulo::Bytes(body.begin(), body.end()));
        }
    }
    void Drop(const std::string&) override { mIsDropped = true; }

    /// Everything in the order sent, taken away.
    Sent TakeAll() { return std::exchange(mSent, {}); }

    template <sulo::DataObject T>
    std::vector<T> Taken() {
        return Of<T>(TakeAll());
    }

private:
    Sent mSent;
    bool mIsDropped = false;
};

/// The world on a clock that the test moves, with no network between.
class SteppedWorld : public testing::Test {
protected:
    /// The town's simulated players stroll only where a test asks for them.
    explicit SteppedWorld(std::size_t strollers = 0) : SteppedWorld(Tuning{}, strollers) {}

    using Tuning = std::function<void(sandbox::World::Options&)>;
    /// With the world's options changed as the test needs.
    explicit SteppedWorld(const Tuning& tune, std::size_t strollers = 0)
        : mStore(mFolder / "sandbox.db"),
          mWorld(mStore, sandbox::WorldMap::LoadAll(DAVO_CONTENT_DIR), OptionsOf(strollers, tune)) {
        sandbox::Messages::RegisterAll();
        mStore.SealWith(mVault);
    }
    /// A world of those options, on the test's clock.
    explicit SteppedWorld(sandbox::World::Options options)
        : mStore(mFolder / "sandbox.db"), mWorld(mStore, sandbox::WorldMap::LoadAll(DAVO_CONTENT_DIR), [&] {
              options.now = [this] { return mNow; };
              return std::move(options);
          }()) {
        sandbox::Messages::RegisterAll();
        mStore.SealWith(mVault);
    }

    sandbox::World::Options OptionsOf(std::size_t strollers, const Tuning& tune) {
        sandbox::World::Options options{.strollers = strollers, .now = [this] { return mNow; }};
        if (tune) tune(options);
        return options;
    }

    /// A new role of its own, in the world on its map and in view there.
    std::shared_ptr<KeptLink> Enter(std::string_view name, std::int32_t mapId, sandbox::Point at,
                                    std::int32_t classType = 1, std::uint8_t sex = 1) {
        sandbox::Role wish{};
        wish.accountId = mStore.AddAccount({0, std::string(name), 0, {}}, "", "").value();
        wish.serverId = 1;
        wish.name = name;
        wish.classType = classType;
        wish.sex = sex;
        wish.level = 1;
        const auto role = std::get<sandbox::Role>(mStore.CreateRole(wish, 3));
        mStore.SetRolePlace(role.id, mapId, at.x, at.y);
        auto link = std::make_shared<KeptLink>();
        mWorld.Join(role.id, link);
        sandbox::PacketSession::Replies ignored;
        mWorld.LoadComplete(role.id, ignored);
        mIds[std::string(name)] = role.id;
        return link;
    }

    /// Ticks the world through the time, as the game server does.
    void Pass(std::chrono::milliseconds time) {
        for (auto left = time; left.count() > 0; left -= sandbox::World::kTickPeriod) {
            mNow += std::min(left, std::chrono::milliseconds(sandbox::World::kTickPeriod));
            mWorld.Tick();
        }
    }

    TempFolder mFolder;
    const sandbox::PasswordVault mVault = sandbox::PasswordVault::Open(mFolder / "sandbox.key", true);
    sandbox::Store mStore;
    sandbox::World::Clock::time_point mNow{std::chrono::hours(1)};
    sandbox::World mWorld;
    std::map<std::string, std::int32_t> mIds;
};

}  // namespace test
