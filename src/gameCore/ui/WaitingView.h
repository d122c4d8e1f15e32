#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

namespace game {

/// The shell's waiting indicator: it shows while any operation that the game waits for is pending, each under a key
/// with a time-out after which it lapses. The time-outs run on the real clock, so they lapse while the game is paused
/// too. A node "spinner" below it, if there is one, turns while it shows.
class WaitingView : public engine::Component {
public:
    /// One pending operation.
    struct Condition {
        std::string conditionStr;
        /// The real time since the start, in seconds, after which it lapses.
        float endTimeOut = 0;
    };

    /// Degrees a second.
    static constexpr float kSpinSpeed = 270;

    /// A key may be pushed more than once. No key is an error and changes nothing.
    void Push(std::string_view key, float timeOut);
    /// Every condition of the key. No key is an error and changes nothing.
    void Remove(std::string_view key);
    std::size_t ConditionsCount() const { return conditions.size(); }
    void Clear();

private:
    void OnCreated() override;
    void OnUpdate() override;

    void RefreshShown();

    std::vector<Condition> conditions;
    engine::Ref<engine::Node> mSpinner;

    DAVO_FIELDS(WaitingView);
};

}  // namespace game
