/*
 * Speaks through the world's chat and reads what each connection was sent. Every test brings roles
 * in with Enter, talks through Say or Command, and then looks at the KeptLink of the speaker, the
 * readers and the bystanders. Taking from a link empties it of every kind of message, so a test
 * drops the noise of the setup first and keeps the whole batch when it needs two kinds or their
 * order. Refusals come back the same way, as a reply to the sender with an error code.
 */
#include <gmock/gmock.h>

#include "SteppedWorld.h"
#include "gameProtocal/chat/Chat.h"
#include "gameProtocal/chat/ChatItems.h"
#include "gameProtocal/role/Money.h"
#include "sandbox/Chat.h"
#include "sulo.CoreModule/CodingHelper.h"

namespace test {
namespace {

using namespace nolt;
using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;
namespace Chat = sandbox::Chat;

// A map other than the town's, so a role here tells the channels that stop at the map's edge from
// those that do not.
constexpr std::int32_t kWoods = 2;
constexpr sandbox::Point kWoodsEntrance{15.36F, 33.28F};

class WorldChatTest : public SteppedWorld {
protected:
    std::string Command(std::string_view role, std::string_view command) {
        // Enter fills mIds, so a role must have entered first; at() throws for an unknown name
        // where operator[] would quietly hand the world id 0.
        return mWorld.Command(mIds.at(std::string(role)), command);
    }

    // Hands the world a line as a client would send it. There is no result to return: success and
    // refusal both arrive on the sender's link. The receiver matters to private lines, and a link
    // of 0 stands for no item.
    void Say(std::string_view role, std::uint8_t channel, std::string_view text, std::int32_t to = 0,
             std::array<std::int64_t, 5> links = {}) {
        NET_SIC_role_char line{};
        line.dwDestRoleID = to;
        line.byChannel = channel;
        line.m_itemList = links;
        line.szMsg = sulo::CodingHelper::GetUnicodeChars(text);
        mWorld.Chat(mIds.at(std::string(role)), line, false);
    }

    /// A point of the town where one can stand, out of earshot of the square.
    static sandbox::Point FarFromTheSquare() {
        // The maps are loaded afresh because this static helper has no world at hand.
        const auto maps = sandbox::WorldMap::LoadAll(DAVO_CONTENT_DIR);
        const sandbox::WorldMap& town = *maps.at(kTown);
        for (float x = 0.5F; x < town.Bounds().w; x += 0.5F) {
            for (float y = 0.5F; y < town.Bounds().h; y += 0.5F) {
                const sandbox::Point p{x, y};
                // The extra 1 keeps the point clear of the edge of earshot, so a small shift in
                // placing the role cannot bring it back within reach. The scan goes up each column
                // in steps of 0.5 and stops at the first point that fits.
                if (town.IsWalkable(p) && sandbox::Distance(p, kSquare) > Chat::kNearbyReach + 1) return p;
            }
        }
        // ASSERT macros need a function returning void, so the failure is recorded here and a
        // usable point is still returned.
        ADD_FAILURE() << "the whole town is within earshot of the square";
        return kSquare;
    }

    // The texts of the chat lines since the link was last emptied, in their order. Every other
    // kind of message waiting there is dropped too, and a second call gives an empty list.
    static std::vector<std::string> Texts(KeptLink& link) {
        std::vector<std::string> texts;
        for (const auto& line : link.Taken<NET_SIS_role_char>()) {
            texts.push_back(sulo::CodingHelper::DecodeUnicode(line.szMsg));
        }
        return texts;
    }
};

// Three listeners tell the channels apart: Bren stands 3 from the sender, Far is on the same map
// but out of earshot, and Woods is on another map.
TEST_F(WorldChatTest, EachChannelReachesItsReadersAndTheSenderToo) {
    auto ayla = Enter("Ayla", kTown, kSquare);
    auto bren = Enter("Bren", kTown, {kSquare.x + 3, kSquare.y});
    auto far = Enter("Far", kTown, FarFromTheSquare());
    auto woods = Enter("Woods", kWoods, kWoodsEntrance);
    ASSERT_GT(sandbox::Distance(mWorld.WhereIs(mIds["Far"])->second, kSquare), Chat::kNearbyReach);
    // A world line costs silver, so the purse is filled first; otherwise that row would get a
    // refusal and its readers nothing.
    ASSERT_THAT(Command("Ayla", "silver 5000"), HasSubstr("5000"));
    ayla->TakeAll();

    struct Case {
        std::uint8_t channel;
        bool bren, far, woods;
    };
    for (const Case c : {Case{Chat::kNearby, true, false, false}, Case{Chat::kArea, true, true, false},
                         Case{Chat::kWorld, true, true, true}, Case{Chat::kHorn, true, true, true}}) {
        SCOPED_TRACE(static_cast<int>(c.channel));
        // All four links are emptied in each round, also those that should hear nothing, so that
        // the counts below belong to this channel alone.
        for (auto* link : {ayla.get(), bren.get(), far.get(), woods.get()}) link->TakeAll();
        Say("Ayla", c.channel, "hello 你好 😀");
        const auto own = ayla->Taken<NET_SIS_role_char>();
        ASSERT_EQ(own.size(), 1U);
        EXPECT_EQ(own[0].dw_error_code, 0);
        EXPECT_EQ(own[0].dwSrcRoleID, mIds["Ayla"]);
        EXPECT_EQ(own[0].byChannel, c.channel);
        EXPECT_EQ(own[0].bySex, 1);
        EXPECT_EQ(own[0].dwWorldId, 0);
        EXPECT_EQ(sulo::CodingHelper::DecodeUnicode(own[0].szMsg), "hello 你好 😀");
        // Comparing counts instead of presence also catches a line delivered twice to the same
        // reader.
        EXPECT_EQ(Texts(*bren).size(), c.bren ? 1U : 0U);
        EXPECT_EQ(Texts(*far).size(), c.far ? 1U : 0U);
        EXPECT_EQ(Texts(*woods).size(), c.woods ? 1U : 0U);
    }
}

TEST_F(WorldChatTest, AWorldLineCostsSilverAndIsRefusedWithoutEnough) {
    auto ayla = Enter("Ayla", kTown, kSquare);
    ASSERT_THAT(Command("Ayla", "silver 3000"), HasSubstr("3000"));
    ayla->TakeAll();
    Say("Ayla", Chat::kWorld, "anyone?");
    // The batch is kept because both the silver and the line are read from it; a Taken of the
    // first kind would throw the second away.
    const auto sent = ayla->TakeAll();
    // The line takes the purse from 3000 to 1000, so it costs 2000, and the second line below can
    // no longer be paid.
    ASSERT_THAT(Of<NET_SIS_bag_silver>(sent), ElementsAre(testing::Field(&NET_SIS_bag_silver::n64CurSilver, 1000)));
    EXPECT_EQ(Of<NET_SIS_role_char>(sent).at(0).dw_error_code, 0);

    Say("Ayla", Chat::kWorld, "anyone at all?");
    const auto refused = ayla->TakeAll();
    // A refused line must leave the purse alone, so no silver message comes with it.
    EXPECT_TRUE(Of<NET_SIS_bag_silver>(refused).empty());
    EXPECT_EQ(Of<NET_SIS_role_char>(refused).at(0).dw_error_code, Chat::kTooLittleSilver);
}

TEST_F(WorldChatTest, RefusedLinesGoToTheSenderAloneWithTheirCode) {
    auto ayla = Enter("Ayla", kTown, kSquare);
    auto bren = Enter("Bren", kTown, {kSquare.x + 1, kSquare.y});
    ayla->TakeAll();
    bren->TakeAll();
    struct Case {
        std::uint8_t channel;
        std::string text;
        std::int32_t to;
        std::int32_t code;
    };
    const std::int32_t self = mIds["Ayla"];
    // The rows cover a line without text, one of blanks only, one a single character too long,
    // channels that players may not use, a channel number with no meaning, and receivers, a team
    // or a guild that are missing.
    for (const Case& c :
         {Case{Chat::kNearby, "", 0, Chat::kEmptyOrTooLong}, Case{Chat::kNearby, "   ", 0, Chat::kEmptyOrTooLong},
          Case{Chat::kNearby, std::string(Chat::kLongestLine + 1, 'a'), 0, Chat::kEmptyOrTooLong},
          Case{Chat::kNotice, "hear ye", 0, Chat::kNotYourChannel},
          Case{Chat::kSystem, "hear ye", 0, Chat::kNotYourChannel}, Case{9, "hear ye", 0, Chat::kNotYourChannel},
          Case{Chat::kPrivate, "psst", 424242, Chat::kReceiverOffline},
          Case{Chat::kPrivate, "psst", self, Chat::kToYourself}, Case{Chat::kTeam, "team?", 0, Chat::kNoTeam},
          Case{Chat::kGuild, "guild?", 0, Chat::kNoGuild}}) {
        SCOPED_TRACE(c.code);
        Say("Ayla", c.channel, c.text, c.to);
        const auto own = ayla->Taken<NET_SIS_role_char>();
        ASSERT_EQ(own.size(), 1U);
        EXPECT_EQ(own[0].dw_error_code, c.code);
        EXPECT_TRUE(own[0].szMsg.empty());
    }
    // Bren's link is not emptied inside the loop, so this one check covers all ten refusals, and
    // any kind of message would fail it.
    EXPECT_TRUE(bren->TakeAll().empty());
}

// Ayla shares a team with Cole on another map and a guild with Bren beside her. Each channel thus
// has one rightful reader and one bystander, and standing near must not help.
TEST_F(WorldChatTest, PrivateTeamAndGuildLinesReachOnlyTheirOwn) {
    auto ayla = Enter("Ayla", kTown, kSquare);
    auto bren = Enter("Bren", kTown, {kSquare.x + 1, kSquare.y});
    auto cole = Enter("Cole", kWoods, kWoodsEntrance);
    ASSERT_THAT(Command("Ayla", "team Cole"), HasSubstr("team"));
    ASSERT_THAT(Command("Ayla", "guild 2"), HasSubstr("guild 2"));
    ASSERT_THAT(Command("Bren", "guild 2"), HasSubstr("guild 2"));
    for (auto* link : {ayla.get(), bren.get(), cole.get()}) link->TakeAll();

    Say("Ayla", Chat::kPrivate, "just you", mIds["Cole"]);
    const auto whisper = cole->Taken<NET_SIS_role_char>();
    ASSERT_EQ(whisper.size(), 1U);
    EXPECT_EQ(whisper[0].dwDestRoleID, mIds["Cole"]);
    EXPECT_EQ(whisper[0].dwSrcRoleID, mIds["Ayla"]);
    EXPECT_THAT(Texts(*ayla), ElementsAre("just you"));
    EXPECT_TRUE(Texts(*bren).empty());

    Say("Ayla", Chat::kTeam, "team line");
    EXPECT_THAT(Texts(*cole), ElementsAre("team line"));
    EXPECT_TRUE(Texts(*bren).empty());
    Say("Ayla", Chat::kGuild, "guild line");
    EXPECT_THAT(Texts(*bren), ElementsAre("guild line"));
    EXPECT_TRUE(Texts(*cole).empty());
    // Ayla's link was last emptied after the whisper, so it now holds her own copies of the two
    // later lines, in the order spoken.
    EXPECT_THAT(Texts(*ayla), ElementsAre("team line", "guild line"));
}

TEST_F(WorldChatTest, AnAnnouncementScrollsForEveryRoleOnEveryMapAndStaysAsASystemLine) {
    auto ayla = Enter("Ayla", kTown, kSquare);
    auto cole = Enter("Cole", kWoods, kWoodsEntrance);
    for (auto* link : {ayla.get(), cole.get()}) link->TakeAll();

    EXPECT_EQ(Command("Ayla", "announce The ring opens at noon"), "announced");
    for (auto* link : {ayla.get(), cole.get()}) {
        const auto heard = link->Taken<NET_S2C_HearSayChannel3D>();
        ASSERT_EQ(heard.size(), 1U);
        // Both flags travel in a single message, which is why each link must hold exactly one.
        EXPECT_EQ(heard[0].nChannel, 0x101) << "the banner and the system channel's line";
        EXPECT_EQ(sulo::CodingHelper::DecodeUnicode(heard[0].cBuffer), "The ring opens at noon");
    }
}

TEST_F(WorldChatTest, LinkedItemsOfTheSenderReachTheReadersBeforeTheLine) {
    auto ayla = Enter("Ayla", kTown, kSquare);
    auto bren = Enter("Bren", kTown, {kSquare.x + 1, kSquare.y});
    const std::string items = Command("Ayla", "items");
    // "bag SLOT TMPL xCOUNT #SERIAL" a stack, and the worn pieces likewise.
    const auto serialOf = [](const std::string& list, std::string_view container) {
        // Finds the first entry of that container and the first # after it; stoll then reads
        // digits up to the next other character. From "bag 3 1001 x5 #42" it returns 42.
        const auto line = list.find(std::string(container) + " ");
        const auto hash = list.find('#', line);
        return std::stoll(list.substr(hash + 1));
    };
    const std::int64_t potion = serialOf(items, "bag");
    const std::int64_t weapon = serialOf(Command("Ayla", "items worn"), "worn");
    const std::int64_t othersItem = serialOf(Command("Bren", "items"), "bag");
    ayla->TakeAll();
    bren->TakeAll();

    // Five links go in and two come out: the potion counts once although it is named twice, and
    // Bren's item and the 0 are left out.
    Say("Ayla", Chat::kNearby, "look [item]", 0, {potion, weapon, potion, othersItem, 0});
    for (auto* link : {ayla.get(), bren.get()}) {
        const auto sent = link->TakeAll();
        ASSERT_EQ(sent.size(), 2U);
        // The items must come before the line, so that a reader already has them when the text
        // that names them arrives.
        ASSERT_EQ(PlaceOf<NET_SIS_chat_item>(sent), 0U);
        const auto linked = Of<NET_SIS_chat_item>(sent).at(0);
        ASSERT_EQ(linked.byData.size(), 1U);
        EXPECT_EQ(linked.byData[0].n64_serial, potion);
        ASSERT_EQ(linked.byEquip.size(), 1U);
        EXPECT_EQ(linked.byEquip[0].sItem.n64_serial, weapon);
        EXPECT_GT(linked.byEquip[0].equipSpec.nRating, 0);
    }
    // A line without links comes alone.
    Say("Ayla", Chat::kNearby, "plain", 0, {othersItem});
    // PlaceOf gives the number of messages when the kind is absent, so 1 means the line came with
    // no item message: a link to another's item alone yields none.
    EXPECT_EQ(PlaceOf<NET_SIS_chat_item>(bren->TakeAll()), 1U);
}

TEST_F(WorldChatTest, SimulatedPlayersSpeakNowAndThenAndAnswerWhispers) {
    // A second world on the same store and clock, since the fixture's own world has no strollers.
    // Enter still creates the role in the store and joins it to mWorld; the same id then joins
    // this world with a link of its own.
    sandbox::World town(mStore, sandbox::WorldMap::LoadAll(DAVO_CONTENT_DIR),
                        sandbox::World::Options{.strollers = 3, .now = [this] { return mNow; }});
    auto ayla = std::make_shared<KeptLink>();
    Enter("Ayla", kTown, kSquare);
    town.Join(mIds["Ayla"], ayla);
    sandbox::PacketSession::Replies ignored;
    town.LoadComplete(mIds["Ayla"], ignored);
    const auto stroller = town.FindByName("Brannoc");
    ASSERT_TRUE(stroller);

    NET_SIC_role_char whisper{};
    whisper.dwDestRoleID = *stroller;
    whisper.byChannel = Chat::kPrivate;
    whisper.szMsg = sulo::CodingHelper::GetUnicodeChars("hello?");
    town.Chat(mIds["Ayla"], whisper, false);
    // Drops the sender's own copy of the whisper, so that the first line heard below is the
    // answer.
    ayla->TakeAll();
    std::vector<NET_SIS_role_char> heard;
    // Pass would tick mWorld, so this world is ticked by hand. The 3000 ticks make five minutes at
    // 100 milliseconds each.
    for (int tick = 0; tick < 3'000; ++tick) {
        mNow += sandbox::World::kTickPeriod;
        town.Tick();
        for (auto& line : ayla->Taken<NET_SIS_role_char>()) heard.push_back(line);
    }
    ASSERT_FALSE(heard.empty());
    EXPECT_EQ(heard[0].byChannel, Chat::kPrivate);
    EXPECT_EQ(heard[0].dwSrcRoleID, *stroller);
    EXPECT_EQ(heard[0].dwDestRoleID, mIds["Ayla"]);
    // Five minutes bring remarks, each from a simulated player, to those around or to the world.
    ASSERT_GE(heard.size(), 2U);
    for (std::size_t i = 1; i < heard.size(); ++i) {
        EXPECT_THAT(heard[i].byChannel, testing::AnyOf(Chat::kNearby, Chat::kWorld));
        EXPECT_GE(heard[i].dwSrcRoleID, 1'000'000'000);
        EXPECT_FALSE(heard[i].szMsg.empty());
    }
}

TEST_F(WorldChatTest, OnTheCrossServerALineNamesItsSendersHomeServer) {
    auto ayla = Enter("Ayla", kTown, kSquare);
    Say("Ayla", Chat::kNearby, "at home");
    EXPECT_EQ(ayla->Taken<NET_SIS_role_char>().at(0).dwWorldId, 0);
    ASSERT_THAT(Command("Ayla", "goto 5"), HasSubstr("went"));
    sandbox::PacketSession::Replies ignored;
    // A change of map is finished by the client's report that it has loaded, just as Enter reports
    // it after joining.
    mWorld.LoadComplete(mIds["Ayla"], ignored);
    ayla->TakeAll();
    Say("Ayla", Chat::kNearby, "in the ring");
    // Enter stores every role with server 1, so away from home the line carries 1 where it carried
    // 0 before.
    EXPECT_EQ(ayla->Taken<NET_SIS_role_char>().at(0).dwWorldId, mStore.FindRole(mIds["Ayla"])->serverId);
}

}  // namespace
}  // namespace test
