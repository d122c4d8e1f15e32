#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "gameCore/state/GameSceneManager.h"
#include "gameCore/support/GameChannelTest.h"
#include "gameCore/ui/GameUI.h"

namespace game::test {

/// The interface root with the mall (tabs "1", "5" and "sale" over a grid of three columns), the phone binding and
/// the purchase box, beside a shell with its message box and tip, over the game channel. The count's input reads what
/// it is given as it changes. The item table has a potion and a sword.
class TradeViewsFixture : public ::test::GameChannelTest {
protected:
    static constexpr std::int32_t kPotion = 1003;
    static constexpr std::int32_t kSword = 9100101;

    TradeViewsFixture();
    ~TradeViewsFixture() override;

    /// The role, at that level.
    static void SetLevel(std::int16_t level);
    /// Hands the message to the dispatcher as the channel would; true when it is taken.
    template <sulo::DataObject T>
    static bool Receive(const T& message) {
        return GameSceneManager::Instance().OnNetRecived(*sulo::Packet::Creat(message, false));
    }
    /// The next message of that kind that the client sent, past the others.
    template <sulo::DataObject T>
    std::optional<T> NextSent() const {
        for (auto packet = ReadPacket(); packet; packet = ReadPacket()) {
            T message{};
            if (packet->msgDataTypeCode == sulo::kTypeCode<T> && packet->TryGet(message)) return message;
        }
        return std::nullopt;
    }

    engine::Node& Find(std::string_view path) const;
    template <class T>
    T& Get(std::string_view path) const {
        return *Find(path).GetComponent<T>();
    }
    std::string TextOf(std::string_view path) const;
    /// The text of the tip that shows; empty while none does.
    std::string TipText() const;
    /// The shell's message box, while it shows; empty otherwise.
    std::string Question() const;

    GameUI* root = nullptr;
    engine::Node* shell = nullptr;
};

}  // namespace game::test
