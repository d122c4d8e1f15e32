#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

namespace game {

/// What changed in one frame that every unit may care about: names and guild names that arrived and settings that
/// changed. The scene hands it to each unit in its pass, then clears it; it is one object for the scene's life.
class GameSceneFrameUpdatedData {
public:
    /// A set of ids that keeps its storage when it is cleared.
    class IdSet {
    public:
        void Add(std::int32_t id) {
            if (!Contains(id)) ids.push_back(id);
        }
        bool Contains(std::int32_t id) const { return std::ranges::find(ids, id) != ids.end(); }
        bool Empty() const { return ids.empty(); }
        std::size_t Size() const { return ids.size(); }
        void Clear() { ids.clear(); }

    private:
        std::vector<std::int32_t> ids;
    };

    void Clear() {
        updatedActorName.Clear();
        updatedGuildName.Clear();
        playerActorJoinTeam = 0;
        playerActorLeaveTeam = 0;
        showSimpleAvatarChanged = false;
        hideOtherPlayerChanged = false;
    }

    /// Units whose role name arrived.
    IdSet updatedActorName;
    /// Guilds whose name arrived.
    IdSet updatedGuildName;
    /// The player's new team.
    std::int32_t playerActorJoinTeam = 0;
    /// The player's former team.
    std::int32_t playerActorLeaveTeam = 0;
    bool showSimpleAvatarChanged = false;
    bool hideOtherPlayerChanged = false;
};

}  // namespace game
