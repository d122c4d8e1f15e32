#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Math.h"
#include "engine/render/Mesh.h"

namespace engine {
class Sprite;
}

namespace game {

class BattleNumMotion;

/// One floating number or hint: a row of at most eight glyph quads, centred on its anchor, that follows a motion. The
/// entries come from a shared pool and go back to it, so that a fight allocates nothing once the pool has grown.
class BattleNumDraw {
public:
    static constexpr std::uint8_t MAX_DRAW_COUNT = 8;

    /// The free entries: a stack without a bound.
    class Pool {
    public:
        /// A free entry, or a new one; either way with no glyphs and no motion.
        static std::unique_ptr<BattleNumDraw> Aquire();
        static void Recycle(std::unique_ptr<BattleNumDraw> obj);
        /// How many wait, for tests.
        static std::size_t FreeCount() { return sFree.size(); }

    private:
        static inline std::vector<std::unique_ptr<BattleNumDraw>> sFree;
    };

    /// Appends a glyph `fontSpace` right of the previous one; false when the row is full.
    bool PushDraw(const engine::Sprite& sp, float fontSpace);
    /// Centres the row on `position` and starts the motion now. The motion must outlive the entry.
    void Init(engine::Vec2 position, const BattleNumMotion& motion);
    /// Ages it to `curTime` on the real-time clock; true once it has expired.
    bool DoUpdate(float curTime);
    /// Adds its quads to the mesh.
    void OnDraw(engine::Mesh& mesh) const;
    /// No motion and no glyphs.
    void Clear();

    std::uint8_t drawCount() const { return mDrawCount; }
    /// Per glyph (x min, y min, x max, y max) from the anchor, before scaling.
    const engine::Vec4& QuadOf(std::size_t glyph) const { return mPss[glyph]; }
    /// Per glyph the sprite's outer texture rectangle (u min, v min, u max, v max).
    const engine::Vec4& UvOf(std::size_t glyph) const { return mUvs[glyph]; }
    const BattleNumMotion* motion() const { return mMotion; }
    engine::Vec2 position() const { return mPosition; }
    engine::Vec2 motionOffset() const { return mMotionOffset; }
    float scale() const { return mScale; }
    engine::Color color() const { return mColor; }
    float endTime() const { return mEndTime; }

private:
    std::array<engine::Vec4, MAX_DRAW_COUNT> mUvs{};
    std::array<engine::Vec4, MAX_DRAW_COUNT> mPss{};
    std::uint8_t mDrawCount = 0;
    const BattleNumMotion* mMotion = nullptr;
    engine::Vec2 mPosition{0};
    engine::Vec2 mMotionOffset{0};
    float mScale = 1;
    engine::Color mColor = engine::kWhite;
    float mEndTime = 0;
};

}  // namespace game
