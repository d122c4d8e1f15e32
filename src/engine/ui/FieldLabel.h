#pragma once

#include "engine/ui/Label.h"

namespace engine {

/// The line of text in an InputField. It is cut off at its own left and right edges, scrolls to keep the caret in
/// view, and draws the caret, in the text's colour, and the selection.
class FieldLabel : public Label {
public:
    /// Edges between the pieces of the text, as TextLayout counts them.
    struct Selection {
        std::size_t anchor = 0;
        std::size_t caret = 0;
    };

    FieldLabel();

    /// Without a selection there is no caret either, and the start of the text shows.
    void Show(std::string_view markup, std::optional<Selection> selection);
    void SetCaretLit(bool lit) { mIsCaretLit = lit; }

    /// In its node's own space.
    Rect CaretRect();
    /// The edge that is nearest to a screen point, and the piece that lies there.
    std::size_t EdgeAt(Vec2 screenPoint);
    std::size_t PieceAt(Vec2 screenPoint);

private:
    void Submit(DrawList& list, const Mat4& toWorld, const DrawState& state, Color tint) override;
    Rect DrawnArea() const override;

    /// Scrolls as far as the caret needs, and gives what is added to an x of the layout.
    float Scroll();
    float LayoutXOf(Vec2 screenPoint);

    Color mSelectionColor{0.35F, 0.55F, 0.95F, 0.55F};

    std::optional<Selection> mSelection;
    bool mIsCaretLit = false;
    float mScrolled = 0;

    DAVO_FIELDS(FieldLabel, mSelectionColor);
};

}  // namespace engine
