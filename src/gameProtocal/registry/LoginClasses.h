#pragma once

#include "gameProtocal/login/JoinGame.h"
#include "gameProtocal/login/Proof.h"
#include "gameProtocal/login/RoleList.h"
#include "gameProtocal/session/AccountSecurity.h"
#include "gameProtocal/session/CrossServer.h"
#include "gameProtocal/session/GameMaster.h"
#include "gameProtocal/session/ServerClock.h"
#include "gameProtocal/session/Settings.h"

/// Every message and record in login/ and session/.
#define DAVO_LOGIN_CLASSES(X)                  \
    X(nolt::NET_C2L_proof_sdk_ticketid)        \
    X(nolt::NET_C2L_proof_sdk_ticketid_result) \
    X(nolt::NET_L2C_proof_result)              \
    X(nolt::NET_L2C_queue)                     \
    X(nolt::NET_C2L_proof)                     \
    X(nolt::NET_SIC_join_game)                 \
    X(nolt::NET_SIS_join_game)                 \
    X(nolt::tagSimRole)                        \
    X(nolt::NET_SIC_enum_role)                 \
    X(nolt::NET_SIS_enum_role)                 \
    X(nolt::NET_SIC_create_role)               \
    X(nolt::NET_SIS_create_role)               \
    X(nolt::NET_SIC_select_role)               \
    X(nolt::NET_SIS_select_role)               \
    X(nolt::NET_SIC_heartbeat)                 \
    X(nolt::NET_SIS_heartbeat)                 \
    X(nolt::NET_SIC_synchronize_time)          \
    X(nolt::NET_SIS_synchronize_time)          \
    X(nolt::NET_C2S_can_connect)               \
    X(nolt::NET_S2C_can_connect_ret)           \
    X(nolt::NET_C2S_join_cross_request)        \
    X(nolt::NET_C2S_quit_cross_request)        \
    X(nolt::NET_S2C_connect_server)            \
    X(nolt::NET_SIC_safe_code)                 \
    X(nolt::NET_SIS_safe_code)                 \
    X(nolt::NET_C2S_VerifyPhone)               \
    X(nolt::NET_C2S_VerifyPhoneKey)            \
    X(nolt::NET_S2C_VerifyPhoneResult)         \
    X(nolt::NET_C2S_Get_Operation_Data)        \
    X(nolt::NET_S2C_Get_Operation_Data)        \
    X(nolt::NET_C2S_Set_Operation_Data)        \
    X(nolt::NET_SIC_gm_command)
