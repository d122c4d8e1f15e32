/*
 * Lays out, ages and draws one floating row of glyphs. The order is Aquire, PushDraw for each
 * glyph, Init once, then DoUpdate and OnDraw each frame until DoUpdate returns true. Recycle takes
 * the entry back for reuse.
 */
#include "gameCore/ui/BattleNumDraw.h"

#include <algorithm>

#include "engine/base/Clock.h"
#include "engine/render/Sprite.h"
#include "gameBase/UIKit/VertexTools.h"
#include "gameCore/ui/BattleNumMotion.h"

namespace game {

std::unique_ptr<BattleNumDraw> BattleNumDraw::Pool::Aquire() {
    std::unique_ptr<BattleNumDraw> entry;
    if (sFree.empty()) {
        entry = std::make_unique<BattleNumDraw>();
    } else {
        entry = std::move(sFree.back());
        sFree.pop_back();
    }
    // Only these two are reset; Init and PushDraw overwrite the rest before it is drawn.
    entry->mMotion = nullptr;
    entry->mDrawCount = 0;
    return entry;
}

void BattleNumDraw::Pool::Recycle(std::unique_ptr<BattleNumDraw> obj) {
    if (obj) sFree.push_back(std::move(obj));
}

bool BattleNumDraw::PushDraw(const engine::Sprite& sp, float fontSpace) {
    if (mDrawCount >= MAX_DRAW_COUNT) return false;
    // The z of a quad is its right edge: after a glyph 10 wide and a space of 2, the next starts
    // at 12.
    const float x = mDrawCount == 0 ? 0 : mPss[mDrawCount - 1].z + fontSpace;
    const engine::Vec2 size = sp.Size();
    mPss[mDrawCount] = {x, -size.y / 2, x + size.x, size.y / 2};
    const engine::Rect& uv = sp.OuterUv();
    mUvs[mDrawCount] = {uv.x, uv.y, uv.x + uv.width, uv.y + uv.height};
    ++mDrawCount;
    return true;
}

void BattleNumDraw::Init(engine::Vec2 position, const BattleNumMotion& motion) {
    if (mDrawCount > 0) {
        // The last right edge is the row's width: quads 0 to 10 and 12 to 22 shift by 11 to -11 to
        // -1 and 1 to 11. A second Init without new glyphs would shift them again.
        const float half = mPss[mDrawCount - 1].z / 2;
        for (std::size_t glyph = 0; glyph < mDrawCount; ++glyph) {
            mPss[glyph].x -= half;
            mPss[glyph].z -= half;
        }
    }
    mPosition = position;
    mScale = motion.fromScale;
    mColor = motion.UpdateColor(0);
    mMotionOffset = engine::Vec2(0);
    mMotion = &motion;
    mEndTime = engine::Clock::RealTimeFloat() + motion.lifeTime;
}

bool BattleNumDraw::DoUpdate(float curTime) {
    const float remaining = mEndTime - curTime;
    // An entry without a motion counts as expired, which also guards the uses of mMotion below.
    if (remaining <= 0 || !mMotion) return true;
    // The clamp covers a curTime earlier than the moment Init read from the clock.
    const float t = std::max(0.0F, 1 - remaining * mMotion->lifeTimePer());
    mMotionOffset = mMotion->UpdatePosition(t);
    mScale = mMotion->UpdateScale(t);
    mColor = mMotion->UpdateColor(t);
    return false;
}

void BattleNumDraw::OnDraw(engine::Mesh& mesh) const {
    const engine::Vec2 anchor = mPosition + mMotionOffset;
    const engine::Vec4 shift(anchor.x, anchor.y, anchor.x, anchor.y);
    const engine::Color32 color(mColor);
    for (std::size_t glyph = 0; glyph < mDrawCount; ++glyph) {
        // Scales before shifting, so the row grows around its anchor instead of moving away from
        // it.
        gamebase::VertexTools::AddQuad(mesh, mPss[glyph] * mScale + shift, color, mUvs[glyph]);
    }
}

void BattleNumDraw::Clear() {
    mMotion = nullptr;
    mDrawCount = 0;
}

}  // namespace game
