#pragma once

#include <cstdint>

#include "gameProtocal/skill/Buffs.h"

namespace game::data::config {
struct BuffTmpl;
}

namespace game {

/// One buff on the player's own role, with the moment of real time at which it ends.
class GameBuffData {
public:
    /// A buff without an end lasts this long.
    static constexpr float kEndlessSeconds = 5e7F;
    static constexpr std::int32_t kBuffsPerGroup = 100;

    /// Starts now.
    GameBuffData(const nolt::tagBuffMsgInfo& buff, const data::config::BuffTmpl& tmpl);

    /// Starts again now with the server's new times and stack; the type and its row stay.
    void Init(const nolt::tagBuffMsgInfo& buff);

    std::int32_t GroupId() const { return buffID / kBuffsPerGroup; }
    /// Seconds until the end; never negative.
    float TimeLeft(double realTimeNow) const;

    std::int32_t buffID;
    /// Never null.
    const data::config::BuffTmpl* tmpl;
    std::int32_t srcRoleId = 0;
    /// In seconds of real time since the start.
    float finishTime = 0;
    std::int32_t totalTime = 0;
    std::int32_t stack = 0;
    /// The record of the latest start.
    nolt::tagBuffMsgInfo rawData;
};

}  // namespace game
