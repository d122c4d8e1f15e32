#pragma once

#include "sulo.CoreModule/DataCore/DataObject.h"

namespace nolt {

/// Switches the own role's PK mode, despite its name. NET_SIS_change_pk_state answers.
struct NET_SIC_change_pk_value {
    std::int32_t eState{};  // an ERolePK_ value
};
DAVO_MESSAGE(NET_SIC_change_pk_value, eState);

/// The result of switching the PK mode.
struct NET_SIS_change_pk_state {
    std::int32_t dw_role_id{};
    std::int32_t ePKState{};  // an ERolePK_ value
    std::int32_t dwError{};   // names an E_PK text
};
DAVO_MESSAGE(NET_SIS_change_pk_state, dw_role_id, ePKState, dwError);

/// The PK value of a role changed.
struct NET_SIS_change_pk_value {
    std::int32_t dw_role_id{};
    std::int32_t iPKValue{};
    std::int32_t LuckYouLess{};
};
DAVO_MESSAGE(NET_SIS_change_pk_value, dw_role_id, iPKValue, LuckYouLess);

}  // namespace nolt
