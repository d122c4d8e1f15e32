#pragma once

#include "gameProtocal/login/RoleList.h"
#include "sandbox/Store.h"

namespace sandbox {

/// The role as the role list shows it, dressed in the look of its class.
nolt::tagSimRole ToSimRole(const Role& role);

/// The item template shown at a display position by a new role of that class and sex, 0 for none. Each is the
/// equipment whose avatar layer has the id of the item minus 9,100,000.
std::int32_t StarterLook(std::int32_t classType, std::uint8_t sex, std::size_t displayPosition);

}  // namespace sandbox
