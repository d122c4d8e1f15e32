/*
 * Opens a menu through three forms of Show, of which two only work out a screen point and a pivot
 * for the third. That one places the panel, stores the entries with their callback and context,
 * and lets Refresh size the grid and fill the buttons. The buttons are the panel's first child and
 * clones of it, kept from one menu to the next. A tap travels from the button through its sibling
 * index to OnMenuClicked, which closes the menu before it calls back.
 */
#include "gameCore/ui/MenuPopup.h"

#include "engine/render/Camera.h"
#include "engine/scene/Clone.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/RectNode.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectComponent.h"
#include "gameCore/ui/PopupPlacement.h"

namespace game {

DAVO_COMPONENT(MenuPopup, gamebase::TouchIntercept);

namespace {

/// Up to this many entries stand in one column.
constexpr std::size_t kOneColumnEntries = 5;

}  // namespace

engine::RectNode* MenuPopup::RectT() {
    if (!mRectT) mRectT = engine::RectNode::From(&GetNode());
    return mRectT.Get();
}

void MenuPopup::Show(std::span<const std::string> menus, MenuCallback callback, std::any context,
                     engine::Vec2 screenPoint) {
    const PopupPlace place = PopupPlaceAt(screenPoint, PopupScreenSize());
    Show(menus, std::move(callback), std::move(context), place.screenPoint, place.pivot);
}

void MenuPopup::Show(std::span<const std::string> menus, MenuCallback callback, std::any context,
                     const engine::RectNode& src) {
    const engine::Rect area = src.GetRect();
    const engine::Vec3 lowerLeft = src.LocalToWorld({area.x, area.y, 0});
    const engine::Vec3 upperRight = src.LocalToWorld({area.x + area.width, area.y + area.height, 0});
    const engine::Vec3 centre = (lowerLeft + upperRight) * 0.5F;
    // Picks the corner of the control nearest the world origin. A control spanning x 2 to 4 has
    // its centre at 3, so the anchor is its left edge, 2, and the pivot x is 1: the panel's right
    // edge meets the control there. A centre at exactly 0 takes the upper or right edge with pivot
    // 0.
    const engine::Vec3 anchor(centre.x > 0 ? lowerLeft.x : upperRight.x, centre.y > 0 ? lowerLeft.y : upperRight.y,
                              centre.z);
    const engine::Camera* camera = PopupCamera();
    // Without a camera the world coordinates themselves serve as the screen point.
    const engine::Vec2 screenPoint = camera ? camera->WorldToScreen(anchor) : engine::Vec2(anchor);
    const engine::Vec2 pivot(centre.x > 0 ? 1 : 0, centre.y > 0 ? 1 : 0);
    Show(menus, std::move(callback), std::move(context), screenPoint, pivot);
}

void MenuPopup::Show(std::span<const std::string> menus, MenuCallback callback, std::any context,
                     engine::Vec2 screenPoint, engine::Vec2 pivot) {
    if (popupPanel) {
        popupPanel->SetPivot(pivot);
        const engine::RectNode* own = RectT();
        const auto local = own ? engine::ScreenToLocal(*own, screenPoint) : std::nullopt;
        // When the point has no local position the panel keeps its old one, and the menu still
        // opens.
        if (local) popupPanel->SetAnchoredPosition(*local);
    }
    menusName.assign(menus.begin(), menus.end());
    menuCallback = std::move(callback);
    menuContext = std::move(context);
    GetNode().SetShown(true);
    Refresh();
}

void MenuPopup::Refresh() {
    if (!popupPanel || popupPanel->ChildCount() == 0) return;
    // The first child needs its handler just once; clones get theirs as they are made below.
    if (!hadInit) {
        hadInit = true;
        gridLayoutGroup = popupPanel->GetComponent<engine::GridLayout>();
        Hook(popupPanel->Child(0));
    }
    const std::size_t n = menusName.size();
    const bool twoColumns = n > kOneColumnEntries;
    if (gridLayoutGroup) {
        const engine::Vec2 cell = gridLayoutGroup->CellSize();
        const engine::Vec2 spacing = gridLayoutGroup->Spacing();
        const engine::Vec2 padding = gridLayoutGroup->GetPadding().Total();
        // The integer division rounds up before the cast: 7 entries give (7 + 1) / 2 = 4 rows in
        // two columns, so the panel is two cells and one gap wide, four cells and three gaps high,
        // plus the padding.
        const auto rows = static_cast<float>(twoColumns ? (n + 1) / 2 : n);
        const float width = cell.x * (twoColumns ? 2.0F : 1.0F) + (twoColumns ? spacing.x : 0.0F) + padding.x;
        const float height = cell.y * rows + spacing.y * (rows - 1) + padding.y;
        gridLayoutGroup->SetColumns(twoColumns ? 2 : 1);
        popupPanel->SetSize({width, height});
    }
    // Entries are added but not destroyed: after a menu of 7, one of 3 reuses the first three and
    // hides the other four.
    while (popupPanel->ChildCount() < n) {
        engine::Node& copy = popupPanel->Adopt(engine::Clone(popupPanel->Child(0)));
        Hook(copy);
    }
    for (std::size_t i = 0; i < popupPanel->ChildCount(); ++i) {
        engine::Node& entry = popupPanel->Child(i);
        entry.SetShown(i < n);
        if (i >= n) continue;
        if (auto* label = entry.GetComponentInChildren<engine::Label>()) label->SetText(menusName[i]);
    }
}

void MenuPopup::Hook(engine::Node& entry) {
    auto* button = entry.GetComponent<engine::Button>();
    if (!button) return;
    // Cleared first, so that a tap reaches one handler only. The handler holds the entry weakly
    // and reads its index at the moment of the tap.
    button->onClick.Clear();
    button->onClick.Add(engine::Bind(this, [this, place = engine::Ref<engine::Node>(&entry)] {
        if (place) OnMenuClicked(static_cast<std::int32_t>(place->SiblingIndex()));
    }));
}

void MenuPopup::OnMenuClicked(std::int32_t menuIndex) {
    if (menuIndex < 0 || static_cast<std::size_t>(menuIndex) >= menusName.size()) return;
    // Hide wipes the members, so the name is copied and the callback and context are moved out
    // beforehand. Since the menu is already closed when the callback runs, the callback may open
    // another one without losing it.
    const std::string name = menusName[static_cast<std::size_t>(menuIndex)];
    const MenuCallback callback = std::move(menuCallback);
    const std::any context = std::move(menuContext);
    Hide();
    if (callback) callback(menuIndex, name, context);
}

void MenuPopup::OnClick(const engine::PointerEvent& /*event*/) {
    Hide();
}

void MenuPopup::Hide() {
    GetNode().SetShown(false);
    menusName.clear();
    menuCallback = nullptr;
    menuContext.reset();
}

}  // namespace game
