#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/scene/Fields.h"
#include "gameCore/state/DataCache.h"
#include "gameCore/ui/GameView.h"
#include "gameProtocal/stall/Stall.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace gamebase {
class CustomGridView;
}

namespace game {

class GameItemGrid;
class GameStallGrid;

/// One stall, opened as "StallView:{owner's role id}": the player's own running stall, where items go up and come
/// down and the stall ends, or another role's, where items are bought. The own stall's slots are the model's; another
/// role's are the view's and follow the updates that the server sends about that stall.
class StallView : public GameView, public DataCache::IStallListener {
public:
    static constexpr std::string_view kViewName = "StallView";
    using ItemCache = std::unordered_map<std::int64_t, std::shared_ptr<GameItemGrid>>;
    /// Beyond this many entries the cache of other roles' items starts again.
    static constexpr std::size_t kMostCachedItems = 50;

    /// The parameter is the owner's role id; any other text keeps the view hidden.
    bool OnBeforeOpen(const std::optional<std::string>& param) override;
    /// A bag item double-tapped while the own stall shows goes up, or comes down when it is on the stall already.
    bool OnViewEvent(std::string_view eventType, const std::any& param) override;

    // The own stall's slots, from the model.
    void OnStallListChanged() override;
    void OnStallItemChanged(std::int32_t itemPos, std::int64_t oldItemId, std::int64_t newItemId) override;
    /// The player started or ended a stall: whatever stall shows, the view closes.
    void OnStallStateChanged() override;

    /// Shows that role's stall: the own from the model, another's asked of the server.
    void SetStallRoleId(std::int32_t roleId);
    std::int32_t StallRoleId() const { return stallRoleId; }
    bool IsShowPlayerSelfStall() const;

    /// An update of another role's stall; only that of the stall shown counts.
    void OnRemoteUpdate(const nolt::NET_G2C_NEW_STALL_UPDATE_ITEM& data);
    /// Keeps the full records of the items on a stall looked at, by serial, for tooltips and upgrade levels.
    static void UpdateOtherRoleItemCache(const nolt::NET_G2C_ROLE_UPDATE_CONTYPE_ITEM& data);
    /// Another role's slots take their upgrade levels from the cache.
    void RefreshOtherStallGridsStrengthenLevel();
    /// The cached item with that serial, or null.
    static std::shared_ptr<GameItemGrid> GetOtherItemGrid(std::int64_t itemId);
    static const ItemCache& OtherRoleItemCache() { return otherRoleItemCache(); }

    /// The slot of the stall shown that holds the serial, searched from the last; null when none.
    std::shared_ptr<GameStallGrid> FindGrid(std::int64_t itemId) const;

    void ShowItemAddOrRemove(const std::shared_ptr<GameItemGrid>& itemGrid);
    void ShowListingItem(const std::shared_ptr<GameItemGrid>& itemGrid);
    void ShowDelistingItem(const std::shared_ptr<GameStallGrid>& stallGrid);
    void ShowBuyItem(const std::shared_ptr<GameStallGrid>& stallGrid);
    /// Asks the server to put a bag item up at that unit price.
    void UpItem(const std::shared_ptr<GameItemGrid>& itemGrid, std::int32_t priceType, std::int32_t price);
    void DownItem(const std::shared_ptr<GameStallGrid>& stallGrid);
    /// Asks to buy that many at the unit price from the stall shown; nothing when the stall no longer has the item.
    void BuyItem(std::int64_t itemId, std::int32_t price, std::int32_t buyNum);
    void OnEndStallClick();
    void OnCloseClicked() { Close(); }

    void RequestStallData();
    void RefreshStallItemList();
    void RefreshStallGrid(const GameStallGrid& grid);
    void SetTittleText(std::string_view text);
    void SetOtherDescText(std::string_view text);

    /// Another role's slots; empty before the first stall looked at.
    const std::vector<std::shared_ptr<GameStallGrid>>& OtherStallGrids() const { return otherStallGridsData; }

    engine::Ref<engine::Label> tittle;
    engine::Ref<gamebase::CustomGridView> stallItemListView;
    engine::Ref<engine::Label> otherDesc;
    engine::Ref<engine::Button> endStall;

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    static ItemCache& otherRoleItemCache();

    /// The slot that an entry names, or null for a number out of range.
    std::shared_ptr<GameStallGrid> OtherGridOf(const nolt::tagNewStallData& entry) const;
    void InitOtherStallGrids(std::span<const nolt::tagNewStallData> data);
    void OnOtherStallItemUp(std::span<const nolt::tagNewStallData> data);
    void OnOtherStallItemDown(std::span<const nolt::tagNewStallData> data);
    void OnOtherStallItemSold(std::span<const nolt::tagNewStallData> data);
    void ClearOtherStallGrids();

    std::int32_t stallRoleId = 0;
    bool hasStallRoleId = false;
    std::vector<std::shared_ptr<GameStallGrid>> otherStallGridsData;

    DAVO_FIELDS(StallView, tittle, stallItemListView, otherDesc, endStall, OnEndStallClick, OnCloseClicked);
};

}  // namespace game
