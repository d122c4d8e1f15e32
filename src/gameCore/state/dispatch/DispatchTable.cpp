/*
 * Keeps the message rows by type code and builds the table that all callers share. GameRows runs
 * the families' Add functions on its first call, and Dispatch then finds the row for a packet and
 * returns that row's own answer.
 */
#include "gameCore/state/dispatch/DispatchTable.h"

#include <stdexcept>

#include "gameCore/world/GameScene.h"
#include "sulo.CoreModule/Format.h"

namespace game::dispatch {
void DispatchTable::Add(std::int32_t code, Row row) {
    // An emplace on a taken code leaves the first row in place and reports false, which becomes
    // the error.
    if (!mRows.emplace(code, std::move(row)).second) {
        throw std::logic_error(sulo::Format("Two rows for the type code {0}", code));
    }
}

bool DispatchTable::Dispatch(const sulo::Packet& p) const {
    const auto row = mRows.find(p.msgDataTypeCode);
    // False means either that the code has no row or that its row declined the packet.
    return row != mRows.end() && row->second(p);
}

bool DispatchTable::HasScene() {
    return GameScene::Current() != nullptr;
}

CEntity* SceneUnit(std::int32_t unitId) {
    GameScene* scene = GameScene::Current();
    return scene ? scene->GetUnit(unitId) : nullptr;
}

const DispatchTable& GameRows() {
    // Built once, even with concurrent first calls; if a duplicate code throws, the next call
    // builds it again.
    static const DispatchTable table = [] {
        DispatchTable rows;
        AddSceneRows(rows);
        AddRoleRows(rows);
        AddMoneyRows(rows);
        AddNameRows(rows);
        AddChatRows(rows);
        AddWorldRows(rows);
        AddItemRows(rows);
        AddSkillRows(rows);
        AddBuffRows(rows);
        AddPetRows(rows);
        AddTitleRows(rows);
        AddStallRows(rows);
        AddCombatRows(rows);
        AddLootRows(rows);
        AddTeamRows(rows);
        AddSocialRows(rows);
        AddQuestRows(rows);
        // The mall, the phone binding and the exchange's items.
        AddShopRows(rows);
        // The trading house
        AddTradingRows(rows);
        return rows;
    }();
    return table;
}

}  // namespace game::dispatch
