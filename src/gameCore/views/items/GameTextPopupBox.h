#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/base/Math.h"
#include "engine/base/Rect.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

namespace engine {
class Label;
class RectNode;
}  // namespace engine

namespace game::data::config {
struct ItemTmpl;
}

namespace game {

class GameItemGrid;
struct PopupPlace;

/// The plain text tooltip of the interface: one rich-text description and a corner text, beside a control or at a
/// screen point, kept inside its area vertically. It hides itself a moment after any press on the interface.
class GameTextPopupBox : public engine::Component {
public:
    using ItemTmpl = data::config::ItemTmpl;
    using Slot = std::shared_ptr<GameItemGrid>;

    static constexpr float kHideDelay = 0.15F;
    /// Room under the description.
    static constexpr float kDescPadding = 10;

    void ShowItem(std::string_view descStr, std::string_view lockStr, engine::Vec2 sp, engine::Vec2 pivot);
    /// The text tooltip has no menu: the flags and the context change nothing.
    void ShowItem(std::string_view descStr, std::string_view lockStr, const engine::RectNode& src,
                  std::int32_t menuShowFlag, const Slot& menuContext);
    void ShowItem(std::string_view descStr, std::string_view lockStr, const engine::RectNode& src);
    // A slot's whole description with its bind state.
    void ShowItem(const Slot& item, engine::Vec2 sp, engine::Vec2 pivot);
    void ShowItem(const Slot& item, const engine::RectNode& src);
    void ShowItem(const Slot& item, const engine::RectNode& src, std::int32_t menuShowFlag, const Slot& menuContext);
    void ShowItem(const Slot& item, engine::Vec2 sp);
    // A template's description, without corner text.
    void ShowItem(const ItemTmpl& tmpl, engine::Vec2 sp, engine::Vec2 pivot);
    void ShowItem(const ItemTmpl& tmpl, const engine::RectNode& src);
    void ShowItem(const ItemTmpl& tmpl, engine::Vec2 sp);

    void Hide();
    void DelayHide(float delayTime) { hideDelayTime = delayTime; }
    void CancelDelayHide() { hideDelayTime = -1; }
    /// Sizes the panel to its text and keeps it inside the box's area.
    void SetupPopupPanelBounds();

    bool IsShown() const;
    float HideDelayTime() const { return hideDelayTime; }

    engine::Ref<engine::RectNode> popupPanel;
    engine::Ref<engine::Label> descText;
    engine::Ref<engine::Label> cornerText;
    float minHeight = 150;

private:
    void OnUpdate() override;

    void Show(std::string_view descStr, std::string_view lockStr, const PopupPlace& place);

    engine::Ref<engine::RectNode> mRectT;
    engine::Rect mScrRect{};
    float hideDelayTime = -1;

    DAVO_FIELDS(GameTextPopupBox, popupPanel, descText, cornerText, minHeight, Hide);
};

}  // namespace game
