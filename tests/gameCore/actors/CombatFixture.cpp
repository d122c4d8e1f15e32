/*
 * Fills the shared monster table and installs the recording interface before each test, puts units
 * into the scene from ready-made view data, and on teardown turns unexpected errors into failures
 * and empties the shared tables again.
 */
#include "gameCore/actors/CombatFixture.h"

#include "engine/base/Clock.h"
#include "gameConfigs/MonsterTmpl.h"
#include "gameCore/state/DataCache.h"
#include "gameCore/support/UnitsInView.h"

namespace game::test {

using data::config::MonsterTmpl;

namespace {

constexpr std::string_view kMonsters = R"({"data": [
    {"id": 10, "name": "Wolf", "type": 1, "type2": 1},
    {"id": 11, "name": "Boar", "type": 1, "type2": 1},
    {"id": 20, "name": "Smith", "type": 3, "type2": 1},
    {"id": 21, "name": "Chest", "type": 2, "type2": 1},
    {"id": 30, "name": "Cub", "type": 1, "type2": 13},
    {"id": 40, "name": "Ore", "type": 1, "type2": 1000}]})";

}  // namespace

CombatFixture::CombatFixture() {
    // The table and the cache are static, so rows or state left by an earlier test would otherwise
    // mix with this one's.
    MonsterTmpl::ClearConfigs();
    MonsterTmpl::AddConfigsByJson(kMonsters);
    DataCache::ClearInstance();
    GameWorldUI::Install(combatUI);
}

CombatFixture::~CombatFixture() {
    // The figures' layers are not among the test's bundles.
    for (const auto& error : TakeErrors()) {
        // Any other error still untaken here fails the test, so a test that provokes one on
        // purpose must call TakeErrors itself first.
        if (!error.starts_with("load units/")) ADD_FAILURE() << error;
    }
    MonsterTmpl::ClearConfigs();
    DataCache::ClearInstance();
}

CEntity& CombatFixture::AddCreature(std::int32_t uid, std::int32_t tmpl, engine::Vec2 at, std::int32_t host) {
    auto data = ::test::CreatureInView(uid, tmpl, at, host);
    data.CreatureData.nAtt = {100, 100};
    scene->AddUnit(data);
    // The pointer is dereferenced directly, so the uid has to be one that the scene holds after
    // AddUnit.
    return *scene->GetUnit(uid);
}

CEntity& CombatFixture::AddRole(std::int32_t uid, engine::Vec2 at) {
    auto data = ::test::RoleInView(uid, at);
    data.RoleData.nAtt = {100, 100};
    scene->AddUnit(data);
    return *scene->GetUnit(uid);
}

std::vector<std::string> CombatFixture::TakeTips() {
    return mTips.Take();
}

void CombatFixture::Wait(double seconds) {
    RunSeconds(seconds);
}

}  // namespace game::test
