#pragma once

#include "engine/base/Callback.h"
#include "gameProtocal/login/RoleList.h"

namespace game {

/// How the role screen hands the chosen role to the game: the world's scene manager installs the start, which selects
/// the role on the server and leads into the world. With none installed, choosing a role does nothing more.
class GameStart {
public:
    /// The role as the role list or the creation reply gave it, and whether it was just created.
    using Starter = engine::Callback<void(const nolt::tagSimRole& roleData, bool isNewCreateRole)>;

    /// Replaces the one installed; an empty one uninstalls it.
    static void Install(Starter starter);
    static bool IsInstalled();
    static void RequestStartGame(const nolt::tagSimRole& roleData, bool isNewCreateRole);
};

}  // namespace game
