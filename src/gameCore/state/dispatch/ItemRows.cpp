/*
 * Registers handlers that turn the server's bag, equipment, shop and luck messages into changes of
 * DataCache, with tips, sounds or views where the player should notice something. Handlers that
 * can receive a refusal test the error code first, so a refused action leaves the cached items as
 * they were. Sorting is a round trip: the stack message makes the client send the order it wants,
 * and the later reorder message applies the accepted order to the cache. Messages that bring a
 * whole body are taken as a pooled object, so that the body can be moved out.
 */
#include "engine/scene/World.h"
#include "gameConfigs/ItemTmpl.h"
#include "gameCore/app/Constants.h"
#include "gameCore/app/NetManager.h"
#include "gameCore/app/StringConfig.h"
#include "gameCore/state/DataCache.h"
#include "gameCore/state/dispatch/DispatchTable.h"
#include "gameCore/ui/Tip.h"
#include "gameCore/views/items/OtherRoleView.h"
#include "gameCore/world/GameAudioManager.h"
#include "gameCore/world/GameWorldUI.h"
#include "gameProtocal/item/BagContents.h"
#include "gameProtocal/item/Deals.h"
#include "gameProtocal/item/Equipment.h"
#include "gameProtocal/item/GroundItems.h"
#include "gameProtocal/item/ItemMoves.h"
#include "gameProtocal/item/ItemUse.h"
#include "gameProtocal/item/OtherRoleEquipment.h"
#include "gameProtocal/mall/Mall.h"
#include "gameProtocal/skill/Skills.h"

namespace game::dispatch {
namespace {

// The kinds of container that a capacity change names.
constexpr std::int32_t kExtendBag = 0;
constexpr std::int32_t kExtendWarehouse = 1;
constexpr std::string_view kOtherRoleView = "OtherRoleView";

// Accepts a null template, so callers can pass the result of a lookup straight in. It stays silent
// when the template names no sound or no World exists.
void PlayUseSound(const data::config::ItemTmpl* tmpl) {
    if (!tmpl || tmpl->useSound.empty() || !engine::World::TryInstance()) return;
    GameAudioManager::Instance().PlayUIAudio(tmpl->useSound);
}

/// A row that only shows the server's refusal.
template <class T>
void AddTipRow(DispatchTable& table, std::string_view prefix) {
    // The handler keeps only a view of the prefix and runs long after this function has returned,
    // so the prefix must refer to storage that outlives the table. The string literals passed
    // below do.
    table.Take<T>([prefix](const auto& msg) {
        if (msg->dw_error_code != 0) Tip::ShowError(prefix, msg->dw_error_code);
    });
}

void ShowLuckChange(const nolt::NET_SIS_use_luck_you& msg) {
    GameWorldUI* ui = GameWorldUI::Installed();
    // The line is only shown and not stored, so it is dropped when there is no world UI with a
    // root.
    if (!ui || !ui->HasRoot()) return;
    // Both are signed bytes on the wire.
    const std::int32_t current = static_cast<std::int8_t>(msg.ch_CurLuck);
    const std::int32_t change = static_cast<std::int8_t>(msg.ch_ChangeLuck);
    // The first text takes the change and then the current value, so a change of -2 that leaves 3
    // passes (-2, 3). A change of 0 picks the text that needs the current value alone.
    const auto text = change != 0 ? StringConfig::GetFormatValue("E_Client_401", change, current)
                                  : StringConfig::GetFormatValue("E_Client_402", current);
    ui->ShowRecord(text, false);
}

}  // namespace

void AddItemRows(DispatchTable& table) {
    using namespace nolt;
    // The message comes as a non-const reference so that its body can be moved out. It must not be
    // read after the move.
    table.Take<NET_SIS_get_role_init_state_item>([](sulo::Pooled<NET_SIS_get_role_init_state_item>& msg) {
        DataCache::Instance().InitPlayerRoleItemsData(std::move(*msg));
    });
    // A refused extension carries no size worth taking.
    table.Take<NET_SIS_bag_extend>([](const auto& msg) {
        if (msg->dw_error_code != 0) return;
        // A type other than 0 or 1 matches neither test and changes no container.
        if (msg->n32_type == kExtendBag)
            DataCache::Instance().ChangeItemContainerCapacity(Constants::EICT_Bag, msg->n16BagNum);
        if (msg->n32_type == kExtendWarehouse) {
            DataCache::Instance().ChangeItemContainerCapacity(Constants::EICT_RoleWare, msg->n16BagNum);
        }
    });
    table.Take<NET_SIS_item_add>([](const auto& msg) { DataCache::Instance().ChangeItemNum(*msg); });
    table.Take<NET_SIS_new_item_add>([](const auto& msg) { DataCache::Instance().AddNewItem(msg->Item); });
    table.Take<NET_S2C_update_item_info>([](const auto& msg) { DataCache::Instance().ChangeItem(*msg); });
    table.Take<NET_SIS_new_equip_add>([](const auto& msg) { DataCache::Instance().AddNewEquip(msg->Equip); });
    table.Take<NET_SIS_equip_change>([](const auto& msg) { DataCache::Instance().ChangeEquip(*msg); });
    table.Take<NET_SIS_item_position_change_extend>([](const auto& msg) {
        // This message names its error field dwError, while the shorter one below uses
        // dw_error_code. Apart from that the two rows follow the same path.
        if (msg->dwError != 0) {
            Tip::ShowError("E_Equip", msg->dwError);
            return;
        }
        DataCache::Instance().ChangeItemPosition(*msg);
    });
    table.Take<NET_SIS_item_position_change>([](const auto& msg) {
        if (msg->dw_error_code != 0) {
            Tip::ShowError("E_Equip", msg->dw_error_code);
            return;
        }
        DataCache::Instance().ChangeItemPosition(*msg);
    });
    table.Take<NET_SIS_item_remove>([](const auto& msg) { DataCache::Instance().RemoveItem(*msg); });
    // Sorting: the server has stacked the container and the client answers with its order.
    table.Take<NET_SIS_stack_item>([](const auto& msg) {
        // Without the container the client has no order to give, and an empty one would read as an empty bag.
        if (!DataCache::Instance().GetItemsContainer(msg->eConType)) return;
        NET_SIC_item_reorder request;
        request.eConType = msg->eConType;
        // The order is only asked for and sent here. ReorderItemsContainer runs when the server's
        // reorder message comes back without an error.
        request.n16Index = DataCache::Instance().GetSortedItemsContainer(msg->eConType);
        NetManager::Send(request);
    });
    // Passed as the last argument of Take, false leaves the message to the script module as well.
    constexpr bool kLeftToScript = false;
    table.Take<NET_SIS_item_reorder>(
        [](const auto& msg) {
            if (msg->dw_error_code != 0) {
                Tip::ShowError("E_UseItem", msg->dw_error_code);
                return;
            }
            DataCache::Instance().ReorderItemsContainer(msg->eConType, msg->n16OldIndex);
        },
        kLeftToScript);
    table.Take<NET_SIS_use_item>([](const auto& msg) {
        if (msg->dw_error_code != 0) {
            Tip::ShowError("E_UseItem", msg->dw_error_code);
            return;
        }
        // The sound is found through the template id in the message, so it plays even when the
        // last piece of a stack was used up and is no longer in the bag.
        PlayUseSound(data::config::ItemTmpl::Find(msg->dw_data_id));
    });
    table.Take<NET_SIS_equip>([](const auto& msg) {
        if (msg->dw_error_code != 0) {
            Tip::ShowError("E_Equip", msg->dw_error_code);
            return;
        }
        // Only while the piece is still in the bag.
        if (const auto grid = DataCache::Instance().FindItem(Constants::EICT_Bag, msg->n64_serial)) {
            PlayUseSound(grid->tmpl());
        }
    });
    table.Take<NET_SIS_use_luck_you>([](const auto& msg) {
        // Codes from 1 upwards count as a refusal here, and 0 goes on to the luck line.
        if (msg->dw_error_code >= 1) {
            Tip::ShowError("E_Compose", msg->dw_error_code);
            return;
        }
        ShowLuckChange(*msg);
    });
    // These four messages need no work here on success. They differ only in the prefix that
    // selects the error text.
    AddTipRow<NET_SIS_learn_skill>(table, "E_LearnSkill");
    AddTipRow<NET_SIS_unequip>(table, "E_Equip");
    AddTipRow<item::NET_SIS_role_putdown_item>(table, "E_Equip");
    AddTipRow<item::NET_SIS_feedback_from_shop>(table, "E_Shop");
    table.Take<NET_SIS_bag_weight>([](const auto& msg) { DataCache::Instance().UpdateCurrentWeight(*msg); });
    table.Take<NET_SIS_sync_mall_limit_buy_info>([](const auto& msg) { DataCache::Instance().SetRoleBuyLimit(*msg); });
    // The server only answers this way when it cannot show the role, so even code 0 has its text.
    table.Take<item::NET_SIS_get_remote_role_equip_info_offline>(
        [](const auto& msg) { Tip::ShowError("E_Equip", msg->dwError); });
    // The view keeps the description for as long as no other comes.
    table.Take<NET_SIS_get_remote_role_equip_info>([](sulo::Pooled<NET_SIS_get_remote_role_equip_info>& msg) {
        // The data is stored before the view opens, so that the view finds the new role and not
        // the one shown before. Without a world UI the data is still kept, but nothing opens.
        OtherRoleView::ShowRoleData = std::move(*msg);
        if (GameWorldUI* ui = GameWorldUI::Installed()) ui->OpenView(kOtherRoleView);
    });
}

}  // namespace game::dispatch
