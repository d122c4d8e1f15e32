#pragma once

#include "engine/render/Renderer.h"
#include "engine/text/TextMesh.h"

namespace engine {

/// Rich text in the world, such as a name over a head. At first it stands centred on top of its node's origin and does
/// not wrap.
class WorldText : public Renderer {
public:
    const std::string& Text() const { return mText; }
    void SetText(std::string_view text);
    Color GetColor() const { return mColor; }
    void SetColor(Color color) { mColor = color; }

    const TextStyle& Style() const { return mStyle; }
    /// Replaces all of it, the alignment and the wrapping too: start from Style() to keep them.
    void SetStyle(TextStyle style);
    void SetFontSize(float size);

    /// How many units of the font size make one of the node, as with the pixels of a sprite.
    void SetPixelsPerUnit(float pixels) { mPixelsPerUnit = pixels; }
    /// What it is aligned and wrapped in, in the units of the font size.
    void SetBox(const Rect& box) { mBox = box; }

    /// In the units of its node. At once, also while hidden.
    float PreferredWidth() const { return Layout().PreferredWidth() * UnitsPerPixel(); }
    float PreferredHeight() const { return Layout().PreferredHeight(mBox.width) * UnitsPerPixel(); }

    const TextMesh& GetMesh() const { return mMesh; }

    std::optional<Rect> WorldBounds() override;
    void Draw(DrawList& list, const Camera& camera) override;
    void OnFieldsChanged() override { mIsStale = true; }

private:
    float UnitsPerPixel() const { return mPixelsPerUnit > 0 ? 1 / mPixelsPerUnit : 0; }
    const TextLayout& Layout() const;

    std::string mText;
    Color mColor;
    TextStyle mStyle{.wrap = false, .align = TextAlign::Center, .verticalAlign = TextVerticalAlign::Bottom};
    float mPixelsPerUnit = 100;
    Rect mBox;

    mutable bool mIsStale = true;
    mutable TextLayout mLayout;
    TextMesh mMesh;

    DAVO_FIELDS(WorldText, mText, mColor, mStyle, mPixelsPerUnit, mBox);
};

}  // namespace engine
