/*
 * Checks the dispatcher's table of rows against a hand-kept list of message names, once for which
 * kinds have a row and once for what each row returns. Both tests turn a name into the type code
 * that a packet carries and look that code up in the table from GameRows. The list has to change
 * together with the table: a row added, removed or given another answer fails a test here until
 * its entry follows.
 */
#include <array>
#include <string_view>

#include <gtest/gtest.h>

#include "gameCore/state/dispatch/DispatchTable.h"
#include "gameCore/support/GameChannelTest.h"
#include "sulo.CoreModule/DataCore/CRC32.h"
#include "sulo.CoreModule/Network/Packet.h"

namespace game {
namespace {

// One expected row: the name from which the type code is computed, and the answer that Dispatch
// should give for it. The order of the entries carries no meaning, as both tests look rows up by
// code.
struct ChainRow {
    // The bare type name, without its namespace: nolt::item::NET_S2C_tvt_map_center_pos is listed
    // as NET_S2C_tvt_map_center_pos. The view owns no text; it points to a string literal, which
    // lasts as long as the program.
    std::string_view message;
    /// False for a row that acts and then leaves the packet to the listeners before the dispatcher.
    bool taken;
};

// Every kind of message that the game server sends and the dispatcher has a row for, with what the row returns.
constexpr std::array kChain{
    ChainRow{"NET_SIS_select_role", true},
    ChainRow{"NET_SIS_goto_new_map", true},
    ChainRow{"NET_S2C_Get_Operation_Data", true},
    ChainRow{"NET_SIS_get_world_level", true},
    ChainRow{"NET_S2C_RoleBrotherInfo", true},
    ChainRow{"NET_SIS_get_role_init_state_att", true},
    ChainRow{"NET_SIS_change_role_exp", true},
    ChainRow{"NET_SIS_mutiple_role_att_change", true},
    ChainRow{"NET_SIS_single_role_att_change", true},
    ChainRow{"NET_SIS_team_leader_set", true},
    ChainRow{"NET_SIS_change_leader", true},
    ChainRow{"NET_SIS_get_role_init_state_money", true},
    ChainRow{"NET_SIS_bag_silver", true},
    ChainRow{"NET_SIS_bag_yuanbao", true},
    ChainRow{"NET_SIS_baibao_yuanbao", true},
    ChainRow{"NET_SIS_present_point", true},
    ChainRow{"NET_SIS_exploits", true},
    ChainRow{"NET_SIS_get_role_init_state_skill", true},
    ChainRow{"NET_SIS_add_skill", true},
    ChainRow{"NET_SIS_remove_skill", true},
    ChainRow{"NET_SIS_update_skill", true},
    ChainRow{"NET_S2C_skill_auto_use", true},
    ChainRow{"NET_SIS_update_skill_cool_down", true},
    ChainRow{"NET_SIS_move_failed", true},
    ChainRow{"NET_SIS_add_role_buffer", true},
    ChainRow{"NET_SIS_remove_role_buffer", true},
    ChainRow{"NET_SIS_update_role_buffer", true},
    ChainRow{"NET_SIS_get_role_init_state_item", true},
    ChainRow{"NET_SIS_bag_extend", true},
    ChainRow{"NET_SIS_item_add", true},
    ChainRow{"NET_SIS_new_item_add", true},
    ChainRow{"NET_S2C_update_item_info", true},
    ChainRow{"NET_SIS_new_equip_add", true},
    ChainRow{"NET_SIS_equip_change", true},
    ChainRow{"NET_SIS_item_position_change_extend", true},
    ChainRow{"NET_SIS_item_position_change", true},
    ChainRow{"NET_SIS_item_remove", true},
    ChainRow{"NET_SIS_stack_item", true},
    ChainRow{"NET_SIS_item_reorder", false},
    ChainRow{"NET_SIS_use_item", true},
    ChainRow{"NET_SIS_equip", true},
    ChainRow{"NET_SIS_use_luck_you", true},
    ChainRow{"NET_SIS_learn_skill", true},
    ChainRow{"NET_SIS_unequip", true},
    ChainRow{"NET_SIS_role_putdown_item", true},
    ChainRow{"NET_SIS_feedback_from_shop", true},
    ChainRow{"NET_SIS_role_char", true},
    ChainRow{"NET_SIS_chat_item", true},
    ChainRow{"NET_SIS_change_role_level", true},
    ChainRow{"NET_SIS_get_remote_creature_state", true},
    ChainRow{"NET_S2C_sync_map_trigger", true},
    ChainRow{"NET_SIS_role_map_trigger", true},
    ChainRow{"NET_SIS_change_creuture_adscription", true},
    ChainRow{"NET_S2C_tvt_map_center_pos", true},
    ChainRow{"NET_SIS_get_remote_role_state", true},
    ChainRow{"NET_SIS_remove_remote", true},
    ChainRow{"NET_SIS_synchronize_stand", true},
    ChainRow{"NET_SIS_synchronize_walk", true},
    ChainRow{"NET_SIS_mutiple_remote_att_change", true},
    ChainRow{"NET_SIS_single_remote_att_change", true},
    ChainRow{"NET_SIS_role_hp_change", true},
    ChainRow{"NET_SIS_role_dead", true},
    ChainRow{"NET_SIS_special_move", true},
    ChainRow{"NET_SIS_skill", true},
    ChainRow{"NET_SIS_role_get_some_name", true},
    ChainRow{"NET_SIS_get_guild_name", true},
    ChainRow{"NET_SIS_stall_get_title", true},
    ChainRow{"NET_SIS_set_state", true},
    ChainRow{"NET_SIS_set_role_state", true},
    ChainRow{"NET_SIS_change_pk_state", true},
    ChainRow{"NET_SIS_change_pk_value", true},
    ChainRow{"NET_SIS_role_revive", true},
    ChainRow{"NET_SIS_avatar_equip_change", true},
    ChainRow{"NET_SIS_avatar_equip", true},
    ChainRow{"NET_SIS_remote_role_guild_info_change", true},
    ChainRow{"NET_SIS_synchronize_item", true},
    ChainRow{"NET_SIS_role_ground_item_disappear", true},
    ChainRow{"NET_SIS_role_pickup_item", true},
    ChainRow{"NET_S2C_HearSayChannel3D", true},
    ChainRow{"NET_SIS_pet_start_fighting", true},
    ChainRow{"NET_SIS_init_all_pet_info", true},
    ChainRow{"NET_SIS_add_pet", true},
    ChainRow{"NET_SIS_delete_pet", true},
    ChainRow{"NET_SIS_mall_item", true},
    ChainRow{"NET_SIS_sync_mall_limit_buy_info", true},
    ChainRow{"NET_G2C_NEW_STALL_UPDATE_ITEM", true},
    ChainRow{"NET_G2C_ROLE_UPDATE_CONTYPE_ITEM", false},
    ChainRow{"NET_SIS_apply_data", true},
    ChainRow{"NET_SIS_role_state_to_team", true},
    ChainRow{"NET_SIS_kick_member", true},
    ChainRow{"NET_SIS_leave_team", true},
    ChainRow{"NET_SIS_member_online", true},
    ChainRow{"NET_S2C_delete_apply_data", true},
    ChainRow{"NET_SIS_apply_join_team_reply", true},
    ChainRow{"NET_SIS_invite_join_team", true},
    ChainRow{"NET_SIS_invite_to_leader", true},
    ChainRow{"NET_SIS_role_position_to_team", true},
    ChainRow{"NET_SIS_login_to_relation", true},
    ChainRow{"NET_SIS_logout_to_relation", true},
    ChainRow{"NET_SIS_send_friend_list", true},
    ChainRow{"NET_SIS_role_make_friend", true},
    ChainRow{"NET_SIS_role_cancel_friend", true},
    ChainRow{"NET_SIS_master_and_prentices", true},
    ChainRow{"NET_SIS_new_prentice", true},
    ChainRow{"NET_SIS_master_prentice_break", true},
    ChainRow{"NET_SIS_prentice_graduate", true},
    ChainRow{"NET_SIS_send_black_list", true},
    ChainRow{"NET_SIS_move_to_black_list", true},
    ChainRow{"NET_SIS_delete_black_list", true},
    ChainRow{"NET_SIS_send_enemy_list", true},
    ChainRow{"NET_SIS_add_enemy", true},
    ChainRow{"NET_SIS_delete_enemy_list", true},
    ChainRow{"NET_S2C_SyncBrotherMemberList", true},
    ChainRow{"NET_SIS_get_remote_role_equip_info_offline", true},
    ChainRow{"NET_SIS_get_remote_role_equip_info", true},
    ChainRow{"NET_SIS_bag_weight", true},
    ChainRow{"NET_SIS_propose_reply_to_both", true},
    ChainRow{"NET_SIS_propose_to_both", true},
    ChainRow{"NET_SIS_remote_role_divorce", true},
    ChainRow{"NET_S2C_VerifyPhoneResult", false},
    ChainRow{"NET_G2C_Load_Trading_Buy_Item", true},
    ChainRow{"NET_G2C_Load_Trading_Role_Up", true},
    ChainRow{"NET_G2C_Delete_Trading_Role_Down", true},
    ChainRow{"NET_G2C_Trading_Up", true},
    ChainRow{"NET_G2C_Trading_BuyItem", true},
    ChainRow{"NET_G2C_Trading_One_Get_Item", true},
    ChainRow{"NET_G2C_Trading_All_Get_Item", true},
    ChainRow{"NET_SIS_get_role_titles", false},
    ChainRow{"NET_SIS_net_titles", false},
    ChainRow{"NET_SIS_delete_title", false},
    ChainRow{"NET_SIS_role_title_change_broad", true},
    ChainRow{"NET_SIS_get_role_init_state_complete_quest", false},
    ChainRow{"NET_SIS_get_role_init_state_incomplete_quest", false},
    ChainRow{"NET_SIS_complete_quest", false},
    ChainRow{"NET_SIS_accept_quest", true},
    ChainRow{"NET_SIS_delete_quest", false},
    ChainRow{"NET_SIS_quest_update_kill_creature", false},
    ChainRow{"NET_SIS_posthouse", false},
    ChainRow{"NET_S2C_can_connect_ret", true},
    ChainRow{"NET_S2C_connect_server", true},
    ChainRow{"NET_SIS_add_exchange_to_dest", true},
};

// Kinds whose packets pass the dispatcher by: the guild's messages are the script module's.
constexpr std::array kPassedBy{"NET_SIS_get_role_init_state_guild", "NET_SIS_synchronize_guild_info",
                               "NET_SIS_invite_league_result", "NET_SIS_relieve_league"};

// A message's type code is the CRC32 of its name in ASCII, so the tests need none of the message
// types. The name must match to the letter: a misspelt entry gives a different code and shows up
// as a missing row.
std::int32_t CodeOf(std::string_view message) {
    return sulo::CRC32::GetCRC32ASCII(message);
}

// Adds nothing to the shared fixture and only gives the suite its own name. The leading :: picks
// the global namespace test, not one nested in game.
class DispatchChainTest : public ::test::GameChannelTest {};

// Compares list and table in both directions: the names show that each listed kind has a row, the
// count that the table holds no others.
TEST_F(DispatchChainTest, EveryKindHasItsRowAndTheGuildsPassBy) {
    const auto& rows = dispatch::GameRows();
    // EXPECT rather than ASSERT lets the loop go on, so one run names every kind whose row is
    // missing.
    for (const ChainRow& row : kChain) EXPECT_TRUE(rows.HasRow(CodeOf(row.message))) << row.message;
    // The count alone would only say that there is a row too many; this names the guild kind that
    // gained one.
    for (std::string_view message : kPassedBy) EXPECT_FALSE(rows.HasRow(CodeOf(message))) << message;
    // Once each listed name is found, an equal count rules out rows that the list lacks. A new row
    // without an entry makes RowCount one larger than the list; an entry listed twice makes the
    // list one larger than the table, though HasRow holds for both copies.
    EXPECT_EQ(rows.RowCount(), kChain.size());
}

// The answer decides what becomes of the packet: true ends its way at the dispatcher, false leaves
// it to the other listeners. A row gives that answer even when it cannot read the message, so the
// test needs no valid contents for any kind.
TEST_F(DispatchChainTest, EachRowTakesThePacketOrLeavesItToTheListenersBefore) {
    // A body too short for any message: every row gives its answer without acting on it.
    const auto& rows = dispatch::GameRows();
    for (const ChainRow& row : kChain) {
        // A new packet for each row keeps the reading of one from affecting the next.
        const sulo::PacketPtr packet = sulo::Packet::Creat(false);
        // The code is set by hand because the packet was made without a message to take it from.
        // Dispatch finds the row by this code.
        packet->msgDataTypeCode = CodeOf(row.message);
        // NET_SIS_item_reorder, for instance, has to come back false and NET_SIS_stack_item true,
        // although neither has a body to read.
        EXPECT_EQ(rows.Dispatch(*packet), row.taken) << row.message;
    }
    TakeErrors();
}

}  // namespace
}  // namespace game
