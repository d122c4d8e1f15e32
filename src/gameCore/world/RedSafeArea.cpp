/*
 * Builds a shrinking circle from the server's message and takes lessenSpeed * dt off its radius,
 * stopping at 0.
 */
#include "gameCore/world/RedSafeArea.h"

#include <algorithm>

#include "gameProtocal/item/SafeCircle.h"

namespace game {

RedSafeArea RedSafeArea::Create(const nolt::item::NET_S2C_tvt_map_center_pos& data) {
    return {{data.fPosX, data.fPosZ}, data.fRadius, data.fSpeed};
}

void RedSafeArea::OnSceneUpdate(float dt) {
    radius = std::max(radius - lessenSpeed * dt, 0.0F);
}

}  // namespace game
