#include "gameCore/actors/CEntity.h"
#include "gameCore/actors/CPlayerEntity.h"
#include "gameCore/actors/GameAvatar.h"
#include "gameCore/state/DataCache.h"
#include "gameProtocal/skill/Skills.h"
#include "journeys/support/Items.h"

namespace journey {
namespace {

constexpr std::int32_t kCleave = 10;
/// What the first level of a skill must be used for before the second.
constexpr std::int32_t kFirstLevelProficiency = 50;
constexpr std::int32_t kGoblinBane = 2;
constexpr std::int32_t kDuellist = 5;
/// The red points lead from the head through the skills' tab to the skill's row.
constexpr int kMostRedPointSteps = 6;
/// Taps on a unit before a journey gives up choosing it as the target.
constexpr int kMostTargetTaps = 5;

using RoleWindow = ItemJourney;

std::int32_t SkillLevel(std::int32_t skillId) {
    const auto* skill = game::DataCache::Instance().GetRoleSkill(skillId);
    return skill ? skill->nLevel : 0;
}

bool IsTitleWorn(std::int32_t titleId) {
    const auto& cache = game::DataCache::Instance();
    return cache.playerTittleId0() == titleId || cache.playerTittleId1() == titleId ||
           cache.playerTittleId2() == titleId;
}

TEST_F(RoleWindow, ASkillIsRaisedWhereTheRedPointsLead) {
    EnterTownAs("Brann");
    ASSERT_EQ(SkillLevel(kCleave), 1);
    Command("proficiency " + std::to_string(kCleave) + ' ' + std::to_string(kFirstLevelProficiency));

    // From the head, through the tab, to the row: each tap where a red point shows.
    std::set<std::string> tapped;
    for (int step = 0; !IsViewShown("SkillDetailView"); ++step) {
        if (step == kMostRedPointSteps) throw JourneyFailure("The red points led nowhere.");
        WaitUntil([&] { return TapNextRedPoint(tapped); }, "a red point to follow");
        RunSeconds(0.5);
    }
    WaitToSee("Cleave");
    Screenshot("skills");
    // A line of the chat or a tip that comes up under the finger can take the tap; as a player would, tap again.
    for (int tap = 0; SkillLevel(kCleave) != 2; ++tap) {
        if (tap == 3) throw JourneyFailure("Cleave did not reach its second level.");
        Tap("Level up");
        int frames = 0;
        WaitUntil([&] { return SkillLevel(kCleave) == 2 || ++frames > 3 / kFrame; }, "Cleave at its second level");
    }
    // Nothing is left to raise, so no red point is lit.
    std::set<std::string> none;
    RunSeconds(0.5);
    EXPECT_FALSE(TapNextRedPoint(none));
}

TEST_F(RoleWindow, ATitleIsWornAndTellsHowLongItLasts) {
    EnterTownAs("Brann");
    Command("title " + std::to_string(kGoblinBane));
    Command("title " + std::to_string(kDuellist));
    OpenRoleWindow();
    Tap("Titles");
    WaitToSee("Bane of Goblins");
    TapInRowOf("Bane of Goblins", "titleSwitch");
    WaitUntil([] { return IsTitleWorn(kGoblinBane); }, "the title worn");

    // A tap on a title tells what it is for and how long it lasts.
    Tap("Duellist");
    WaitToSee("有效期至");
    Screenshot("titles");
    Tap("Bane of Goblins");
    WaitToSee("有效期:永久");

    // The tooltip covers the switches beside it until a press elsewhere lets it go.
    DismissTooltip();
    TapInRowOf("Bane of Goblins", "titleSwitch");
    WaitUntil([] { return !IsTitleWorn(kGoblinBane); }, "the title taken off");
}

TEST_F(RoleWindow, AnotherPlayersEquipmentIsLookedAt) {
    EnterTownAs("Brann");
    // One of the town's other players, picked as a target, and looked at from the target's menu.
    WaitUntil([] { return UnitNamed("Torvald") != nullptr; }, "Torvald in view");
    const std::int32_t torvald = UnitNamed("Torvald")->uid;
    // A stroller who walks in front of him takes the tap, as it would a player's: tap again once it has passed.
    for (int tap = 1;; ++tap) {
        TapUnit(torvald);
        RunSeconds(0.5);
        const auto* me = dynamic_cast<const game::CPlayerEntity*>(Me());
        if (me && me->currentTarget() == Unit(torvald)) break;
        if (tap == kMostTargetTaps) throw JourneyFailure("Every tap on Torvald chose another.");
        RunSeconds(1);
    }
    GetPlayer().TapNodeWithin("targetHead", "head");
    Tap("查看");
    WaitUntil([] { return IsViewShown("OtherRoleView"); }, "the view of Torvald");
    WaitToSee("Torvald");
    // What Torvald wears shows on his paper doll.
    using game::GameAvatar;
    WaitUntil([] { return DollPart("OtherRoleView", GameAvatar::kAvatarReplacementPos_Body) != 0; }, "Torvald's doll");
    LetThePlaceSettle();
    Screenshot("other-role");
    // A tap on a slot only shows the piece: another's equipment has no actions.
    GetPlayer().TapNodeWithin("OtherRoleView", "weapon");
    WaitUntil(IsTooltipShown, "the tooltip of Torvald's weapon");
    WaitToSee("Ember Greatsword");
    EXPECT_FALSE(Sees("Take off"));
}

}  // namespace
}  // namespace journey
