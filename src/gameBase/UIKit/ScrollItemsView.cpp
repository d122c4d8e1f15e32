/*
 * Keeps a list of data items and lends child controls to those in view. Changes to the list mark
 * the layout dirty; LayOutNow, run by the toolkit's laid-out event while the view is enabled, has
 * the subclass set the bounds, finds their order and shows the items in the window. Scrolling goes
 * straight to RefreshView with the bounds as they stand. A free control is a hidden child of the
 * content that no item holds; Hold and Release move controls between items. Hooks and callbacks
 * may change the list midway, so walks compare mChanges and stop when it has moved.
 */
#include "gameBase/UIKit/ScrollItemsView.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <stdexcept>

#include "engine/base/Log.h"
#include "engine/scene/Clone.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Toolkit.h"
#include "gameBase/UIKit/ScrollItemsViewItem.h"
#include "gameBase/UIKit/ScrollItemsViewport.h"

namespace gamebase {

using engine::Rect;
using engine::RectNode;
using engine::Vec2;

namespace {

/// Where the default template waits, out of sight of the viewport.
constexpr engine::Vec3 kPrefabPlace{5000, 5000, 0};
/// Rounds of layout in one pass when bind callbacks keep changing the items; the rest waits for the next frame.
constexpr int kMostLayoutRounds = 4;

/// Corner and pivot at the bottom left, where bounds are measured from.
void AnchorAtBottomLeft(RectNode& control) {
    control.SetAnchors(Vec2(0), Vec2(0));
    control.SetPivot(Vec2(0));
}

}  // namespace

DAVO_COMPONENT(ScrollItemsView, engine::RectComponent);

// Items

void ScrollItemsView::AddItem(DataItem item) {
    // An item is born dirty, so the count goes up by hand; SetDirty would see no change and leave
    // it out.
    mItems.push_back({.source = std::move(item)});
    ++mDirtyCount;
    Changed();
}

void ScrollItemsView::InsertItem(int index, DataItem itemSource) {
    CheckIndex(index, ItemCount(), "InsertItem");
    mItems.insert(mItems.begin() + index, Item{.source = std::move(itemSource)});
    ++mDirtyCount;
    // Holders at or after the insertion point move up with their items: inserting at 2 turns
    // holders 1, 2 and 5 into 1, 3 and 6.
    for (int& holder : mHolders) holder += holder >= index ? 1 : 0;
    Changed();
}

// With 3 items and 5 given, items 0 to 2 are overwritten and 3 and 4 inserted; with 1 given, item
// 2 and then item 1 are deleted. Both happen at the end of the list, so no other holder has to
// shift.
void ScrollItemsView::SetItems(std::span<const DataItem> itemsSourceData) {
    const int count = static_cast<int>(itemsSourceData.size());
    for (int i = 0; i < count; ++i) {
        if (i < ItemCount()) {
            Item& item = mItems[static_cast<std::size_t>(i)];
            item.source = itemsSourceData[static_cast<std::size_t>(i)];
            SetDirty(item, true);
        } else {
            InsertItem(i, itemsSourceData[static_cast<std::size_t>(i)]);
        }
    }
    while (ItemCount() > count) DeleteItem(ItemCount() - 1);
    RebindItemsControl();
    Changed();
}

void ScrollItemsView::DeleteItem(int index) {
    CheckIndex(index, ItemCount() - 1, "DeleteItem");
    // Released while the index still names this item, so that its holder entry and its share of
    // the dirty count are gone before the erase moves the later items down.
    RectNode* control = Release(index);
    mItems.erase(mItems.begin() + index);
    for (int& holder : mHolders) holder -= holder > index ? 1 : 0;
    Changed();
    // Last, since hiding runs the control's hooks, which may change the items again.
    if (control) control->SetShown(false);
}

bool ScrollItemsView::DeleteItem(const DataItem& data) {
    const int index = GetItemIndex(data);
    if (index < 0) return false;
    DeleteItem(index);
    return true;
}

void ScrollItemsView::DeleteAllItem() {
    // Refs, each checked again before use, because hiding one control runs hooks that may destroy
    // another. The list and its bookkeeping are emptied before the first hook runs.
    std::vector<engine::Ref<RectNode>> controls;
    for (std::size_t i = mItems.size(); i-- > 0;) {
        if (mItems[i].control) controls.push_back(mItems[i].control);
    }
    mItems.clear();
    mHolders.clear();
    mDirtyCount = 0;
    Changed();
    for (const auto& control : controls) {
        if (control) control->SetShown(false);
    }
}

int ScrollItemsView::GetItemIndex(const DataItem& itemSource) const {
    for (std::size_t i = mItems.size(); i-- > 0;) {
        if (mItems[i].source == itemSource) return static_cast<int>(i);
    }
    return -1;
}

DataItem ScrollItemsView::GetItemSource(int itemIndex) const {
    return itemIndex >= 0 && itemIndex < ItemCount() ? SourceAt(itemIndex) : DataItem();
}

RectNode* ScrollItemsView::GetItemControl(int itemIndex) const {
    return itemIndex >= 0 && itemIndex < ItemCount() ? mItems[static_cast<std::size_t>(itemIndex)].control.Get()
                                                     : nullptr;
}

Rect ScrollItemsView::GetItemBound(int itemIndex) const {
    return itemIndex >= 0 && itemIndex < ItemCount() ? mItems[static_cast<std::size_t>(itemIndex)].bound : Rect();
}

void ScrollItemsView::RebindItemsControl() {
    // By index and checked each time, since a bind may change the items.
    for (int i = ItemCount(); i-- > 0;) {
        if (i < ItemCount() && mItems[static_cast<std::size_t>(i)].control) BindDataItemControl(i);
    }
}

void ScrollItemsView::CollectFreeItemControl() {
    // Gathered first, since hiding runs hooks that could change the children while they are
    // walked.
    std::vector<engine::Ref<RectNode>> strays;
    for (const auto& child : GetRectNode().Children()) {
        RectNode* control = RectNode::From(child.get());
        if (control && control->IsShown() && !IsHeld(*control)) strays.push_back(engine::Lasting(control));
    }
    for (const auto& control : strays) {
        if (control) control->SetShown(false);
    }
}

// Selection

void ScrollItemsView::SetSelectedIndex(int index) {
    // Stored before anyone is told, so that callbacks read the new index. An index outside the
    // list, such as -1, is stored as well: ItemOf gives null for it, so no control is selected,
    // but the event still goes out.
    const int old = std::exchange(mSelectedIndex, index);
    if (ScrollItemsViewItem* item = ItemOf(old)) item->OnSelectedChanged(false);
    if (ScrollItemsViewItem* item = ItemOf(index)) item->OnSelectedChanged(true);
    OnSelectIndexChanged.Raise(index);
}

// Scrolling

void ScrollItemsView::SetScrollPosition(Vec2 pos) {
    mNeedSetScrollPosition = pos;
}

Vec2 ScrollItemsView::GetScrollPosition() const {
    if (mNeedSetScrollPosition) return *mNeedSetScrollPosition;
    return mScrollView ? mScrollView->NormalizedPosition() : Vec2(0);
}

void ScrollItemsView::EnableScroll(bool horizontal, bool vertical) {
    Init();
    if (!mScrollView) return;
    mScrollView->SetAxes(horizontal && mScrollView->ScrollsHorizontally(),
                         vertical && mScrollView->ScrollsVertically());
}

// Geometry and fields

Vec2 ScrollItemsView::GetViewportSize() const {
    return mViewport ? mViewport->GetRectNode().Size() : GetRectNode().Size();
}

void ScrollItemsView::SetItemPrefab(RectNode* prefab) {
    // A template that the view made is destroyed when another takes its place. Handing the same
    // one back keeps it and ends the view's ownership, so OnDestroyed then leaves it alone.
    if (mOwnsPrefab && mPrefab && mPrefab.Get() != prefab) mPrefab->Destroy();
    mOwnsPrefab = false;
    mPrefab = engine::Lasting(prefab);
    RefreshItemsLayout();
}

void ScrollItemsView::SetDirection(Direction direction) {
    mDirection = direction;
    // Before Init only the field is stored, since Init anchors the content by it later.
    if (mIsInited) InitDirection();
    RefreshItemsLayout();
}

void ScrollItemsView::SetPadding(const Padding& padding) {
    mPadding = padding;
    RefreshItemsLayout();
}

void ScrollItemsView::SetItemBound(int index, const Rect& bound) {
    Item& item = mItems[static_cast<std::size_t>(index)];
    if (item.bound == bound) return;
    item.bound = bound;
    SetDirty(item, true);
}

// Creation

void ScrollItemsView::Init() {
    if (mIsInited) return;
    // Set before the work, because InitComponent calls EnableScroll, which calls Init again; that
    // inner call has to return at once.
    mIsInited = true;
    if (!mPrefab) TryGetDefaultPrefab();
    InitDirection();
    InitComponent();
    InitOriginalItemControls();
}

void ScrollItemsView::TryGetDefaultPrefab() {
    RectNode& content = GetRectNode();
    engine::Node* parent = content.Parent();
    RectNode* first = content.ChildCount() > 0 ? RectNode::From(&content.Child(0)) : nullptr;
    // Without a parent to hold the copy, or a RectNode as first child, the view stays without a
    // template until SetItemPrefab gives it one.
    if (!parent || !first) return;

    std::unique_ptr<engine::Node> copy = engine::Clone(*first);
    if (!copy) return;
    copy->SetName(sulo::Format("dynamic-prefab-{0}", GetNode().Name()));
    copy->SetLayer(engine::Layer::kDefault);
    // Hidden as well as far away: it is only ever copied.
    copy->SetShown(false);
    // The copy goes beside the content and not into it, where GetFreeItemControl would take the
    // hidden template for a free control.
    auto& prefab = static_cast<RectNode&>(parent->Adopt(std::move(copy)));
    prefab.SetLocalPosition(kPrefabPlace);
    prefab.SetLocalScale(engine::Vec3(1));
    prefab.SetLocalRotation(engine::kNoRotation);
    mPrefab = engine::Lasting(&prefab);
    mOwnsPrefab = true;
}

void ScrollItemsView::InitDirection() {
    if (!mAutoResetPivot) return;
    RectNode& content = GetRectNode();
    RectNode::Layout layout = content.GetLayout();
    layout.position = Vec2(0);
    // Each case stretches the content across the scroll axis and pins it to one edge along it. The
    // pivot lies on that same edge, so a change of size leaves the edge in place: LeftToRight has
    // anchor and pivot x at 1 and grows leftwards.
    switch (mDirection) {
        case Direction::TopToBottom:
            layout.anchorMin = {0, 0};
            layout.anchorMax = {1, 0};
            layout.pivot = {0, 0};
            break;
        case Direction::BottomToTop:
            layout.anchorMin = {0, 1};
            layout.anchorMax = {1, 1};
            layout.pivot = {0, 1};
            break;
        case Direction::LeftToRight:
            layout.anchorMin = {1, 0};
            layout.anchorMax = {1, 1};
            layout.pivot = {1, 1};
            break;
        case Direction::RightToLeft:
            layout.anchorMin = {0, 0};
            layout.anchorMax = {0, 1};
            layout.pivot = {0, 1};
            break;
    }
    content.SetLayout(layout);
}

void ScrollItemsView::InitComponent() {
    RectNode& content = GetRectNode();
    engine::Node* parent = content.Parent();
    mViewport = engine::Lasting(parent ? parent->GetComponent<engine::Mask>() : nullptr);
    // mViewport is set only when there is a parent, so the parent needs no check of its own here.
    if (mViewport && !parent->GetComponent<ScrollItemsViewport>()) parent->AddComponent<ScrollItemsViewport>();

    mScrollView = engine::Lasting(GetNode().GetComponentInParents<engine::ScrollView>());
    if (!mScrollView) return;
    if (!mScrollView->Content()) mScrollView->SetContent(&content);
    mScrollView->onValueChanged.Add(engine::Bind(engine::Lasting(this), &ScrollItemsView::OnScrollValueChanged));
    const bool isHorizontal = IsDirectionHorizontal(mDirection);
    // Leaves only the axis of the direction: TopToBottom passes (false, true), which turns
    // horizontal scrolling off and keeps the vertical setting as it was.
    EnableScroll(isHorizontal, !isHorizontal);
}

void ScrollItemsView::InitOriginalItemControls() {
    RectNode& content = GetRectNode();
    std::vector<engine::Ref<RectNode>> children;
    for (std::size_t i = content.ChildCount(); i-- > 0;) {
        if (RectNode* child = RectNode::From(&content.Child(i))) children.push_back(engine::Lasting(child));
    }
    for (const auto& child : children) {
        if (!child) continue;
        // Item positions are the bottom-left corners of bounds, so these children need the same
        // anchors and pivot as the controls that CreatNewItemControl makes.
        AnchorAtBottomLeft(*child);
        child->SetShown(false);
    }
}

void ScrollItemsView::OnEnabled() {
    if (auto* toolkit = engine::Toolkit::TryInstance()) {
        // Bound to this object, by which OnDisabled takes it off again. While the view is disabled
        // the toolkit gives it no pass, and the dirty flag waits.
        toolkit->OnLaidOut().Add(engine::Bind(engine::Lasting(this), &ScrollItemsView::LayOutNow));
    }
}

void ScrollItemsView::OnDisabled() {
    if (auto* toolkit = engine::Toolkit::TryInstance()) toolkit->OnLaidOut().Remove(this);
}

void ScrollItemsView::OnDestroyed() {
    if (mOwnsPrefab && mPrefab) mPrefab->Destroy();
}

// Layout

void ScrollItemsView::LayOutNow() {
    Init();
    // A frame in which nothing is dirty skips the rounds and at most applies a pending scroll
    // position.
    for (int round = 0; round < kMostLayoutRounds && bItemsLayoutDirty; ++round) {
        // Cleared first, so that a bind callback that changes the items has them laid out again.
        bItemsLayoutDirty = false;
        // The sequence matters: FindOrder reads the bounds just set, and RefreshView needs both
        // the new size and the new order.
        mViewSize = RefreshItemsBound();
        mOrder = FindOrder();
        RefreshView(mScrollView ? mScrollView->NormalizedPosition() : Vec2(0));
    }
    // Applied after the rounds, when the content has its new size, to which a normalised position
    // refers. The pending value is cleared before the call, so a position asked for meanwhile
    // stays pending for the next pass.
    if (mNeedSetScrollPosition && mScrollView) {
        const Vec2 position = *std::exchange(mNeedSetScrollPosition, std::nullopt);
        mScrollView->SetNormalizedPosition(position);
    }
}

void ScrollItemsView::OnScrollValueChanged(Vec2 position) {
    // The items are shown first, so that listeners can read the controls of the new position.
    RefreshView(position);
    onScrollValueChanged.Raise(position);
}

void ScrollItemsView::RefreshView(Vec2 position) {
    RectNode& content = GetRectNode();
    if (content.Size().x != mViewSize.x) content.SetWidth(mViewSize.x);
    if (content.Size().y != mViewSize.y) content.SetHeight(mViewSize.y);

    if (!mViewport) {
        ShowItems(0, ItemCount());
        return;
    }
    const Vec2 view = mViewport->GetRectNode().Size();
    // A content 1000 high in a view 300 high can travel 700, so position 0.5 gives a window from
    // 350 to 650. A content smaller than the view has no travel and its window starts at 0. The
    // clamp keeps the window from leaving the content while the scroll view is pulled past an end.
    const Vec2 travel = glm::max(Vec2(0), mViewSize - view);
    const Vec2 corner{travel.x * engine::Clamp01(position.x), travel.y * engine::Clamp01(position.y)};
    ShowItems(Rect{corner.x, corner.y, view.x, view.y});
}

void ScrollItemsView::ShowItems(const Rect& window) {
    int begin = -1;
    int count = 0;
    // The items in view are taken as one unbroken run, so the walk ends at the first miss after a
    // hit. When nothing overlaps, begin stays -1 with a count of 0, and the call below shows no
    // item but still gets to the dirty ones.
    for (int i = FirstCandidate(window); i < ItemCount(); ++i) {
        const Item& item = mItems[static_cast<std::size_t>(i)];
        if (item.bound.Overlaps(window)) {
            if (begin < 0) begin = i;
            ++count;
        } else if (begin >= 0 || IsPast(item, window)) {
            break;
        }
    }
    ShowItems(begin, count);
}

void ScrollItemsView::ShowItems(int begin, int count) {
    const int itemCount = ItemCount();
    const std::uint64_t changes = mChanges;
    // Hooks and callbacks run along the way; once one has changed the items, the layout is dirty and starts again.
    const auto isChanged = [&] { return mChanges != changes; };
    bool canTake = true;
    bool canCreate = true;

    for (int i = begin; i < begin + count && !isChanged(); ++i) {
        const Item& item = mItems[static_cast<std::size_t>(i)];
        if (item.control) {
            // A control that stays with its item is only placed again; data is bound when a
            // control comes to an item or through RebindItemsControl.
            if (item.isDirty) SetBoundItemControl(i);
            continue;
        }
        // Sought first among the free children, then from an item outside the run, and last as a
        // new copy, so that copies are made only when nothing can be reused. Once picking or
        // creating has failed, this walk does not try it again.
        RectNode* control = GetFreeItemControl();
        if (!control && canTake) canTake = (control = PickItemControl(begin, count)) != nullptr;
        if (!control && canCreate) canCreate = (control = CreatNewItemControl()) != nullptr;
        // A hook that heard of the new child may have changed the items; the control then waits, free.
        if (!control || isChanged()) continue;

        // Held before it is shown, so that hooks run by showing it do not find it free. Placing
        // comes before binding, so the binding code meets the control at its item's size.
        Hold(i, *control);
        control->SetShown(true);
        if (isChanged()) return;
        SetBoundItemControl(i);
        if (isChanged()) return;
        BindDataItemControl(i);
    }
    // When picking has failed, no item outside the run holds a control and the controls inside
    // have been placed, so nothing is left to move. Dirty items without a control keep their flags
    // for a later pass.
    if (itemCount == 0 || !canTake || mDirtyCount == 0) return;
    // Items that have left the view keep their shown controls until these are needed elsewhere, so
    // those controls must follow changed bounds too.
    for (int i = 0; i < ItemCount() && !isChanged(); ++i) {
        Item& item = mItems[static_cast<std::size_t>(i)];
        if (!item.isDirty) continue;
        if (item.control) {
            SetBoundItemControl(i);
        } else {
            // ShowItems places a control whenever an item gets one, dirty or not, so the flag can
            // go.
            SetDirty(item, false);
        }
    }
}

ScrollItemsView::Order ScrollItemsView::FindOrder() const {
    const int axis = IsDirectionHorizontal(mDirection) ? 0 : 1;
    bool isRising = true;
    bool isFalling = true;
    // Both edges must run the same way, because FirstCandidate tests one edge and IsPast the
    // other. TopToBottom rows at 200 to 300, 100 to 200 and 0 to 100 are Falling. Lists of no item
    // or one count as Rising.
    for (std::size_t i = 1; i < mItems.size() && (isRising || isFalling); ++i) {
        const Rect& before = mItems[i - 1].bound;
        const Rect& bound = mItems[i].bound;
        const float min = bound.Min()[axis];
        const float max = bound.Max()[axis];
        isRising = isRising && min >= before.Min()[axis] && max >= before.Max()[axis];
        isFalling = isFalling && min <= before.Min()[axis] && max <= before.Max()[axis];
    }
    return isRising ? Order::Rising : isFalling ? Order::Falling : Order::Unordered;
}

int ScrollItemsView::FirstCandidate(const Rect& window) const {
    const int axis = IsDirectionHorizontal(mDirection) ? 0 : 1;
    // Those that lie wholly before the window along the axis are a prefix, which a binary search skips.
    const auto lead = [&](const auto& isBefore) {
        return static_cast<int>(std::ranges::partition_point(mItems, isBefore) - mItems.begin());
    };
    // For rows falling as 200 to 300, 100 to 200 and 0 to 100, and a window from 0 to 150, row 0
    // is skipped since 200 >= 150, row 1 is not, and the answer is 1. Without an order no prefix
    // can be ruled out, so the walk starts at 0.
    switch (mOrder) {
        case Order::Rising: return lead([&](const Item& item) { return item.bound.Max()[axis] <= window.Min()[axis]; });
        case Order::Falling:
            return lead([&](const Item& item) { return item.bound.Min()[axis] >= window.Max()[axis]; });
        case Order::Unordered: break;
    }
    return 0;
}

bool ScrollItemsView::IsPast(const Item& item, const Rect& window) const {
    const int axis = IsDirectionHorizontal(mDirection) ? 0 : 1;
    // The counterpart of FirstCandidate at the far edge: once one item lies wholly beyond the
    // window, the order puts all later ones there too. Unordered bounds allow no such conclusion.
    switch (mOrder) {
        case Order::Rising: return item.bound.Min()[axis] >= window.Max()[axis];
        case Order::Falling: return item.bound.Max()[axis] <= window.Min()[axis];
        case Order::Unordered: break;
    }
    return false;
}

// Controls

RectNode* ScrollItemsView::GetFreeItemControl() const {
    const RectNode& content = GetRectNode();
    for (std::size_t i = content.ChildCount(); i-- > 0;) {
        RectNode* child = RectNode::From(&content.Child(i));
        // Being hidden is not enough: a control that other code has hidden still belongs to its
        // item while it is held.
        if (child && !child->IsShown() && !child->IsAboutToBeDestroyed() && !IsHeld(*child)) return child;
    }
    return nullptr;
}

RectNode* ScrollItemsView::PickItemControl(int begin, int count) {
    // The first holder outside the run, counting from just after it and wrapping round to the start.
    const int itemCount = ItemCount();
    const int after = begin + count;
    int picked = -1;
    int nearest = itemCount;
    for (const int holder : mHolders) {
        if (holder >= begin && holder < after) continue;
        // With 10 items and a run of 4 to 6, after is 7: holder 8 is at distance 1 and holder 2 at
        // (2 - 7 + 10) % 10 = 5, so 8 gives up its control. ShowItems comes here only with an item
        // in hand, so the divisor is not zero.
        const int distance = (holder - after + itemCount) % itemCount;
        if (distance < nearest && mItems[static_cast<std::size_t>(holder)].control) {
            picked = holder;
            nearest = distance;
        }
    }
    return picked < 0 ? nullptr : Release(picked);
}

RectNode* ScrollItemsView::CreatNewItemControl() {
    if (!mPrefab || mPrefab->IsAboutToBeDestroyed()) {
        // The flag lets the warning out once per view, since the lack of a template would
        // otherwise be reported on pass after pass.
        if (!std::exchange(mHasWarnedOfPrefab, true)) {
            engine::Log::Warning("{0} has no item template, so items in view go without a control", GetNode().Path());
        }
        return nullptr;
    }
    std::unique_ptr<engine::Node> copy = engine::Clone(*mPrefab);
    // Shown only once it is held by its item.
    copy->SetShown(false);
    auto& control = static_cast<RectNode&>(GetRectNode().Adopt(std::move(copy)));
    control.SetLocalScale(engine::Vec3(1));
    control.SetLocalRotation(engine::kNoRotation);
    AnchorAtBottomLeft(control);
    control.SetAnchoredPosition(Vec2(0));
    return &control;
}

void ScrollItemsView::SetBoundItemControl(int index) {
    Item& item = mItems[static_cast<std::size_t>(index)];
    RectNode* control = item.control.Get();
    if (!control) return;
    // The bound is copied and the flag cleared before the control is touched, because hooks run
    // below may change mItems and leave `item` dangling.
    const Rect bound = item.bound;
    SetDirty(item, false);

    // A 32-bit int takes at most 11 characters with its sign, so the conversion has room. The
    // control is named after its item's index.
    std::array<char, 12> digits{};
    const auto written = std::to_chars(digits.data(), digits.data() + digits.size(), index).ptr;
    const std::string_view name(digits.data(), written);
    if (control->Name() != name) control->SetName(std::string(name));
    // The hooks of a control that moves or resizes may change the items, so this comes last.
    if (control->AnchoredPosition() != bound.Min()) control->SetAnchoredPosition(bound.Min());
    if (control->Size() != bound.Size()) control->SetSize(bound.Size());
}

void ScrollItemsView::BindDataItemControl(int index) {
    RectNode* control = mItems[static_cast<std::size_t>(index)].control.Get();
    if (!control) return;
    // Copies, since the hooks below may change the items.
    const DataItem source = mItems[static_cast<std::size_t>(index)].source;
    const std::uint64_t changes = mChanges;
    if (auto* item = control->GetComponent<ScrollItemsViewItem>()) {
        item->BindingData(index, source, index == mSelectedIndex);
    }
    // If BindingData has changed the items, the index may now belong to another item, so the event
    // is not raised with it.
    if (mChanges == changes) itemBinding.Raise(*control, index, source);
}

ScrollItemsViewItem* ScrollItemsView::ItemOf(int index) const {
    const RectNode* control = GetItemControl(index);
    return control ? control->GetComponent<ScrollItemsViewItem>() : nullptr;
}

// Bookkeeping

void ScrollItemsView::Hold(int index, RectNode& control) {
    mItems[static_cast<std::size_t>(index)].control = engine::Lasting(&control);
    // An item whose control is gone may still be listed, so the index is looked up first and stays
    // listed once.
    if (std::ranges::find(mHolders, index) == mHolders.end()) mHolders.push_back(index);
}

// Does not hide the control: DeleteItem hides it after its bookkeeping, while PickItemControl
// passes it on to the next item as it is.
RectNode* ScrollItemsView::Release(int index) {
    Item& item = mItems[static_cast<std::size_t>(index)];
    RectNode* control = item.control.Get();
    item.control = nullptr;
    SetDirty(item, false);
    std::erase(mHolders, index);
    return control;
}

bool ScrollItemsView::IsHeld(const RectNode& control) const {
    // Each holder must be a valid index into mItems, which is why inserting, deleting and clearing
    // put mHolders right before they run any hook.
    return std::ranges::any_of(
        mHolders, [&](int holder) { return mItems[static_cast<std::size_t>(holder)].control.Get() == &control; });
}

void ScrollItemsView::SetDirty(Item& item, bool isDirty) {
    // Only real changes of the flag count, so mDirtyCount equals the number of dirty items and
    // ShowItems can skip its sweep at 0.
    if (item.isDirty == isDirty) return;
    item.isDirty = isDirty;
    if (isDirty) {
        ++mDirtyCount;
    } else {
        --mDirtyCount;
    }
}

void ScrollItemsView::Changed() {
    ++mChanges;
    // Bounds of new items are empty until the next layout, and would mislead the search for what is in view.
    mOrder = Order::Unordered;
    RefreshItemsLayout();
}

void ScrollItemsView::CheckIndex(int index, int last, const char* operation) const {
    // InsertItem passes the item count as `last`, so appending is allowed. DeleteItem passes one
    // less, which is -1 for an empty list and rejects every index.
    if (index < 0 || index > last) {
        throw std::out_of_range(sulo::Format("{0}: index {1} is outside the {2} items of {3}", operation, index,
                                             ItemCount(), GetNode().Path()));
    }
}

}  // namespace gamebase
