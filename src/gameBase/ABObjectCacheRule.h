#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace gamebase {

/// How the object pool keeps the idle instances of the bundles whose names start with `abNameMatch`: how many at most,
/// and through which clean-ups between scenes.
struct ABObjectCacheRule {
    /// A clean-up of a priority removes every node of that priority and below.
    enum class Priority : std::int32_t { Low = 100, Medium = 1000, High = 10000 };

    /// For names that no rule matches.
    static const ABObjectCacheRule Default;

    ABObjectCacheRule() = default;
    ABObjectCacheRule(std::string abNameMatch, Priority priority, std::uint16_t cacheSize)
        : abNameMatch(std::move(abNameMatch)), priority(priority), cacheSize(cacheSize) {}

    /// The empty prefix matches every name.
    bool IsMatch(std::string_view abName) const { return abName.starts_with(abNameMatch); }

    std::string abNameMatch;
    Priority priority = Priority::Low;
    std::uint16_t cacheSize = 0;
};

inline const ABObjectCacheRule ABObjectCacheRule::Default{"", Priority::Low, 5};

}  // namespace gamebase
