/*
 * Lists the skills of the role's class, shows the skill points and keeps the selected skill. The
 * list holds pointers to display table records, which also serve as the rows' items and as the
 * identity of the selection. Notices from DataCache refresh the whole list, one row or only the
 * points, depending on what changed. The rows read the selection back from the page, so it has to
 * be stored before they are redrawn.
 */
#include "gameCore/views/items/GameRoleSkillShowPage.h"

#include <algorithm>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/ui/Label.h"
#include "gameBase/UIKit/CustomListView.h"
#include "gameConfigs/SkillShow.h"
#include "gameConfigs/SkillTmpl.h"
#include "gameCore/app/Constants.h"
#include "gameCore/views/items/GameRoleSkillShowItem.h"

namespace game {

DAVO_COMPONENT(GameRoleSkillShowPage, engine::Component);

using data::config::SkillShow;
using data::config::SkillTmpl;

void GameRoleSkillShowPage::OnCreated() {
    DataCache::Instance().AddSkillListener(engine::Ref<DataCache::SkillListener>(this));
    DataCache::Instance().AddRoleDataListener(engine::Ref<DataCache::RoleDataListener>(this));
    // Shows what the cache holds already; later changes come through the listeners registered
    // above.
    RefreshUI();
}

void GameRoleSkillShowPage::OnDestroyed() {
    DataCache::Instance().RemoveSkillListener(this);
    DataCache::Instance().RemoveRoleDataListener(this);
}

GameRoleSkillShowPage::SkillShowList GameRoleSkillShowPage::BuildSkillShowList(std::int32_t prof) {
    SkillShowList rows;
    SkillShow::FindAll(
        [prof](const SkillShow& row) {
            // Profession 0 stands for every class: for class 2, rows of profession 0 and 2 pass.
            // The remainder of 1 keeps only the first level, so each skill gives one row and not
            // one per level.
            return (row.profession == 0 || row.profession == prof) && row.id % SkillTmpl::kLevelsPerSkill == 1;
        },
        rows);
    return rows;
}

void GameRoleSkillShowPage::RefreshUI() {
    // An empty list counts as not built, so building is tried again at the next refresh. Once
    // filled it stays, which keeps row indices and the selected pointer valid.
    if (mSkillShowListData.empty()) mSkillShowListData = BuildSkillShowList(DataCache::Instance().playerRoleProf());
    if (mSkillList) mSkillList->SetItems(mSkillShowListData);
    RefreshSkillPoint();
}

void GameRoleSkillShowPage::RefreshSkillPoint() {
    const auto* role = DataCache::Instance().PlayerRoleAttData();
    if (!role || !skillPointText) return;
    const auto index = static_cast<std::size_t>(Constants::ERA_TalentPoint);
    // The attribute array comes with the role's record, so its size is checked before the index is
    // used.
    if (index >= role->nAtt.size()) return;
    skillPointText->SetText(std::to_string(role->nAtt[index]));
}

int GameRoleSkillShowPage::IndexOf(const SkillShow* item) const {
    if (!item) return -1;
    const auto found = std::ranges::find(mSkillShowListData, item);
    return found == mSkillShowListData.end() ? -1 : static_cast<int>(found - mSkillShowListData.begin());
}

void GameRoleSkillShowPage::SetSelectItem(const SkillShow* item) {
    if (item == mSelectItem) return;
    // The old row has to be found before the selection is overwritten, and both rows are redrawn
    // only afterwards, because each asks the page whether it is the selected one.
    const int oldIndex = IndexOf(mSelectItem);
    mSelectItem = item;
    RefreshItemSelectShow(oldIndex);
    RefreshItemSelectShow(IndexOf(mSelectItem));
}

void GameRoleSkillShowPage::RefreshItemSelectShow(int rowIndex) {
    // An index of -1 means there was no selection before, or there is none now.
    if (rowIndex < 0 || !mSkillList) return;
    engine::RectNode* control = mSkillList->GetItemControl(rowIndex);
    // A row may have no control at the moment. Nothing is lost, since a row sets its mark itself
    // when an item is bound to it.
    if (!control) return;
    if (auto* row = control->GetComponent<GameRoleSkillShowItem>()) row->RefreshSelectShow();
}

void GameRoleSkillShowPage::OnSkillListUpdated() {
    RefreshUI();
}

void GameRoleSkillShowPage::OnSkillUpdated(std::int32_t skillId) {
    if (!mSkillList) return;
    // The rows carry first-level display ids, so the skill id is turned into that key first,
    // whatever level the skill has now.
    const auto firstLevel = SkillTmpl::Key(skillId, 1);
    if (!firstLevel) return;
    for (auto index = static_cast<int>(mSkillShowListData.size()) - 1; index >= 0; --index) {
        if (mSkillShowListData[static_cast<std::size_t>(index)]->id != *firstLevel) continue;
        engine::RectNode* control = mSkillList->GetItemControl(index);
        if (!control) continue;
        if (auto* row = control->GetComponent<GameRoleSkillShowItem>()) row->RefreshUI();
    }
}

void GameRoleSkillShowPage::OnRoleAttChanged(std::int32_t attType, std::int32_t /*attValue*/) {
    // Of all attributes only the skill points appear on the page itself; other changes are
    // ignored.
    if (attType == Constants::ERA_TalentPoint) RefreshSkillPoint();
}

void GameRoleSkillShowPage::OnRoleDataInited() {
    RefreshSkillPoint();
}

}  // namespace game
