#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

/// A sprite in a rectangle. Without a sprite it is a rectangle of its colour: disable it to show nothing.
class Image : public Graphic {
public:
    enum class Mode {
        Simple,
        /// The sprite's border keeps its size, and only the rest stretches.
        Sliced,
        /// Only the part that the fill amount has reached is drawn.
        Filled,
    };
    BOOST_DESCRIBE_NESTED_ENUM(Mode, Simple, Sliced, Filled)

    /// Where a fill starts and which way it grows. The round ones start at twelve o'clock.
    enum class Fill { FromLeft, FromRight, FromBottom, FromTop, Clockwise, CounterClockwise };
    BOOST_DESCRIBE_NESTED_ENUM(Fill, FromLeft, FromRight, FromBottom, FromTop, Clockwise, CounterClockwise)

    const std::shared_ptr<Sprite>& GetSprite() const { return mSprite; }
    void SetSprite(std::shared_ptr<Sprite> sprite);

    Mode GetMode() const { return mMode; }
    void SetMode(Mode mode) { Change(mMode, mode); }
    /// Draws the sprite as large as fits undistorted, placed by the pivot. Not for a sliced image.
    void SetKeepsAspect(bool keeps) { Change(mKeepsAspect, keeps); }
    void SetFill(Fill fill) { Change(mFill, fill); }

    /// From 0 to 1.
    float FillAmount() const { return mFillAmount; }
    void SetFillAmount(float amount) { Change(mFillAmount, Clamp01(amount)); }

    /// Sprite pixels per unit of the canvas.
    float PixelsPerUnit() const;
    /// Gives its node the sprite's own size.
    void FitToSprite();

    const Texture* MainTexture() const override;

protected:
    void BuildMesh(Mesh& mesh) override;

private:
    template <class T>
    void Change(T& field, T value) {
        if (field == value) return;
        field = value;
        MarkMeshDirty();
    }

    /// Where the whole sprite lies, its trimmed margin included.
    Rect Frame() const;
    void BuildSliced(Mesh& mesh) const;

    std::shared_ptr<Sprite> mSprite;
    Mode mMode = Mode::Simple;
    bool mKeepsAspect = false;
    Fill mFill = Fill::FromLeft;
    float mFillAmount = 1;

    DAVO_FIELDS(Image, mSprite, mMode, mKeepsAspect, mFill, mFillAmount);
};

}  // namespace engine
