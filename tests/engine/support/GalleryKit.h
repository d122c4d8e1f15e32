#pragma once

#include "engine/support/GalleryArt.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/LineLayout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

namespace test {

/// Puts widgets together in the gallery's look. Each is a new last child of `parent`, and is as high as it should be;
/// its width is left to the parent's layout.
class GalleryKit {
public:
    using Layout = engine::RectNode::Layout;

    static constexpr float kFontSize = 16;
    static constexpr float kSmallFontSize = 14;
    static constexpr float kListRowHeight = 30;

    static engine::RectNode& AddNode(engine::Node& parent, const Layout& layout = {});
    /// Has the node take the room that its neighbours leave.
    static void Grow(engine::Node& node);
    /// With 0 as the height, as high as its children.
    static engine::RectNode& AddRow(engine::Node& parent, float height, float spacing);

    /// Sliced when the sprite has a border.
    static engine::Image& AddImage(engine::Node& parent, art::SpritePtr sprite, const Layout& layout);
    /// At the sprite's own size.
    static engine::Image& AddIcon(engine::Node& parent, const art::SpritePtr& sprite,
                                  engine::Vec2 anchor = engine::Vec2(0.5F), engine::Vec2 position = engine::Vec2(0));
    /// It covers the parent, less a margin to the left and right.
    engine::Label& AddLabel(engine::Node& parent, std::string_view text,
                            engine::TextAlign align = engine::TextAlign::Left, float margin = 0) const;
    engine::Label& AddNote(engine::Node& parent, std::string_view text,
                           engine::TextAlign align = engine::TextAlign::Left) const;

    /// A titled frame; the result is the column inside it.
    engine::RectNode& AddPanel(engine::Node& parent, std::string_view title, std::string_view chineseTitle,
                               float spacing) const;
    engine::Image& AddWell(engine::Node& parent, engine::Vec2 size) const;

    engine::Button& AddButton(engine::Node& parent, std::string_view text, bool isPrimary = false) const;
    /// Round inside a ToggleGroup.
    engine::Toggle& AddToggle(engine::Node& parent, std::string_view text) const;
    engine::Slider& AddSlider(engine::Node& parent, float maximum) const;
    engine::Slider& AddProgressBar(engine::Node& parent, engine::Color color, float maximum, float height) const;
    engine::ScrollView& AddScrollView(engine::Node& parent, const art::SpritePtr& frame) const;
    engine::Dropdown& AddDropdown(engine::Node& parent, std::vector<std::string> options) const;
    engine::InputField& AddInputField(engine::Node& parent, std::string_view placeholder) const;

    const art::SpritePtr well = art::Well();

private:
    art::SpritePtr mPanel = art::Panel();
    art::SpritePtr mBar = art::Bar();
    std::vector<art::SpritePtr> mInlineSprites{art::Coin(20), art::Potion(20, art::kBlood), art::Sword(20)};
};

}  // namespace test
