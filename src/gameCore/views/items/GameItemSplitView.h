#pragma once

#include <cstdint>
#include <memory>

#include "engine/scene/Fields.h"
#include "gameCore/ui/GameConfirmBox.h"

namespace engine {
class InputField;
class Label;
}  // namespace engine

namespace game {

class GameItemGrid;
class ItemTmplImage;

/// The box in which the player chooses how many pieces to take off a stack in the bag. OK moves them to the first
/// empty bag slot; the bag changes when the server answers.
class GameItemSplitView : public GameConfirmBox {
public:
    /// The box's name under the box manager.
    static constexpr std::string_view kBoxName = "GameItemSplitView";

    /// Opens the box for that stack, starting at one piece. Nothing for a null slot or a stack of fewer than two.
    static void OpenFor(std::shared_ptr<GameItemGrid> item);

    void Init(std::shared_ptr<GameItemGrid> item);
    /// Kept between 1 and one less than the stack; nothing without a slot.
    void SetSplitNum(std::int32_t num);
    /// The plus button.
    void AddSplitNum();
    /// Steps of -1 or 1 from the stepper's buttons.
    void StepSplitNum(std::int32_t step);
    /// Reads what the player typed; what is no number counts as 1.
    void OnSplitNumChanged();
    void OnOkClicked();
    void OnCancelClicked();

    std::int32_t SplitNum() const { return mSplitNum; }
    const std::shared_ptr<GameItemGrid>& ItemData() const { return itemData; }

    engine::Ref<engine::InputField> splitNumInput;
    /// The stack being split, with its count; a tap shows its tooltip.
    engine::Ref<ItemTmplImage> itemIcon;
    engine::Ref<engine::Label> itemName;

private:
    std::shared_ptr<GameItemGrid> itemData;
    /// The serial of the item that the box was opened for: a slot whose item changed meanwhile is not split.
    std::int64_t itemSerial = 0;
    std::int32_t mSplitNum = 1;

    void RefreshItemShow();

    DAVO_FIELDS(GameItemSplitView, splitNumInput, itemIcon, itemName, AddSplitNum, StepSplitNum, OnSplitNumChanged,
                OnOkClicked, OnCancelClicked);
};

}  // namespace game
