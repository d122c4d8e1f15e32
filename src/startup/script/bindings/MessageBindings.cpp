// The messages and records that the script module builds, reads, or receives from the hooks. Each is bound by its
// type-code name, without the namespace of its family. Records nested in them come first, so that a field holding one
// reads as a live record of its owner.

#include "gameProtocal/chat/Chat.h"
#include "gameProtocal/item/Deals.h"
#include "gameProtocal/item/ItemRecords.h"
#include "gameProtocal/item/ItemUse.h"
#include "gameProtocal/item/OtherRoleEquipment.h"
#include "gameProtocal/master/Apprenticeship.h"
#include "gameProtocal/role/Attributes.h"
#include "gameProtocal/role/Avatar.h"
#include "gameProtocal/role/InitState.h"
#include "gameProtocal/role/Money.h"
#include "gameProtocal/skill/Buffs.h"
#include "gameProtocal/skill/Skills.h"
#include "gameProtocal/social/Friends.h"
#include "gameProtocal/team/Invitations.h"
#include "gameProtocal/title/Titles.h"
#include "gameProtocal/world/MapChange.h"
#include "startup/script/bindings/RecordBinding.h"

namespace startup::script {
namespace {

void BindItemRecords() {
    BindRecord<nolt::tagItem>("tagItem");
    BindRecord<nolt::tagRoleAttEffect>("tagRoleAttEffect");
    BindRecord<nolt::sBestAttInfo>("sBestAttInfo");
    BindRecord<nolt::SChangeBestAttInfo>("SChangeBestAttInfo");
    BindRecord<nolt::tagEquipSpec>("tagEquipSpec");
    BindRecord<nolt::tagEquip>("tagEquip");
    BindRecord<nolt::tagEquipViewInfo>("tagEquipViewInfo");
}

void BindRoleRecords() {
    BindRecord<nolt::tagAvatarAtt>("tagAvatarAtt");
    BindRecord<nolt::tagEquipDisplay>("tagEquipDisplay");
    BindRecord<nolt::tagAvatarEquipBase>("tagAvatarEquipBase");
    BindRecord<nolt::tagAvatarGodArtifact>("tagAvatarGodArtifact");
    BindRecord<nolt::tagAvatarEquip>("tagAvatarEquip");
    BindRecord<nolt::tagAvatarFashion>("tagAvatarFashion");
    BindRecord<nolt::tagDisplaySet>("tagDisplaySet");
    BindRecord<nolt::tagBuffMsgInfo>("tagBuffMsgInfo");
    BindRecord<nolt::tagSkillMsgInfo>("tagSkillMsgInfo");
    BindRecord<nolt::title::tagTitleData>("tagTitleData");
    BindRecord<nolt::master::tagMPMember>("tagMPMember");
}

/// What the client sends; the module builds these with New.
void BindRequests() {
    BindRecord<nolt::NET_SIC_get_role_init_state>("NET_SIC_get_role_init_state").Constructor<>();
    BindRecord<nolt::NET_SIC_posthouse>("NET_SIC_posthouse").Constructor<>();
    BindRecord<nolt::NET_SIC_use_item>("NET_SIC_use_item").Constructor<>();
    BindRecord<nolt::social::NET_SIC_role_make_friend>("NET_SIC_role_make_friend").Constructor<>();
    BindRecord<nolt::team::NET_SIC_invite_join_team>("NET_SIC_invite_join_team").Constructor<>();
}

void BindAnswers() {
    BindRecord<nolt::NET_SIS_get_role_init_state_att>("NET_SIS_get_role_init_state_att");
    BindRecord<nolt::NET_SIS_get_role_init_state_money>("NET_SIS_get_role_init_state_money");
    BindRecord<nolt::NET_SIS_get_remote_role_equip_info>("NET_SIS_get_remote_role_equip_info");
    // The module may make a chat line of its own to show.
    BindRecord<nolt::NET_SIS_role_char>("NET_SIS_role_char").Constructor<>();
    BindRecord<nolt::item::NET_SIS_add_exchange_to_dest>("NET_SIS_add_exchange_to_dest");
    BindRecord<nolt::master::NET_SIS_master_prentice_break>("NET_SIS_master_prentice_break");
    BindRecord<nolt::NET_SIS_add_skill>("NET_SIS_add_skill");
    BindRecord<nolt::NET_SIS_update_skill>("NET_SIS_update_skill");
    BindRecord<nolt::NET_SIS_remove_skill>("NET_SIS_remove_skill");
}

}  // namespace

DAVO_SCRIPT_BINDINGS(BindMessages) {
    BindItemRecords();
    BindRoleRecords();
    BindRequests();
    BindAnswers();
}

}  // namespace startup::script
