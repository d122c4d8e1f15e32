#include "gameCore/state/DataCache.h"

namespace game {

DataCache& DataCache::Instance() {
    if (!sInstance) sInstance.reset(new DataCache());
    return *sInstance;
}

void DataCache::ClearInstance() {
    sInstance.reset(new DataCache());
}

}  // namespace game
