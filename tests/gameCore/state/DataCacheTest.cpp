#include <gmock/gmock.h>

#include "gameCore/state/DataCache.h"

namespace game {
namespace {

TEST(DataCache, EachEntryIntoAServerBringsANewModelWithItsOwnVersion) {
    DataCache& first = DataCache::Instance();
    EXPECT_EQ(&DataCache::Instance(), &first);
    const std::int32_t version = first.dataVersion();

    DataCache::ClearInstance();
    DataCache& second = DataCache::Instance();
    EXPECT_EQ(second.dataVersion(), version + 1);
    DataCache::ClearInstance();
    EXPECT_EQ(DataCache::Instance().dataVersion(), version + 2);
}

}  // namespace
}  // namespace game
