/*
 * Builds each widget as a small tree: AddNode makes a child with a layout, a graphic and a control
 * component are put on it, and the control is then told which parts are its fill, handle, mark or
 * list. Parts are added from back to front, backgrounds before the labels and icons that lie on
 * them. The larger builders rest on the smaller ones, as AddDropdown does on AddScrollView,
 * AddIcon and AddLabel. The well, panel, bar and inline sprites are painted once for each kit and
 * shared by its widgets, while button faces and icons are painted at every call.
 */
#include "engine/support/GalleryKit.h"

#include "engine/ui/LayoutItem.h"
#include "engine/ui/Mask.h"

namespace test {

using namespace engine;

namespace {

using Layout = GalleryKit::Layout;

constexpr Vec2 kLeft(0, 0.5F);
constexpr Vec2 kRight(1, 0.5F);
constexpr float kControlHeight = 38;
// Faces are dimmed a little at rest, so that a hovered one can brighten to its full colours.
constexpr Control::Tints kTints{.normal = {0.92F, 0.92F, 0.92F, 1}, .hovered = kWhite};

Layout Sized(Vec2 size) {
    return {.sizeDelta = size};
}

/// Covers the parent, less these margins.
Layout Inset(float left, float right, float top, float bottom) {
    // The anchors span the parent, so the size is given as a difference, and the middle moves by
    // half the difference between opposite margins. Inset(0, 8, 1, 1) gives position (-4, 0) and
    // size (-8, -2): in a parent of 100 by 30 that is 92 by 28, moved 4 to the left.
    return {Vec2(0), Vec2(1), Vec2(0.5F), Vec2(left - right, bottom - top) / 2.0F, -Vec2(left + right, top + bottom)};
}

/// Across the parent, its top edge that far below the parent's.
Layout Band(float top, float height, float margin) {
    // Anchors and pivot are at the top edge and y points up, hence the minus. Band(10, 30, 18)
    // covers 10 to 40 below the parent's top and is 36 narrower than the parent.
    return {{0, 1}, {1, 1}, {0.5F, 1}, {0, -top}, {-2 * margin, height}};
}

// The control goes on the same node as the face. AddToggle does without this because its control
// sits on the row and its graphic on a child.
template <class T>
T& MakeControl(const Component& face) {
    auto& control = face.GetNode().AddComponent<T>();
    control.SetTints(kTints);
    return control;
}

}  // namespace

RectNode& GalleryKit::AddNode(Node& parent, const Layout& layout) {
    auto& node = parent.AddChild<RectNode>("part");
    node.SetLayout(layout);
    return node;
}

void GalleryKit::Grow(Node& node) {
    node.AddComponent<LayoutItem>().SetShare(1);
}

RectNode& GalleryKit::AddRow(Node& parent, float height, float spacing) {
    auto& row = AddNode(parent).AddComponent<RowLayout>();
    row.SetSpacing(spacing);
    row.SetAlignment(LayoutGroup::Alignment::Left);
    // Without a LayoutItem the row's height follows from its children.
    if (height > 0) row.GetNode().AddComponent<LayoutItem>().SetSize({-1, height});
    return row.GetRectNode();
}

Image& GalleryKit::AddImage(Node& parent, art::SpritePtr sprite, const Layout& layout) {
    auto& image = AddNode(parent, layout).AddComponent<Image>();
    // This has to look at the sprite before it is moved away below. A null sprite is allowed and
    // gives an image without one, as for the mark in AddDropdown.
    if (sprite && sprite->Border() != Vec4(0)) image.SetMode(Image::Mode::Sliced);
    image.SetSprite(std::move(sprite));
    return image;
}

Image& GalleryKit::AddIcon(Node& parent, const art::SpritePtr& sprite, Vec2 anchor, Vec2 position) {
    // The size of 0 is only a start; FitToSprite replaces it with the sprite's own.
    Image& icon = AddImage(parent, sprite, Layout::At(anchor, position, Vec2(0)));
    icon.FitToSprite();
    return icon;
}

Label& GalleryKit::AddLabel(Node& parent, std::string_view text, TextAlign align, float margin) const {
    auto& label = AddNode(parent, Inset(margin, margin, 0, 0)).AddComponent<Label>();
    label.SetStyle({.fontSize = kFontSize,
                    .align = align,
                    .verticalAlign = TextVerticalAlign::Middle,
                    .lineSpacing = 1.15F,
                    .shadowOffset = {0, -1},
                    .sprites = mInlineSprites});
    label.SetColor(art::kParchment);
    label.SetText(text);
    return label;
}

Label& GalleryKit::AddNote(Node& parent, std::string_view text, TextAlign align) const {
    Label& note = AddLabel(parent, text, align);
    note.SetFontSize(kSmallFontSize);
    note.SetColor(art::kMuted);
    return note;
}

// The result is the inner column and not the panel, so what a caller adds lands below the title.
// The heading takes 10 to 40 from the top, the rule lies at 43 and the column begins at 56; a
// higher heading means moving the other two.
RectNode& GalleryKit::AddPanel(Node& parent, std::string_view title, std::string_view chineseTitle,
                               float spacing) const {
    constexpr float kMargin = 18;
    RectNode& panel = AddNode(parent);
    panel.SetName(std::string(title));
    // The negative margin makes the image 10 larger on every side, the room that the sprite keeps
    // for its shadow. As that part lies over the surroundings, the image must not take the pointer
    // from them.
    AddImage(panel, mPanel, Layout::Stretch(-art::kPanelShadow)).SetTakesPointer(false);

    RectNode& heading = AddNode(panel, Band(10, 30, kMargin));
    AddIcon(heading, art::Diamond(), kLeft);
    Label& name = AddLabel(heading, title, TextAlign::Left, 20);
    name.SetFontSize(18);
    name.SetColor(art::kGold);
    AddNote(heading, chineseTitle, TextAlign::Right);
    AddImage(panel, art::Rule(), Band(43, 1, kMargin));

    auto& column = AddNode(panel, Inset(kMargin, kMargin, 56, kMargin)).AddComponent<ColumnLayout>();
    column.SetSpacing(spacing);
    // Has the children span the column, so the widths that the other methods pass are only
    // starting values here.
    column.SetStretches(true);
    return column.GetRectNode();
}

Image& GalleryKit::AddWell(Node& parent, Vec2 size) const {
    return AddImage(parent, well, Sized(size));
}

Button& GalleryKit::AddButton(Node& parent, std::string_view text, bool isPrimary) const {
    const Image& face =
        AddImage(parent, isPrimary ? art::GoldButton() : art::StoneButton(), Sized(Vec2(kControlHeight)));
    AddLabel(face.GetNode(), text, TextAlign::Center).SetColor(isPrimary ? art::Rgb(0xFFF6DE) : art::kParchment);
    return MakeControl<Button>(face);
}

Toggle& GalleryKit::AddToggle(Node& parent, std::string_view text) const {
    // Decided once, at creation: the ToggleGroup must already be there, or the toggle gets the
    // square box and the tick.
    const bool isRound = parent.GetComponentInParents<ToggleGroup>() != nullptr;
    RectNode& node = AddNode(parent, Sized({100, 26}));
    Image& box = AddImage(node, isRound ? art::RoundWell() : well, Layout::At(kLeft, Vec2(0), Vec2(24)));
    // The text starts at 32, which is the box's 24 and a gap of 8.
    AddLabel(node, text).GetRectNode().SetOffsets({32, 0}, Vec2(0));

    auto& toggle = node.AddComponent<Toggle>();
    // The toggle sits on the node that holds both box and text, which has no graphic of its own,
    // so the box is named as the one to tint.
    toggle.SetTarget(&box);
    toggle.SetMark(&AddIcon(box.GetNode(), isRound ? art::Dot() : art::Check()).GetNode());
    return toggle;
}

Slider& GalleryKit::AddSlider(Node& parent, float maximum) const {
    // An invisible graphic carries the control, so that the pointer finds it over the full height
    // of 24, though the groove is only 24 - 7 - 7 = 10 high.
    auto& area = AddNode(parent, Sized({100, 24})).AddComponent<Graphic>();
    area.SetColor(kTransparent);
    Node& groove = AddImage(area.GetNode(), well, Inset(0, 0, 7, 7)).GetNode();
    Image& fill = AddImage(AddNode(groove, Layout::Stretch(2)), mBar, Layout::Stretch());
    fill.SetColor(art::kGold);

    auto& slider = MakeControl<Slider>(area);
    slider.SetRange(0, maximum);
    slider.SetFill(&fill.GetRectNode());
    // The handle's parent is 9 narrower at either end than the area, which keeps the knob, about
    // 9.5 in radius, from running out past the groove.
    slider.SetHandle(&AddIcon(AddNode(area.GetNode(), Inset(9, 9, 0, 0)), art::Knob()).GetRectNode());
    return slider;
}

Slider& GalleryKit::AddProgressBar(Node& parent, Color color, float maximum, float height) const {
    Node& groove = AddWell(parent, {100, height}).GetNode();
    Image& fill = AddImage(AddNode(groove, Layout::Stretch(2)), mBar, Layout::Stretch());
    fill.SetColor(color);

    // A slider that shows a value and takes no input: it has no handle and, made without
    // MakeControl, no tints for hovering.
    auto& bar = groove.AddComponent<Slider>();
    bar.SetInteractable(false);
    bar.SetRange(0, maximum);
    bar.SetFill(&fill.GetRectNode());
    return bar;
}

ScrollView& GalleryKit::AddScrollView(Node& parent, const art::SpritePtr& frame) const {
    Node& node = AddImage(parent, frame, {}).GetNode();
    RectNode& viewport = AddNode(node, Layout::Stretch(4));
    // Clips the content to the viewport. The rail is a child of the frame instead, so the
    // indicator is not clipped.
    viewport.AddComponent<Mask>();
    // A strip 4 wide, 4 in from the right edge and 12 shorter than the frame, so 6 is left free
    // above and below.
    RectNode& rail = AddNode(node, {{1, 0}, {1, 1}, kRight, {-4, 0}, {4, -12}});
    Image& indicator = AddImage(rail, mBar, Layout::Stretch());
    indicator.SetColor(art::kGold.WithAlpha(0.7F));

    auto& view = node.AddComponent<ScrollView>();
    view.SetAxes(false, true);
    // The content hangs from the viewport's top, as wide as the viewport and with no height at
    // first.
    view.SetContent(&AddNode(viewport, Band(0, 0, 0)));
    view.SetIndicators(nullptr, &indicator.GetRectNode());
    return view;
}

Dropdown& GalleryKit::AddDropdown(Node& parent, std::vector<std::string> options) const {
    const Image& face = AddImage(parent, art::StoneButton(), Sized({200, kControlHeight}));
    auto& dropdown = MakeControl<Dropdown>(face);
    dropdown.SetCaption(&AddLabel(face.GetNode(), "", TextAlign::Left, 14));
    AddIcon(face.GetNode(), art::Chevron(), kRight, {-12, 0});

    ScrollView& list = AddScrollView(face.GetNode(), art::Popup());
    // This one row is the pattern handed to SetList; its mark and label are still empty of any
    // option. The mark precedes the label so that its tint lies behind the text.
    RectNode& row = AddNode(*list.Content(), Sized(Vec2(kListRowHeight)));
    Image& mark = AddImage(row, nullptr, Inset(0, 8, 1, 1));
    mark.SetColor(art::kGold.WithAlpha(0.16F));
    mark.GetNode().SetName("mark");
    AddIcon(mark.GetNode(), art::Check(), kRight, {-8, 0});
    AddLabel(row, "", TextAlign::Left, 10);

    dropdown.SetList(&list, &row);
    // Comes last, when the caption, the list and its row are all in place.
    dropdown.SetOptions(std::move(options));
    return dropdown;
}

InputField& GalleryKit::AddInputField(Node& parent, std::string_view placeholder) const {
    constexpr float kMargin = 10;
    const Image& face = AddWell(parent, {200, 34});
    Label& hint = AddLabel(face.GetNode(), placeholder, TextAlign::Left, kMargin);
    hint.SetColor(art::kMuted.WithAlpha(0.7F));

    // Has the same margins as the hint, so typed text starts where the placeholder did.
    auto& line = AddNode(face.GetNode(), Inset(kMargin, kMargin, 0, 0)).AddComponent<FieldLabel>();
    // Starts from the FieldLabel's own style and changes two entries; a fresh TextStyle, as in
    // AddLabel, would drop what the class has set for itself.
    TextStyle style = line.Style();
    style.fontSize = kFontSize;
    style.sprites = mInlineSprites;
    line.SetStyle(std::move(style));
    line.SetColor(art::kParchment);

    auto& field = MakeControl<InputField>(face);
    field.SetPlaceholder(&hint);
    return field;
}

}  // namespace test
