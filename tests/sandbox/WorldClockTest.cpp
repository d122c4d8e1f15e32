#include <gmock/gmock.h>

#include "gameConfigs/MapFile.h"
#include "gameProtocal/world/Movement.h"
#include "gameProtocal/world/RemoteUnits.h"
#include "sandbox/Messages.h"
#include "sandbox/RoleState.h"
#include "sandbox/World.h"
#include "support/MessageBytes.h"
#include "support/TempFolder.h"

namespace test {
namespace {

using namespace nolt;
using game::data::config::MapFile;
using sandbox::World;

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
    std::vector<std::pair<std::int32_t, sulo::Bytes>> TakeAll() { return std::exchange(mSent, {}); }

    template <sulo::DataObject T>
    std::vector<T> Taken() {
        std::vector<T> found;
        for (const auto& [code, body] : mSent) {
            if (code == sulo::kTypeCode<T>) found.push_back(Decoded<T>(body));
        }
        mSent.clear();
        return found;
    }

private:
    std::vector<std::pair<std::int32_t, sulo::Bytes>> mSent;
    bool mIsDropped = false;
};

/// The world on a clock that the test moves, with no network between.
class WorldClockTest : public testing::Test {
protected:
    WorldClockTest()
        : mStore(mFolder / "sandbox.db"),
          mWorld(mStore, sandbox::WorldMap::LoadAll(DAVO_CONTENT_DIR),
                 World::Options{.strollers = 0, .now = [this] { return mNow; }}) {
        sandbox::Messages::RegisterAll();
    }

    /// A new role of its own, in the world on its map and in view there.
    std::shared_ptr<KeptLink> Enter(std::string_view name, std::int32_t mapId, sandbox::Point at) {
        sandbox::Role wish{};
        wish.accountId = mStore.AddAccount({0, std::string(name), 0, {}}, "", "").value();
        wish.serverId = 1;
        wish.name = name;
        wish.classType = 1;
        wish.sex = 1;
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
        for (auto left = time; left.count() > 0; left -= World::kTickPeriod) {
            mNow += std::min(left, std::chrono::milliseconds(World::kTickPeriod));
            mWorld.Tick();
        }
    }

    TempFolder mFolder;
    sandbox::Store mStore;
    World::Clock::time_point mNow{std::chrono::hours(1)};
    World mWorld;
    std::map<std::string, std::int32_t> mIds;
};

TEST_F(WorldClockTest, MonstersRoamOnOpenGroundAndEveryWalkEndsInAStand) {
    const auto link = Enter("Ayla", 2, {4, 4});
    const auto field = MapFile::Load(std::filesystem::path(DAVO_CONTENT_DIR) / "maps" / "goblin_woods.json");
    const auto isOpen = [&](float x, float y) {
        const auto cell = field.CellAt(x * 100, y * 100);
        return cell && field.BlockValue((*cell)[0], (*cell)[1]) != MapFile::kBlocked;
    };
    std::map<std::int32_t, std::pair<float, float>> walkingTo;
    std::set<std::int32_t> walked;
    for (int second = 0; second < 30; ++second) {
        Pass(std::chrono::seconds(1));
        for (const auto& [code, body] : link->TakeAll()) {
            if (code == sulo::kTypeCode<NET_SIS_synchronize_walk>) {
                const auto walk = Decoded<NET_SIS_synchronize_walk>(body);
                EXPECT_FALSE(walkingTo.contains(walk.dw_role_id)) << "a walk before the last one's stand";
                EXPECT_FALSE(walk.bIsWalk) << "monsters run";
                EXPECT_GT(walk.curTime, 0);
                EXPECT_TRUE(isOpen(walk.dstPos0, walk.dstPos2)) << walk.dstPos0 << ", " << walk.dstPos2;
                walkingTo[walk.dw_role_id] = {walk.dstPos0, walk.dstPos2};
                walked.insert(walk.dw_role_id);
            } else if (code == sulo::kTypeCode<NET_SIS_synchronize_stand>) {
                const auto stand = Decoded<NET_SIS_synchronize_stand>(body);
                const auto found = walkingTo.find(stand.dw_role_id);
                ASSERT_NE(found, walkingTo.end()) << "a stand ends a walk";
                EXPECT_FLOAT_EQ(stand.curPos0, found->second.first);
                EXPECT_FLOAT_EQ(stand.curPos2, found->second.second);
                walkingTo.erase(found);
            }
        }
    }
    // The field's spawns hold a dozen monsters; in half a minute each has rested and gone a few times.
    EXPECT_GE(walked.size(), 8U);
}

TEST_F(WorldClockTest, AWalkGoesOnFromWhereTheServerHoldsTheWalkerToBe) {
    const auto watcher = Enter("Ayla", 1, {15.36F, 12.16F});
    Enter("Bryn", 1, {15.36F, 12.16F});
    watcher->Taken<NET_SIS_get_remote_role_state>();
    NET_SIC_mouse_walk walk{};
    walk.dstPos0 = 15.36F;
    walk.dstPos2 = 14.16F;
    walk.faceTo1 = 1;
    walk.dwMapID = 1;
    mWorld.Walk(mIds["Bryn"], walk);
    const auto first = watcher->Taken<NET_SIS_synchronize_walk>().at(0);
    const float speed = sandbox::VitalsOf(1, 1).speed;
    EXPECT_FLOAT_EQ(first.fXZSpeed, speed);

    // A quarter of a second later the client turns: the turn starts where the first walk had got to.
    mNow += std::chrono::milliseconds(250);
    walk.dstPos0 = 16.36F;
    walk.dstPos2 = 12.16F + speed * 0.25F;
    mWorld.Walk(mIds["Bryn"], walk);
    const auto turn = watcher->Taken<NET_SIS_synchronize_walk>().at(0);
    EXPECT_NEAR(turn.srcPos0, 15.36F, 1e-4);
    EXPECT_NEAR(turn.srcPos2, 12.16F + speed * 0.25F, 1e-4);
    EXPECT_NEAR(turn.curTime, 1 / speed, 1e-4);

    // A client's wildest claims go no farther than the ground allows.
    for (const auto& [x, y] : {std::pair{1e30F, 12.16F}, std::pair{std::nanf(""), 3.0F}}) {
        walk.dstPos0 = x;
        walk.dstPos2 = y;
        mWorld.Walk(mIds["Bryn"], walk);
        for (const auto& [code, body] : watcher->TakeAll()) {
            const auto relayed = code == sulo::kTypeCode<NET_SIS_synchronize_walk>
                                     ? std::pair{Decoded<NET_SIS_synchronize_walk>(body).dstPos0,
                                                 Decoded<NET_SIS_synchronize_walk>(body).dstPos2}
                                     : std::pair{Decoded<NET_SIS_synchronize_stand>(body).curPos0,
                                                 Decoded<NET_SIS_synchronize_stand>(body).curPos2};
            EXPECT_TRUE(std::isfinite(relayed.first) && relayed.first < 100) << x;
            EXPECT_TRUE(std::isfinite(relayed.second)) << x;
        }
    }
    NET_SIC_stop_walk stop{};
    stop.curPos0 = std::nanf("");
    stop.faceTo0 = std::nanf("");
    stop.dwMapID = 1;
    mWorld.Stop(mIds["Bryn"], stop);
    const auto stand = watcher->Taken<NET_SIS_synchronize_stand>().at(0);
    EXPECT_TRUE(std::isfinite(stand.curPos0) && std::isfinite(stand.faceTo0) && std::isfinite(stand.faceTo1));
    walk.dstPos0 = 16.36F;
    walk.dstPos2 = 12.16F + speed * 0.25F;
    mWorld.Walk(mIds["Bryn"], walk);
    watcher->TakeAll();

    // Dropped halfway, the role is kept where it had got to.
    mNow += std::chrono::milliseconds(static_cast<int>(500 / speed));
    mWorld.Leave(mIds["Bryn"], *std::make_shared<KeptLink>());
    EXPECT_TRUE(mWorld.IsOnline(mIds["Bryn"])) << "the leave of another connection";
    const auto where = mWorld.WhereIs(mIds["Bryn"]);
    ASSERT_TRUE(where);
    EXPECT_NEAR(where->second.x, 15.86F, 2e-3);
}

}  // namespace
}  // namespace test
