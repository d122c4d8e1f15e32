#include <algorithm>

#include "engine/ui/RectComponent.h"
#include "gameCore/actors/CEntity.h"
#include "gameCore/state/DataCache.h"
#include "gameCore/state/GameItemGrid.h"
#include "gameCore/ui/GameUI.h"
#include "gameCore/views/map/SceneMapPathDrawer.h"
#include "gameCore/views/map/SceneMapView.h"
#include "gameCore/world/GameScene.h"
#include "gameCore/world/Tilemap/GameTilemap.h"
#include "gameCore/world/Tilemap/ITilemapNavigation.h"
#include "journeys/support/Talk.h"
#include "sulo.CoreModule/Format.h"

namespace journey {
namespace {

using engine::Node;

constexpr std::int32_t kProvingRing = 5;
constexpr std::int32_t kCleave = 10;
constexpr std::int32_t kHealingPotion = 1003;
constexpr std::int32_t kWornContainer = 5;
/// The worn positions of the weapon and the armour, and how worn down the journey makes them.
constexpr std::int32_t kWeaponPosition = 0;
constexpr std::int32_t kArmourPosition = 2;
constexpr std::int32_t kWear = 4000;
constexpr std::int32_t kRidgePosthouse = 2002;
constexpr float kNearThePosthouse = 1.5F;
/// How far from the player a point tapped on the world map lies, at the least, in world units.
constexpr float kFarEnough = 8;
constexpr float kArrived = 1;
/// The walk to an NPC ends within talking range of it.
constexpr float kTalkingRange = 3.2F;
/// The block byte of a cell that nothing passes.
constexpr std::uint8_t kBlocked = 1;

struct Skill {
    std::int32_t id = 0;
    std::int32_t level = 0;
    auto operator<=>(const Skill&) const = default;
};

std::vector<Skill> Skills() {
    std::vector<Skill> skills;
    if (const auto* list = game::DataCache::Instance().PlayerRoleSkillList()) {
        for (const auto& skill : *list) skills.push_back({skill.dwID, skill.nLevel});
    }
    std::ranges::sort(skills);
    return skills;
}

std::int32_t WearAt(std::int32_t position) {
    const auto* worn = game::DataCache::Instance().GetItemsContainer(kWornContainer);
    if (!worn) return -1;
    for (const auto& slot : *worn) {
        if (slot && slot->item() && slot->gridIndex() == position) return slot->item()->nUseTimes;
    }
    return -1;
}

engine::Rect AreaOf(Node& node) {
    const auto* rect = engine::RectNode::From(&node);
    return rect ? engine::LocalToScreen(node, rect->GetRect()) : engine::Rect{};
}

game::SceneMapView* WorldMap() {
    game::GameUI* ui = game::GameUI::Instance();
    return ui ? ui->FindView<game::SceneMapView>(game::SceneMapView::kViewName) : nullptr;
}

using Travel = TalkJourney;

TEST_F(Travel, AnNpcTurnsAPageAndBackRepairsWhatTheRoleWearsAndSendsItByPosthouse) {
    EnterTownAs("Brann");

    // The elder's tale is a page of its own, and its Back returns to her first page.
    TalkTo("Elder Maren");
    WaitToSee("Tell me about Ashford");
    LetThePlaceSettle();
    Screenshot("npc");
    TapInView("NpcDialogView", "Tell me about Ashford");
    WaitUntil([] { return ViewSees("NpcDialogView", "three hundred years"); }, "the elder's tale");
    EXPECT_FALSE(ViewSees("NpcDialogView", "Teleport to Goblin Woods"));
    TapInView("NpcDialogView", "Back");
    WaitUntil([] { return ViewSees("NpcDialogView", "Teleport to Goblin Woods"); }, "the elder's first page");
    CloseWindowOf("NpcDialogView");

    // The smith mends whatever is worn down, for its price.
    Command(sulo::Format("wear {0} {1}", kWeaponPosition, kWear));
    Command(sulo::Format("wear {0} {1}", kArmourPosition, kWear));
    WaitUntil([] { return WearAt(kWeaponPosition) == kWear && WearAt(kArmourPosition) == kWear; }, "the wear");
    const std::int64_t silver = Silver();
    TalkTo("Torv the Smith");
    TapInView("NpcDialogView", "Repair everything I wear");
    WaitToSee("Repair now?");
    Tap("OK");
    WaitUntil([] { return WearAt(kWeaponPosition) == 0 && WearAt(kArmourPosition) == 0; }, "the gear mended");
    WaitUntil([&] { return Silver() < silver; }, "the repair paid");
    CloseWindowOf("NpcDialogView");

    // The trader's travels are a sub-menu too; the ridge's posthouse takes the role into the woods.
    TalkTo("Wandering Trader");
    TapInView("NpcDialogView", "Travel");
    WaitUntil([] { return ViewSees("NpcDialogView", "Where to, friend?"); }, "the trader's destinations");
    TapInView("NpcDialogView", "Back");
    WaitUntil([] { return ViewSees("NpcDialogView", "Enter the Proving Ring"); }, "the trader's first page");
    TapInView("NpcDialogView", "Travel");
    TapInView("NpcDialogView", "To the goblins' ridge");
    WaitForMap(kField);
    const auto ridge = PosthouseAt(kRidgePosthouse);
    ASSERT_TRUE(ridge);
    EXPECT_LT(glm::distance(MyPosition(), *ridge), kNearThePosthouse);
}

TEST_F(Travel, TheRoleHopsToTheProvingRingAndHomeWithItsBagAndSkills) {
    EnterTownAs("Brann");
    Give(std::to_string(kHealingPotion) + " 3");
    Command(sulo::Format("skilllevel {0} 2", kCleave));
    WaitUntil([] { return game::DataCache::Instance().GetRoleSkill(kCleave)->nLevel == 2; }, "Cleave at level 2");
    const auto bag = HeldByGame();
    const auto skills = Skills();

    TalkTo("Wandering Trader");
    const engine::Vec2 stood = MyPosition();
    TapInView("NpcDialogView", "Enter the Proving Ring");
    WaitForMap(kProvingRing);
    WaitUntil([&] { return HeldByGame() == bag && Skills() == skills; }, "the bag and the skills in the ring");
    WaitForSameContainers();
    // The game lets one connection to a server begin every two seconds, so a player looks around the ring first.
    RunSeconds(3);
    LetThePlaceSettle();
    Screenshot("proving-ring");

    TalkTo("Herald of the Ring");
    TapInView("NpcDialogView", "Go back to my own realm");
    WaitForMap(kTown);
    EXPECT_LT(glm::distance(MyPosition(), stood), kArrived) << "home where the role stood";
    WaitUntil([&] { return HeldByGame() == bag && Skills() == skills; }, "the bag and the skills at home");
}

TEST_F(Travel, TheWorldMapOpensFromTheMinimapAndTheRoleWalksTheRouteTappedOnIt) {
    EnterTownAs("Brann");
    Command("unnoticed on");
    GetPlayer().TapNodeWithin("smallMap", "window");
    WaitUntil([] { return IsViewShown("SceneMapView") && WorldMap()->CoordinateScale() > 0; }, "the world map");

    // A point of the picture far from the role and on open ground, found as the eye finds it.
    Node* drawerNode = &WorldMap()->pathDrawer->GetNode();
    const engine::Rect picture = AreaOf(*drawerNode);
    const auto* grid = Scene()->TileMap()->Navigation();
    constexpr float kPixels = game::GameTilemap::kPixelsPerUnit;
    std::optional<engine::Vec2> tap;
    engine::Vec2 target{0};
    for (float fy = 0.8F; !tap && fy > 0.15F; fy -= 0.05F) {
        for (float fx = 0.2F; !tap && fx < 0.85F; fx += 0.05F) {
            const engine::Vec2 point(picture.x + picture.width * fx, picture.y + picture.height * fy);
            const auto world = WorldMap()->pathDrawer->ScreenToWorld(point);
            if (!world || glm::distance(*world, MyPosition()) < kFarEnough) continue;
            const engine::IVec2 cell = grid->LocateGrid(world->x * kPixels, world->y * kPixels);
            std::vector<engine::IVec2> turns;
            const engine::Vec2 from = MyPosition() * kPixels;
            if (grid->GetBlockValue(cell.x, cell.y) == kBlocked ||
                !grid->FindPath(grid->LocateGrid(from.x, from.y), cell, turns)) {
                continue;
            }
            tap = point;
            target = *world;
        }
    }
    ASSERT_TRUE(tap) << "no open ground on the world map";
    GetPlayer().TapAt(*tap);
    WaitUntil([] { return !WorldMap()->pathDrawer->verts().empty(); }, "the route drawn");
    RunSeconds(1);
    LetThePlaceSettle();
    Screenshot("world-map");
    WaitUntil([&] { return glm::distance(MyPosition(), target) < kArrived; }, "the role at the tapped point");
    RunFrames(4);
    const engine::Rect mark = AreaOf(*WorldMap()->playerShow);
    EXPECT_LT(glm::distance(mark.Center(), *tap), kArrived * WorldMap()->CoordinateScale())
        << "the player's mark stands where the tap was";

    // A row of the NPC list walks the role to that NPC.
    GetPlayer().TapWithin("SceneMapView", "Wandering Trader");
    WaitUntil(
        [] {
            const game::CEntity* trader = NpcNamed("Wandering Trader");
            return trader && glm::distance(MyPosition(), trader->Position()) < kTalkingRange;
        },
        "the role beside the trader");
}

}  // namespace
}  // namespace journey
