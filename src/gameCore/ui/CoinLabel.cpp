/*
 * Shows one kind of coin from DataCache and redraws on its notifications. It listens from
 * OnCreated to OnDestroyed and first fills itself in OnStart.
 */
#include "gameCore/ui/CoinLabel.h"

#include <string>

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Label.h"
#include "gameBase/UIKit/StateImage.h"

namespace game {

DAVO_COMPONENT(CoinLabel, engine::Component);

void CoinLabel::OnCreated() {
    DataCache::Instance().AddCoinListener(engine::Ref<DataCache::CoinListener>(this));
}

void CoinLabel::OnStart() {
    RefreshUI();
}

void CoinLabel::OnDestroyed() {
    // Pairs with the registration in OnCreated, so that the cache does not keep a listener that is
    // gone.
    DataCache::Instance().RemoveCoinListener(this);
}

void CoinLabel::RefreshUI() {
    if (coinNumText) coinNumText->SetText(std::to_string(DataCache::Instance().GetCoinNum(coinType)));
    if (coinTypeIcon) coinTypeIcon->SetState(coinType);
}

void CoinLabel::ChangeCoinType(std::uint8_t newCoinType) {
    coinType = newCoinType;
    RefreshUI();
}

void CoinLabel::OnRoleCoinDataInited() {
    RefreshUI();
}

// The arguments are ignored: the amount is read afresh from the cache, whichever kind changed.
void CoinLabel::OnRoleCoinChanged(std::uint8_t /*coinType*/, std::int64_t /*coinChangedValue*/) {
    RefreshUI();
}

}  // namespace game
