#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Callback.h"
#include "engine/scene/Fields.h"
#include "gameCore/state/DataCache.h"
#include "gameCore/ui/GameView.h"
#include "gameProtocal/stall/Stall.h"
#include "sulo.CoreModule/ObjectPool.h"

namespace gamebase {
class CustomGridView;
}

namespace game {

class GameItemGrid;
class GameStallGrid;

/// Where a role that is not stalling prepares its stall: bag items go into numbered slots, each with a currency and a
/// unit price, and one request opens the stall with them all. A double tap on a bag item offers it for a slot, or to
/// be taken back when it has one already. The slots live as long as the view, so a later opening shows them again,
/// less the items that have left the bag meanwhile, each with its stack's count as the bag holds it now.
class StallPutawayView : public GameView, public DataCache::ItemListener {
public:
    static constexpr std::string_view kName = "StallPutawayView";
    /// The box that names the stall before it opens.
    static constexpr std::string_view kConfirmBoxName = "StallPutawayConfirm";

    bool OnBeforeOpen(const std::optional<std::string>& param) override;
    bool OnViewEvent(std::string_view eventType, const std::any& param) override;

    /// Refuses an item that may not be sold; offers one that has a slot to be taken back, any other to be priced.
    void ShowItemAddOrRemove(const std::shared_ptr<GameItemGrid>& itemGrid);
    void ShowListingItem(const std::shared_ptr<GameItemGrid>& itemGrid);
    void ShowDelistingItem(const std::shared_ptr<GameStallGrid>& stallGrid);
    /// Puts the priced item into the first empty slot; an item that has a slot already stays where it is.
    void UpItem(const std::shared_ptr<GameItemGrid>& itemGrid, std::int32_t priceType, std::int32_t price);
    void DownItem(const std::shared_ptr<GameStallGrid>& stallGrid);

    /// The slot that holds the serial, searched from the first; null when none does.
    std::shared_ptr<GameStallGrid> FindGrid(std::int64_t itemId);
    /// The first empty slot; null when all are filled.
    std::shared_ptr<GameStallGrid> FindEmptyGrid();
    /// The row of that slot, when the grid shows one.
    void RefreshStallGrid(const GameStallGrid& stallGrid);
    /// Empties the slots whose items the bag no longer holds; true when any was emptied.
    bool RemoveNotExistItemsInBag();

    /// The start button: asks for the stall's name.
    void OnStallStartClicked();
    /// Asks the server to open the stall with every filled slot, under that title.
    void StartStall(std::string_view stallName);
    void OnCloseClicked() { Close(); }

    /// Made on first use, `GAMECFG::stallGridNum` of them, and kept for the view's whole life.
    const std::vector<std::shared_ptr<GameStallGrid>>& ListingItemGrids();

    void OnItemsDataInited() override;
    void OnItemContainerUpdated(std::int32_t icType) override;
    void OnItemChanged(std::int32_t icType, std::int32_t itemPos) override;
    void OnBagWeightChanged() override {}

    engine::Ref<gamebase::CustomGridView> stallItemListView;

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    /// A slot offers the whole stack, so a stack that grew or shrank in the bag changes the slot's count with it: a
    /// stall cannot open with more than the bag holds.
    void FollowBagCounts();
    /// Empties the slots of items gone from the bag and brings the others' counts up to date.
    void FollowBag();
    void OnStartReply(const nolt::NET_G2C_REQUEST_NEW_STALL_START_RESULT& reply);

    std::optional<std::vector<std::shared_ptr<GameStallGrid>>> listingItemGrids;
    engine::Callback<void(sulo::Pooled<nolt::NET_G2C_REQUEST_NEW_STALL_START_RESULT>)> mStartReply;

    DAVO_FIELDS(StallPutawayView, stallItemListView, OnStallStartClicked, OnCloseClicked);
};

}  // namespace game
