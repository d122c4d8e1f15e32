/*
 * Fills, places and hides the item tooltip. The ShowItem overloads reduce a slot, a record or a
 * bare template to texts, and then a Show overload places the panel, applies the menu flags and
 * sizes everything to the new texts, in that order, because each step reads what the earlier ones
 * stored. The maker's id links three parts: it adds a line to the height, selects which name
 * updates are accepted, and is zeroed on hiding. A menu click hides the box first and then acts on
 * the slot it had kept.
 */
#include "gameCore/views/items/GameItemPopupBox.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/RectNode.h"
#include "engine/text/Markup.h"
#include "engine/ui/Label.h"
#include "engine/ui/LineLayout.h"
#include "engine/ui/ScrollView.h"
#include "gameBase/UIKit/IconImage.h"
#include "gameBase/UIKit/StateImage.h"
#include "gameConfigs/ItemTmpl.h"
#include "gameCore/app/Constants.h"
#include "gameCore/state/GameItemGrid.h"
#include "gameCore/ui/GameUI.h"
#include "gameCore/ui/PopupPlacement.h"
#include "gameCore/views/items/ChatView.h"
#include "gameCore/views/items/GameItemConfirm.h"
#include "gameCore/views/items/GameItemSplitView.h"
#include "gameCore/views/items/ItemPopupTextBuilder.h"

namespace game {

DAVO_COMPONENT(GameItemPopupBox, engine::Component);

namespace {

constexpr std::string_view kMakerPrefix = "玩家:";
constexpr std::string_view kMakerPending = "获取中...";

// Climbs the parent chain from the node; the area itself counts as inside.
bool IsPointerInside(const engine::Node& node, const engine::Node& area) {
    for (const engine::Node* at = &node; at; at = at->Parent()) {
        if (at == &area) return true;
    }
    return false;
}

}  // namespace

void GameItemPopupBox::OnCreated() {
    // Registered for the component's whole life, so names may arrive while the box is hidden or
    // shows another item; OnRoleNameUpdated filters them by id.
    DataPool::Instance().AddRoleNameListener(engine::Ref<DataPool::RoleNameListener>(this));
}

void GameItemPopupBox::OnDestroyed() {
    DataPool::Instance().RemoveRoleNameListener(this);
}

// Shows of a slot.

void GameItemPopupBox::ShowItem(Slot itemGrid, const IEquipSuitContent* suitContent, engine::Vec2 sp,
                                engine::Vec2 pivot) {
    // Returning here leaves the box as it was, including an earlier item that is still shown.
    if (!itemGrid || !itemGrid->tmpl()) return;
    InitByData(*itemGrid->tmpl(), itemGrid->item(), itemGrid->equipSpec(), std::nullopt, suitContent);
    Show(PopupPlace{sp, pivot}, 0, nullptr);
}

void GameItemPopupBox::ShowItem(Slot itemGrid, const IEquipSuitContent* suitContent, const engine::RectNode& src) {
    ShowItem(std::move(itemGrid), suitContent, src, 0, nullptr);
}

void GameItemPopupBox::ShowItem(Slot itemGrid, const IEquipSuitContent* suitContent, const engine::RectNode& src,
                                std::int32_t menuShowFlag, Slot menuContext) {
    if (!itemGrid || !itemGrid->tmpl()) return;
    InitByData(*itemGrid->tmpl(), itemGrid->item(), itemGrid->equipSpec(), std::nullopt, suitContent);
    Show(src, menuShowFlag, std::move(menuContext));
}

void GameItemPopupBox::ShowItem(Slot itemGrid, const IEquipSuitContent* suitContent, engine::Vec2 sp) {
    const PopupPlace place = PopupPlaceAt(sp, PopupScreenSize());
    ShowItem(std::move(itemGrid), suitContent, place.screenPoint, place.pivot);
}

// Shows of records.

void GameItemPopupBox::ShowItem(const nolt::tagEquipViewInfo& data, const IEquipSuitContent* suitContent,
                                const engine::RectNode& src) {
    const ItemTmpl* tmpl = ItemTmpl::Find(data.dw_data_id);
    if (!tmpl) {
        engine::Log::Error("未找到物品模板:{0}", data.dw_data_id);
        return;
    }
    // This record carries its own bind state, level, wear and creator, so it bypasses InitByData.
    // The creator is passed on without the equipment test made there.
    InitBaseInfo(*tmpl, ItemPopupTextBuilder::BuildPropDesc(data, *tmpl, suitContent),
                 Constants::TryGetLockStateName(data.byBind).value_or(std::string_view()), data.nLevel);
    InitItemDurabilityInfo(*tmpl, data.nUseTimes, data.byMaxNewness);
    InitItemSourcePlayerInfo(data.dwCreatorID);
    Show(src, 0, nullptr);
}

void GameItemPopupBox::ShowItem(const nolt::tagItem* item, const nolt::tagEquipSpec* equipSpec, const ItemTmpl* tmpl,
                                const IEquipSuitContent* suitContent, std::string_view cornerInfo,
                                const engine::RectNode& src) {
    if (!tmpl) return;
    // The corner text arrives as a set optional even when it is empty, so an empty one blanks the
    // corner instead of falling back to the bind state.
    InitByData(*tmpl, item, equipSpec, cornerInfo, suitContent);
    Show(src, 0, nullptr);
}

// Shows of a template.

void GameItemPopupBox::ShowItem(const ItemTmpl& tmpl, std::string_view cornerInfo, const engine::RectNode& src) {
    InitByData(tmpl, nullptr, nullptr, cornerInfo, nullptr);
    Show(src, 0, nullptr);
}

void GameItemPopupBox::ShowItem(const ItemTmpl& tmpl, engine::Vec2 sp, engine::Vec2 pivot) {
    InitByData(tmpl, nullptr, nullptr, std::nullopt, nullptr);
    Show(PopupPlace{sp, pivot}, 0, nullptr);
}

void GameItemPopupBox::ShowItem(const ItemTmpl& tmpl, const engine::RectNode& src) {
    InitByData(tmpl, nullptr, nullptr, std::nullopt, nullptr);
    Show(src, 0, nullptr);
}

void GameItemPopupBox::ShowItem(const ItemTmpl& tmpl, engine::Vec2 sp) {
    const PopupPlace place = PopupPlaceAt(sp, PopupScreenSize());
    ShowItem(tmpl, place.screenPoint, place.pivot);
}

// Content.

void GameItemPopupBox::InitByData(const ItemTmpl& tmpl, const nolt::tagItem* item, const nolt::tagEquipSpec* equipSpec,
                                  std::optional<std::string_view> cornerInfo, const IEquipSuitContent* suitContent) {
    const std::string description = ItemPopupTextBuilder::BuildPropDesc(item, equipSpec, &tmpl, suitContent);
    std::string_view corner;
    if (cornerInfo) {
        corner = *cornerInfo;
    } else if (item) {
        corner = Constants::TryGetLockStateName(item->byBind).value_or(std::string_view());
    }
    InitBaseInfo(tmpl, description, corner, equipSpec ? equipSpec->nLevel : 0);
    // A bare template has no wear to report. InitItemDurabilityInfo would print a full count such
    // as 10/10 for a non-equipment template, so the line is cleared here instead.
    if (!equipSpec && !item) {
        if (itemDurabilityDesc) itemDurabilityDesc->SetText({});
        InitItemSourcePlayerInfo(0);
        return;
    }
    // A missing record counts as zero: without an equipment record the maximum is 0, which leaves
    // a piece of equipment with an empty durability line.
    InitItemDurabilityInfo(tmpl, item ? item->nUseTimes : 0, equipSpec ? equipSpec->byMaxNewness : 0);
    InitItemSourcePlayerInfo(item && tmpl.IsEquipment() ? item->dwCreatorID : 0);
}

void GameItemPopupBox::InitBaseInfo(const ItemTmpl& tmpl, std::string_view description, std::string_view corner,
                                    std::int32_t strengthenLevel) {
    if (itemName) {
        const auto color = Constants::TryGetItemQualityColor(tmpl.quality);
        itemName->SetText(engine::LiteralMarkup(tmpl.name));
        itemName->SetColor(color.value_or(engine::kWhite));
    }
    if (itemLevel) itemLevel->SetText(ItemPopupTextBuilder::BuildItemNeedLevelInfo(tmpl));
    if (itemIcon) itemIcon->SetIcon3(tmpl.icon, tmpl.glow, strengthenLevel);
    if (itemPropDesc) itemPropDesc->SetText(description);
    if (cornerText) cornerText->SetText(corner);
    if (itemIntroduction) itemIntroduction->SetText(tmpl.desc);
    if (itemCategoryShow) itemCategoryShow->SetState(tmpl.type);
}

void GameItemPopupBox::InitItemDurabilityInfo(const ItemTmpl& tmpl, std::int32_t used, std::int32_t maximum) {
    if (!itemDurabilityDesc) return;
    std::string text;
    if (!tmpl.IsEquipment()) {
        // The remaining uses are computed in 64 bits, so the subtraction can't overflow. With 10
        // uses and 3 spent the text reads 7/10.
        text =
            fmt::format("使用次数:<color=#ffe600>{}/{}</color>", std::int64_t{tmpl.use_times} - used, tmpl.use_times);
    } else if (maximum > 0) {
        // Wear is counted in finer units than durability: with 100 wear per point, 200 used and a
        // maximum of 30, this shows 28/30.
        text = fmt::format("耐久:<color=#ffe600>{}/{}</color>", maximum - used / tmpl.WearPerDurability(), maximum);
    }
    itemDurabilityDesc->SetText(text);
}

void GameItemPopupBox::InitItemSourcePlayerInfo(std::int32_t id) {
    // Both 0 and -1 mean no maker and are stored as 0. The id is stored before the label check
    // because the sizing and the name listener read it too.
    itemSrcPlayerId = id == -1 ? 0 : id;
    if (!itemSrcPlayerDesc) return;
    if (itemSrcPlayerId == 0) {
        itemSrcPlayerDesc->SetText({});
        return;
    }
    // When the name isn't at hand the pending text stands in for it until OnRoleNameUpdated brings
    // the name for this id.
    const auto name = DataPool::Instance().RequestRoleName(itemSrcPlayerId);
    itemSrcPlayerDesc->SetText(std::string(kMakerPrefix) +
                               (name ? engine::LiteralMarkup(*name) : std::string(kMakerPending)));
}

void GameItemPopupBox::OnRoleNameUpdated(std::int32_t roleId, const std::string& nameStr) {
    if (roleId != itemSrcPlayerId || itemSrcPlayerId == 0 || !itemSrcPlayerDesc) return;
    itemSrcPlayerDesc->SetText(std::string(kMakerPrefix) + engine::LiteralMarkup(nameStr));
}

// Placement.

void GameItemPopupBox::Show(const engine::RectNode& src, std::int32_t flags, Slot context) {
    Show(PopupPlaceAt(src, PopupCamera()), flags, std::move(context));
}

void GameItemPopupBox::Show(const PopupPlace& place, std::int32_t flags, Slot context) {
    // Cancels a countdown left by the press that dismissed the previous item; otherwise it would
    // hide the new one a moment after it appears.
    hideDelayTime = -1;
    if (!mRectT) {
        mRectT = engine::RectNode::From(&GetNode());
        // Node and area are taken on the first show and kept for later ones.
        if (mRectT) mScreenRect = mRectT->GetRect();
    }
    // Placement comes before sizing, since SetupPopupPanelBounds corrects the height position that
    // is set here.
    if (popupPanel && mRectT) PlacePopupPanel(*popupPanel, *mRectT, place);
    GetNode().SetShown(true);
    // The flags must be stored before RefreshMenuPanel reads them, and the entries must be
    // switched before the menu's height is measured.
    InitMenusShow(flags, std::move(context));
    RefreshMenuPanel();
    // Labels measure themselves at once, so the panel can take its size before it is first drawn.
    SetupPopupPanelBounds();
}

void GameItemPopupBox::SetupPopupPanelBounds() {
    float introHeight = 0;
    if (bottomArea) {
        introHeight = (itemIntroduction ? itemIntroduction->PreferredHeight() : 0) + bottomExtReserveSize;
        bottomArea->SetHeight(introHeight);
    }
    auto* scrollRect = itemPropScrollRect ? engine::RectNode::From(&itemPropScrollRect->GetNode()) : nullptr;
    if (scrollRect) {
        // Only the left offset is reused. The bottom one is rewritten on each show to clear the
        // introduction, so it can't be read back as the laid-out value.
        if (!itemPropScrollRectOffsetMin) itemPropScrollRectOffsetMin = scrollRect->OffsetMin();
        scrollRect->SetOffsets({itemPropScrollRectOffsetMin->x, introHeight + bottomGap}, scrollRect->OffsetMax());
    }
    float descHeight = itemPropDesc ? itemPropDesc->PreferredHeight() : 0;
    if (itemSrcPlayerDesc && itemSrcPlayerId != 0) descHeight += itemSrcPlayerDescHeight;
    if (auto* descRect = itemPropDesc ? engine::RectNode::From(&itemPropDesc->GetNode()) : nullptr) {
        descRect->SetHeight(descHeight);
    }
    // With the default sizes, an introduction of 58 gives 80, a description of 200 with a maker
    // gives 224, and the gap adds 5: 309 in all, within 130 to 560. A description of 600 would
    // need 709, so the box stops at 560 and the text scrolls.
    boxNeedHeight = introHeight + descHeight + topReserveSize + bottomGap;
    // The inner max keeps the bounds in order if the fields are set with the minimum above the
    // maximum; std::clamp is undefined for reversed bounds.
    boxRealHeight = std::clamp(boxNeedHeight, minHeight, std::max(minHeight, maxHeight));
    if (popupPanel) {
        popupPanel->SetHeight(boxRealHeight);
        const engine::Vec2 at = popupPanel->AnchoredPosition();
        const float fitted = FitPopupVertically(at.y, boxRealHeight, popupPanel->GetLayout().pivot.y, mScreenRect);
        popupPanel->SetAnchoredPosition({at.x, fitted});
    }
    if (itemPropScrollRect) itemPropScrollRect->ScrollToTop();
    // Comes last because it reads the panel's final position and boxRealHeight.
    PlaceMenuPanel();
}

void GameItemPopupBox::PlaceMenuPanel() {
    if (!menuPanel || !popupPanel) return;
    // The actions stand beside the panel on the side away from the control, level with the panel's edge on the
    // control's side, and inside the area like the panel.
    engine::RectNode::Layout layout = menuPanel->GetLayout();
    const engine::Vec2 pivot = popupPanel->GetLayout().pivot;
    // A pivot right of centre means the panel extends to the left of its point, so the menu goes
    // on its left edge.
    const bool leftward = pivot.x > 0.5F;
    // An earlier leftward placement has stored the gap as a negative offset, so the sign is
    // dropped before it is reused.
    const float gap = std::abs(layout.position.x);
    auto* column = menuPanel->GetComponent<engine::ColumnLayout>();
    const float height = column ? column->MeasureHeight(menuPanel->Size().x) : menuPanel->Size().y;
    const float panelTop = popupPanel->AnchoredPosition().y + boxRealHeight * (1 - pivot.y);
    // A panel hanging from its point lines up tops, otherwise bottoms. With the panel's top at
    // 300, height 400 and a menu of 150, the menu's top is 50, and both end at -100.
    const float wantedTop = pivot.y > 0.5F ? panelTop : panelTop - boxRealHeight + height;
    const float top = FitPopupVertically(wantedTop, height, 1, mScreenRect);
    layout.anchorMin = layout.anchorMax = engine::Vec2(leftward ? 0 : 1, 1);
    layout.pivot = engine::Vec2(leftward ? 1 : 0, 1);
    // The offset is measured from the panel's top corner: a top of 50 under a panel top of 300
    // gives -250.
    layout.position = engine::Vec2(leftward ? -gap : gap, top - panelTop);
    layout.sizeDelta.y = height;
    menuPanel->SetLayout(layout);
}

// Menu.

void GameItemPopupBox::InitMenusShow(std::int32_t flag, Slot context) {
    menuShowFlag = flag;
    menuContext = std::move(context);
}

void GameItemPopupBox::ClearMenusInfo() {
    menuShowFlag = 0;
    menuContext = nullptr;
}

void GameItemPopupBox::RefreshMenuPanel() {
    if (!menuPanel) return;
    // An item is shown in the chat's input, so without a chat view the entry would do nothing.
    GameUI* root = GameUI::Instance();
    const bool hasChat = root && root->FindView<ChatView>(ChatView::kName);
    bool anyShown = false;
    for (std::size_t i = 0; i < menuPanel->ChildCount(); ++i) {
        // Flags of 96 show children 5 and 6. The limit of 31 keeps the shift within a signed
        // 32-bit value, so further children stay hidden.
        const bool shown = i < 31 && (menuShowFlag & (1 << i)) != 0 && (i != kMenuIndexDisplay || hasChat);
        menuPanel->Child(i).SetShown(shown);
        anyShown = anyShown || shown;
    }
    // Without an entry the panel would stand beside the tooltip as an empty frame.
    menuPanel->SetShown(anyShown);
}

void GameItemPopupBox::OnMenuClicked(std::int32_t menuIndex) {
    // The copy has to be made before Hide, which clears menuContext; without it no entry would
    // have a slot to act on.
    const Slot slot = menuContext;
    Hide();
    if (!slot) return;
    switch (menuIndex) {
        case kMenuIndexPutToWare: slot->RequestPutToWare(); return;
        case kMenuIndexPutToBag: slot->RequestPutToBag(); return;
        case kMenuIndexUse: slot->RequestUse(); return;
        case kMenuIndexEquip: slot->RequestEquip(); return;
        case kMenuIndexUnequip: slot->RequestUnequip(); return;
        case kMenuIndexDisplay: {
            GameUI* root = GameUI::Instance();
            ChatView* chat = root ? root->FindView<ChatView>(ChatView::kName) : nullptr;
            // The chat is looked up again, as it may have gone since the menu was refreshed.
            if (!chat) return;
            chat->Open(std::nullopt);
            chat->InsertItem(slot);
            return;
        }
        case kMenuIndexSell: GameItemConfirm::ConfirmSell(slot); return;
        case kMenuIndexDrop: GameItemConfirm::ConfirmDrop(slot); return;
        case kMenuIndexSplit: GameItemSplitView::OpenFor(slot); return;
        default: return;
    }
}

// Hiding.

void GameItemPopupBox::Hide() {
    // Zeroing the id makes a name that arrives after hiding fall through in OnRoleNameUpdated.
    InitItemSourcePlayerInfo(0);
    GetNode().SetShown(false);
    // Also releases the box's share of the context slot.
    ClearMenusInfo();
}

bool GameItemPopupBox::IsShown() const {
    return GetNode().IsShown();
}

bool GameItemPopupBox::IsPointerClose(engine::Vec2 p) const {
    const engine::Input* input = engine::Input::TryInstance();
    if (!input) return false;
    const engine::Node* hit = input->HitAt(p);
    // A press that hits no node doesn't count as outside, so the box stays open.
    if (!hit) return false;
    const engine::RectNode* viewport = itemPropScrollRect ? itemPropScrollRect->Viewport() : nullptr;
    // A press on a description that scrolls is the start of a scroll.
    if (viewport && IsPointerInside(*hit, *viewport)) return boxNeedHeight <= boxRealHeight;
    return !IsPointerInside(*hit, GetNode());
}

void GameItemPopupBox::OnUpdate() {
    // A new outside press restarts the delay and skips this frame's countdown; the box hides in a
    // later update unless a new show resets the timer.
    if (AnyNewPress([this](engine::Vec2 p) { return IsPointerClose(p); })) {
        DelayHide(kHideDelay);
        return;
    }
    if (RunDownDelayedHide(hideDelayTime)) Hide();
}

}  // namespace game
