#pragma once

#include <memory>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "gameCore/state/DataCache.h"

namespace engine {
class Label;
}

namespace gamebase {
class IconImage;
}

namespace game {

class GameItemGrid;

/// The HUD's offer to use a newly gained item at once: its icon and a button named for what it does. It stands for
/// the slot, not the item: it shows what the slot holds now, hides when the slot empties, and acts on what the slot
/// holds when the player taps.
class UseItemRemind : public engine::Component, public DataCache::ItemListener {
public:
    /// The button's caption for that slot's content.
    static std::string_view ButtonTextFor(const GameItemGrid& ig);

    /// Null or an empty slot hides it.
    void Show(std::shared_ptr<GameItemGrid> ig);
    void Hide() { Show(nullptr); }
    void RefreshButtonText();
    void OnItemIconClicked();
    void OnUseClicked();

    const std::shared_ptr<GameItemGrid>& RemindItemGrid() const { return mRemindItemGrid; }

    void OnItemsDataInited() override { RefreshShown(); }
    void OnItemContainerUpdated(std::int32_t icType) override;
    void OnItemChanged(std::int32_t icType, std::int32_t itemPos) override;
    void OnBagWeightChanged() override {}

    engine::Ref<gamebase::IconImage> itemIcon;
    engine::Ref<engine::Label> buttonText;

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    /// Shows the slot's present content again, while it shows one.
    void RefreshShown();

    std::shared_ptr<GameItemGrid> mRemindItemGrid;

    DAVO_FIELDS(UseItemRemind, itemIcon, buttonText, OnItemIconClicked, OnUseClicked, Hide);
};

}  // namespace game
