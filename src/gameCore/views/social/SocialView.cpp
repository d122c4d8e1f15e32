/*
 * Requests fresh brother and friend lists as the view opens, and skips both while the last request
 * is too recent.
 */
#include "gameCore/views/social/SocialView.h"

#include "engine/base/Clock.h"
#include "engine/scene/ComponentRegistry.h"
#include "gameCore/state/DataCache.h"

namespace game {

DAVO_COMPONENT(SocialView, GameView);

void SocialView::OnOpend() {
    const float now = engine::Clock::RealTimeFloat();
    // After a request at second 10, opening at 15 asks nothing.
    if (now - preRequestRefreshListTime <= kRefreshGapSeconds) return;
    preRequestRefreshListTime = now;
    DataCache& model = DataCache::Instance();
    model.RequestRefreshPlayerBrotherList();
    model.RequestRefreshPlayerFriendList();
}

}  // namespace game
