/*
 * Turns the configuration's JSON text into rules and finds the one for a bundle name. LoadConfig
 * builds a new list entry by entry and puts it in place only at the end, so text refused on the
 * way leaves the earlier rules in force. GetRule then reads the list from front to back.
 */
#include "gameBase/ABObjectCacheSetting.h"

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"

namespace gamebase {
namespace {

using engine::Log;
using Priority = ABObjectCacheRule::Priority;

// Only 100, 1000 and 10000 are known; 500, say, gives nothing, and RuleOf then refuses the rule.
std::optional<Priority> PriorityOf(std::int64_t number) {
    for (const Priority priority : {Priority::Low, Priority::Medium, Priority::High}) {
        if (number == static_cast<std::int64_t>(priority)) return priority;
    }
    return std::nullopt;
}

/// Null when a value is of the wrong type or out of range. A key that is left out keeps the default.
std::optional<ABObjectCacheRule> RuleOf(const nlohmann::json& object) {
    if (!object.is_object()) return std::nullopt;
    // A left-out cacheSize is 0 here, not the 5 of ABObjectCacheRule::Default, and a left-out
    // abNameMatch matches every name.
    ABObjectCacheRule rule;
    if (const auto match = object.find("abNameMatch"); match != object.end()) {
        if (!match->is_string()) return std::nullopt;
        rule.abNameMatch = match->get<std::string>();
    }
    if (const auto priority = object.find("priority"); priority != object.end()) {
        if (!priority->is_number_integer()) return std::nullopt;
        const auto known = PriorityOf(priority->get<std::int64_t>());
        if (!known) return std::nullopt;
        rule.priority = *known;
    }
    if (const auto size = object.find("cacheSize"); size != object.end()) {
        if (!size->is_number_integer()) return std::nullopt;
        const auto number = size->get<std::int64_t>();
        // Checked before the cast, which would turn 65536 into 0.
        if (number < 0 || number > UINT16_MAX) return std::nullopt;
        rule.cacheSize = static_cast<std::uint16_t>(number);
    }
    return rule;
}

}  // namespace

void ABObjectCacheSetting::LoadConfig(std::string_view text) {
    if (text.empty()) return;
    // The false turns exceptions off: broken text comes back as a discarded value.
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        Log::Error("The object cache rules are no JSON object");
        return;
    }
    const auto list = json.find("rules");
    if (list == json.end()) return;
    // An explicit null drops the rules, while a missing key keeps them.
    if (list->is_null()) {
        rules.reset();
        return;
    }
    if (!list->is_array()) {
        Log::Error("The object cache rules are no list");
        return;
    }

    std::vector<ABObjectCacheRule> read;
    for (std::size_t index = 0; index < list->size(); ++index) {
        auto rule = RuleOf((*list)[index]);
        if (!rule) {
            Log::Error("The object cache rule {0} is damaged: {1}", index, (*list)[index].dump());
            continue;
        }
        read.push_back(std::move(*rule));
    }
    rules = std::move(read);
}

const ABObjectCacheRule& ABObjectCacheSetting::GetRule(std::string_view abName) const {
    if (!rules) return ABObjectCacheRule::Default;
    for (const ABObjectCacheRule& rule : *rules) {
        // The first match wins, so a rule for "units/" ahead of one for "units/boss" hides the
        // latter.
        if (rule.IsMatch(abName)) return rule;
    }
    return ABObjectCacheRule::Default;
}

}  // namespace gamebase
