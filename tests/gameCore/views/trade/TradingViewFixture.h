#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "gameBase/UIKit/CustomListView.h"
#include "gameCore/support/GameChannelTest.h"
#include "gameCore/ui/GameUI.h"
#include "gameProtocal/trading/Listings.h"

namespace game {
class TradingBrowseItemsPanel;
class TradingBrowsePage;
class TradingPutawayPage;
class TradingView;
}  // namespace game

namespace game::test {

/// The interface root with the trading house's window, both of its pages with a list of one row each and two
/// categories ("potion", and one without a key), and an empty bag view, beside a shell for tips and boxes, over the
/// game channel. The player is kPlayer; the item table holds a potion (kPotion), a ring (kRing, which may not be
/// sold) and a sword (kSword, equipment); the trading house's texts are those of kTexts. The clock stands at
/// kListedUtc plus one hour.
class TradingViewFixture : public ::test::GameChannelTest {
protected:
    static constexpr std::int32_t kPlayer = 1;
    static constexpr std::int32_t kSeller = 2;
    static constexpr std::int32_t kPotion = 1001;
    static constexpr std::int32_t kRing = 1002;
    static constexpr std::int32_t kSword = 9000100;
    /// 2026-06-01 04:00 UTC, 12:00 on the server's wall clock, packed.
    static std::int32_t ListedAt();

    TradingViewFixture();
    ~TradingViewFixture() override;

    TradingView& View() const;
    TradingBrowsePage& Browse() const;
    TradingBrowseItemsPanel& Panel() const;
    TradingPutawayPage& Sell() const;

    engine::Node& Find(std::string_view path) const;
    template <class T>
    T& Get(std::string_view path) const {
        return *Find(path).template GetComponent<T>();
    }
    std::string TextOf(std::string_view path) const;
    bool Shows(std::string_view path) const { return Find(path).IsShown(); }
    /// The control of the list's row at that index, laid out; null when there is none.
    template <class T>
    T* Row(std::string_view listPath, int index = 0) const {
        auto& list = Get<gamebase::CustomListView>(listPath);
        list.LayOutNow();
        engine::RectNode* control = list.GetItemControl(index);
        return control ? control->template GetComponent<T>() : nullptr;
    }
    std::string TipText() const;
    std::string Question() const;

    /// A listing of that serial, put up at ListedAt().
    static nolt::trading::tagTradingItemDataMsg Listing(std::int64_t serial, std::int32_t tmplId, std::int16_t num,
                                                        std::int32_t unitPrice, std::int32_t seller = kSeller,
                                                        std::int32_t state = 1);
    /// Everything the client has sent since the last call, in order.
    std::vector<sulo::PacketPtr> TakeSent();
    /// The first message of that kind among those that the client has sent since the last call; the rest are dropped.
    template <sulo::DataObject T>
    std::optional<T> NextSent() {
        for (const sulo::PacketPtr& packet : TakeSent()) {
            T message{};
            if (packet->msgDataTypeCode == sulo::kTypeCode<T> && packet->TryGet(message)) return message;
        }
        return std::nullopt;
    }
    /// Whether the client sent nothing since the last read.
    bool SentNothing();
    /// The packet as the game server sends it, to the dispatcher.
    template <sulo::DataObject T>
    static bool Receive(const T& message) {
        return ReceivePacket(*sulo::Packet::Creat(message, false));
    }
    static bool ReceivePacket(const sulo::Packet& packet);

    GameUI* root = nullptr;
    engine::Node* shell = nullptr;
};

}  // namespace game::test
