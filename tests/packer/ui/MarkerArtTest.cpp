/*
 * Packs the drawn markers into a bundle in a temporary folder, shows them through the game's own
 * marker classes and checks them by the colours of single pixels. The fixture writes the bundle
 * first, opens the library on it, then puts a camera, a scene and a player into the world. The
 * test shows the ring, the tap mark and the area aim in one picture, then ends the aim and starts
 * it again as a direction for a second picture.
 */
#include "engine/anim/AnimationRunner.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/assets/BundleWriter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "engine/support/ScreenTest.h"
#include "gameConfigs/SkillTmpl.h"
#include "gameCore/actors/CEntity.h"
#include "gameCore/actors/CPlayerEntity.h"
#include "gameCore/world/GameScene.h"
#include "gameCore/world/SkillCastSelectShow.h"
#include "gameCore/world/TargetPoint.h"
#include "gameCore/world/TargetSelectShow.h"
#include "packer/ui/MarkerArt.h"
#include "packer/ui/Theme.h"
#include "sulo.CoreModule/Files.h"
#include "support/TempFolder.h"

namespace packer {
namespace {

using engine::Color32;
using engine::Vec2;
using game::CEntity;
using test::PixelAt;

// The same colour in bytes and in floats: the camera clears with kGroundColor and the checks
// compare pixels with kGround, so the two have to change together.
constexpr Color32 kGround{40, 44, 52, 255};
constexpr engine::Color kGroundColor{40 / 255.0F, 44 / 255.0F, 52 / 255.0F, 1};

/// The drawn markers as the game finds them among its built-in resources, on a dark ground under a camera that
/// shows five world units over and under the middle, as the game's does at its widest.
class MarkerArtTest : public test::ScreenTest {
protected:
    // Members are built in the order of their declaration, so folder must stay declared above
    // library: Write already uses it here.
    MarkerArtTest() : library(Write(folder)) {
        camera.SetSize(5);
        camera.GetNode().SetLocalPosition({0, 0, -100});
        camera.SetClearColor(kGroundColor);
        player.uid = 1;
        scene.SetPlayerActor(&player);
    }

    static std::filesystem::path Write(const test::TempFolder& folder) {
        // The bundle carries the library's own name for the built-in resources, since the markers
        // are looked up there and not in a bundle of their own.
        engine::BundleWriter writer{std::string(engine::AssetLibrary::kBuiltInName)};
        ui::WriteMarkers(ui::Theme(std::filesystem::path(DAVO_CONTENT_DIR) / "ui" / "theme.yaml"), writer);
        const std::filesystem::path path = folder / "builtin.bundle";
        sulo::WriteFile(path, writer.Write());
        return path;
    }

    // The id should differ from the player's uid of 1; the wolf below takes 2.
    CEntity& Unit(std::string name, std::int32_t id, Vec2 at) {
        auto& unit = scene.GetNode().AddChild(std::move(name)).AddComponent<CEntity>();
        unit.uid = id;
        unit.Trans().SetLocalPosition({at, 0});
        return unit;
    }

    // Goes through the camera, so the checks are written in world units and do not depend on the
    // size of the picture.
    Color32 At(const engine::Picture& picture, Vec2 world) const {
        return PixelAt(picture, camera.WorldToScreen({world, 0}));
    }

    engine::AnimationRunner animations;
    test::TempFolder folder;
    engine::AssetLibrary library;
    engine::Camera& camera = AddRoot("MainCamera").AddComponent<engine::Camera>();
    game::GameScene& scene = AddRoot("map").AddComponent<game::GameScene>();
    game::CPlayerEntity& player = scene.GetNode().AddChild("player").AddComponent<game::CPlayerEntity>();
};

TEST_F(MarkerArtTest, TheMarkersAreDrawnOnTheGround) {
    game::TargetSelectShow* ring = game::TargetSelectShow::Instance();
    game::TargetPoint* tap = game::TargetPoint::Instance();
    game::SkillCastSelectShow* aim = game::SkillCastSelectShow::Instance();
    ASSERT_NE(ring, nullptr);
    ASSERT_NE(tap, nullptr);
    ASSERT_NE(aim, nullptr);
    ASSERT_NE(ring->SpriteRenderer(), nullptr);
    ASSERT_NE(aim->skillCastAreaShow(), nullptr);
    ASSERT_NE(aim->skillAreaShow(), nullptr);
    ASSERT_NE(aim->skillDirectionShow(), nullptr);

    player.Trans().SetLocalPosition({-4, -1, 0});
    // The wolf stands about 3.6 units from the player, past the reach of 3, and about 1.25 from
    // the middle of the aimed area, past its 1.2. Moved closer, it could have the aim's marks
    // under its feet, where bare ground is expected.
    CEntity& wolf = Unit("wolf", 2, {-1, 1});
    ring->Select(&wolf);
    ring->SpriteRenderer()->SetColor(ring->EnemyColor);
    tap->Show({4, 3, 0});
    game::data::config::SkillTmpl area{};
    area.skillTarget = game::SkillCastSelectShow::kTargetArea;
    area.attackRange = 3;
    area.OperationRaduis = 1.2F;
    aim->StartShow(area);
    // The drag is a share of the reach: (0.8, 0.3) times 3 puts the area (2.4, 0.9) from the
    // player, at (-1.6, -0.1), where the check below looks.
    aim->UpdateOpration({0.8F, 0.3F});

    const engine::Picture picture = Screenshot("markers");
    EXPECT_GT(At(picture, {-1 + 0.42F, 1}).r, 150) << "the red ring around the wolf";
    EXPECT_THAT(At(picture, {-1, 1}), test::IsColor(kGround)) << "and nothing under its feet";
    EXPECT_GT(At(picture, {-4 + 3, -1}).g, 120) << "the golden edge of the skill's reach";
    EXPECT_THAT(At(picture, {-4 + 2.4F, -1 + 0.9F}), testing::Not(test::IsColor(kGround, 8)))
        << "the area where the skill falls";
    EXPECT_GT(At(picture, {4 + 0.3F * 1.5F, 3}).r, 120) << "the tap mark, at its widest when it starts";

    game::SkillCastParam param;
    // The area aim is ended before the next StartShow, so that the second picture is of the
    // direction alone.
    aim->EndShow(param);
    game::data::config::SkillTmpl line = area;
    line.skillTarget = game::SkillCastSelectShow::kTargetDirection;
    aim->StartShow(line);
    // Pointing right from the player at (-4, -1), the arrow has to cover (-2, -1), while (-4, 1),
    // as far away but straight up, stays bare.
    aim->UpdateOpration({1, 0});
    const engine::Picture arrow = Screenshot("markers-direction");
    EXPECT_GT(At(arrow, {-4 + 2, -1}).r, 150) << "the arrow to the right";
    EXPECT_THAT(At(arrow, {-4, -1 + 2}), test::IsColor(kGround));
}

}  // namespace
}  // namespace packer
