#pragma once

#include <any>
#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Callback.h"
#include "engine/base/Math.h"
#include "engine/input/Handlers.h"
#include "gameBase/UIKit/TouchIntercept.h"

namespace engine {
class GridLayout;
class RectNode;
}  // namespace engine

namespace game {

/// The one context menu of the interface: a column, or two, of text buttons beside a point or a control. It covers the
/// screen invisibly, so that a tap anywhere outside its buttons closes it. The caller hears of the tapped entry after
/// the menu has closed.
class MenuPopup : public gamebase::TouchIntercept, public engine::PressHandler {
public:
    /// The entry's index and text, and the caller's context.
    using MenuCallback = engine::Callback<void(std::int32_t index, std::string_view name, const std::any& context)>;

    /// Grows away from the nearer edges of the screen.
    void Show(std::span<const std::string> menus, MenuCallback callback, std::any context, engine::Vec2 screenPoint);
    /// With that corner of the panel at the point; each of its coordinates is 0 or 1.
    void Show(std::span<const std::string> menus, MenuCallback callback, std::any context, engine::Vec2 screenPoint,
              engine::Vec2 pivot);
    /// On the side of the control that faces the middle of the screen.
    void Show(std::span<const std::string> menus, MenuCallback callback, std::any context, const engine::RectNode& src);
    /// Closes it and forgets the entries, the callback and the context.
    void Hide();

    /// Entry i was tapped.
    void OnMenuClicked(std::int32_t menuIndex);
    /// A tap outside the buttons.
    void OnClick(const engine::PointerEvent& event) override;

    const std::vector<std::string>& MenusName() const { return menusName; }

    engine::Ref<engine::RectNode> popupPanel;

private:
    void Refresh();
    void Hook(engine::Node& entry);
    engine::RectNode* RectT();

    engine::Ref<engine::RectNode> mRectT;
    engine::Ref<engine::GridLayout> gridLayoutGroup;
    std::vector<std::string> menusName;
    MenuCallback menuCallback;
    std::any menuContext;
    bool hadInit = false;

    DAVO_FIELDS(MenuPopup, popupPanel);
};

}  // namespace game
