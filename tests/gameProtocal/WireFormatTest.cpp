/*
 * Pins the exact bytes of the messages. ExpectBody encodes a message, compares it with hex digits
 * written by hand, decodes and encodes it again, and then tries all shorter pieces. In these bytes
 * numbers stand lowest byte first with no padding between fields, fixed arrays take their full
 * width with zeros at the end, and lists start with a two-byte count. Fields that a test leaves
 * unset appear as zeros, which is why runs of them stand between the set values.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "gameProtocal/AllClasses.h"
#include "sulo.CoreModule/CodingHelper.h"
#include "support/Hex.h"
#include "support/MessageBytes.h"
#include "support/Raises.h"

namespace nolt {
namespace {

using sulo::CodingHelper::GetUnicodeChars;
using test::Decoded;
using test::Encoded;

/// The digits of a run of zero bytes.
std::string Zeros(std::size_t count) {
    // Two digits make one byte, and the spaces let the run be joined to other digits without
    // touching them.
    return " " + std::string(2 * count, '0') + " ";
}

// Takes the type-dependent step as a function pointer, so this part need not be a template.
void ExpectBytes(std::string_view name, const sulo::Bytes& encoded, const sulo::Bytes& body,
                 sulo::Bytes (*recode)(sulo::ByteView)) {
    SCOPED_TRACE(name);
    EXPECT_EQ(encoded, body);
    EXPECT_EQ(recode(body), body);
    // Covers all lengths from 0 to one less than the full body. A decoder that filled missing
    // fields with defaults instead of raising EndOfData would fail here.
    for (std::size_t length = 0; length < body.size(); ++length) {
        const sulo::Bytes cut(body.begin(), body.begin() + length);
        ASSERT_THAT([&] { recode(cut); }, test::Raises(sulo::ErrorKind::EndOfData)) << length << " bytes";
    }
}

/// The message gives exactly these bytes, they give it back, and no shorter piece of them decodes.
template <class T>
void ExpectBody(const T& message, const std::string& digits) {
    // The lambda captures nothing, so it converts to the plain function pointer that ExpectBytes
    // takes.
    ExpectBytes(sulo::kShortName<T>, Encoded(message), test::Hex(digits),
                [](sulo::ByteView body) { return Encoded(Decoded<T>(body)); });
}

TEST(WireFormat, Login) {
    // The version text has two bytes per character, so 4 + 60 bytes hold 32 of them, while the
    // ticket, code and user id have one byte each. -2 becomes FEFFFFFF.
    ExpectBody(NET_C2L_proof_sdk_ticketid{.szTicketid = {'t', 'k'},
                                          .nType = 3,
                                          .eType = NET_C2L_proof_sdk_ticketid::ETVT_EL,
                                          .szCurVersion = {u'1', u'.'},
                                          .dw_world_name_crc = -2,
                                          .szCode = {'4', '2'},
                                          .szUserid = {'u'}},
               "746B" + Zeros(610) + "03000000 FC030000 3100 2E00" + Zeros(60) + "FEFFFFFF 3432" + Zeros(34) + "75" +
                   Zeros(127));
    ExpectBody(NET_L2C_proof_result{.bGuard = 1,
                                    .dwIndex = 2,
                                    .dwVerifyCode = 0x11223344,
                                    .dw_account_id = 4,
                                    .szIP = {'h', ':', '7'},
                                    .special_account = 5,
                                    .sz_ThirdID = {'x'},
                                    .n_ThirdType = 6},
               "00000000 01000000 02000000 44332211 04000000 683A37" + Zeros(61) + "05 78" + Zeros(127) + "06000000");
    // The same field names have other widths here: bGuard takes one byte and not four, and szIP is
    // 24 two-byte units, 2 + 46 bytes, instead of 64 single bytes.
    ExpectBody(
        NET_S2C_connect_server{.dwPort = 7000, .szIP = {u'h'}, .bGuard = true, .szThirdID = {'x'}, .nThirdType = 6},
        "581B0000 6800" + Zeros(46) + "01 78" + Zeros(127) + "06000000");
    ExpectBody(NET_SIC_heartbeat{.sendTime = 0x0102030405060708}, "0807060504030201");
    ExpectBody(NET_C2S_Set_Operation_Data{.data = {1, 2, 255}}, "0300 01 02 FF");
}

TEST(WireFormat, RoleList) {
    tagSimRole role{.Avatar = {.bySex = 1},
                    .szRoleName = {u'勇'},
                    .dw_role_id = 9,
                    .byLevel = 200,
                    .eClassType = 2,
                    .byReserved1 = 7};
    role.AvatarEquip.sAvatarEquipBase.AvatarEquip[1] = {.dw_data_id = 1001,
                                                        .byDisplayPos = tagEquipDisplay::EAE_RWeapon};
    role.AvatarEquip.sAvatarGodArtifact.dwShowAvatarId[2] = 3;
    // An equip entry takes 5 bytes, a four-byte id and a one-byte position. So entry 0 is the 5
    // zeros and entry 1 follows as 1001 and 02. The 8 in the last run are the two ids before
    // dwShowAvatarId[2].
    const std::string avatar = "01" + Zeros(5) + "E9030000 02" + Zeros(6 * 5 + 4 + 8) + "03000000";
    // The name is 32 two-byte units, with U+52C7 written as C752, and the level 200 is the single
    // byte C8.
    ExpectBody(
        NET_SIS_create_role{.bySimRoleInfo = {role}},
        "00000000 0100" + avatar + "C752" + Zeros(62) + "09000000 00000000 C8 00 02000000 00" + Zeros(16) + "00 07");
}

TEST(WireFormat, WorldAndCombat) {
    // Floats are written as their four IEEE bytes: 1.5 is 0x3FC00000 and becomes 0000C03F. The
    // zeros after it are the middle coordinate, which was left unset.
    ExpectBody(
        NET_SIC_mouse_walk{
            .dstPos0 = 1.5F, .dstPos2 = -2, .faceTo1 = 1, .dwMapID = 3, .dwInstanceID = 4, .bIsWalk = true},
        "0000C03F 00000000 000000C0 00000000 0000803F 03000000 04000000 01");
    ExpectBody(NET_SIC_skill{.dwTargetRoleID = 5, .dwSkillID = 1203, .vDesPos2 = 2, .vFaceDir1 = -1, .n64ItemId = 6},
               "00000000 05000000 B3040000 00000000 00000000 00000000 00000040 00000000 000080BF 0600000000000000");
    ExpectBody(NET_SIC_role_revive{.eType = NET_SIC_role_revive::ERRT_QRZ}, "0B000000" + Zeros(13));
    // An entry of the list at the end is 6 bytes, four for the type and two for the number.
    ExpectBody(
        NET_SIS_role_dead{.dw_role_id = 1,
                          .eCause = NET_SIS_role_dead::ERDC_Other,
                          .bCrit = 3,
                          .nCanYuandiFuHuo = 4,
                          .normal_relive = 5,
                          .sinfo = {{.dwTypeId = 6, .num = 7}, {.dwTypeId = 8, .num = 9}}},
        "01000000 02" + Zeros(8) + "03000000 04" + Zeros(16) + "05000000 00000000 0200 06000000 0700 08000000 0900");
    ExpectBody(
        map::NET_S2C_sync_map_trigger{
            .sInfo = {{.dw_att_id = 1, .boxPos = {1, 0, 2}, .boxSize = {0.5F}, .dw_map_id = 3}}},
        "0100 01000000 00000000 0000803F 00000000 00000040 0000003F" + Zeros(8) + "03000000" + Zeros(8));
    // The three empty entries add nothing to the body beyond their count.
    ExpectBody(NET_S2C_UpdateMaterialCopy_Info{.nMaterialCopyTypeNum = 3, .nEnterInfo = {{}, {}, {}}}, "03000000 0300");
}

TEST(WireFormat, ArraysInTheMiddleOfARecord) {
    const tagRemoteCreatureData wolf{.dwID = 1,
                                     .fFaceTo1 = 1,
                                     .nAtt = {100, 90},
                                     .eCreType = 2,
                                     .bDynamic = 3,
                                     .fScale = 2,
                                     .Buff = {{.dwBuffTypeID = 4, .nPersistTimeLeft = -1, .nWarpTimes = 5}}};
    // The record's bytes are the whole body, with nothing around them. The nAtt list sits in the
    // middle with its own count, so the place of what follows depends on its length. With two
    // values, 100 and 90, it takes 2 + 2 * 4 = 10 bytes.
    ExpectBody(NET_SIS_get_remote_creature_state{wolf},
               "01000000" + Zeros(40) + "0000803F  0200 64000000 5A000000  02000000 00000000 03000000" + Zeros(12) +
                   "00000040  0100 00000000 04000000 FFFFFFFF 00000000 05000000");
}

TEST(WireFormat, WidthsFollowTheTypeAndNotThePrefix) {
    // Three four-byte numbers without a count, so this is a fixed array. 70000 would not fit in 16
    // bits.
    ExpectBody(title::NET_SIC_use_role_title{.u16TitleID = {70000, -1, 7}}, "70110100 FFFFFFFF 07000000");
    // -25536 is stored in two bytes as 65536 - 25536 = 40000, or 0x9C40. The experience between
    // the levels takes four.
    ExpectBody(
        NET_SIS_change_role_level{.dw_role_id = 1, .nLevel = -25536, .byRebirthLv = 2, .nCurExp = 3, .nOldLevel = 4},
        "01000000 409C 02 03000000 0400");
    // 1 << 32 sets a bit in the upper half, which would be lost if the amount were cut to four
    // bytes. bBind takes four bytes here.
    ExpectBody(NET_SIS_bag_silver{.n64CurSilver = 1LL << 32, .n64ChangeSilver = -1, .bBind = 2},
               "0000000001000000 FFFFFFFFFFFFFFFF 02000000");
    // Fields that share a prefix differ in width: the targets and transmigration limits take one
    // byte, the levels two.
    ExpectBody(team::NET_SIC_own_create_team{.dwFatherTarget = 1,
                                             .dwSonTarget = 2,
                                             .dwMinLevel = 3,
                                             .dwMaxLevel = 4,
                                             .dwMinTransmigration = 5,
                                             .dwMaxTransmigration = 6},
               "01 02 0300 0400 05 06");
    // The count takes four bytes in spite of its prefix.
    ExpectBody(
        NET_C2G_REQUEST_NEW_STALL_BUY{.dwStallRoleID = 1, .byIndex = 2, .n64Serial = 3, .n16Count = 4, .n32YuanBao = 5},
        "01000000 02 0300000000000000 04000000 05000000");
    ExpectBody(equip::NET_SIC_Decompose_begin{.nConType = 1, .decomposeid = {2, 3, 4}},
               "0100 0300 0200000000000000 0300000000000000 0400000000000000");
    // 32767 is the largest value that a signed two-byte entry can hold.
    ExpectBody(quest::NET_SIS_get_role_init_state_complete_quest{.completeQuest = {12, 32767}}, "0200 0C00 FF7F");
}

TEST(WireFormat, Equipment) {
    tagEquip sword{.sItem = {.n64_serial = 1,
                             .dw_data_id = 9000001,
                             .n16Num = 2,
                             .byBind = 3,
                             .eConType = 5,
                             .n16Index = 6,
                             .dw_script_data1 = 7},
                   .equipSpec = {.nLevel = 8, .byLuck = 0xFF, .byMaxNewness = 9, .nRating = 10, .nLuckOil = 11}};
    // High indices show where the arrays start and how wide their entries are. Sixteen empty
    // entries of 8 bytes come before this one, and the luck byte FF follows it directly.
    sword.equipSpec.EquipAttitionalAtt[16] = {.eRoleAtt = 33, .nValue = 12};
    // Five two-byte ids come before this one, the 10 zeros ahead of 0D00.
    sword.equipSpec.sBestAtt.n16BestAttId[5] = 13;
    sword.equipSpec.sChangeBestAtt.n16BestAttId = 14;
    const std::string item =
        "0100000000000000 41548900 0200 00 00 00 03" + Zeros(16) + "05000000 0600" + Zeros(56) + "07000000";
    const std::string spec = "08000000 00000000" + Zeros(16 * 8) + "21000000 0C000000 FF" + Zeros(5) + "09 0A000000" +
                             Zeros(32) + "0B000000" + Zeros(10) + "0D00" + Zeros(24 * 8) + "00 0E00" + Zeros(4 * 8);
    // An equip is its item followed at once by its spec.
    ExpectBody(NET_SIS_new_equip_add{.Equip = sword, .bPickUp = 1}, item + spec + "01000000");
    // The two lists have a count each, and the item gives the same bytes alone as inside an equip.
    ExpectBody(NET_SIS_chat_item{.byData = {sword.sItem}, .byEquip = {sword}}, "0100" + item + "0100" + item + spec);
}

TEST(WireFormat, Texts) {
    // The count is in UTF-16 units, not characters: the emoji needs the pair D83D DE00, so three
    // characters give 4.
    ExpectBody(NET_SIC_role_char{.byChannel = 5, .m_itemList = {12345}, .szMsg = GetUnicodeChars("a勇😀")},
               Zeros(8) + "05 00 00000000 3930000000000000" + Zeros(32) + "0400 6100 C752 3DD8 00DE");
    // This name is single bytes: the three UTF-8 bytes of the character and 29 zeros make 32. The
    // guild name below holds the same character as one two-byte unit in a field of 64 bytes.
    ExpectBody(NET_SIS_role_get_some_name{.IdName = {{.dwID = 1, .szName = {0xE5, 0x8B, 0x87}}}},
               "0100 01000000 E58B87" + Zeros(29));
    ExpectBody(NET_SIS_get_guild_name{.szGuildName = {{.dwID = 1, .szName = {u'勇'}}}},
               "0100 01000000 C752" + Zeros(62));
    ExpectBody(trading::NET_C2G_Load_Trading_Buy_Item{.ScrollIndex = 1, .bIsPrice = true}, "01000000 01 00 0000");
    // The key is a fixed text of ten units, 2 + 18 bytes, with no count, while the ids after it
    // are a list with one.
    ExpectBody(trading::NET_C2G_Trading_Load_Search_Item{.bIsPrice = true, .Key = {u'k'}, .dwItemId = {2}},
               "01 6B00" + Zeros(18) + "0100 02000000");
}

TEST(WireFormat, AGuildsInheritedFieldsComeFirst) {
    // Filled by assignment, since designated initialisers can name neither inherited fields nor a
    // single array element.
    guild::tagGuildBase base;
    base.dwID = 1;
    base.n32ScriptData[63] = 2;
    base.nCompetitiveMoney = 3;
    // A number in spite of its prefix, written as the two bytes 0400.
    base.szText = 4;
    base.byManualModify = 5;
    ExpectBody(guild::NET_SIS_synchronize_guild_info{base},
               "01000000" + Zeros(516) + "02000000 03000000" + Zeros(264) + "0400" + Zeros(35) + "05");

    // Clear resets the id and the fields behind the array but keeps n32ScriptData, so the 2 is
    // still found after 520 bytes. The last 306 bytes are those that held 3, 4 and 5 before: 4 +
    // 264 + 2 + 35 + 1.
    sulo::Clear(base);
    EXPECT_EQ(Encoded(base), test::Hex(Zeros(520) + "02000000" + Zeros(306))) << "only the fixed array survives";
}

}  // namespace
}  // namespace nolt
