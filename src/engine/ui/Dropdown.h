#pragma once

#include <string>
#include <vector>

#include "engine/ui/Control.h"

namespace engine {

class Label;
class ScrollView;

/// Shows one of several options, and on a click a list of them all. The list lies above everything else and outside
/// any mask, opens upwards when there is no room below, and closes on a tap anywhere.
class Dropdown : public Control {
public:
    const std::vector<std::string>& Options() const { return mOptions; }
    /// Closes the list. The value stays, as far as it can, and is not announced.
    void SetOptions(std::vector<std::string> options);

    /// The index of the chosen option; 0 when there is none.
    int Value() const;
    /// An index out of range means the nearest option.
    void SetValue(int value, Notice notice = Notice::Raise);

    /// The label that shows the chosen option.
    void SetCaption(Label* caption);
    /// `list` is on a child of the drop-down, which sizes and places it. `row` is copied into its content for each
    /// option: the first Label in it shows the text, and a child named "mark" shows for the chosen one.
    void SetList(ScrollView* list, RectNode* row);
    /// A longer list scrolls.
    void SetMostRows(int rows) { mMostRows = rows; }

    bool IsOpen() const;
    void Open();
    void Close();

    void OnFieldsChanged() override;
    void OnClick(const PointerEvent& event) override;

    Event<int> onValueChanged;

private:
    void OnEnabled() override;
    void OnDisabled() override;

    void AddRow(int index);
    void PlaceList(float viewHeight);
    void ShowCaption();

    std::vector<std::string> mOptions;
    int mValue = 0;
    Ref<Label> mCaption;
    Ref<ScrollView> mList;
    Ref<RectNode> mRow;
    int mMostRows = 6;

    DAVO_FIELDS(Dropdown, mOptions, mValue, mCaption, mList, mRow, mMostRows, onValueChanged);
};

}  // namespace engine
