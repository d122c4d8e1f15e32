#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "gameCore/state/DataCache.h"
#include "gameCore/support/GameChannelTest.h"
#include "gameCore/ui/GameUI.h"
#include "gameProtocal/item/ItemRecords.h"

namespace game::test {

/// The interface root with the bag window, the recycle settings, the split box, the message log, the use-item offer
/// and the bag-full mark, beside a shell with its message box and tip, over the game channel. The string table has
/// the confirmation texts; the item table has a potion, a skill book, a trophy of recycle kind 4 and a sword of kind
/// 1. The bag has `kBagSize` slots.
class ItemViewsFixture : public ::test::GameChannelTest {
protected:
    static constexpr std::int32_t kBag = 1;
    static constexpr std::int32_t kWorn = 5;
    static constexpr std::int16_t kBagSize = 8;
    static constexpr std::int32_t kPotion = 1003;
    static constexpr std::int32_t kBook = 1201;
    static constexpr std::int32_t kTrophy = 1502;
    static constexpr std::int32_t kKeepsake = 1503;
    static constexpr std::int32_t kSword = 9100101;

    ItemViewsFixture();
    ~ItemViewsFixture() override;

    static nolt::tagItem Item(std::int64_t serial, std::int32_t tmplId, std::int16_t index, std::int16_t num = 1);
    static nolt::tagEquip Equip(std::int64_t serial, std::int16_t index, std::int32_t bestAttribute = 0);
    /// The bag with those items and equipment.
    static void LoadBag(std::vector<nolt::tagItem> items, std::vector<nolt::tagEquip> equips = {});
    static std::shared_ptr<GameItemGrid> Slot(std::int32_t index);

    engine::Node& Find(std::string_view path) const;
    template <class T>
    T& Get(std::string_view path) const {
        return *Find(path).GetComponent<T>();
    }
    std::string TextOf(std::string_view path) const;
    /// The shell's message box, while it shows.
    bool AsksPlayer() const;
    std::string Question() const;
    void AnswerOk();
    /// The text of the tip that shows; empty while none does.
    std::string TipText() const;
    /// The lines of the message log, oldest first.
    std::vector<std::string> LogLines() const;

    GameUI* root = nullptr;
    engine::Node* shell = nullptr;
};

}  // namespace game::test
