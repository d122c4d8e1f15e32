// The configuration tables that the script module reads. A row reaches the script as a copy, found by its key.

#include <cstdint>
#include <optional>
#include <string_view>

#include "gameConfigs/EquipBestValue.h"
#include "gameConfigs/ItemTmpl.h"
#include "gameConfigs/RoleTitle.h"
#include "gameConfigs/SceneTmpl.h"
#include "gameConfigs/WeaponUpgrade.h"
#include "startup/script/ScriptClass.h"

namespace startup::script {
namespace {

/// Every column, and `Find(id)`, which gives nil for a key that the table lacks.
template <class Row>
void BindTable(std::string_view name) {
    Bind<Row>(name, Holding::Copy).Fields().Static("Find", [](std::int32_t id) -> std::optional<Row> {
        const Row* row = Row::Find(id);
        if (!row) return std::nullopt;
        return *row;
    });
}

}  // namespace

DAVO_SCRIPT_BINDINGS(BindConfigTables) {
    using namespace game::data::config;
    BindTable<ItemTmpl>("ItemTmpl");
    BindTable<SceneTmpl>("SceneTmpl");
    BindTable<RoleTitle>("RoleTitle");
    BindTable<EquipBestValue>("EquipBestValue");
    BindTable<WeaponUpgrade>("WeaponUpgrade");
}

}  // namespace startup::script
