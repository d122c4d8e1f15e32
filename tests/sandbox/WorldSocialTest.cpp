/*
 * Drives a stepped world through friend lists, black lists, enemy lists, marriages,
 * apprenticeships and sworn brotherhoods, and checks what each role is told about them. Roles come
 * in through Enter, and a test then acts on the world by a direct call or a typed command and
 * reads the outcome from the roles' links. A message that has been taken from a link is not seen
 * again, so a later expectation counts only what came since, and the order of acting and taking
 * matters. The stored state is checked separately, by asking for the same role-state lists that a
 * client would request.
 */
#include <gmock/gmock.h>

#include "SteppedWorld.h"
#include "gameProtocal/chat/Chat.h"
#include "gameProtocal/master/Apprenticeship.h"
#include "gameProtocal/role/Attributes.h"
#include "gameProtocal/role/InitState.h"
#include "gameProtocal/social/Brothers.h"
#include "sandbox/Chat.h"
#include "sulo.CoreModule/CodingHelper.h"

namespace test {
namespace {

using namespace nolt;
using namespace nolt::social;
using namespace std::chrono_literals;
using nolt::master::tagMPMember;
using sandbox::SocialRefusal;
using testing::ElementsAre;
using testing::IsEmpty;

// A map apart from kTown, so that the wedding test can have a role that is out of reach and out of
// view.
constexpr std::int32_t kWoods = 2;
constexpr sandbox::Point kWoodsEntrance{15.36F, 33.28F};
// Roles entered without a sex are reported with by_sex 1, as Bren is in the first test, so only
// the women need to be marked.
constexpr std::uint8_t kWoman = 0;

// Tests name roles by their names, and the helpers turn these into ids and the world's answers
// into lists that matchers can compare.
class WorldSocialTest : public SteppedWorld {
protected:
    // With no strollers by default, nobody but the roles that a test enters can add messages or
    // list entries, which keeps the exact counts below valid.
    explicit WorldSocialTest(std::size_t strollers = 0) : SteppedWorld(strollers) {}

    // A name that is not in mIds makes at() throw, so a misspelt role fails the test instead of
    // passing a wrong id to the world.
    std::int32_t Id(std::string_view name) const { return mIds.at(std::string(name)); }

    std::string Command(std::string_view role, std::string_view command) { return mWorld.Command(Id(role), command); }

    /// What the role's client would get for a role-state request of that kind.
    Sent StateOf(sandbox::World& world, std::string_view role, std::int32_t kind) {
        // The social lists are tried first, and a kind that they do not answer goes on to the
        // general role state. If neither answers, the result is empty and a caller's at(0) throws.
        auto answer = world.SocialState(Id(role), kind);
        if (!answer) answer = world.RoleState(Id(role), kind);
        // The answer goes through a link of its own, so it is read in the same form as pushed
        // messages while the messages waiting on the role's real link stay untouched.
        KeptLink link;
        if (answer) link.Send(*answer);
        return link.TakeAll();
    }
    // The overload above takes the world as a parameter because the restart test asks a second
    // one.
    Sent StateOf(std::string_view role, std::int32_t kind) { return StateOf(mWorld, role, kind); }

    std::vector<std::int32_t> Friends(std::string_view role) {
        std::vector<std::int32_t> ids;
        // A role without friends still gets one list message with no entries, so at(0) holds for
        // it too and Friends returns an empty vector.
        const auto lists = Of<NET_SIS_send_friend_list>(StateOf(role, NET_SIC_get_role_init_state::ERIT_Friend));
        for (const auto& entry : lists.at(0).FriendInfo) ids.push_back(entry.dwFriendID);
        return ids;
    }

    // Order and duplicates are kept, so ElementsAre on the result checks the sequence of messages
    // as well as their kinds.
    static std::vector<std::int32_t> Codes(const Sent& sent) {
        std::vector<std::int32_t> codes;
        for (const auto& [code, body] : sent) codes.push_back(code);
        return codes;
    }
};

TEST_F(WorldSocialTest, AFriendComesWithItsRecordAndTheListsComeInTheOrderThatTheClientTakesThem) {
    // The two differ in class, 2 against 3, and in sex, 0 against 1. The values 3 and 1 expected
    // below therefore show that the record describes the friend and not the one who asked.
    auto ayla = Enter("Ayla", kTown, kSquare, 2, kWoman);
    auto bren = Enter("Bren", kTown, kSquare, 3);
    mWorld.MakeFriend(Id("Ayla"), {Id("Bren")});
    const auto made = ayla->Taken<NET_SIS_role_make_friend>();
    ASSERT_EQ(made.size(), 1U);
    EXPECT_EQ(made[0].dw_error_code, 0);
    EXPECT_EQ(made[0].dwDestRoleID, Id("Bren"));
    EXPECT_EQ(made[0].eClassType, 3);
    EXPECT_EQ(made[0].by_sex, 1);
    EXPECT_EQ(made[0].nLevel, 1);
    EXPECT_EQ(made[0].bOnline, 1);
    // A friendship of players is one-sided.
    EXPECT_THAT(bren->TakeAll(), IsEmpty());
    EXPECT_THAT(Friends("Bren"), IsEmpty());

    // One request brings three messages, and the black and enemy lists are sent although both are
    // empty here.
    const auto lists = StateOf("Ayla", NET_SIC_get_role_init_state::ERIT_FrindAndEnemy);
    EXPECT_THAT(Codes(lists),
                ElementsAre(sulo::kTypeCode<NET_SIS_send_friend_list>, sulo::kTypeCode<NET_SIS_send_black_list>,
                            sulo::kTypeCode<NET_SIS_send_enemy_list>));
    const auto friends = Of<NET_SIS_send_friend_list>(lists).at(0).FriendInfo;
    ASSERT_EQ(friends.size(), 1U);
    EXPECT_EQ(friends[0].dwFriendID, Id("Bren"));
    EXPECT_EQ(friends[0].bOnline, 1);

    struct Case {
        std::int32_t target;
        std::int32_t refusal;
    };
    // A refused request is still answered with exactly one message that carries the reason. Taking
    // it in each round keeps the next count at 1.
    for (const Case c : {Case{Id("Bren"), SocialRefusal::kAlreadyFriend}, Case{Id("Ayla"), SocialRefusal::kYourself},
                         Case{987'654, SocialRefusal::kUnknownRole}}) {
        mWorld.MakeFriend(Id("Ayla"), {c.target});
        const auto refused = ayla->Taken<NET_SIS_role_make_friend>();
        ASSERT_EQ(refused.size(), 1U);
        EXPECT_EQ(refused[0].dw_error_code, c.refusal);
    }
    mWorld.CancelFriend(Id("Ayla"), {Id("Bren")});
    // The repeated cancel finds no entry any more and is answered with an error rather than with
    // silence, which makes two replies in the order of the calls.
    mWorld.CancelFriend(Id("Ayla"), {Id("Bren")});
    const auto cancelled = ayla->Taken<NET_SIS_role_cancel_friend>();
    ASSERT_EQ(cancelled.size(), 2U);
    EXPECT_EQ(cancelled[0].dw_error_code, 0);
    EXPECT_EQ(cancelled[1].dw_error_code, SocialRefusal::kNotFriend);
    EXPECT_THAT(Friends("Ayla"), IsEmpty());
}

TEST_F(WorldSocialTest, WhoeverListsARoleHearsItComeAndGo) {
    auto ayla = Enter("Ayla", kTown, kSquare);
    auto bren = Enter("Bren", kTown, kSquare);
    auto cara = Enter("Cara", kTown, kSquare);
    // Ayla lists neither of the two. They list her, one as a friend and one as blocked, so the
    // notices below must follow the lists that contain a role, not the lists that it owns.
    mWorld.MakeFriend(Id("Bren"), {Id("Ayla")});
    mWorld.Block(Id("Cara"), {Id("Ayla")});
    bren->TakeAll();
    cara->TakeAll();

    mWorld.Leave(Id("Ayla"), *ayla);
    for (auto* link : {bren.get(), cara.get()}) {
        const auto gone = link->Taken<NET_SIS_logout_to_relation>();
        ASSERT_EQ(gone.size(), 1U);
        EXPECT_EQ(gone[0].dw_role_id, Id("Ayla"));
    }
    // The entry stays on the list while the friend is away, and only its online flag drops to 0.
    EXPECT_EQ(Of<NET_SIS_send_friend_list>(StateOf("Bren", NET_SIC_get_role_init_state::ERIT_Friend))
                  .at(0)
                  .FriendInfo.at(0)
                  .bOnline,
              0);

    mWorld.Join(Id("Ayla"), ayla);
    for (auto* link : {bren.get(), cara.get()}) {
        const auto back = link->Taken<NET_SIS_login_to_relation>();
        ASSERT_EQ(back.size(), 1U);
        EXPECT_EQ(back[0].dw_role_id, Id("Ayla"));
    }
}

TEST_F(WorldSocialTest, ABlockedFriendLeavesTheFriendsAndItsWhispersReachOnlyItself) {
    auto ayla = Enter("Ayla", kTown, kSquare);
    auto bren = Enter("Bren", kTown, kSquare);
    mWorld.MakeFriend(Id("Ayla"), {Id("Bren")});
    ayla->TakeAll();

    mWorld.Block(Id("Ayla"), {Id("Bren")});
    const auto blocking = ayla->TakeAll();
    // The friend goes before the black list takes it, as the client's lists are two.
    EXPECT_THAT(Codes(blocking),
                ElementsAre(sulo::kTypeCode<NET_SIS_role_cancel_friend>, sulo::kTypeCode<NET_SIS_move_to_black_list>));
    const auto blocked = Of<NET_SIS_move_to_black_list>(blocking).at(0);
    EXPECT_EQ(blocked.dw_error_code, 0);
    EXPECT_EQ(blocked.dwDestRoleID, Id("Bren"));
    EXPECT_EQ(blocked.bOnline, 1);
    // A block has a direction: Ayla blocks Bren, and Bren's own list is unaffected.
    EXPECT_TRUE(mWorld.IsBlocked(Id("Ayla"), Id("Bren")));
    EXPECT_FALSE(mWorld.IsBlocked(Id("Bren"), Id("Ayla")));
    EXPECT_EQ(Of<NET_SIS_send_black_list>(StateOf("Ayla", NET_SIC_get_role_init_state::ERIT_FrindAndEnemy))
                  .at(0)
                  .BlackInfo.size(),
              1U);

    NET_SIC_role_char whisper{};
    whisper.byChannel = sandbox::Chat::kPrivate;
    whisper.dwDestRoleID = Id("Ayla");
    whisper.szMsg = sulo::CodingHelper::GetUnicodeChars("psst");
    // Bren still gets one chat message for the whisper, while nothing arrives at Ayla.
    mWorld.Chat(Id("Bren"), whisper, false);
    EXPECT_THAT(ayla->Taken<NET_SIS_role_char>(), IsEmpty());
    EXPECT_EQ(bren->Taken<NET_SIS_role_char>().size(), 1U);

    // The blocked side cannot make a friend of the one who blocks it, and the code tells this
    // apart from a block of its own.
    mWorld.MakeFriend(Id("Bren"), {Id("Ayla")});
    EXPECT_EQ(bren->Taken<NET_SIS_role_make_friend>().at(0).dw_error_code, SocialRefusal::kBlockedByThem);
    mWorld.Block(Id("Ayla"), {Id("Bren")});
    EXPECT_EQ(ayla->Taken<NET_SIS_move_to_black_list>().at(0).dw_error_code, SocialRefusal::kAlreadyBlocked);

    // Following a blocked role from the black list takes it off the list first.
    mWorld.MakeFriend(Id("Ayla"), {Id("Bren")});
    EXPECT_THAT(Codes(ayla->TakeAll()),
                ElementsAre(sulo::kTypeCode<NET_SIS_delete_black_list>, sulo::kTypeCode<NET_SIS_role_make_friend>));
    // The friendship above has already lifted the block, so there is nothing left to remove.
    // TakeAll has emptied the link, which makes at(0) the reply to this call and not the earlier
    // removal.
    mWorld.Unblock(Id("Ayla"), {Id("Bren")});
    EXPECT_EQ(ayla->Taken<NET_SIS_delete_black_list>().at(0).dw_error_code, SocialRefusal::kNotBlocked);
}

TEST_F(WorldSocialTest, WhispersMakeAFriendshipDearerOnEverySideThatListsIt) {
    auto ayla = Enter("Ayla", kTown, kSquare);
    auto bren = Enter("Bren", kTown, kSquare);
    // The value -1 means that there is no entry, which keeps it apart from a friendship of 0.
    // Reading only the first entry is enough, as each role has at most one friend here.
    const auto friendship = [&](std::string_view role) {
        const auto list = Of<NET_SIS_send_friend_list>(StateOf(role, NET_SIC_get_role_init_state::ERIT_Friend));
        return list.at(0).FriendInfo.empty() ? -1 : list.at(0).FriendInfo[0].dwFriVal;
    };
    mWorld.MakeFriend(Id("Ayla"), {Id("Bren")});
    NET_SIC_role_char whisper{};
    whisper.byChannel = sandbox::Chat::kPrivate;
    whisper.szMsg = sulo::CodingHelper::GetUnicodeChars("hi");
    whisper.dwDestRoleID = Id("Bren");
    mWorld.Chat(Id("Ayla"), whisper, false);
    whisper.dwDestRoleID = Id("Ayla");
    mWorld.Chat(Id("Bren"), whisper, false);
    // One whisper in each direction brings Ayla's entry to 2, so Bren's whisper counts for her as
    // well. Bren does not list Ayla, so there is no entry to grow on that side.
    EXPECT_EQ(friendship("Ayla"), 2);
    EXPECT_EQ(friendship("Bren"), -1);

    // The command works on both sides: it gives Bren the entry that was lacking and sets both
    // values to 40 instead of adding to Ayla's 2.
    EXPECT_EQ(Command("Ayla", "friend Bren 40"), "Ayla and Bren are friends, with friendship 40");
    EXPECT_EQ(friendship("Ayla"), 40);
    EXPECT_EQ(friendship("Bren"), 40);
    EXPECT_EQ(Command("Ayla", "friend Bren"), "Ayla and Bren are friends already");
    // The first value above the range is refused even though the two are friends already.
    EXPECT_EQ(Command("Ayla", "friend Bren 10000"), "friendship is 0 to 9999");
}

TEST_F(WorldSocialTest, AKillerBecomesTheVictimsEnemyAndEveryKillIsCounted) {
    auto ayla = Enter("Ayla", kTown, kSquare);
    auto bren = Enter("Bren", kTown, kSquare);
    // The victim comes first and the killer second, so here Ayla dies by Bren's hand.
    ASSERT_EQ(Command("Ayla", "kill Ayla Bren"), "Ayla is dead");
    const auto added = ayla->Taken<NET_SIS_add_enemy>();
    ASSERT_EQ(added.size(), 1U);
    EXPECT_EQ(added[0].info.dwEnemyID, Id("Bren"));
    // The counts are from the view of the list's owner: Ayla has killed Bren 0 times and has been
    // killed by Bren once.
    EXPECT_EQ(added[0].info.killNum, 0);
    EXPECT_EQ(added[0].info.beKillNum, 1);
    EXPECT_THAT(bren->Taken<NET_SIS_add_enemy>(), IsEmpty());

    // Revenge counts on the avenger's list, and its victim lists it in turn.
    ASSERT_EQ(Command("Bren", "kill Bren Ayla"), "Bren is dead");
    const auto revenge = ayla->TakeAll();
    std::vector<std::int32_t> enemyCodes;
    // Only the enemy messages are compared, so anything else that the death sends to Ayla does not
    // disturb the check of their order.
    for (const std::int32_t code : Codes(revenge)) {
        if (code == sulo::kTypeCode<NET_SIS_delete_enemy_list> || code == sulo::kTypeCode<NET_SIS_add_enemy>)
            enemyCodes.push_back(code);
    }
    // A changed entry is replaced: the old one is deleted first and then added again with the new
    // totals, here 1 kill and 1 death.
    EXPECT_THAT(enemyCodes,
                ElementsAre(sulo::kTypeCode<NET_SIS_delete_enemy_list>, sulo::kTypeCode<NET_SIS_add_enemy>));
    EXPECT_EQ(Of<NET_SIS_add_enemy>(revenge).at(0).info.killNum, 1);
    EXPECT_EQ(Of<NET_SIS_add_enemy>(revenge).at(0).info.beKillNum, 1);
    EXPECT_EQ(bren->Taken<NET_SIS_add_enemy>().at(0).info.dwEnemyID, Id("Ayla"));

    mWorld.DeleteEnemy(Id("Ayla"), {Id("Bren"), 0});
    mWorld.DeleteEnemy(Id("Ayla"), {Id("Bren"), 0});
    const auto deleted = ayla->Taken<NET_SIS_delete_enemy_list>();
    ASSERT_EQ(deleted.size(), 2U);
    EXPECT_EQ(deleted[0].dw_error_code, 0);
    EXPECT_EQ(deleted[1].dw_error_code, SocialRefusal::kNotEnemy);
    EXPECT_THAT(
        Of<NET_SIS_send_enemy_list>(StateOf("Ayla", NET_SIC_get_role_init_state::ERIT_FrindAndEnemy)).at(0).EnemyInfo,
        IsEmpty());
}

TEST_F(WorldSocialTest, TheNearestRoleOfTheOtherSexIsAskedAndBothAndTheirViewersSeeTheWedding) {
    // On the x axis Ayla stands at 15.36, Bren at 16.36 and Dane at 17.36. Both neighbours are 1
    // away from Bren, so it is the sex that decides for Ayla.
    auto ayla = Enter("Ayla", kWoods, kWoodsEntrance, 1, kWoman);
    auto bren = Enter("Bren", kWoods, {kWoodsEntrance.x + 1, kWoodsEntrance.y});
    auto dane = Enter("Dane", kWoods, {kWoodsEntrance.x + 2, kWoodsEntrance.y});
    auto far = Enter("Far", kTown, kSquare, 1, kWoman);

    // The 0 names nobody, which leaves the choice of partner to the world. The one who asks and
    // the one asked get the same message.
    mWorld.Propose(Id("Bren"), {0});
    for (auto* link : {bren.get(), ayla.get()}) {
        const auto asked = link->Taken<marry::NET_SIS_propose_to_both>();
        ASSERT_EQ(asked.size(), 1U);
        EXPECT_EQ(asked[0].dwSrcRoleID, Id("Bren"));
        EXPECT_EQ(asked[0].dw_error_code, 0);
    }
    EXPECT_THAT(far->Taken<marry::NET_SIS_propose_to_both>(), IsEmpty());
    // Only the one asked may answer.
    mWorld.AnswerProposal(Id("Far"), {Id("Bren"), true});
    EXPECT_EQ(far->Taken<marry::NET_SIS_propose_reply_to_both>().at(0).dw_error_code, SocialRefusal::kNoProposal);

    mWorld.AnswerProposal(Id("Ayla"), {Id("Bren"), true});
    // Dane takes no part in the wedding but is near enough to see it, and so gets the same message
    // as the couple. Far, on the other map, gets none.
    for (auto* link : {ayla.get(), bren.get(), dane.get()}) {
        const auto wed = link->Taken<marry::NET_SIS_propose_reply_to_both>();
        ASSERT_EQ(wed.size(), 1U);
        EXPECT_EQ(wed[0].dwSrcRoleID, Id("Bren"));
        EXPECT_EQ(wed[0].dwDesRoleID, Id("Ayla"));
        EXPECT_EQ(wed[0].dw_error_code, 0);
    }
    EXPECT_THAT(far->Taken<marry::NET_SIS_propose_reply_to_both>(), IsEmpty());
    EXPECT_EQ(
        Of<NET_SIS_get_role_init_state_att>(StateOf("Ayla", NET_SIC_get_role_init_state::ERIT_Att)).at(0).dwSpouseID,
        Id("Bren"));
    // The spouse shows among the friends, where the client looks for it.
    EXPECT_THAT(Friends("Ayla"), ElementsAre(Id("Bren")));
    EXPECT_THAT(Friends("Bren"), ElementsAre(Id("Ayla")));

    // Ayla is the only woman on this map and is now married, so nobody is left for Dane to ask.
    mWorld.Propose(Id("Dane"), {0});
    EXPECT_EQ(dane->Taken<marry::NET_SIS_propose_to_both>().at(0).dw_error_code, SocialRefusal::kNoPartnerNear);
    // No free woman is near Bren either, yet the reason given is his own marriage, which must
    // therefore be checked before the search for a partner.
    mWorld.Propose(Id("Bren"), {0});
    EXPECT_EQ(bren->Taken<marry::NET_SIS_propose_to_both>().at(0).dw_error_code, SocialRefusal::kAlreadyMarried);

    // One side is enough for a divorce. The source is the one who asked for it and the other id is
    // the former spouse, whoever had proposed.
    mWorld.Divorce(Id("Ayla"));
    for (auto* link : {ayla.get(), bren.get(), dane.get()}) {
        const auto parted = link->Taken<marry::NET_SIS_remote_role_divorce>();
        ASSERT_EQ(parted.size(), 1U);
        EXPECT_EQ(parted[0].dw_error_code, 0);
        EXPECT_EQ(parted[0].src_dw_role_id, Id("Ayla"));
        EXPECT_EQ(parted[0].desc_dw_role_id, Id("Bren"));
    }
    mWorld.Divorce(Id("Ayla"));
    EXPECT_EQ(ayla->Taken<marry::NET_SIS_remote_role_divorce>().at(0).dw_error_code, SocialRefusal::kNotMarried);

    // A refusal reaches both.
    mWorld.Propose(Id("Dane"), {0});
    mWorld.AnswerProposal(Id("Ayla"), {Id("Dane"), false});
    for (auto* link : {ayla.get(), dane.get()}) {
        EXPECT_EQ(link->Taken<marry::NET_SIS_propose_reply_to_both>().at(0).dw_error_code,
                  SocialRefusal::kProposalRefused);
    }
    // A spouse id of 0 means unmarried.
    EXPECT_EQ(mWorld.SpouseIdOf(Id("Ayla")), 0);
}

TEST_F(WorldSocialTest, MastersApprenticesAndSwornBrothersAreSetUpByCommand) {
    auto ayla = Enter("Ayla", kTown, kSquare);
    auto bren = Enter("Bren", kTown, kSquare);
    auto cara = Enter("Cara", kTown, kSquare);
    // With "apprentice" the speaker becomes the master, and with "master" the speaker becomes the
    // apprentice of the one named.
    EXPECT_EQ(Command("Ayla", "apprentice Bren"), "Ayla is the master of Bren");
    EXPECT_EQ(ayla->Taken<master::NET_SIS_new_prentice>().at(0).stMember.eMemberType, tagMPMember::EMPMT_PRENTICE);
    EXPECT_EQ(Command("Cara", "master Ayla"), "Ayla is the master of Cara");
    // An apprentice is told of a newcomer under the same master, not only the master.
    EXPECT_EQ(bren->Taken<master::NET_SIS_new_prentice>().at(0).stMember.dw_role_id, Id("Cara"));
    // Bren already has Ayla as master when this is asked.
    EXPECT_THAT(Command("Bren", "master Cara"), testing::StartsWith("refused"));

    const auto mentors =
        Of<master::NET_SIS_master_and_prentices>(StateOf("Cara", NET_SIC_get_role_init_state::ERIT_MasterPrentice))
            .at(0)
            .stMember;
    // The list leaves out the role that asks. The master comes first, and the fellow apprentice
    // follows with the type of a brother.
    ASSERT_EQ(mentors.size(), 2U);
    EXPECT_EQ(mentors[0].dw_role_id, Id("Ayla"));
    EXPECT_EQ(mentors[0].eMemberType, tagMPMember::EMPMT_MASTER);
    EXPECT_EQ(mentors[1].dw_role_id, Id("Bren"));
    EXPECT_EQ(mentors[1].eMemberType, tagMPMember::EMPMT_BROTHER);

    // Clears the lists sent while the group was forming, so that the one taken below is the one
    // that the graduation sends.
    cara->TakeAll();
    EXPECT_EQ(Command("Ayla", "graduate Bren"), "Bren has graduated");
    EXPECT_EQ(ayla->Taken<master::NET_SIS_prentice_graduate>().at(0).dwPrentice, Id("Bren"));
    // The graduate is sent an empty list, and the apprentice who stays gets one that has shrunk
    // from two members to one.
    EXPECT_THAT(bren->Taken<master::NET_SIS_master_and_prentices>().at(0).stMember, IsEmpty());
    EXPECT_EQ(cara->Taken<master::NET_SIS_master_and_prentices>().at(0).stMember.size(), 1U);

    EXPECT_EQ(Command("Ayla", "brother Bren"), "Ayla and Bren are sworn brothers");
    EXPECT_EQ(Command("Ayla", "brother Cara"), "Ayla and Cara are sworn brothers");
    const auto sworn = cara->Taken<NET_S2C_SyncBrotherMemberList>();
    ASSERT_FALSE(sworn.empty());
    // Places count from 0 in the order of joining: Ayla 0, Bren 1, Cara 2. A role's own place
    // comes in byBrotherPos and sInfo holds only the others. The last message is used because it
    // describes the final state.
    EXPECT_EQ(sworn.back().byBrotherPos, 2);
    ASSERT_EQ(sworn.back().sInfo.size(), 2U);
    EXPECT_EQ(sworn.back().sInfo[0].dwRoleId, Id("Ayla"));
    EXPECT_EQ(sworn.back().sInfo[0].byPos, 0);
    EXPECT_EQ(sworn.back().sInfo[1].dwRoleId, Id("Bren"));
    EXPECT_EQ(sworn.back().sInfo[1].byPos, 1);
    // Sworn brothers are friends, which shows who of them is online.
    EXPECT_THAT(Friends("Cara"), ElementsAre(Id("Ayla"), Id("Bren")));
}

TEST_F(WorldSocialTest, TheListsOutliveARestart) {
    auto ayla = Enter("Ayla", kTown, kSquare, 1, kWoman);
    auto bren = Enter("Bren", kTown, kSquare);
    auto cara = Enter("Cara", kTown, kSquare);
    EXPECT_EQ(Command("Ayla", "marry Bren"), "Ayla and Bren are married");
    mWorld.Block(Id("Ayla"), {Id("Cara")});
    // The first number is how often Ayla killed Cara and the second how often Cara killed Ayla,
    // matching killNum 3 and beKillNum 4 after the restart.
    EXPECT_EQ(Command("Ayla", "enemy Cara 3 4"), "Cara is an enemy of Ayla: 3 kills, 4 deaths");
    EXPECT_EQ(Command("Ayla", "social"),
              "friends Bren; blocked Cara; enemies Cara; master -; apprentices -; brothers -; spouse Bren");

    // The second world shares only the store and the clock with the first, so whatever it knows of
    // Ayla's lists must have been written to mStore by now. The lambda reads mNow through this, so
    // the fixture must outlive the world.
    sandbox::World restarted(mStore, sandbox::WorldMap::LoadAll(DAVO_CONTENT_DIR),
                             sandbox::World::Options{.strollers = 0, .now = [this] { return mNow; }});
    restarted.Join(Id("Ayla"), std::make_shared<KeptLink>());
    const auto lists = StateOf(restarted, "Ayla", NET_SIC_get_role_init_state::ERIT_FrindAndEnemy);
    const auto friends = Of<NET_SIS_send_friend_list>(lists).at(0).FriendInfo;
    ASSERT_EQ(friends.size(), 1U);
    EXPECT_EQ(friends[0].dwFriendID, Id("Bren"));
    // Only Ayla has joined the new world. Bren is still in the first one, but being online is not
    // carried over.
    EXPECT_EQ(friends[0].bOnline, 0);
    EXPECT_EQ(Of<NET_SIS_send_black_list>(lists).at(0).BlackInfo.at(0).dwBlackID, Id("Cara"));
    const auto enemy = Of<NET_SIS_send_enemy_list>(lists).at(0).EnemyInfo.at(0);
    EXPECT_EQ(enemy.killNum, 3);
    EXPECT_EQ(enemy.beKillNum, 4);
    EXPECT_EQ(Of<NET_SIS_get_role_init_state_att>(StateOf(restarted, "Ayla", NET_SIC_get_role_init_state::ERIT_Att))
                  .at(0)
                  .dwSpouseID,
              Id("Bren"));
}

/// The town with its simulated players.
class StrollerSocialTest : public WorldSocialTest {
protected:
    // Eight leave seven to recommend once Isolde is a friend and offline, which is still enough
    // for the six expected below.
    StrollerSocialTest() : WorldSocialTest(8) {}

    // Strollers are not entered by the test, so their ids are looked up in the world by name. A
    // name that is not there makes value() throw.
    std::int32_t Stroller(std::string_view name) const { return mWorld.FindByName(name).value(); }
};

TEST_F(StrollerSocialTest, ASimulatedPlayerAcceptsAFriendAndListsTheRoleInTurn) {
    auto ayla = Enter("Ayla", kTown, kSquare);
    mWorld.MakeFriend(Id("Ayla"), {Stroller("Isolde")});
    EXPECT_EQ(ayla->Taken<NET_SIS_role_make_friend>().at(0).dwDestRoleID, Stroller("Isolde"));
    // Switching a simulated player off by command gives its friends the same notice as a real role
    // that leaves.
    EXPECT_EQ(Command("Ayla", "online Isolde 0"), "Isolde is offline");
    EXPECT_EQ(ayla->Taken<NET_SIS_logout_to_relation>().at(0).dw_role_id, Stroller("Isolde"));
    EXPECT_EQ(Of<NET_SIS_send_friend_list>(StateOf("Ayla", NET_SIC_get_role_init_state::ERIT_Friend))
                  .at(0)
                  .FriendInfo.at(0)
                  .bOnline,
              0);

    // The recommendations leave out friends, the role itself and who is offline.
    for (int ask = 0; ask < 3; ++ask) {
        const auto recommended = mWorld.Recommend(Id("Ayla"));
        EXPECT_EQ(recommended.dw_error_code, 0);
        EXPECT_EQ(recommended.Item.size(), 6U);
        for (const auto& item : recommended.Item) {
            EXPECT_NE(item.dwDestRoleID, Stroller("Isolde"));
            EXPECT_NE(item.dwDestRoleID, Id("Ayla"));
        }
    }
}

TEST_F(StrollerSocialTest, ASimulatedPlayerSaysYesToAProposalAndBefriendsANewcomer) {
    auto ayla = Enter("Ayla", kTown, kSquare);
    mWorld.Propose(Id("Ayla"), {0});
    const auto asked = ayla->Taken<marry::NET_SIS_propose_to_both>();
    ASSERT_EQ(asked.size(), 1U);
    ASSERT_EQ(asked[0].dw_error_code, 0);
    // The answer of the simulated partner may need time to pass in the world, and three seconds
    // must be enough for it.
    Pass(3s);
    const auto wed = ayla->Taken<marry::NET_SIS_propose_reply_to_both>();
    ASSERT_EQ(wed.size(), 1U);
    EXPECT_EQ(wed[0].dwSrcRoleID, Id("Ayla"));
    // The marriage is recorded on both sides, and each side names the other.
    EXPECT_EQ(mWorld.SpouseIdOf(Id("Ayla")), wed[0].dwDesRoleID);
    EXPECT_EQ(mWorld.SpouseIdOf(wed[0].dwDesRoleID), Id("Ayla"));

    // A newcomer without friends has one within a minute.
    auto bren = Enter("Bren", kTown, kSquare);
    Pass(61s);
    const auto greeted = bren->Taken<NET_SIS_role_make_friend>();
    ASSERT_EQ(greeted.size(), 1U);
    // The lower bound tells a simulated resident from a role such as Ayla, who is in town too.
    EXPECT_GE(greeted[0].dwDestRoleID, sandbox::World::Options{}.firstResidentId);
    // Bren now has a friend, so another full minute must bring no second one.
    Pass(61s);
    EXPECT_THAT(bren->Taken<NET_SIS_role_make_friend>(), IsEmpty());
}

}  // namespace
}  // namespace test
