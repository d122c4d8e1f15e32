/*
 * Checks the pool of fading copies that a moving body leaves behind. PushShadow takes a copy of a
 * sprite renderer, the copy fades as frames run and then hides, and Aquire hands out a free entry
 * or adds one when none is free. The test follows one image through all nine frames while a second
 * entry, cleared at once, shows which free entry is reused.
 */
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"
#include "engine/support/WorldTest.h"
#include "gameCore/world/SpriteShadowPool.h"

namespace game {
namespace {

class SpriteShadowPoolTest : public test::WorldTest {
protected:
    SpriteShadowPoolTest() {
        const auto texture = std::make_shared<engine::Texture>("body", engine::Picture({4, 4}));
        body.SetSprite(std::make_shared<engine::Sprite>("body", texture, engine::Sprite::Shape{}));
        body.SetColor({1, 0, 0, 1});
        body.GetNode().SetLocalPosition({3, 2, 0.02F});
    }

    engine::SpriteRenderer& body = AddRoot("body").AddComponent<engine::SpriteRenderer>();
    SpriteShadowPool& pool = AddRoot("afterImages").AddComponent<SpriteShadowPool>();
};

TEST_F(SpriteShadowPoolTest, AnAfterImageFadesOverNineFramesAndLeavesTheBodyAsItWas) {
    // A missing body is ignored and adds no entry.
    pool.PushShadow(nullptr, {});
    EXPECT_EQ(pool.Size(), 0U);
    pool.PushShadow(&body, {});
    ASSERT_EQ(pool.Size(), 1U);
    SpriteShadow& shadow = pool.Aquire();
    EXPECT_EQ(pool.Size(), 2U) << "the first is still fading";
    // Clearing frees the second entry at once, without waiting for a fade.
    shadow.Clear();

    const auto& image = *pool.GetNode().Child(0).GetComponent<engine::SpriteRenderer>();
    EXPECT_EQ(image.GetNode().WorldPosition(), body.GetNode().WorldPosition());
    EXPECT_EQ(image.GetSprite(), body.GetSprite());
    EXPECT_EQ(body.GetColor(), (engine::Color{1, 0, 0, 1})) << "a red body stays red";
    RunFrames(8);
    EXPECT_TRUE(image.GetNode().IsShown());
    EXPECT_NEAR(image.GetColor().a, 0.1F, 1e-5F);
    EXPECT_EQ(image.GetColor().r, 1) << "white, fading";
    // The ninth frame ends the fade, so both entries are free for the next Aquire.
    RunFrames(1);
    EXPECT_FALSE(image.GetNode().IsShown());

    // The last free one in the list is taken first.
    EXPECT_EQ(&pool.Aquire(), &shadow);
}

}  // namespace
}  // namespace game
