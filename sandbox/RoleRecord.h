#pragma once

#include "gameProtocal/login/RoleList.h"
#include "sandbox/Store.h"

namespace sandbox {

/// The first map of every new role.
inline constexpr std::int32_t kFirstMap = 1;

/// The role as the role list shows it, dressed in the look of its class.
nolt::tagSimRole ToSimRole(const Role& role);

/// What a role of that class and sex shows in each of the eight display slots; every slot names its own position,
/// the empty ones too.
nolt::tagAvatarEquip StarterAvatar(std::int32_t classType, std::uint8_t sex);

/// The equipment template that a new role of that class and sex shows at a display position, 0 for none: its class's
/// first armour and weapon, and the hair of its sex.
std::int32_t StarterLook(std::int32_t classType, std::uint8_t sex, std::size_t displayPosition);

/// The calendar time in the server's zone, UTC+8, in the 32 bits of a server date: second, minute, hour, day, month
/// and year - 2000 in 6, 6, 5, 5, 4 and 6 bits from the lowest.
std::int32_t PackServerDate(std::int64_t unixSeconds);
/// The Unix seconds of a packed server date.
std::int64_t UnpackServerDate(std::int32_t packed);

}  // namespace sandbox
