#pragma once

#include <cstdint>
#include <optional>
#include <ranges>
#include <span>
#include <vector>

#include "engine/base/Event.h"
#include "engine/ui/RectComponent.h"
#include "gameBase/UIKit/DataItem.h"

namespace engine {
class Mask;
class ScrollView;
}  // namespace engine

namespace gamebase {

class ScrollItemsViewItem;

/// A scrolling collection of data items, of which only those in view get a control: a copy of the item template.
/// Controls go from item to item as the player scrolls; a control's ScrollItemsViewItem, if it has one, is told which
/// item it shows and whether that is selected. CustomListView and CustomGridView lay the items out.
///
/// It sits on the content rectangle of an engine::ScrollView, and every item control is a direct child of the content.
/// The content's parent is the viewport; with a Mask there, only the items that meet the viewport get controls, and
/// without one every item gets one. A template:
///
///     { id: viewport, rect: ..., components: [{ component: Mask }, { component: ScrollView, fields: ... }],
///       children: [{ id: content, rect: ..., components: [{ component: CustomListView, fields: { ... } }],
///                    children: [{ id: row, rect: ..., components: [ ...the row's look... ] }] }] }
///
/// Fields that a template may set:
/// - `prefab`: the item template, a RectNode anywhere, best hidden. Without one the content's first child is copied
///   beside the content and serves. Either way the content's own children start hidden, as the first free controls.
/// - `padding`: `{left, right, top, bottom}` in whole units, inside the content.
/// - `direction`: `TopToBottom` (item 0 at the top), `BottomToTop`, `LeftToRight`, `RightToLeft` (item 0 at the right).
/// - `autoResetPivot` (true): at creation the content is anchored by direction at the end where the last item lies, so
///   that it shows first: a `TopToBottom` list rests on the bottom and grows upwards, as a chat does. A list that
///   starts at item 0 sets it false and anchors its content at item 0's end itself: a `TopToBottom` one with anchors
///   (0, 1) to (1, 1) and pivot (0, 1), a `LeftToRight` one with anchors (0, 0) to (0, 1) and pivot (0, 0.5).
/// - `itemBinding`, `onScrollValueChanged` and `OnSelectIndexChanged`: the events below.
/// Direction and `autoResetPivot` are read when the view is created.
///
/// Controls are copies of the template (engine::Clone), so a ScrollItemsViewItem reaches the parts of its own control
/// through listed Ref fields, which each copy points at its own parts.
///
/// Content space has its origin at the content's bottom-left corner; a bound's (x, y) is the item's bottom-left corner.
/// Operations only mark the layout dirty: it is done once a frame, after the interface's layouts.
class ScrollItemsView : public engine::RectComponent {
public:
    enum class Direction : std::int32_t { TopToBottom = 0, BottomToTop = 1, LeftToRight = 2, RightToLeft = 3 };
    BOOST_DESCRIBE_NESTED_ENUM(Direction, TopToBottom, BottomToTop, LeftToRight, RightToLeft)

    struct Padding {
        std::int32_t Horizontal() const { return left + right; }
        std::int32_t Vertical() const { return top + bottom; }
        bool operator==(const Padding&) const = default;

        std::int32_t left = 0;
        std::int32_t right = 0;
        std::int32_t top = 0;
        std::int32_t bottom = 0;

        DAVO_FIELDS(Padding, left, right, top, bottom);
    };

    static bool IsDirectionVertical(Direction direction) {
        return direction == Direction::TopToBottom || direction == Direction::BottomToTop;
    }
    static bool IsDirectionHorizontal(Direction direction) {
        return direction == Direction::LeftToRight || direction == Direction::RightToLeft;
    }

    // Items

    /// Appends it with an empty bound and no control.
    void AddItem(DataItem item);
    /// AddItem for each element, from the last to the first when `bReverseInsert`. Plain values are boxed.
    template <std::ranges::input_range Items>
    void AddItems(Items&& items, bool bReverseInsert = false) {
        for (DataItem& item : Collect(items, bReverseInsert)) AddItem(std::move(item));
        RefreshItemsLayout();
    }
    /// At any index from 0 to the item count; throws std::out_of_range beyond.
    void InsertItem(int index, DataItem itemSource);
    /// Replaces the items in place: item i keeps its control and is laid out anew, the surplus is deleted, and every
    /// control is bound again. An empty range empties the view.
    void SetItems(std::span<const DataItem> itemsSourceData);
    template <std::ranges::input_range Items>
    void SetItems(Items&& itemsSourceData) {
        SetItems(std::span<const DataItem>(Collect(itemsSourceData, false)));
    }
    /// SetItems with the elements in the opposite order.
    template <std::ranges::input_range Items>
    void SetItemsReverse(Items&& itemsSourceData) {
        SetItems(std::span<const DataItem>(Collect(itemsSourceData, true)));
    }
    /// Hides its control, if it has one, for reuse. Throws std::out_of_range for an index outside the list.
    void DeleteItem(int index);
    /// False when the view does not hold that very object.
    bool DeleteItem(const DataItem& data);
    void DeleteAllItem();

    int ItemCount() const { return static_cast<int>(mItems.size()); }
    /// By identity, from the last item to the first; -1 when absent.
    int GetItemIndex(const DataItem& itemSource) const;
    /// Null out of range.
    DataItem GetItemSource(int itemIndex) const;
    /// The control bound to the item; null out of range or when the item has none.
    engine::RectNode* GetItemControl(int itemIndex) const;
    /// The item's bound in content space as of the last layout; empty out of range.
    engine::Rect GetItemBound(int itemIndex) const;

    /// Binds every control to its item again, from the last item to the first.
    void RebindItemsControl();
    void RefreshItemsLayout() { bItemsLayoutDirty = true; }
    /// Hides every shown child of the content that no item holds.
    void CollectFreeItemControl();

    // Selection. Inserting and deleting items leaves the index as it is.

    /// -1 for none.
    int SelectedIndex() const { return mSelectedIndex; }
    /// Deselects the old item's control and selects the new one's, then raises OnSelectIndexChanged; all of it also
    /// when the index is the current one.
    void SetSelectedIndex(int index);
    DataItem SelectedItem() const { return GetItemSource(mSelectedIndex); }

    // Scrolling

    /// Applied in the next layout pass; only the last of a frame counts. It stays pending without a scroll view.
    void SetScrollPosition(engine::Vec2 pos);
    /// The pending position, else the scroll view's, else (0, 0). 0 is the bottom or left end, 1 the other.
    engine::Vec2 GetScrollPosition() const;
    /// Can only switch axes off.
    void EnableScroll(bool horizontal, bool vertical);
    engine::ScrollView* GetScrollView() const { return mScrollView.Get(); }

    // Geometry

    /// The content's size as of the last layout.
    engine::Vec2 ViewSize() const { return mViewSize; }
    float ViewWidth() const { return mViewSize.x; }
    float ViewHeight() const { return mViewSize.y; }
    /// The viewport's size, or the content's without a viewport.
    engine::Vec2 GetViewportSize() const;
    float FitWidth() const { return GetViewportSize().x - static_cast<float>(mPadding.Horizontal()); }
    float FitHeight() const { return GetViewportSize().y - static_cast<float>(mPadding.Vertical()); }

    engine::RectNode* GetItemPrefab() const { return mPrefab.Get(); }
    void SetItemPrefab(engine::RectNode* prefab);
    Direction GetDirection() const { return mDirection; }
    void SetDirection(Direction direction);
    const Padding& GetPadding() const { return mPadding; }
    void SetPadding(const Padding& padding);
    void SetAutoResetPivot(bool autoResetPivot) { mAutoResetPivot = autoResetPivot; }

    /// Does now what this frame's layout pass would do, for code that goes on to read controls or sizes.
    void LayOutNow();

    void OnFieldsChanged() override { RefreshItemsLayout(); }

    /// After each bind, with the control, the item's index and the item. A listener may change the items.
    engine::Event<engine::RectNode&, int, const DataItem&> itemBinding;
    /// After every move of the scroll view, with its normalised position, which is past 0 or 1 while it is pulled.
    engine::Event<engine::Vec2> onScrollValueChanged;
    /// Raised by SetSelectedIndex with the new index.
    engine::Event<int> OnSelectIndexChanged;

protected:
    const DataItem& SourceAt(int index) const { return mItems[static_cast<std::size_t>(index)].source; }
    /// Writes the bound, and marks the item dirty, when it differs.
    void SetItemBound(int index, const engine::Rect& bound);

    /// Anchors the content by direction when autoResetPivot is set.
    virtual void InitDirection();
    /// Sets every item's bound with SetItemBound and gives the content's size.
    virtual engine::Vec2 RefreshItemsBound() = 0;

    void OnCreated() override { Init(); }
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;

private:
    struct Item {
        DataItem source;
        engine::Rect bound;
        bool isDirty = true;
        engine::Ref<engine::RectNode> control;
    };

    /// How the bounds run along the scroll axis, so that the search for what is in view can skip what lies before it.
    enum class Order { Unordered, Rising, Falling };

    template <class Items>
    static std::vector<DataItem> Collect(Items& items, bool isReversed) {
        std::vector<DataItem> collected;
        for (auto&& element : items) collected.push_back(DataItem::From(element));
        if (isReversed) std::ranges::reverse(collected);
        return collected;
    }

    void Init();
    void TryGetDefaultPrefab();
    void InitComponent();
    void InitOriginalItemControls();

    void OnScrollValueChanged(engine::Vec2 position);
    void RefreshView(engine::Vec2 position);
    void ShowItems(const engine::Rect& window);
    void ShowItems(int begin, int count);
    Order FindOrder() const;
    int FirstCandidate(const engine::Rect& window) const;
    bool IsPast(const Item& item, const engine::Rect& window) const;

    engine::RectNode* GetFreeItemControl() const;
    engine::RectNode* PickItemControl(int begin, int count);
    engine::RectNode* CreatNewItemControl();
    void SetBoundItemControl(int index);
    void BindDataItemControl(int index);
    ScrollItemsViewItem* ItemOf(int index) const;

    void Hold(int index, engine::RectNode& control);
    /// Takes the control away from the item, and gives it.
    engine::RectNode* Release(int index);
    bool IsHeld(const engine::RectNode& control) const;
    void SetDirty(Item& item, bool isDirty);
    /// Notes a change to the items.
    void Changed();
    void CheckIndex(int index, int last, const char* operation) const;

    std::vector<Item> mItems;
    /// The indices of the items that hold a control, in no order. They are few: at most what was in view at once.
    std::vector<int> mHolders;
    std::size_t mDirtyCount = 0;
    /// Counts the changes to the items, by which a walk sees that a hook or callback has made one.
    std::uint64_t mChanges = 0;
    Order mOrder = Order::Unordered;

    engine::Ref<engine::RectNode> mPrefab;
    Padding mPadding;
    Direction mDirection = Direction::TopToBottom;
    bool mAutoResetPivot = true;

    engine::Ref<engine::ScrollView> mScrollView;
    engine::Ref<engine::Mask> mViewport;
    engine::Vec2 mViewSize{0};
    std::optional<engine::Vec2> mNeedSetScrollPosition;
    int mSelectedIndex = -1;
    bool bItemsLayoutDirty = false;
    bool mIsInited = false;
    /// The template that TryGetDefaultPrefab made, which goes with the view.
    bool mOwnsPrefab = false;
    bool mHasWarnedOfPrefab = false;

    DAVO_FIELDS(ScrollItemsView, mPrefab, mPadding, mDirection, mAutoResetPivot, itemBinding, onScrollValueChanged,
                OnSelectIndexChanged);
};

}  // namespace gamebase
