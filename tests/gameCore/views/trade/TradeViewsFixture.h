#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "gameCore/support/GameChannelTest.h"
#include "gameCore/ui/GameUI.h"

namespace game::test {

/// The interface root with the purchase box, beside a shell with its message box and tip, over the game channel.
/// The count's input reads what it is given as it changes. The item table has a potion and a sword.
class TradeViewsFixture : public ::test::GameChannelTest {
protected:
    static constexpr std::int32_t kPotion = 1003;
    static constexpr std::int32_t kSword = 9100101;

    TradeViewsFixture();
    ~TradeViewsFixture() override;

    engine::Node& Find(std::string_view path) const;
    template <class T>
    T& Get(std::string_view path) const {
        return *Find(path).GetComponent<T>();
    }
    std::string TextOf(std::string_view path) const;
    /// The text of the tip that shows; empty while none does.
    std::string TipText() const;

    GameUI* root = nullptr;
    engine::Node* shell = nullptr;
};

}  // namespace game::test
