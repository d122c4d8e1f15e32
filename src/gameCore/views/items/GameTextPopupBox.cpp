/*
 * Turns plain text, an item slot or an item template into a tooltip, places it and hides it after
 * a press. The ShowItem overloads differ in where their text and place come from, and all of them
 * end in Show. OnUpdate runs the countdown that DelayHide starts; a hideDelayTime of -1 means that
 * none is pending.
 */
#include "gameCore/views/items/GameTextPopupBox.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/RectNode.h"
#include "engine/ui/Label.h"
#include "gameCore/app/Constants.h"
#include "gameCore/state/GameItemGrid.h"
#include "gameCore/ui/PopupPlacement.h"
#include "gameCore/views/items/ItemPopupTextBuilder.h"

namespace game {

DAVO_COMPONENT(GameTextPopupBox, engine::Component);

namespace {

// Empty when the slot holds no item record or its bind state has no name.
std::string_view BindStateOf(const GameItemGrid& slot) {
    const nolt::tagItem* item = slot.item();
    return item ? Constants::TryGetLockStateName(item->byBind).value_or(std::string_view()) : std::string_view();
}

}  // namespace

void GameTextPopupBox::ShowItem(std::string_view descStr, std::string_view lockStr, engine::Vec2 sp,
                                engine::Vec2 pivot) {
    Show(descStr, lockStr, PopupPlace{sp, pivot});
}

void GameTextPopupBox::ShowItem(std::string_view descStr, std::string_view lockStr, const engine::RectNode& src,
                                std::int32_t /*menuShowFlag*/, const Slot& /*menuContext*/) {
    ShowItem(descStr, lockStr, src);
}

void GameTextPopupBox::ShowItem(std::string_view descStr, std::string_view lockStr, const engine::RectNode& src) {
    Show(descStr, lockStr, PopupPlaceAt(src, PopupCamera()));
}

void GameTextPopupBox::ShowItem(const Slot& item, engine::Vec2 sp, engine::Vec2 pivot) {
    if (!item) return;
    // The built text is a temporary that lives until Show returns, so Show may use the view but
    // must not keep it.
    Show(ItemPopupTextBuilder::Build(*item), BindStateOf(*item), PopupPlace{sp, pivot});
}

void GameTextPopupBox::ShowItem(const Slot& item, const engine::RectNode& src) {
    if (!item) return;
    Show(ItemPopupTextBuilder::Build(*item), BindStateOf(*item), PopupPlaceAt(src, PopupCamera()));
}

void GameTextPopupBox::ShowItem(const Slot& item, const engine::RectNode& src, std::int32_t /*menuShowFlag*/,
                                const Slot& /*menuContext*/) {
    ShowItem(item, src);
}

void GameTextPopupBox::ShowItem(const Slot& item, engine::Vec2 sp) {
    // The caller gives no pivot here, so PopupPlaceAt picks one from the point and the screen
    // size.
    const PopupPlace place = PopupPlaceAt(sp, PopupScreenSize());
    ShowItem(item, place.screenPoint, place.pivot);
}

void GameTextPopupBox::ShowItem(const ItemTmpl& tmpl, engine::Vec2 sp, engine::Vec2 pivot) {
    Show(ItemPopupTextBuilder::GetItemTmplPopupShowText(tmpl), {}, PopupPlace{sp, pivot});
}

void GameTextPopupBox::ShowItem(const ItemTmpl& tmpl, const engine::RectNode& src) {
    Show(ItemPopupTextBuilder::GetItemTmplPopupShowText(tmpl), {}, PopupPlaceAt(src, PopupCamera()));
}

void GameTextPopupBox::ShowItem(const ItemTmpl& tmpl, engine::Vec2 sp) {
    const PopupPlace place = PopupPlaceAt(sp, PopupScreenSize());
    ShowItem(tmpl, place.screenPoint, place.pivot);
}

void GameTextPopupBox::Show(std::string_view descStr, std::string_view lockStr, const PopupPlace& place) {
    // A hide still pending from an earlier press would otherwise close the new tooltip.
    hideDelayTime = -1;
    if (!mRectT) {
        mRectT = engine::RectNode::From(&GetNode());
        // The area is read once, together with mRectT, and serves all later showings.
        if (mRectT) mScrRect = mRectT->GetRect();
    }
    if (popupPanel && mRectT) PlacePopupPanel(*popupPanel, *mRectT, place);
    GetNode().SetShown(true);
    if (descText) descText->SetText(descStr);
    if (cornerText) cornerText->SetText(lockStr);
    // Comes last: the height depends on the text just set, and the vertical fit starts from the
    // position that PlacePopupPanel gave.
    SetupPopupPanelBounds();
}

void GameTextPopupBox::SetupPopupPanelBounds() {
    if (!popupPanel) return;
    // With a minHeight of 150, a text 100 high gives max(150, 110) = 150 and one 200 high gives
    // 210.
    const float height = std::max(minHeight, (descText ? descText->PreferredHeight() : 0) + kDescPadding);
    popupPanel->SetHeight(height);
    const engine::Vec2 at = popupPanel->AnchoredPosition();
    popupPanel->SetAnchoredPosition(
        {at.x, FitPopupVertically(at.y, height, popupPanel->GetLayout().pivot.y, mScrRect)});
}

void GameTextPopupBox::Hide() {
    GetNode().SetShown(false);
}

bool GameTextPopupBox::IsShown() const {
    return GetNode().IsShown();
}

void GameTextPopupBox::OnUpdate() {
    const auto* input = engine::Input::TryInstance();
    // Each new press that hits something starts the delay afresh, and the countdown rests for that
    // frame. A press where HitAt finds nothing starts no hide.
    if (input && AnyNewPress([input](engine::Vec2 p) { return input->HitAt(p) != nullptr; })) {
        DelayHide(kHideDelay);
        return;
    }
    if (RunDownDelayedHide(hideDelayTime)) Hide();
}

}  // namespace game
