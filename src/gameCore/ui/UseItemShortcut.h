#pragma once

#include <cstdint>

#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "gameCore/state/DataCache.h"

namespace engine {
class Label;
}

namespace game {

/// A quick-use button of a group of the automatic-use table: a tap uses the group's first item in the bag, or tells
/// the player that the bag has none. It shows how many of the group's items the bag holds.
class UseItemShortcut : public engine::Component, public DataCache::ItemListener {
public:
    /// The string-table key of a group's "none in the bag" tip is E_Client_ followed by the group plus this.
    static constexpr std::int32_t kNoItemTipBase = 500;

    /// False when nothing of the group was there to use.
    static bool UseShortcutItem(std::int32_t pos);
    /// How many pieces of the group's items the bag holds.
    static std::int32_t CountInBag(std::int32_t pos);

    /// `pos` is the row of the automatic-use table that the button stands for.
    void OnUseShortcutItemClicked(std::int32_t pos);
    void RefreshCount();

    void OnItemsDataInited() override { RefreshCount(); }
    void OnItemContainerUpdated(std::int32_t /*icType*/) override { RefreshCount(); }
    void OnItemChanged(std::int32_t icType, std::int32_t itemPos) override;
    void OnBagWeightChanged() override {}

    /// The row whose items the count shows.
    std::int32_t group = 0;
    /// Empty while the bag holds none of them; may be absent.
    engine::Ref<engine::Label> countText;

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    DAVO_FIELDS(UseItemShortcut, group, countText, OnUseShortcutItemClicked);
};

}  // namespace game
