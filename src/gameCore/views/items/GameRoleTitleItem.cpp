/*
 * Fills one row of a scrolling title list and passes the player's taps on. A change of the row's
 * source leads to RefreshUI, which reads the bound title record, looks up its table row and sets
 * the name and the switch, the latter from the three worn ids in DataCache. A switch turned by
 * hand goes out as a request through DataCache, while a tap builds a tooltip and then selects the
 * row.
 */
#include "gameCore/views/items/GameRoleTitleItem.h"

#include <chrono>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"
#include "gameBase/UIKit/ScrollItemsView.h"
#include "gameBase/UIKit/SelectableShow.h"
#include "gameConfigs/RoleTitle.h"
#include "gameCore/state/DataCache.h"
#include "gameCore/ui/GameUI.h"
#include "gameCore/ui/ValidUntilText.h"
#include "gameCore/views/items/GameTextPopupBox.h"
#include "sulo.CoreModule/StringBuilderCache.h"

namespace game {

DAVO_COMPONENT(GameRoleTitleItem, gamebase::ScrollItemsViewItem);

using data::config::RoleTitle;

namespace {

constexpr std::size_t kTextCapacity = 64;

}  // namespace

void GameRoleTitleItem::OnCreated() {
    mSelectShow = GetNode().GetComponent<gamebase::SelectableShow>();
    mView = GetNode().GetComponentInParents<gamebase::ScrollItemsView>();
}

const nolt::title::tagTitleData* GameRoleTitleItem::data() const {
    return ItemSource().Get<nolt::title::tagTitleData>();
}

void GameRoleTitleItem::OnItemSourceChanged() {
    RefreshUI();
}

void GameRoleTitleItem::ShowSelect(bool isSelected) {
    if (mSelectShow) mSelectShow->SetSelected(isSelected);
}

void GameRoleTitleItem::RefreshUI() {
    // Raised before the switch is touched and lowered after it, so that OnEnableUseChanged does
    // not send a mere redraw on as a request.
    isRefreshing = true;
    if (const auto* title = data()) {
        // A title that the table lacks shows no name: the row's control may have shown another title before.
        const RoleTitle* row = RoleTitle::Find(title->dwTitleID);
        if (titleName) titleName->SetText(row ? row->ListName() : std::string());
        const DataCache& model = DataCache::Instance();
        const std::int32_t id = title->dwTitleID;
        // Three places can hold a worn title, so several rows may have their switch on at once.
        const bool worn =
            id == model.playerTittleId0() || id == model.playerTittleId1() || id == model.playerTittleId2();
        if (titleEnable && titleEnable->IsOn() != worn) titleEnable->SetOn(worn);
    }
    isRefreshing = false;
}

void GameRoleTitleItem::OnEnableUseChanged(bool isOn) {
    if (isRefreshing) return;
    const auto* title = data();
    if (!title || !RoleTitle::Find(title->dwTitleID)) return;
    DataCache::Instance().RequestUseTitle(title->dwTitleID, isOn);
}

std::string GameRoleTitleItem::TooltipText(const RoleTitle& title, std::int32_t gainedAt) {
    auto builder = sulo::StringBuilderCache::Acquire(kTextCapacity);
    std::string& text = *builder;
    text += title.dec;
    text += '\n';
    if (title.IsPermanent()) {
        text += kValidForeverText;
    } else {
        // The title's limit counts hours, where an item's time_limit counts seconds: a timeLimit
        // of 24 ends one day after gainedAt.
        AppendValidUntil(text, gainedAt, std::chrono::hours(title.timeLimit));
    }
    return sulo::StringBuilderCache::GetAndRelease(std::move(builder));
}

void GameRoleTitleItem::OnClick(const engine::PointerEvent& /*event*/) {
    const auto* title = data();
    const RoleTitle* row = title ? RoleTitle::Find(title->dwTitleID) : nullptr;
    GameUI* root = GameUI::Instance();
    // The name label is needed as the control that the tooltip is placed beside. The selection
    // below does not depend on this test.
    if (row && root && root->textPopupBox && titleName) {
        root->textPopupBox->ShowItem(TooltipText(*row, title->dwTime), "", titleName->GetRectNode());
    }
    if (mView) mView->SetSelectedIndex(ItemIndex());
}

}  // namespace game
