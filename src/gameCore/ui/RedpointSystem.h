#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Ref.h"

namespace game {

class Redpoint;

/// The red points of the interface and the keys that are open. Keys are dotted paths; opening one lights every dot
/// registered at that key and at each key above it, so that the dot of a skill row also lights those of the skill tab
/// and of the role button. A key stays lit while it, or any key below it, is open. It lives with the interface root.
class RedpointSystem {
public:
    /// Whether `key` is `nodeKey` or lies below it: RoleHead.RoleSkill.7 lies below RoleHead.RoleSkill and RoleHead,
    /// but not below RoleHead.Role, and RoleHead.RoleSkill.70 does not lie below RoleHead.RoleSkill.7.
    static bool MatchKey(std::string_view nodeKey, std::string_view key);

    /// An empty key is never registered; a dot is registered at most once under a key.
    void Register(std::string_view key, Redpoint& rp);
    /// False for an empty key, one never registered, or a dot that was not there.
    bool Unregister(std::string_view key, const Redpoint& rp);

    /// Lights the dots at the key and above it; the others keep their state.
    void EnableRedpoint(std::string_view key);
    /// Open itself, or with an open key below it.
    bool IsRedpointOpen(std::string_view key) const;
    /// Closes exactly that key, which keys opened below it do not follow. Nothing when it was not open.
    void DisableRedpoint(std::string_view key);
    /// Shows or hides every registered dot for the state of its key.
    void RefreshRedpoints();

    /// The dots registered at the key, gone ones included; null when none ever was.
    const std::vector<engine::Ref<Redpoint>>* RegisteredAt(std::string_view key) const;

private:
    /// Gone dots are dropped on the way; the walk runs from the last dot to the first.
    template <class Each>
    static void ForEachLive(std::vector<engine::Ref<Redpoint>>& list, Each&& each);

    /// A key's list stays, once made, even when it empties.
    std::map<std::string, std::vector<engine::Ref<Redpoint>>, std::less<>> redPoints;
    std::set<std::string, std::less<>> openedKeys;
};

}  // namespace game
