#pragma once

#include "sulo.CoreModule/DataCore/DataObject.h"

namespace nolt {

/// What every item has. Template ids above 9,000,000 are equipment, which travels as a tagEquip.
struct tagItem {
    std::int64_t n64_serial{};  // names the item in every message
    std::int32_t dw_data_id{};  // item template id
    std::int16_t n16Num{};
    std::uint8_t bLock{};
    std::uint8_t bUsing{};
    std::uint8_t bCreateBind{};
    std::uint8_t byBind{};     // an EBS_ value; only 0 is tradable
    std::int32_t nUseTimes{};  // the uses spent, or the wear of equipment
    std::int32_t dw_account_id{};
    std::int32_t dwOwnerID{};
    std::int32_t dwHeroId{};
    std::int32_t eConType{};       // an EICT_ value: 1 bag, 4 warehouse, 5 worn
    std::int16_t n16Index{};       // the slot, from 0; an EEP_ position while worn
    std::int32_t eCreateMode{};    // 2 monster, 7 mall, 33 forge, 39 NPC exchange, 67 box, 96 unpacked
    std::int32_t dwCreateID{};     // the template of that monster or box
    std::int32_t dwCreatorID{};    // the player credited as its maker
    std::int32_t dwCreateTime{};   // a packed server date; 0: none
    std::int32_t dwNameID{};       // the map on which a monster dropped it
    std::int32_t dw1stGainTime{};  // a packed server date, from which a time limit runs; 0: none
    std::int32_t dwBindTime{};
    std::int32_t eStatus{};
    std::int64_t n64GSSerial{};
    std::int32_t dwTreasureId{};
    std::int32_t nProto{};
    std::int32_t pScript{};
    std::int32_t dw_script_data0{};
    std::int32_t dw_script_data1{};
};
DAVO_MESSAGE(tagItem, n64_serial, dw_data_id, n16Num, bLock, bUsing, bCreateBind, byBind, nUseTimes, dw_account_id,
             dwOwnerID, dwHeroId, eConType, n16Index, eCreateMode, dwCreateID, dwCreatorID, dwCreateTime, dwNameID,
             dw1stGainTime, dwBindTime, eStatus, n64GSSerial, dwTreasureId, nProto, pScript, dw_script_data0,
             dw_script_data1);

/// One attribute bonus. It is empty when the attribute is -1 or the value 0.
struct tagRoleAttEffect {
    std::int32_t eRoleAtt{};  // ERA_ index
    std::int32_t nValue{};
};
DAVO_MESSAGE(tagRoleAttEffect, eRoleAtt, nValue);

/// The special attributes of a piece of equipment.
struct sBestAttInfo {
    /// Rows of EquipBestValue; any that is not 0 makes the piece excellent.
    std::array<std::int16_t, 6> n16BestAttId{};
    std::array<tagRoleAttEffect, 24> BestAttr{};
};
DAVO_MESSAGE(sBestAttInfo, n16BestAttId, BestAttr);

/// A pending change of one special attribute.
struct SChangeBestAttInfo {
    std::uint8_t byChangeBestPos{};
    std::int16_t n16BestAttId{};
    std::array<tagRoleAttEffect, 4> BestAttr{};
};
DAVO_MESSAGE(SChangeBestAttInfo, byChangeBestPos, n16BestAttId, BestAttr);

/// What only equipment has.
struct tagEquipSpec {
    std::int32_t nLevel{};  // upgrade level, from 0
    std::int32_t nCurLevelExp{};
    std::array<tagRoleAttEffect, 17> EquipAttitionalAtt{};  // the base attributes
    std::uint8_t byLuck{};                                  // signed: a negative value is a curse
    std::uint8_t byQuality{};
    std::uint8_t byConsolidateLevel{};
    std::uint8_t byHoleNum{};
    std::uint8_t byGFLock{};
    std::uint8_t byBrokenNum{};
    std::uint8_t byMaxNewness{};  // maximum durability; 0: it has none
    std::int32_t nRating{};
    std::array<std::int32_t, 5> dwHoleGemID{};  // item template ids; 0 is an empty hole
    std::int32_t nAttExalt{};
    std::int16_t n16UpgradeSuccessPro{};
    std::int16_t n16UpgradeBrokenPro{};
    std::int16_t nUpgradeTimes{};
    std::int16_t nBestTimes{};
    std::int32_t nLuckOil{};
    sBestAttInfo sBestAtt{};
    SChangeBestAttInfo sChangeBestAtt{};
};
DAVO_MESSAGE(tagEquipSpec, nLevel, nCurLevelExp, EquipAttitionalAtt, byLuck, byQuality, byConsolidateLevel, byHoleNum,
             byGFLock, byBrokenNum, byMaxNewness, nRating, dwHoleGemID, nAttExalt, n16UpgradeSuccessPro,
             n16UpgradeBrokenPro, nUpgradeTimes, nBestTimes, nLuckOil, sBestAtt, sChangeBestAtt);

/// A piece of equipment.
struct tagEquip {
    tagItem sItem{};
    tagEquipSpec equipSpec{};
};
DAVO_MESSAGE(tagEquip, sItem, equipSpec);

/// A piece that another role wears. Its fields mean what their namesakes in a tagEquip do.
struct tagEquipViewInfo {
    std::int32_t dw_data_id{};
    std::int32_t dw1stGainTime{};
    std::int32_t eCreateMode{};
    std::int32_t dwCreateID{};
    std::int32_t dwCreatorID{};
    std::int32_t dwCreateTime{};
    std::int32_t dwNameID{};
    std::int32_t nRating{};
    std::int16_t nPos{};  // an EEP_ position
    std::uint8_t byBind{};
    std::uint8_t byType{};
    std::int32_t nUseTimes{};
    std::array<tagRoleAttEffect, 17> EquipAttitionalAtt{};
    std::array<std::int32_t, 5> dwHoleGemID{};
    std::int32_t nLevel{};
    std::uint8_t byLuck{};
    std::uint8_t byBrokenNum{};
    std::uint8_t byMaxNewness{};
    sBestAttInfo sBestAtt{};
};
DAVO_MESSAGE(tagEquipViewInfo, dw_data_id, dw1stGainTime, eCreateMode, dwCreateID, dwCreatorID, dwCreateTime, dwNameID,
             nRating, nPos, byBind, byType, nUseTimes, EquipAttitionalAtt, dwHoleGemID, nLevel, byLuck, byBrokenNum,
             byMaxNewness, sBestAtt);

/// New values for four fields of a tagItem.
struct SItemInfoSync {
    std::int64_t n64Serial{};
    std::int32_t nUseTimes{};
    std::int32_t dwTreasureId{};
    std::int32_t dw_script_data0{};
    std::int32_t dw_script_data1{};
};
DAVO_MESSAGE(SItemInfoSync, n64Serial, nUseTimes, dwTreasureId, dw_script_data0, dw_script_data1);

}  // namespace nolt
