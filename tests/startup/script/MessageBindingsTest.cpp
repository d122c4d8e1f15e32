#include <gmock/gmock.h>

#include "gameCore/app/HotFix.h"
#include "gameProtocal/chat/Chat.h"
#include "gameProtocal/item/Deals.h"
#include "gameProtocal/item/ItemRecords.h"
#include "gameProtocal/skill/Skills.h"
#include "startup/script/ScriptProbe.h"
#include "sulo.CoreModule/CodingHelper.h"

namespace startup::script {
namespace {

using game::HotFix;
using testing::HasSubstr;
using testing::ThrowsMessage;

class MessageBindingsTest : public testing::Test {
protected:
    test::ScriptProbe probe;
};

TEST_F(MessageBindingsTest, TheModuleBuildsRequestsAndMakesChatLinesWithTexts) {
    EXPECT_EQ(probe.Number("local m = NET_SIC_get_role_init_state.New(); m.eType = 13; return m.eType"), 13);
    EXPECT_EQ(probe.Number("local m = NET_SIC_role_make_friend.New(); m.dwDestRoleID = 77; return m.dwDestRoleID"), 77);
    EXPECT_EQ(probe.Text("local c = NET_SIS_role_char.New(); c.byChannel = 5; c.szMsg = 'Hall of 名人'; "
                         "return c.byChannel .. ' ' .. c.szMsg"),
              "5 Hall of 名人");

    nolt::NET_SIS_role_char received;
    received.szMsg = sulo::CodingHelper::GetUnicodeChars("héllo");
    const std::any args[] = {std::ref(received)};
    EXPECT_EQ(probe.Text("local c = ...; return c.szMsg", args), "héllo");
}

TEST_F(MessageBindingsTest, FixedArraysOfEquipmentReadAsListsAndTakeNoLongerOne) {
    nolt::tagEquipSpec spec;
    spec.nLevel = 4;
    spec.dwHoleGemID = {11, 0, 12, 0, 0};
    spec.sBestAtt.n16BestAttId[2] = 301;
    const std::any args[] = {std::ref(spec)};
    EXPECT_EQ(probe.Text("local s = ...; return s.nLevel .. ' ' .. #s.dwHoleGemID .. ' ' .. s.dwHoleGemID[3] .. ' ' .. "
                         "s.sBestAtt.n16BestAttId[3]",
                         args),
              "4 5 12 301");
    // Writing a shorter list clears the rest; a longer one would lose its tail.
    EXPECT_EQ(probe.Text("local s = ...; s.dwHoleGemID = {1, 2}; return table.concat(s.dwHoleGemID, ',')", args),
              "1,2,0,0,0");
    EXPECT_THAT([&] { probe.Run("local s = ...; s.dwHoleGemID = {1, 2, 3, 4, 5, 6}", args); },
                ThrowsMessage<HotFix::ScriptError>(HasSubstr("more than 5 elements")));
}

TEST_F(MessageBindingsTest, TheHooksMessagesReachTheModuleWithTheirRecords) {
    nolt::NET_SIS_add_skill added;
    added.Skill.dwID = 1001;
    added.Skill.nLevel = 3;
    const std::any skill[] = {std::ref(added)};
    EXPECT_EQ(probe.Text("local m = ...; return m.Skill.dwID .. '/' .. m.Skill.nLevel", skill), "1001/3");

    nolt::item::NET_SIS_add_exchange_to_dest offer;
    offer.dwSrcID = 9;
    offer.byData.push_back({.n64_serial = 70, .dw_data_id = 10, .n16Num = 2, .byBind = 1});
    nolt::tagEquip sword;
    sword.sItem.dw_data_id = 9000100;
    sword.equipSpec.nUpgradeTimes = 6;
    offer.byEquip.push_back(sword);
    const std::any trade[] = {std::ref(offer)};
    EXPECT_EQ(probe.Text("local m = ...; local i = m.byData[1]; "
                         "return table.concat({m.dwSrcID, i.n64_serial, i.dw_data_id, i.n16Num, i.byBind, "
                         "m.byEquip[1].sItem.dw_data_id, m.byEquip[1].equipSpec.nUpgradeTimes}, ' ')",
                         trade),
              "9 70 10 2 1 9000100 6");
    // A trade without items comes with empty lists.
    const nolt::item::NET_SIS_add_exchange_to_dest empty;
    const std::any nothing[] = {std::cref(empty)};
    EXPECT_EQ(probe.Number("local m = ...; return #m.byData + #m.byEquip", nothing), 0);
}

}  // namespace
}  // namespace startup::script
