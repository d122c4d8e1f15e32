#pragma once

#include <unordered_map>

#include "engine/render/GpuKey.h"

namespace engine {

/// What the GPU holds for each asset of one kind.
template <class Copy>
class GpuCopies {
public:
    /// An empty one at first. It stays where it is until the next DropOrphans.
    Copy& For(const GpuKey& key) {
        const auto [entry, isNew] = mEntries.try_emplace(key.Id());
        if (isNew) entry->second.asset = key.Watch();
        return entry->second.copy;
    }

    void DropOrphans() {
        std::erase_if(mEntries, [](const auto& entry) { return entry.second.asset.expired(); });
    }

private:
    struct Entry {
        std::weak_ptr<const void> asset;
        Copy copy;
    };

    std::unordered_map<const void*, Entry> mEntries;
};

}  // namespace engine
