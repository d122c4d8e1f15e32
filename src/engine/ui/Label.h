#pragma once

#include "engine/text/TextMesh.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"

namespace engine {

/// Rich text in a rectangle; Markup.h lists the tags. The graphic's colour is that of the characters that no tag
/// colours, and its alpha fades the whole text.
class Label : public Graphic, public Measurable {
public:
    explicit Label(TextStyle style = {}) : mStyle(std::move(style)) {}

    const std::string& Text() const { return mText; }
    /// Put what a player has written through LiteralMarkup, unless its tags are meant to work.
    void SetText(std::string_view text);

    const TextStyle& Style() const { return mStyle; }
    void SetStyle(TextStyle style);
    void SetFontSize(float size);
    void SetAlignment(TextAlign align, TextVerticalAlign verticalAlign);

    // At once, also on a hidden node and without a screen.

    /// Of the longest line before wrapping.
    float PreferredWidth() const { return Layout().PreferredWidth(); }
    /// At its present width.
    float PreferredHeight() const { return Layout().PreferredHeight(GetRect().width); }

    std::optional<TextLink> LinkAt(Vec2 screenPoint) const;
    /// Until the text or the style changes.
    void SetLinkColor(int index, Color color);

    /// In its node's own space.
    const TextLayout& Layout() const;

    float MeasureWidth() override { return PreferredWidth(); }
    float MeasureHeight(float width) override { return Layout().PreferredHeight(width); }
    std::size_t BuildCount() const override { return Graphic::BuildCount() + mGlyphs.BuildCount(); }
    void OnFieldsChanged() override;

protected:
    void Submit(DrawList& list, const Mat4& toWorld, const DrawState& state, Color tint) override;
    Rect DrawnArea() const override { return Layout().Bounds(); }

private:
    /// The glyphs depend on how large they are drawn, so they are not in the graphic's mesh.
    void BuildMesh(Mesh& /*mesh*/) override {}
    void MarkChanged();

    std::string mText;
    TextStyle mStyle;

    mutable bool mIsStale = true;
    mutable TextLayout mLayout;
    TextMesh mGlyphs;

    DAVO_FIELDS(Label, mText, mStyle, SetText);
};

}  // namespace engine
