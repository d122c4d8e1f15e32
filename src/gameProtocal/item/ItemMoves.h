#pragma once

#include "sulo.CoreModule/DataCore/DataObject.h"

namespace nolt {

/// Moves an item, or splits a stack, within one container.
struct NET_SIC_item_position_change {
    std::int32_t eConType{};
    std::int64_t n64_serial{};
    std::int16_t n16Num{};
    std::int16_t n16PosDst{};
    std::int32_t dwNPCID{};
};
DAVO_MESSAGE(NET_SIC_item_position_change, eConType, n64_serial, n16Num, n16PosDst, dwNPCID);

/// The result of a move within one container. A count of 0 means that the item is gone.
struct NET_SIS_item_position_change {
    std::int32_t dw_error_code{};  // names an E_Equip text
    std::int32_t eConType{};
    std::int64_t n64Serial1{};  // the item that moved
    std::int64_t n64Serial2{};  // the item at the destination, or the new stack of a split
    std::int16_t n16PosDst1{};
    std::int16_t n16PosDst2{};
    std::int16_t n16Num1{};
    std::int16_t n16Num2{};
    std::int32_t bCreateItem{};  // 1 for a split
};
DAVO_MESSAGE(NET_SIS_item_position_change, dw_error_code, eConType, n64Serial1, n64Serial2, n16PosDst1, n16PosDst2,
             n16Num1, n16Num2, bCreateItem);

/// Moves an item to another container.
struct NET_SIC_item_position_change_extend {
    std::int32_t eConTypeSrc{};
    std::int64_t n64Serial1{};
    std::int32_t eConTypeDst{};
    std::int16_t n16PosDst{};  // -1 lets the server choose
    std::int32_t dwNPCID{};
};
DAVO_MESSAGE(NET_SIC_item_position_change_extend, eConTypeSrc, n64Serial1, eConTypeDst, n16PosDst, dwNPCID);

/// The result of a move between containers. A count of 0 means that the item is gone.
struct NET_SIS_item_position_change_extend {
    std::int32_t eConTypeSrc1{};
    std::int32_t eConTypeSrc2{};
    std::int32_t eConTypeDst1{};
    std::int32_t eConTypeDst2{};
    std::int32_t dwSrcHeroId{};
    std::int32_t dwDestHeroId{};
    std::int16_t n16PosDst1{};
    std::int16_t n16PosDst2{};
    std::int64_t n64Serial1{};  // the item that moved
    std::int64_t n64Serial2{};  // the item that it displaced
    std::int16_t n16Num1{};
    std::int16_t n16Num2{};
    std::int32_t dwError{};  // names an E_Equip text
};
DAVO_MESSAGE(NET_SIS_item_position_change_extend, eConTypeSrc1, eConTypeSrc2, eConTypeDst1, eConTypeDst2, dwSrcHeroId,
             dwDestHeroId, n16PosDst1, n16PosDst2, n64Serial1, n64Serial2, n16Num1, n16Num2, dwError);

/// Merges a container's partial stacks: the first step of sorting.
struct NET_SIC_stack_item {
    std::int32_t eConType{};
};
DAVO_MESSAGE(NET_SIC_stack_item, eConType);

/// The stacks are merged, and the client may send its order.
struct NET_SIS_stack_item {
    std::int32_t eConType{};
};
DAVO_MESSAGE(NET_SIS_stack_item, eConType);

/// The order that the client wants for a container.
struct NET_SIC_item_reorder {
    std::int32_t dwNPCID{};
    std::int32_t eConType{};
    std::vector<std::int16_t> n16Index{};  // element k is the present slot of the item that goes to slot k
};
DAVO_MESSAGE(NET_SIC_item_reorder, dwNPCID, eConType, n16Index);

/// Confirms a new order.
struct NET_SIS_item_reorder {
    std::int32_t dw_error_code{};  // names an E_UseItem text
    std::int32_t eConType{};
    std::vector<std::int16_t> n16OldIndex{};  // element k is the former slot of the item now in slot k
};
DAVO_MESSAGE(NET_SIS_item_reorder, dw_error_code, eConType, n16OldIndex);

/// One move of a reordering.
struct tagItemOrder {
    std::int16_t n16OldIndex{};
    std::int16_t n16NewIndex{};
};
DAVO_MESSAGE(tagItemOrder, n16OldIndex, n16NewIndex);

/// A new order, given as a list of moves.
struct NET_SIC_item_reorder_extend {
    std::int32_t dwNPCID{};
    std::int32_t eConType{};
    std::vector<tagItemOrder> byData{};
};
DAVO_MESSAGE(NET_SIC_item_reorder_extend, dwNPCID, eConType, byData);

/// Confirms a list of moves.
struct NET_SIS_item_reorder_extend {
    std::int32_t dw_error_code{};
    std::int32_t eConType{};
    std::vector<tagItemOrder> byData{};
};
DAVO_MESSAGE(NET_SIS_item_reorder_extend, dw_error_code, eConType, byData);

}  // namespace nolt
