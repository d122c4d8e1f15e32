#pragma once

#include <cstdint>
#include <memory>

namespace game {

/// The client's model of the logged-in role's own state. The game server sends it in blocks once the role enters the
/// world and keeps it current with updates, which the dispatcher hands to its sections; views read it directly and
/// hear of changes through the sections' listener lists, last registered first. A section's record is null until its
/// block has arrived. Main thread only.
class DataCache {
public:
    /// Made on first use. Keep no reference across the entry into a game server, which replaces it.
    static DataCache& Instance();
    /// Replaces the model with an empty one, whose listener lists are empty too. Called when the player enters a game
    /// server, before the game channel opens.
    static void ClearInstance();

    /// Each model that ever existed has its own, in the order of their making.
    std::int32_t dataVersion() const { return mDataVersion; }

    DataCache(const DataCache&) = delete;
    DataCache& operator=(const DataCache&) = delete;

private:
    DataCache() : mDataVersion(dataVersionGen++) {}

    static inline std::int32_t dataVersionGen = 1;
    static inline std::unique_ptr<DataCache> sInstance;

    const std::int32_t mDataVersion;
};

}  // namespace game
