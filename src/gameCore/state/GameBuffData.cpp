/*
 * Turns the remaining seconds that the server sends into a fixed end on the local real-time clock,
 * so that TimeLeft needs no countdown.
 */
#include "gameCore/state/GameBuffData.h"

#include <algorithm>

#include "engine/base/Clock.h"
#include "gameConfigs/BuffTmpl.h"

namespace game {

GameBuffData::GameBuffData(const nolt::tagBuffMsgInfo& buff, const data::config::BuffTmpl& row)
    : buffID(buff.dwBuffTypeID), tmpl(&row) {
    Init(buff);
}

void GameBuffData::Init(const nolt::tagBuffMsgInfo& buff) {
    const auto now = engine::Clock::RealTimeFloat();
    srcRoleId = buff.dwSrcRoleId;
    // With the clock at 100 and 30 seconds left, the end is 130; any negative count means endless,
    // while 0 ends at once.
    finishTime = now + (buff.nPersistTimeLeft < 0 ? kEndlessSeconds : static_cast<float>(buff.nPersistTimeLeft));
    totalTime = buff.nMaxPersistTime;
    stack = buff.nWarpTimes;
    rawData = buff;
}

float GameBuffData::TimeLeft(double realTimeNow) const {
    return std::max(0.0F, static_cast<float>(finishTime - realTimeNow));
}

}  // namespace game
