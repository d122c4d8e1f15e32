/*
 * Checks how names of roles, guilds and stalls are looked up and stored. A request for an unknown
 * name returns nothing and puts the id in a queue; the next frame with a connection sends one
 * message for each kind that has ids waiting. Stored names are answered at once and cause no
 * message, and each stored role name is announced to the listeners. The fixture reads the client's
 * packets from a test channel and empties the shared pool before and after each test.
 */
#include "gameCore/state/DataPool.h"
#include "gameCore/support/GameChannelTest.h"
#include "gameProtocal/login/RoleList.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Writes down every name it hears of.
class NameWatcher final : public engine::Object, public DataPool::RoleNameListener {
public:
    NameWatcher(std::string name, std::vector<std::string>& diary) : mName(std::move(name)), mDiary(diary) {}

    void OnRoleNameUpdated(std::int32_t roleId, const std::string& nameStr) override {
        mDiary.push_back(mName + ": " + std::to_string(roleId) + " " + nameStr);
    }

private:
    std::string mName;
    std::vector<std::string>& mDiary;
};

class DataPoolTest : public test::GameChannelTest {
protected:
    DataPoolTest() { DataPool::ClearInstance(); }
    ~DataPoolTest() override { DataPool::ClearInstance(); }

    /// The next message that the client sends, with a marker sent after the frame's lookups, so that a frame that
    /// sends nothing shows as the marker.
    sulo::PacketPtr NextLookup() {
        RunFrames();
        NetManager::Send(nolt::NET_SIC_enum_role{});
        // If a lookup was sent, the marker is still queued behind it, and a test that goes on
        // reading has to take it out first.
        return ReadPacket();
    }

    template <sulo::DataObject T>
    std::vector<std::int32_t> Ids(const sulo::PacketPtr& packet, std::vector<std::int32_t> T::*field) {
        T message{};
        // A missing packet, another message type or an unreadable body gives -99, an id that no
        // test requests, so the comparison fails with a clear message instead of a crash.
        if (!packet || packet->msgDataTypeCode != sulo::kTypeCode<T> || !packet->TryGet(message)) return {-99};
        return message.*field;
    }

    std::vector<std::int32_t> RoleIds(const sulo::PacketPtr& packet) {
        return Ids(packet, &nolt::NET_SIC_role_set_some_name::dwAllID);
    }

    // Taken before the constructor body calls ClearInstance and used after it, so that call has to
    // empty the pool in place and not replace the object.
    DataPool& pool = DataPool::Instance();
};

TEST_F(DataPoolTest, EachFrameSendsOneLookupOfEachKindThatWaits) {
    ConnectChannel();
    // Neither 0 nor -1 names a role or a guild, so they must not show up in the lookups below.
    for (const std::int32_t nobody : {0, -1}) {
        EXPECT_EQ(pool.RequestRoleName(nobody), std::nullopt);
        EXPECT_EQ(pool.RequestGuildName(nobody), std::nullopt);
    }
    EXPECT_EQ(pool.RequestRoleName(7), std::nullopt);
    EXPECT_EQ(pool.RequestRoleName(5), std::nullopt);
    // A second request for 7 while it waits adds nothing: 7, 5, 7 is sent as 7, 5, in the order of
    // the first requests.
    EXPECT_EQ(pool.RequestRoleName(7), std::nullopt);
    // Looks only at stored names and queues nothing, so 9 is missing from the lookup.
    EXPECT_EQ(pool.TryGetRoleName(9), std::nullopt);
    // Stalls differ from the other two kinds: the id 0 is looked up here.
    EXPECT_EQ(pool.RequestStallName(0), std::nullopt);
    EXPECT_EQ(pool.RequestGuildName(3), std::nullopt);

    RunFrames();
    EXPECT_THAT(RoleIds(ReadPacket()), ElementsAre(7, 5));
    EXPECT_THAT(Ids(ReadPacket(), &nolt::NET_SIC_stall_get_title::dwStallRoleID), ElementsAre(0));
    EXPECT_THAT(Ids(ReadPacket(), &nolt::NET_SIC_get_guild_name::dwGuildID), ElementsAre(3));
    // Sending empties the queues, so the next frame has nothing to ask and only the marker comes.
    EXPECT_EQ(NextLookup()->msgDataTypeCode, sulo::kTypeCode<nolt::NET_SIC_enum_role>);

    // An id that is still unanswered is asked for again.
    pool.RequestRoleName(7);
    EXPECT_THAT(RoleIds(NextLookup()), ElementsAre(7));
}

TEST_F(DataPoolTest, StoredNamesAreAnsweredAtOnceUntilTheyAreCleared) {
    ConnectChannel();
    pool.SetRoleName(7, "Ayla");
    pool.SetGuildName(3, "Wardens");
    pool.SetStallName(7, "Cheap potions");
    EXPECT_EQ(pool.RequestRoleName(7), "Ayla");
    EXPECT_EQ(pool.TryGetGuildName(3), "Wardens");
    EXPECT_EQ(pool.RequestStallName(7), "Cheap potions");
    EXPECT_EQ(NextLookup()->msgDataTypeCode, sulo::kTypeCode<nolt::NET_SIC_enum_role>);

    // Role 8 is still waiting when the pool is cleared. Role lookups go out before guild lookups,
    // so the guild message arriving first shows that waiting ids are dropped along with the names.
    pool.RequestRoleName(8);
    DataPool::ClearInstance();
    EXPECT_EQ(pool.TryGetRoleName(7), std::nullopt);
    EXPECT_EQ(pool.RequestGuildName(3), std::nullopt);
    EXPECT_THAT(Ids(NextLookup(), &nolt::NET_SIC_get_guild_name::dwGuildID), ElementsAre(3));
}

TEST_F(DataPoolTest, EveryRoleNameIsAnnouncedLastListenerFirst) {
    std::vector<std::string> diary;
    NameWatcher first("first", diary);
    NameWatcher second("second", diary);
    pool.AddRoleNameListener(&first);
    pool.AddRoleNameListener(&second);
    pool.SetRoleName(7, "Ayla");
    // Replacing a stored name is announced just like a first one.
    pool.SetRoleName(7, "Bran");
    pool.RemoveRoleNameListener(&second);
    pool.SetRoleName(8, "Cora");
    // The watchers are locals, so both are removed before they go out of scope and the pool keeps
    // no pointer to them.
    pool.RemoveRoleNameListener(&first);
    EXPECT_THAT(diary,
                ElementsAre("second: 7 Ayla", "first: 7 Ayla", "second: 7 Bran", "first: 7 Bran", "first: 8 Cora"));
}

TEST_F(DataPoolTest, IdsWaitForAConnectionAndALookupCarriesNoMoreThanTheWireCounts) {
    for (std::int32_t id = 1; id <= 40000; ++id) pool.RequestRoleName(id);
    // Without a connection this sends nothing and must leave the 40000 ids in the queue.
    pool.RequestUpdatePool();
    ConnectChannel();

    const auto first = RoleIds(NextLookup());
    // A lookup holds at most 32767 ids, the largest signed 16-bit number, so 40000 ids need two:
    // 32767 now and the other 7233 one frame later, starting at 32768.
    ASSERT_EQ(first.size(), DataPool::kMostIdsPerLookup);
    EXPECT_EQ(first.front(), 1);
    EXPECT_EQ(first.back(), 32767);
    // Takes out the marker that the call above left behind the first lookup.
    EXPECT_EQ(ReadPacket()->msgDataTypeCode, sulo::kTypeCode<nolt::NET_SIC_enum_role>);
    const auto rest = RoleIds(NextLookup());
    ASSERT_EQ(rest.size(), 40000U - DataPool::kMostIdsPerLookup);
    EXPECT_EQ(rest.front(), 32768);
}

}  // namespace
}  // namespace game
