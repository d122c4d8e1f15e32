#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "gameBase/ABObjectCacheRule.h"

namespace gamebase {

/// The object pool's cache rules, from the configuration entry "ABOCRCFG":
/// {"rules": [{"abNameMatch": "units/", "priority": 10000, "cacheSize": 20}, ...]}.
class ABObjectCacheSetting {
public:
    /// The configuration archive's entry that holds the rules, "ABOCRCFG", as the packer names it.
    static constexpr std::string_view kConfigEntry = "ABOCRCFG.json";

    /// Replaces what the text names; null or empty text changes nothing. Text that is no such JSON is logged and
    /// changes nothing either, and a rule with a value out of range is left out with a line in the log.
    void LoadConfig(std::string_view text);
    /// The first rule that matches, in the order of the configuration; else ABObjectCacheRule::Default.
    const ABObjectCacheRule& GetRule(std::string_view abName) const;

    /// Nothing until rules are loaded.
    std::optional<std::vector<ABObjectCacheRule>> rules;
};

}  // namespace gamebase
