#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Fields.h"
#include "gameCore/app/Constants.h"
#include "gameCore/state/DataCache.h"
#include "gameCore/ui/GameView.h"
#include "gameCore/views/items/GameRoleEquipItem.h"

namespace engine {
class Label;
}

namespace gamebase {
class CustomGridView;
}

namespace game {

class GameBagItem;
class GameBagOnlyShowWithSelectItem;
class GameItemGrid;

/// The bag window: a cell for every bag slot, the four money values, the worn bag, the used slots and the weight, and
/// the buttons that act on the selected slot. It follows the model for as long as it exists, shown or hidden, and its
/// selection is the slot itself, whose content may change under it.
class GameBagView : public GameView,
                    public DataCache::ItemListener,
                    public DataCache::CoinListener,
                    public DataCache::IStallListener {
public:
    static constexpr std::string_view kViewName = "BagView";
    /// The bag's and the worn equipment's container types, and the worn bag's slot among the worn equipment.
    static constexpr std::int32_t kBagContainer = Constants::EICT_Bag;
    static constexpr std::int32_t kEquipContainer = Constants::EICT_Equip;
    static constexpr std::int32_t kEquipedBagPos = Constants::EEP_BagGrid;

    /// What the function buttons pass.
    enum FuncType : std::int32_t {
        kFuncShop = 0,
        kFuncWare = 1,
        kFuncStall = 2,
        kFuncSort = 3,
        kFuncDrop = 4,
        kFuncSell = 5,
        kFuncShowInChat = 6,
        kFuncSplit = 7,
    };

    void RefreshUI();
    /// The cell of the slot, when the grid shows one.
    void RefreshItem(std::int32_t itemIndex);
    void RefreshItemSelectShow(std::int32_t itemIndex);
    void RefreshEquipedBag();
    void RefreshSizeInfo();
    void RefreshWeightInfo();
    void RefreshCoin();

    const std::shared_ptr<GameItemGrid>& SelectItem() const { return selectItem; }
    void SetSelectItem(std::shared_ptr<GameItemGrid> item);

    void OnFuncButtonClicked(std::int32_t funcType);
    void OnBtnStallClicked();
    /// Puts the selected item's link into the chat's input and opens the chat.
    void ShowSelectItemInChat();
    void SortBag();
    void DoRecycleItems();
    void OpenRecycleSetting();
    void OnCloseClicked() { Close(); }

    /// The recycle marks follow the role's settings.
    void OnAutoRecycleTypeAdded(std::int32_t recycleType);
    void OnAutoRecycleTypeRemoved(std::int32_t recycleType);

    void OnItemsDataInited() override;
    void OnItemContainerUpdated(std::int32_t icType) override;
    void OnItemChanged(std::int32_t icType, std::int32_t itemPos) override;
    void OnBagWeightChanged() override;
    void OnRoleCoinDataInited() override;
    void OnRoleCoinChanged(std::uint8_t coinType, std::int64_t coinChangedValue) override;
    void OnStallListChanged() override;
    void OnStallItemChanged(std::int32_t itemStallPos, std::int64_t oldItemId, std::int64_t newItemId) override;
    void OnStallStateChanged() override;

    /// Empty slots and capacity, as last written to the slot count.
    engine::IVec2 SpaceInfo() const { return spaceInfo; }

    engine::Ref<gamebase::CustomGridView> mBagGrids;
    engine::Ref<engine::Label> coin1;
    engine::Ref<engine::Label> coin2;
    engine::Ref<engine::Label> coin3;
    engine::Ref<engine::Label> coin4;
    engine::Ref<GameRoleEquipItem> equipBag;
    engine::Ref<engine::Label> sizeInfo;
    engine::Ref<engine::Label> weightInfo;

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    GameBagItem* FindCell(std::int32_t itemIndex) const;
    /// The buttons that depend on the selection, once they are gathered.
    void RefreshSelectionShows();

    std::shared_ptr<GameItemGrid> selectItem;
    /// Gathered on the first change of selection, hidden ones too, and kept.
    std::vector<engine::Ref<GameBagOnlyShowWithSelectItem>> onShowSelectItems;
    bool hasCollectedShowSelectItems = false;
    engine::IVec2 spaceInfo{0, 0};

    DAVO_FIELDS(GameBagView, mBagGrids, coin1, coin2, coin3, coin4, equipBag, sizeInfo, weightInfo, OnFuncButtonClicked,
                OnBtnStallClicked, SortBag, DoRecycleItems, OpenRecycleSetting, OnCloseClicked);
};

}  // namespace game
