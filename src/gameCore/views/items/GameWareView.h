#pragma once

#include <cstdint>

#include "engine/base/Math.h"
#include "engine/scene/Fields.h"
#include "gameCore/state/DataCache.h"
#include "gameCore/ui/GameView.h"

namespace engine {
class Label;
}

namespace gamebase {
class CustomGridView;
}

namespace game {

/// The role's warehouse beside the bag: its slots, how many are used, and the moves between the two. A double tap on a
/// warehouse slot, or the take-out button, brings an item to the bag; a double tap on a bag item while it is open puts
/// the item in. It only asks: the slots change when the server's answer does.
class GameWareView : public GameView, public DataCache::ItemListener {
public:
    void RefreshUI();
    void RefreshItem(std::int32_t itemIndex);
    void RefreshSizeInfo();
    void OnTakeOutClicked();
    void OnSortClicked();
    void OnCloseClicked() { Close(); }

    bool OnViewEvent(std::string_view eventType, const std::any& param) override;

    void OnItemsDataInited() override { RefreshUI(); }
    void OnItemContainerUpdated(std::int32_t icType) override;
    void OnItemChanged(std::int32_t icType, std::int32_t itemPos) override;
    void OnBagWeightChanged() override {}

    gamebase::CustomGridView* ItemGrids() const { return mItemGrids.Get(); }

    engine::Ref<gamebase::CustomGridView> mItemGrids;
    engine::Ref<engine::Label> sizeInfo;

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    /// The empty slots and all slots, as last shown.
    engine::IVec2 spaceInfo{0, 0};

    DAVO_FIELDS(GameWareView, mItemGrids, sizeInfo, OnTakeOutClicked, OnSortClicked, OnCloseClicked);
};

}  // namespace game
