#pragma once

#include "gameProtocal/chat/Chat.h"
#include "gameProtocal/chat/ChatItems.h"
#include "gameProtocal/marry/Marriage.h"
#include "gameProtocal/master/Apprenticeship.h"
#include "gameProtocal/social/BlackList.h"
#include "gameProtocal/social/Brothers.h"
#include "gameProtocal/social/Enemies.h"
#include "gameProtocal/social/Friends.h"

/// Every message and record in chat/, social/, marry/ and master/.
#define DAVO_SOCIAL_CLASSES(X)                     \
    X(nolt::NET_SIC_role_char)                     \
    X(nolt::NET_SIS_role_char)                     \
    X(nolt::NET_S2C_HearSayChannel3D)              \
    X(nolt::NET_SIS_chat_item)                     \
    X(nolt::social::tagFriendInfo)                 \
    X(nolt::social::NET_SIS_send_friend_list)      \
    X(nolt::social::NET_SIC_role_make_friend)      \
    X(nolt::social::NET_SIS_role_make_friend)      \
    X(nolt::social::NET_SIC_role_cancel_friend)    \
    X(nolt::social::NET_SIS_role_cancel_friend)    \
    X(nolt::social::sMakeFriendsItem)              \
    X(nolt::social::NET_SIC_recommend_friend)      \
    X(nolt::social::NET_SIS_MakeFriendsMany)       \
    X(nolt::social::NET_SIS_login_to_relation)     \
    X(nolt::social::NET_SIS_logout_to_relation)    \
    X(nolt::social::NET_SIC_add_master)            \
    X(nolt::social::tagBlackInfo)                  \
    X(nolt::social::NET_SIS_send_black_list)       \
    X(nolt::social::NET_SIC_move_to_black_list)    \
    X(nolt::social::NET_SIS_move_to_black_list)    \
    X(nolt::social::NET_SIC_delete_black_list)     \
    X(nolt::social::NET_SIS_delete_black_list)     \
    X(nolt::social::tagEnemyInfo)                  \
    X(nolt::social::NET_SIS_send_enemy_list)       \
    X(nolt::social::NET_SIC_add_enemy)             \
    X(nolt::social::NET_SIS_add_enemy)             \
    X(nolt::social::NET_SIC_delete_enemy_list)     \
    X(nolt::social::NET_SIS_delete_enemy_list)     \
    X(nolt::social::SBrotherMemberSync)            \
    X(nolt::social::NET_S2C_SyncBrotherMemberList) \
    X(nolt::social::NET_S2C_RoleBrotherInfo)       \
    X(nolt::marry::NET_SIC_male_propose)           \
    X(nolt::marry::NET_SIS_propose_to_both)        \
    X(nolt::marry::NET_SIC_propose_reply)          \
    X(nolt::marry::NET_SIS_propose_reply_to_both)  \
    X(nolt::marry::NET_SIC_role_divorce)           \
    X(nolt::marry::NET_SIS_remote_role_divorce)    \
    X(nolt::master::tagMPMember)                   \
    X(nolt::master::NET_SIS_master_and_prentices)  \
    X(nolt::master::NET_SIS_new_prentice)          \
    X(nolt::master::NET_SIS_master_prentice_break) \
    X(nolt::master::NET_SIS_prentice_graduate)     \
    X(nolt::master::NET_S2C_MasterExp)             \
    X(nolt::master::NET_SIS_master_moral_and_gradates)
