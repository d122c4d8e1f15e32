/*
 * Builds the messages that tell a client the state of its own role. RoleStateAnswer picks the
 * message for the kind asked; for attributes, AttributeBlock takes health, mana and speed from
 * VitalsOf and writes them at the OwnAttribute indexes. Slot counts, weights, silver and the world
 * level are constants here, so those values are the same for every role. Nothing is kept between
 * calls.
 */
#include "sandbox/RoleState.h"

#include <cmath>

#include "gameProtocal/item/BagContents.h"
#include "gameProtocal/pet/Pets.h"
#include "gameProtocal/quest/Quests.h"
#include "gameProtocal/role/InitState.h"
#include "gameProtocal/role/Money.h"
#include "gameProtocal/skill/Skills.h"
#include "sandbox/Messages.h"
#include "sandbox/RoleRecord.h"
#include "sulo.CoreModule/CodingHelper.h"

namespace sandbox {
namespace {

using nolt::NET_SIC_get_role_init_state;

constexpr float kWireSpeedScale = 10'000.0F;
constexpr float kRoleSpeed = 3.2F;
constexpr std::int32_t kMaxBagWeight = 200;
constexpr std::int32_t kMaxRoleWeight = 120;
// Sent both in the attribute block and in the world-level message, so the two agree.
constexpr std::int32_t kWorldLevel = 1;

// Health and mana at level 1 and what each further level adds, by class: warrior, mage, taoist, assassin.
struct ClassGrowth {
    std::int32_t hp;
    std::int32_t hpPerLevel;
    std::int32_t mp;
    std::int32_t mpPerLevel;
};
// Row n holds class n + 1, so the order of the rows must follow the class numbers.
constexpr std::array<ClassGrowth, 4> kGrowth{
    {{320, 40, 60, 6}, {180, 18, 200, 24}, {230, 26, 140, 16}, {250, 30, 90, 10}}};

}  // namespace

std::int32_t WireSpeed(float unitsPerSecond) {
    // 3.2 units a second travels as 32000. Rounding keeps a product just under a whole number from
    // losing one.
    return static_cast<std::int32_t>(std::lround(unitsPerSecond * kWireSpeedScale));
}

Vitals VitalsOf(std::int32_t classType, std::int32_t level) {
    // The clamp keeps the index inside the table: a class below 1 gets the warrior's row and one
    // above 4 the assassin's.
    const auto index = static_cast<std::size_t>(std::clamp(classType, 1, 4) - 1);
    const ClassGrowth& growth = kGrowth[index];
    // Level 1 adds nothing, and lower levels count as 1. A mage of level 10 has 9 levels above it:
    // 180 + 18 * 9 = 342 health and 200 + 24 * 9 = 416 mana.
    const std::int32_t above = std::max(level, 1) - 1;
    return {growth.hp + growth.hpPerLevel * above, growth.mp + growth.mpPerLevel * above, kRoleSpeed};
}

nolt::NET_SIS_get_role_init_state_att AttributeBlock(const Role& role) {
    nolt::NET_SIS_get_role_init_state_att block{};
    block.Avatar.bySex = role.sex;
    block.AvatarEquip = StarterAvatar(role.classType, role.sex);
    const Vitals vitals = VitalsOf(role.classType, role.level);
    // Sizes the list before the indexed writes below, which would otherwise have no elements to
    // land on. Attributes that are not set stay 0.
    block.nAtt.assign(OwnAttribute::kCount, 0);
    block.nAtt[OwnAttribute::kMaxHp] = vitals.maxHp;
    block.nAtt[OwnAttribute::kHp] = vitals.maxHp;
    block.nAtt[OwnAttribute::kMaxMp] = vitals.maxMp;
    block.nAtt[OwnAttribute::kMp] = vitals.maxMp;
    block.nAtt[OwnAttribute::kSpeed] = WireSpeed(vitals.speed);
    block.nAtt[OwnAttribute::kBagGrid] = kBagSlots;
    block.nAtt[OwnAttribute::kWareGrid] = kWarehouseSlots;
    block.nAtt[OwnAttribute::kMaxBagWeight] = kMaxBagWeight;
    block.nAtt[OwnAttribute::kMaxRoleWeight] = kMaxRoleWeight;
    block.nLevel = role.level;
    block.eClassType = role.classType;
    block.dwCreateTime = PackServerDate(role.createdAt);
    block.nWorldLevel = kWorldLevel;
    sulo::CodingHelper::EncodeUnicode(role.name, block.sz_role_name);
    block.dwRoleId = role.id;
    return block;
}

PacketSession::Replies RoleStateAnswer(std::int32_t kind, const Role& role) {
    PacketSession::Replies answer;
    switch (kind) {
        case NET_SIC_get_role_init_state::ERIT_Att: Messages::Reply(answer, AttributeBlock(role)); break;
        case NET_SIC_get_role_init_state::ERIT_Other:
            Messages::Reply(answer, nolt::NET_SIS_get_world_level{kWorldLevel});
            break;
        case NET_SIC_get_role_init_state::ERIT_Pet_Sns_info:
            // The pet, skill and quest answers go out with their default contents; the role is not
            // read for them.
            Messages::Reply(answer, nolt::pet::NET_SIS_init_all_pet_info{});
            break;
        case NET_SIC_get_role_init_state::ERIT_Skill:
            Messages::Reply(answer, nolt::NET_SIS_get_role_init_state_skill{});
            break;
        // The braces are needed: a later case label may not jump over the initialised local.
        case NET_SIC_get_role_init_state::ERIT_Money: {
            nolt::NET_SIS_get_role_init_state_money money{};
            money.n64BagSilver = kStartingSilver;
            Messages::Reply(answer, money);
            break;
        }
        case NET_SIC_get_role_init_state::ERIT_Item: {
            nolt::NET_SIS_get_role_init_state_item items{};
            // Only the sizes of the bag and the warehouse are filled in, from the same constants
            // as in the attribute block, so the two messages agree.
            items.n16SzBag = kBagSlots;
            items.n16SzRoleWare = kWarehouseSlots;
            Messages::Reply(answer, items);
            break;
        }
        case NET_SIC_get_role_init_state::ERIT_CompleteQuest:
            Messages::Reply(answer, nolt::quest::NET_SIS_get_role_init_state_complete_quest{});
            break;
        case NET_SIC_get_role_init_state::ERIT_IncompleteQuest:
            Messages::Reply(answer, nolt::quest::NET_SIS_get_role_init_state_incomplete_quest{});
            break;
        // Other kinds are no error: the caller gets an empty list and has to expect one.
        default: break;
    }
    return answer;
}

}  // namespace sandbox
