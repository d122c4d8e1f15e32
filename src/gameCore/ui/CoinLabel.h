#pragma once

#include <cstdint>

#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "gameCore/state/DataCache.h"

namespace engine {
class Label;
}

namespace gamebase {
class StateImage;
}

namespace game {

/// The amount of one kind of the role's money, kept current: after every change of any kind and when the money
/// record arrives.
class CoinLabel : public engine::Component, public DataCache::CoinListener {
public:
    /// Shows the amount, and the kind on the icon.
    void RefreshUI();
    void ChangeCoinType(std::uint8_t newCoinType);

    void OnRoleCoinDataInited() override;
    void OnRoleCoinChanged(std::uint8_t coinType, std::int64_t coinChangedValue) override;

    engine::Ref<engine::Label> coinNumText;
    /// As DataCache::GetCoinNum counts it: 1 bag silver, 2 bound yuanbao, 4 baibao yuanbao, 5 exchange volume, 6 bound
    /// silver, 7 exploits.
    std::uint8_t coinType = 1;
    /// Its state is the kind.
    engine::Ref<gamebase::StateImage> coinTypeIcon;

protected:
    void OnCreated() override;
    void OnStart() override;
    void OnDestroyed() override;

private:
    DAVO_FIELDS(CoinLabel, coinNumText, coinType, coinTypeIcon);
};

}  // namespace game
