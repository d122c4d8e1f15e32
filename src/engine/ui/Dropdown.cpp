/*
 * Opens a list by copying a template row for each option into the content of a scroll view, and
 * throws the copies away on closing. Open() sizes the content, adds the rows, places the list and
 * scrolls to the chosen option before it shows anything. A click on a row closes the list and then
 * sets the value, which updates the caption and may raise the event. The stored value is clamped
 * against the options wherever it is read.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>
#include <limits>

#include "engine/scene/Clone.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"

namespace engine {
namespace {

/// Between the drop-down and its list.
constexpr float kGap = 4;

template <class T>
T& GetOrAdd(Node& node) {
    T* present = node.GetComponent<T>();
    return present ? *present : node.AddComponent<T>();
}

/// As wide as the parent, at its bottom (0) or top (1) edge.
RectNode::Layout Across(float edge, float pivot, float y, float height) {
    return {{0, edge}, {1, edge}, {0.5F, pivot}, {0, y}, {0, height}};
}

}  // namespace

DAVO_COMPONENT(Dropdown, Control);

void Dropdown::SetOptions(std::vector<std::string> options) {
    // Must come before the options change, as the open rows hold indices into the old ones.
    Close();
    mOptions = std::move(options);
    mValue = Value();
    ShowCaption();
}

int Dropdown::Value() const {
    // The order matters: without options the upper limit is -1, and the outer max turns that into
    // 0. With 3 options, 7 becomes 2.
    return std::max(0, std::min(mValue, static_cast<int>(mOptions.size()) - 1));
}

void Dropdown::SetValue(int value, Notice notice) {
    const int previous = Value();
    mValue = value;
    // Stores the clamped index, so that asking for 9 while the last of 3 options is chosen counts
    // as no change and raises nothing.
    mValue = Value();
    ShowCaption();
    if (mValue != previous && notice == Notice::Raise) onValueChanged.Raise(mValue);
}

void Dropdown::SetCaption(Label* caption) {
    mCaption = Lasting(caption);
    ShowCaption();
}

void Dropdown::SetList(ScrollView* list, RectNode* row) {
    Close();
    mList = Lasting(list);
    mRow = Lasting(row);
    // The first call tidied up the old list; this one hides the new one and its template row.
    Close();
}

bool Dropdown::IsOpen() const {
    return mList && mList->GetNode().IsShown();
}

void Dropdown::Open() {
    if (!IsActive() || IsOpen() || !mList || !mList->Viewport() || !mRow || mOptions.empty()) return;

    const int count = static_cast<int>(mOptions.size());
    // The clamp needs at least one option, which the check for empty options above ensures.
    const int rowsInView = std::clamp(mMostRows, 1, count);
    const float rowHeight = mRow->Size().y;
    mList->Content()->SetLayout(Across(1, 1, 0, rowHeight * static_cast<float>(count)));
    for (int index = 0; index < count; ++index) AddRow(index);
    PlaceList(rowHeight * static_cast<float>(rowsInView));

    const int rowsOutOfView = count - rowsInView;
    // Puts the chosen row near the middle of the view. With 20 options, 6 in view and value 10,
    // the first is 10 - 3 = 7 of at most 14, and the position 1 - 7 / 14 = 0.5, where 1 is the
    // top. When all rows fit, the divisor of 1 avoids 0 / 0.
    const int firstInView = std::clamp(Value() - rowsInView / 2, 0, rowsOutOfView);
    mList->SetAxes(false, true);
    mList->SetNormalizedPosition(
        {0, 1 - static_cast<float>(firstInView) / static_cast<float>(std::max(rowsOutOfView, 1))});

    // Modal, so that a tap beside the rows climbs from the list to the drop-down, which closes it.
    auto& canvas = GetOrAdd<Canvas>(mList->GetNode());
    canvas.SetModal(true);
    canvas.SetSortingLayer(SortingLayer::Define("Popup", std::numeric_limits<int>::max()));
    mList->GetNode().SetShown(true);
}

void Dropdown::Close() {
    // Comes before the early return, so that the template is hidden even if the list was not open.
    if (mRow) mRow->SetShown(false);
    if (!IsOpen()) return;
    mList->GetNode().SetShown(false);
    if (!mList->Content()) return;
    for (const auto& row : mList->Content()->Children()) {
        // The template may lie in the content itself, and the next Open() has to copy it again.
        if (row.get() == mRow.Get()) continue;
        row->SetShown(false);
        row->Destroy();
    }
}

void Dropdown::OnFieldsChanged() {
    Control::OnFieldsChanged();
    ShowCaption();
}

void Dropdown::OnClick(const PointerEvent& event) {
    // An open list closes on a click that Accepts() would refuse; only opening asks for it.
    if (IsOpen()) {
        Close();
    } else if (Accepts(event)) {
        Open();
    }
}

void Dropdown::OnEnabled() {
    Control::OnEnabled();
    Close();
    ShowCaption();
}

void Dropdown::OnDisabled() {
    Control::OnDisabled();
    Close();
}

void Dropdown::AddRow(int index) {
    auto& row = static_cast<RectNode&>(mList->Content()->Adopt(Clone(*mRow)));
    const float height = mRow->Size().y;
    row.SetName(std::to_string(index));
    row.SetLayout(Across(1, 1, -height * static_cast<float>(index), height));
    if (auto* label = row.GetComponentInChildren<Label>()) label->SetText(mOptions[index]);
    if (Node* mark = row.Find("mark")) mark->SetShown(index == Value());

    GetOrAdd<Button>(row).onClick.Add(Bind(this, [this, index] {
        // Closing first means that listeners to onValueChanged find the list shut.
        Close();
        SetValue(index);
    }));
    row.SetShown(true);
}

void Dropdown::PlaceList(float viewHeight) {
    RectNode& list = mList->GetRectNode();
    // Keeps what the list has around its viewport: for 180 units of rows, a list of 200 with a
    // viewport of 190 becomes 180 + 200 - 190 = 190 high.
    const float height = viewHeight + list.Size().y - mList->Viewport()->Size().y;
    list.SetLayout(Across(0, 1, -kGap, height));

    const Canvas* canvas = GetCanvas();
    // Measures the list where it was just placed, below the drop-down; screen y = 0 is the bottom
    // edge.
    const bool fitsBelow = LocalToScreen(list, list.GetRect()).y >= 0;
    if (!canvas || fitsBelow) return;
    // On a screen 720 high, a centre at y = 300 is below 360, so the list flips up. From the upper
    // half it stays below even if it is cut off there.
    const bool hasMoreRoomAbove = LocalToScreen(GetNode(), GetRect()).Center().y < canvas->Grid().screenSize.y / 2;
    if (hasMoreRoomAbove) list.SetLayout(Across(1, 0, kGap, height));
}

void Dropdown::ShowCaption() {
    if (mCaption) mCaption->SetText(mOptions.empty() ? std::string_view() : mOptions[Value()]);
}

}  // namespace engine
