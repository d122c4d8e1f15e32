/*
 * Shows an item template's icon, glow and count on a node, and opens the item tooltip when it is
 * tapped. Setting a template stores the table row, then refreshes the glow and the icon from that
 * row. An icon whose set is not loaded yet is looked up again by a delayed check, which repeats
 * until the set yields an answer or a new template cancels it.
 */
#include "gameCore/views/items/ItemTmplImage.h"

#include "engine/anim/Animator.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/scene/RectNode.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "gameBase/CTools.h"
#include "gameBase/UIKit/IconImage.h"
#include "gameBase/UIKit/IconManager.h"
#include "gameBase/UIKit/StateImage.h"
#include "gameConfigs/ItemTmpl.h"
#include "gameConfigs/TableText.h"
#include "gameCore/ui/CountText.h"
#include "gameCore/ui/GameUI.h"
#include "gameCore/views/items/GameItemPopupBox.h"

namespace game {

DAVO_COMPONENT(ItemTmplImage, engine::Component);

namespace {

using FindResult = gamebase::IconManager::IconFindResult;

constexpr std::string_view kIconSet = "item";

// Decides both the framed background and the tap, so the two agree on which items have a tooltip.
bool HasIntroduction(const data::config::ItemTmpl& tmpl) {
    return !data::config::TableText::IsBlank(tmpl.desc);
}

}  // namespace

// A template set before the start wins over the laid-out default.
void ItemTmplImage::OnStart() {
    if (defaultTmplId != 0 && !itemTmpl) SetTmplAndNum(defaultTmplId, defaultItemNum);
}

void ItemTmplImage::SetTmplAndNum(std::int32_t tmplId, std::int32_t num) {
    SetItemTmpl(tmplId);
    SetItemNumShow(num);
}

// Asking for the current id again does nothing, so a running wait for its icon goes on. An id
// without a row leaves the pointer null, so the next call looks it up again.
void ItemTmplImage::SetItemTmpl(std::int32_t id) {
    if (itemTmpl && itemTmpl->id == id) return;
    itemTmpl = data::config::ItemTmpl::Find(id);
    RefreshGlowShow();
    RefreshImage();
}

void ItemTmplImage::SetItemNumShow(std::int32_t num) {
    ShowCountText(itemNum, num);
}

void ItemTmplImage::SetImageColor(engine::Color c) {
    if (mImage && mImage->GetColor() != c) mImage->SetColor(c);
}

void ItemTmplImage::OnClick(const engine::PointerEvent& /*event*/) {
    if (!itemTmpl || !HasIntroduction(*itemTmpl)) return;
    GameUI* root = GameUI::Instance();
    if (!root || !root->itemPopupBox) return;
    if (!mRect) mRect = engine::RectNode::From(&GetNode());
    if (mRect) root->itemPopupBox->ShowItem(*itemTmpl, std::string_view(), *mRect);
}

void ItemTmplImage::InitComponent() {
    if (hadInitedComponent) return;
    hadInitedComponent = true;
    // Lasting, since it is found once and must hold when a pool hands the node out again.
    if (!mImage) mImage = engine::Lasting(GetNode().GetComponent<engine::Image>());
    // Must be read before an item icon replaces it, which is why RefreshImage also calls this
    // method. The flag stops a later call from taking an item icon for the default.
    mDefaultSprite = mImage ? mImage->GetSprite() : nullptr;
}

void ItemTmplImage::RefreshImage() {
    InitComponent();
    // Drops the wait of the previous template, so that only one chain of checks runs.
    if (mCheck) mCheck->Cancel();
    if (!mImage) return;
    bool blank = false;
    if (itemTmpl) {
        blank = !HasIntroduction(*itemTmpl);
        LookUpIcon(true);
    } else {
        gamebase::ShowSprite(*mImage, mDefaultSprite);
    }
    if (background) background->SetEnabled(!blank);
}

void ItemTmplImage::delaySetImage() {
    if (itemTmpl && mImage) LookUpIcon(false);
}

void ItemTmplImage::LookUpIcon(bool isNewRequest) {
    std::shared_ptr<engine::Sprite> sprite;
    auto& icons = gamebase::IconManager::Instance();
    const auto found = isNewRequest ? icons.RequestIcon(kIconSet, itemTmpl->icon, sprite)
                                    : icons.TryFindIcon(kIconSet, itemTmpl->icon, sprite);
    switch (found) {
        case FindResult::success: gamebase::ShowSprite(*mImage, std::move(sprite)); break;
        case FindResult::notExistedIconId: gamebase::ShowSprite(*mImage, nullptr); break;
        case FindResult::notLoadedIconSet:
            // The image keeps what it shows until the set has come.
            icons.LoadIconSet(kIconSet);
            // A set that arrives 1.5 s after the request is found by the check at 1.6 s: 1 + 0.3 +
            // 0.3.
            ScheduleCheck(isNewRequest ? kFirstCheck : kNextCheck);
            break;
    }
}

void ItemTmplImage::ScheduleCheck(double seconds) {
    mCheck = engine::CallAfter(seconds, Bind(this, &ItemTmplImage::delaySetImage));
}

void ItemTmplImage::RefreshGlowShow() {
    if (!glowShow || !glowShow->Controller()) return;
    // A trigger left over from the previous template could otherwise still fire beside the new
    // one.
    gamebase::Util::CTools::ResetAllTriggers(*glowShow);
    const std::int32_t glow = itemTmpl ? itemTmpl->glow : 0;
    const auto& triggers = gamebase::IconImage::kGlowTriggersName;
    // A glow outside the trigger table leaves every trigger reset and sets none.
    if (glow < 0 || static_cast<std::size_t>(glow) >= triggers.size()) return;
    glowShow->SetTrigger(engine::NameHash(triggers[static_cast<std::size_t>(glow)]));
}

}  // namespace game
