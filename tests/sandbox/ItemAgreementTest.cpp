/*
 * Plays random item actions for one role and checks after each that the client's item model and
 * the world still hold the same things. Each action is picked from what the client's model shows
 * and is carried out by the world; Deliver then feeds the world's messages back into the model,
 * and the two sides are drawn up as Pictures and compared. The client's model is a single shared
 * DataCache, filled in SetUp and emptied in TearDown. Actions the world refuses are part of the
 * test, as they must leave both sides equal too.
 */
#include <functional>
#include <random>

#include <gmock/gmock.h>

#include "SteppedWorld.h"
#include "gameConfigs/ItemTmpl.h"
#include "gameCore/state/DataCache.h"
#include "gameCore/state/GameItemGrid.h"
#include "gameProtocal/equip/Decompose.h"
#include "gameProtocal/item/BagContents.h"
#include "gameProtocal/item/Deals.h"
#include "gameProtocal/item/Equipment.h"
#include "gameProtocal/item/GroundItems.h"
#include "gameProtocal/item/ItemMoves.h"
#include "gameProtocal/item/ItemUse.h"
#include "gameProtocal/role/InitState.h"

namespace test {
namespace {

using namespace nolt;
using game::DataCache;
using game::data::config::ItemTmpl;
namespace ItemRules = sandbox::ItemRules;

// Twelve actions are equally likely, so each comes up about 33 times. That leaves room for those
// that find nothing to act on and still meets the five required at the end.
constexpr int kActions = 400;

/// One slot as either side holds it: what the client's views show of an item.
struct Held {
    std::int64_t serial = 0;
    std::int32_t tmpl = 0;
    std::int16_t count = 0;
    std::int32_t uses = 0;
    std::uint8_t luck = 0;
    // Compares each field, so a field added here counts at once and has to be filled in by both
    // ClientPicture and ServerPicture.
    bool operator==(const Held&) const = default;
};
using Picture = std::map<std::pair<std::int32_t, std::int16_t>, Held>;

std::string Describe(const Picture& picture) {
    std::string text;
    for (const auto& [slot, held] : picture) {
        text += sulo::Format("\n  {0}:{1} #{2} {3} x{4} used {5} luck {6}", slot.first, slot.second, held.serial,
                             held.tmpl, held.count, held.uses, static_cast<int>(held.luck));
    }
    return text;
}

// The client's own item model against the sandbox's rules: whatever a player does, the two must hold the same items.
class ItemAgreementTest : public SteppedWorld {
protected:
    void SetUp() override {
        mLink = Enter("Ayla", kTown, kSquare);
        mRole = mIds.at("Ayla");
        const auto block = *mWorld.RoleState(mRole, NET_SIC_get_role_init_state::ERIT_Item);
        // The model starts from the same block of items that a client receives, so both sides are
        // equal before the first action.
        DataCache::Instance().InitPlayerRoleItemsData(
            Decoded<NET_SIS_get_role_init_state_item>(block.at(0)->msgData.GetAllReadBuff()));
        // Messages sent up to now are thrown away: the block already includes what they report,
        // and applying them on top could count items twice.
        mLink->TakeAll();
    }
    // The cache outlives the test, and items left in it would leak into the next one.
    void TearDown() override { DataCache::Instance().ClearItemsData(); }

    /// Hands what the world sent to the client's model, as its dispatcher does, and answers a finished stacking
    /// with the client's order.
    void Deliver() {
        // The messages are applied in the order they were sent, since a later one may refer to an
        // item that an earlier one added.
        for (const auto& [code, body] : mLink->TakeAll()) {
            DataCache& cache = DataCache::Instance();
            if (code == sulo::kTypeCode<NET_SIS_item_add>) cache.ChangeItemNum(Decoded<NET_SIS_item_add>(body));
            if (code == sulo::kTypeCode<NET_SIS_new_item_add>)
                cache.AddNewItem(Decoded<NET_SIS_new_item_add>(body).Item);
            if (code == sulo::kTypeCode<NET_SIS_new_equip_add>) {
                cache.AddNewEquip(Decoded<NET_SIS_new_equip_add>(body).Equip);
            }
            if (code == sulo::kTypeCode<NET_SIS_item_remove>) cache.RemoveItem(Decoded<NET_SIS_item_remove>(body));
            if (code == sulo::kTypeCode<NET_SIS_equip_change>) cache.ChangeEquip(Decoded<NET_SIS_equip_change>(body));
            if (code == sulo::kTypeCode<NET_SIS_item_position_change>) {
                const auto move = Decoded<NET_SIS_item_position_change>(body);
                // A refused move is answered as well, but it must not change the model, because
                // nothing moved in the world.
                if (move.dw_error_code == 0) cache.ChangeItemPosition(move);
            }
            if (code == sulo::kTypeCode<NET_SIS_item_position_change_extend>) {
                const auto move = Decoded<NET_SIS_item_position_change_extend>(body);
                if (move.dwError == 0) cache.ChangeItemPosition(move);
            }
            if (code == sulo::kTypeCode<NET_SIS_item_reorder>) {
                const auto order = Decoded<NET_SIS_item_reorder>(body);
                if (order.dw_error_code == 0) cache.ReorderItemsContainer(order.eConType, order.n16OldIndex);
            }
            if (code == sulo::kTypeCode<NET_SIS_stack_item>) {
                const auto stacked = Decoded<NET_SIS_stack_item>(body);
                // Sorting takes two rounds: the world merges the stacks, then the client works out
                // the order and sends it back for the world to adopt.
                mWorld.ReorderItems(mRole, {0, stacked.eConType, cache.GetSortedItemsContainer(stacked.eConType)});
                // The answer to the new order arrives after this batch was taken, so it needs a
                // call of its own. Anything left in the outer batch is applied after that.
                Deliver();
            }
        }
    }

    Picture ClientPicture() const {
        Picture picture;
        for (const std::int32_t container : {ItemRules::kBag, ItemRules::kWare, ItemRules::kWorn}) {
            const auto* slots = DataCache::Instance().GetItemsContainer(container);
            // A container the client does not have gives a null pointer and is passed over. Empty
            // slots get no entry either, so the pictures compare just the slots in use.
            for (std::size_t i = 0; slots && i < slots->size(); ++i) {
                const nolt::tagItem* item = (*slots)[i]->item();
                if (!item) continue;
                const nolt::tagEquipSpec* spec = (*slots)[i]->equipSpec();
                // Items without equipment data count as luck 0, the same value that ServerPicture
                // gives them; otherwise potions would differ for no reason.
                picture[{container, static_cast<std::int16_t>(i)}] = {item->n64_serial, item->dw_data_id, item->n16Num,
                                                                      item->nUseTimes,
                                                                      spec ? spec->byLuck : std::uint8_t{0}};
            }
        }
        return picture;
    }

    Picture ServerPicture() {
        // Reads the world through the block sent to a client that asks for its items, so a player
        // who signs in again would see what is compared here.
        const auto block = *mWorld.RoleState(mRole, NET_SIC_get_role_init_state::ERIT_Item);
        const auto contents = Decoded<NET_SIS_get_role_init_state_item>(block.at(0)->msgData.GetAllReadBuff());
        Picture picture;
        const auto add = [&](const tagItem& item, std::uint8_t luck) {
            // The place comes from the item's own container and index. An item that the world put
            // into a container ClientPicture does not read would therefore show up as a
            // difference.
            picture[{item.eConType, item.n16Index}] = {item.n64_serial, item.dw_data_id, item.n16Num, item.nUseTimes,
                                                       luck};
        };
        for (const auto& item : contents.byData) add(item, 0);
        for (const auto& equip : contents.byEquip) add(equip.sItem, equip.equipSpec.byLuck);
        return picture;
    }

    /// A slot of the client's container that holds an item of the kind, picked at random; null when there is none.
    std::shared_ptr<game::GameItemGrid> AnyItem(std::int32_t container,
                                                const std::function<bool(const game::GameItemGrid&)>& isWanted = {}) {
        std::vector<std::shared_ptr<game::GameItemGrid>> held;
        if (const auto* slots = DataCache::Instance().GetItemsContainer(container)) {
            for (const auto& slot : *slots) {
                if (slot->item() && (!isWanted || isWanted(*slot))) held.push_back(slot);
            }
        }
        // Has to come before the draw: with an empty list, size() - 1 would wrap around to a huge
        // upper bound.
        if (held.empty()) return nullptr;
        return held[std::uniform_int_distribution<std::size_t>(0, held.size() - 1)(mRandom)];
    }

    std::shared_ptr<KeptLink> mLink;
    std::int32_t mRole = 0;
    // The fixed seed repeats the same run, so a reported step can be reached again. Another
    // standard library may draw different numbers from it, as the distributions are not the same
    // everywhere.
    std::mt19937 mRandom{8};
};

TEST_F(ItemAgreementTest, RandomActionsLeaveTheClientHoldingWhatTheSandboxHolds) {
    // Things to carry, wear and stack, given now and then as a player would find them.
    constexpr std::array kGifts{1001,    1002,    1006,    1301,    1303,    1601,    9110101, 9210101, 9310001,
                                9400001, 9400002, 9400101, 9400201, 9400301, 9400401, 1701,    1801};
    ASSERT_THAT(mWorld.Command(mRole, "level 30"), testing::HasSubstr("level 30"));
    std::map<std::string, int> done;
    for (int step = 0; step < kActions; ++step) {
        // The three items below are drawn at each step, whether or not the action needs them, so
        // adding or removing a draw changes the whole run that follows.
        const int action = std::uniform_int_distribution<int>(0, 11)(mRandom);
        const auto bagItem = AnyItem(ItemRules::kBag);
        const auto wareItem = AnyItem(ItemRules::kWare);
        const auto wornItem = AnyItem(ItemRules::kWorn);
        // 0 stands for an empty bag. The actions that use this serial check bagItem first, so 0 is
        // never sent.
        const std::int64_t serial = bagItem ? bagItem->item()->n64_serial : 0;
        switch (action) {
            case 0: {
                const std::int32_t gift =
                    kGifts[std::uniform_int_distribution<std::size_t>(0, kGifts.size() - 1)(mRandom)];
                const auto* row = ItemTmpl::Find(gift);
                // Kinds that do not stack, or that have no row in the table, are given one at a
                // time; the others come in lots of 1 to 40.
                const int count = row && row->stack_number > 1 ? std::uniform_int_distribution<int>(1, 40)(mRandom) : 1;
                mWorld.Command(mRole, sulo::Format("item {0} {1}", gift, count));
                ++done["gift"];
                break;
            }
            case 1: {
                const auto piece =
                    AnyItem(ItemRules::kBag, [](const auto& slot) { return slot.equipSpec() != nullptr; });
                if (!piece) break;
                // The place to wear the piece is taken from the client's own table, so a
                // disagreement with the world about it would show as well.
                mWorld.Equip(mRole, {DataCache::Instance().GetEquipPos(piece->tmpl()->equip_position),
                                     piece->item()->n64_serial, 0});
                ++done["equip"];
                break;
            }
            case 2:
                if (!wornItem) break;
                mWorld.Unequip(mRole, {-1, wornItem->item()->n64_serial, 0});
                ++done["unequip"];
                break;
            case 3:
                if (bagItem) mWorld.MoveItemAcross(mRole, {ItemRules::kBag, serial, ItemRules::kWare, -1, 0});
                // Counted even when the bag was empty, so this number stands for attempts. Equip,
                // unequip and split leave early when they find nothing and are counted only when
                // sent.
                ++done["store"];
                break;
            case 4:
                if (wareItem) {
                    mWorld.MoveItemAcross(mRole,
                                          {ItemRules::kWare, wareItem->item()->n64_serial, ItemRules::kBag, -1, 0});
                }
                ++done["take out"];
                break;
            case 5: {
                const auto stack = AnyItem(ItemRules::kBag, [](const auto& slot) { return slot.item()->n16Num > 1; });
                // The free slot is the one the client believes to be free. If the models had
                // drifted apart, the world might find it occupied.
                const auto empty = DataCache::Instance().FindEmptyItemGrid(ItemRules::kBag);
                if (!stack || !empty) break;
                // At least one item moves and at least one stays: a stack of 5 gives a part of 1
                // to 4. This is why a stack needs a count above 1 to be chosen.
                const auto part = std::uniform_int_distribution<int>(1, stack->item()->n16Num - 1)(mRandom);
                mWorld.MoveItem(mRole, {ItemRules::kBag, stack->item()->n64_serial, static_cast<std::int16_t>(part),
                                        static_cast<std::int16_t>(empty->gridIndex()), 0});
                ++done["split"];
                break;
            }
            case 6:
                // This only starts the sorting of the bag or the ware; Deliver finishes it by
                // sending the client's order.
                mWorld.StackItems(
                    mRole, {std::uniform_int_distribution<int>(0, 1)(mRandom) ? ItemRules::kBag : ItemRules::kWare});
                ++done["sort"];
                break;
            case 7:
                if (bagItem) mWorld.UseItem(mRole, {-1, serial, 0, false, 0});
                ++done["use"];
                break;
            case 8:
                if (bagItem) mWorld.PutDown(mRole, {serial, 1, 0});
                ++done["drop"];
                break;
            case 9:
                if (bagItem) mWorld.Sell(mRole, {serial});
                ++done["sell"];
                break;
            case 10:
                if (bagItem) mWorld.Recycle(mRole, {ItemRules::kBag, {serial}});
                ++done["recycle"];
                break;
            case 11:
                if (bagItem) mWorld.UseLuck(mRole, {serial, 0, 0});
                ++done["luck"];
                break;
        }
        // Must run before the pictures are taken, or the client would still be one action behind.
        Deliver();
        const Picture client = ClientPicture();
        const Picture server = ServerPicture();
        // Stops at the first difference, because the steps after it would start from unequal sides
        // and say nothing new. The step and both pictures are printed to show which slot went
        // wrong.
        ASSERT_TRUE(client == server) << "after step " << step << ", action " << action
                                      << "\nclient:" << Describe(client) << "\nsandbox:" << Describe(server);
    }
    // Agreement means little if an action hardly took place, so each one counted has to reach
    // five.
    for (const auto& [name, count] : done) EXPECT_GE(count, 5) << name;
}

}  // namespace
}  // namespace test
