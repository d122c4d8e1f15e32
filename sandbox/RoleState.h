#pragma once

#include <cstdint>

#include "gameProtocal/role/Attributes.h"
#include "sandbox/FrameServer.h"
#include "sandbox/Store.h"

namespace sandbox {

/// Where the own role's attribute block keeps each value. The records of units in view number theirs otherwise.
struct OwnAttribute {
    static constexpr std::int32_t kMaxHp = 8;
    static constexpr std::int32_t kHp = 9;
    static constexpr std::int32_t kMaxMp = 10;
    static constexpr std::int32_t kMp = 11;
    // The attributes that worn pieces add up to.
    static constexpr std::int32_t kDefenceMin = 12;
    static constexpr std::int32_t kDefenceMax = 13;
    static constexpr std::int32_t kMagicDefenceMin = 14;
    static constexpr std::int32_t kMagicDefenceMax = 15;
    static constexpr std::int32_t kCritRate = 19;
    static constexpr std::int32_t kSpeed = 29;
    static constexpr std::int32_t kAttackMin = 33;
    static constexpr std::int32_t kAttackMax = 34;
    static constexpr std::int32_t kMagicMin = 35;
    static constexpr std::int32_t kMagicMax = 36;
    static constexpr std::int32_t kTaoMin = 37;
    static constexpr std::int32_t kTaoMax = 38;
    static constexpr std::int32_t kBagGrid = 95;
    static constexpr std::int32_t kWareGrid = 96;
    static constexpr std::int32_t kMaxBagWeight = 97;
    static constexpr std::int32_t kMaxRoleWeight = 98;
    static constexpr std::int32_t kCount = 110;
};

/// Where the record of a role or creature in view keeps each value.
struct RemoteAttribute {
    static constexpr std::int32_t kMaxHp = 0;
    static constexpr std::int32_t kHp = 1;
    static constexpr std::int32_t kMaxMp = 2;
    static constexpr std::int32_t kMp = 3;
    static constexpr std::int32_t kSpeed = 5;
    static constexpr std::int32_t kCount = 20;
};

/// The slots of a role's bag and warehouse, and the silver that a role comes into the world with.
inline constexpr std::int16_t kBagSlots = 40;
inline constexpr std::int16_t kWarehouseSlots = 24;
inline constexpr std::int64_t kStartingSilver = 2'000;

/// Speeds travel in ten-thousandths of a world unit a second.
std::int32_t WireSpeed(float unitsPerSecond);

/// A role's health, mana and pace at its level.
struct Vitals {
    std::int32_t maxHp = 0;
    std::int32_t maxMp = 0;
    /// World units a second, running.
    float speed = 0;
};
Vitals VitalsOf(std::int32_t classType, std::int32_t level);

/// The own role's attribute block, at full health.
nolt::NET_SIS_get_role_init_state_att AttributeBlock(const Role& role);

/// What answers one role-state request of that kind from the role's record alone: one message, or none for a kind
/// that the world answers (the social lists) or that the sandbox keeps nothing of.
PacketSession::Replies RoleStateAnswer(std::int32_t kind, const Role& role);

}  // namespace sandbox
