#pragma once

#include <cstdint>
#include <map>
#include <string_view>

namespace game {

/// Which item templates the automatic pickup leaves on the ground. Kept on the device in the preference store, as
/// entries "id-value" joined by "#"; only non-zero values are written.
class GamePickItemFilterSetting {
public:
    static constexpr std::string_view SaveKey = "kGamePickItemFilterSetting-VAL";

    /// Made and loaded on first use.
    static GamePickItemFilterSetting& Instance();

    /// Loads at once, from the running preference store; without one it starts empty.
    GamePickItemFilterSetting();

    /// 0 means picked up automatically; any other value means the pickup skips the template.
    std::uint8_t GetItemFilterValue(std::int32_t itemTmplId) const;
    /// A change, or a new id even with 0, leaves a save pending.
    void SetItemFilterValue(std::int32_t itemTmplId, std::uint8_t value);

    /// Replaces the filter with the stored one; pieces that do not read as an id and a byte are skipped, and the first
    /// piece of an id wins.
    void LoadFilterSetting();
    /// Writes the filter and flushes the store, when a change is pending and a store is running.
    void SaveFilterSetting();

    bool HasPendingSave() const { return currDataVersion != saveDataVersion; }

    std::map<std::int32_t, std::uint8_t> filterSetting;
    std::int32_t currDataVersion = 0;
    std::int32_t saveDataVersion = 0;
};

}  // namespace game
