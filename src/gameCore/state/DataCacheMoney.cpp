/*
 * Holds the role's coin amounts and reports their changes. The init message sets all amounts at
 * once, and each UpdateMoney overload then picks the field, coin type and log text for one message
 * and hands them to ChangeCoin. That stores the new total, tells the listeners and the script, and
 * logs a gain, in that order. Updates that come before the init message are dropped, as there is
 * nothing yet to update.
 */
#include "gameCore/app/Constants.h"
#include "gameCore/app/HotFix.h"
#include "gameCore/app/NetManager.h"
#include "gameCore/state/DataCache.h"
#include "gameCore/ui/GameTextRecords.h"
#include "gameCore/ui/GameUI.h"
#include "gameProtocal/role/InitState.h"
#include "sulo.CoreModule/Format.h"

namespace game {
namespace {

// The log's line for a gain, by coin; the sprite is the coin's icon.
constexpr std::string_view kSilverGain = "获得<sprite=0><color=#00F000>{0}";
constexpr std::string_view kBindSilverGain = "获得<sprite=1><color=#00F000>{0}";
constexpr std::string_view kYuanBaoGain = "获得<sprite=2><color=#00F000>{0}";
constexpr std::string_view kBindYuanBaoGain = "获得<sprite=3><color=#00F000>{0}";
constexpr std::string_view kPresentPointGain = "获得<sprite=4><color=#00F000>{0}";
constexpr std::string_view kExploitGain = "获得<sprite=5><color=#00F000>{0}";

void ShowGainRecord(const std::string& text) {
    // Without the UI or its record panel the line is dropped, while the amount itself is already
    // stored.
    GameUI* root = GameUI::Instance();
    if (root && root->textRecords) root->textRecords->Show(text, false);
}

}  // namespace

// A result of 0 may mean an empty purse, an unknown coin type or amounts not yet received.
std::int64_t DataCache::GetCoinNum(std::uint8_t coinType) const {
    if (!_playerMoney) return 0;
    const auto& money = *_playerMoney;
    switch (coinType) {
        case Constants::ECCT_BagSilver: return money.n64BagSilver;
        case Constants::ECCT_BagDiamond: return money.nBagDiamond;
        case Constants::ECCT_BaiBaoYuanBao: return money.nBaiBaoYuanBao;
        case Constants::ECCT_ExchangeVolume: return money.nExchangeVolume;
        case Constants::ECCT_BagBindSilver: return money.n64BagBindSilver;
        case Constants::ECCT_Exploits: return money.n32Exploit;
        default: return 0;
    }
}

void DataCache::TryRequestMoney() {
    if (_playerMoney) return;
    nolt::NET_SIC_get_role_init_state request;
    request.eType = nolt::NET_SIC_get_role_init_state::ERIT_Money;
    NetManager::Send(request);
}

// Replaces all amounts and raises the init event alone, so the starting sums are not logged as
// gains.
void DataCache::InitMoney(nolt::NET_SIS_get_role_init_state_money data) {
    _playerMoney = std::move(data);
    OnCoinDataInited();
}

template <class Field>
void DataCache::ChangeCoin(Field& field, std::int64_t current, std::uint8_t coinType, std::int64_t change,
                           std::string_view gainText) {
    // The server's total is stored as it is and the change is not added to it: a total of 1500
    // with a change of 200 stores 1500 and logs 200. It is written before the events because coin
    // listeners get only the change and may ask GetCoinNum for the total. A change of 0 or less
    // brings no log line.
    field = static_cast<Field>(current);
    OnRoleCoinChanged(coinType, change, current);
    if (change > 0) ShowGainRecord(sulo::Format(gainText, change));
}

void DataCache::UpdateMoney(const nolt::NET_SIS_bag_silver& data) {
    if (!_playerMoney) return;
    // Any bBind other than 0 means bound silver, which has its own field, coin type and log text.
    if (data.bBind != 0) {
        ChangeCoin(_playerMoney->n64BagBindSilver, data.n64CurSilver, Constants::ECCT_BagBindSilver,
                   data.n64ChangeSilver, kBindSilverGain);
    } else {
        ChangeCoin(_playerMoney->n64BagSilver, data.n64CurSilver, Constants::ECCT_BagSilver, data.n64ChangeSilver,
                   kSilverGain);
    }
}

void DataCache::UpdateMoney(const nolt::NET_SIS_bag_yuanbao& data) {
    if (!_playerMoney) return;
    // The bag's yuanbao is logged with the bound text; the plain yuanbao text belongs to the
    // baibao overload below.
    ChangeCoin(_playerMoney->nBagDiamond, data.nCurYuanBao, Constants::ECCT_BagDiamond, data.nChangeYuanBao,
               kBindYuanBaoGain);
}

void DataCache::UpdateMoney(const nolt::NET_SIS_baibao_yuanbao& data) {
    if (!_playerMoney) return;
    ChangeCoin(_playerMoney->nBaiBaoYuanBao, data.nCurYuanBao, Constants::ECCT_BaiBaoYuanBao, data.nChangeYuanBao,
               kYuanBaoGain);
}

void DataCache::UpdateMoney(const nolt::NET_SIS_present_point& data) {
    if (!_playerMoney) return;
    ChangeCoin(_playerMoney->nExchangeVolume, data.nCurExVolume, Constants::ECCT_ExchangeVolume, data.nChangeExVolume,
               kPresentPointGain);
}

void DataCache::UpdateMoney(const nolt::NET_SIS_exploits& data) {
    if (!_playerMoney) return;
    // The prestige is stored first, so that listeners called from ChangeCoin find it already up to
    // date.
    _playerMoney->nTotalPrestige = data.nTotalPrestige;
    ChangeCoin(_playerMoney->n32Exploit, data.n32CurExploits, Constants::ECCT_Exploits, data.n32ChangeExploits,
               kExploitGain);
}

void DataCache::OnCoinDataInited() {
    coinListeners.ForEach([](CoinListener& listener) { listener.OnRoleCoinDataInited(); });
}

void DataCache::OnRoleCoinChanged(std::uint8_t coinType, std::int64_t coinChangedValue, std::int64_t currentValue) {
    coinListeners.ForEach([&](CoinListener& listener) { listener.OnRoleCoinChanged(coinType, coinChangedValue); });
    // The script gets the total before the change, the reverse of this method's own parameters;
    // both are 64-bit, so a mix-up would still compile.
    HotFix::InvokeMain("OnMoneyChange", coinType, currentValue, coinChangedValue);
}

}  // namespace game
