/*
 * Fills the view from the description kept in ShowRoleData and follows names that arrive later.
 * Opening runs Init, which notes the role id and asks the pool for the names. A role name not yet
 * known shows as empty until OnRoleNameUpdated brings one with the same id.
 */
#include "gameCore/views/items/OtherRoleView.h"

#include "engine/base/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/text/Markup.h"
#include "engine/ui/Label.h"
#include "gameCore/state/DataPool.h"
#include "gameCore/views/items/OtherRoleEquipPage.h"
#include "gameCore/views/items/OtherRolePropDesc.h"

namespace game {

DAVO_COMPONENT(OtherRoleView, GameView);

void OtherRoleView::OnCreated() {
    DataPool::Instance().AddRoleNameListener(engine::Ref<DataPool::RoleNameListener>(this));
}

void OtherRoleView::OnDestroyed() {
    DataPool::Instance().RemoveRoleNameListener(this);
}

bool OtherRoleView::OnBeforeOpen(const std::optional<std::string>& /*param*/) {
    if (!ShowRoleData) {
        engine::Log::Error("不要用openui 直接打开 OtherRoleView ");
        return false;
    }
    Init(*ShowRoleData);
    return true;
}

void OtherRoleView::Init(const nolt::NET_SIS_get_remote_role_equip_info& data) {
    DataPool& pool = DataPool::Instance();
    shownRoleId = data.dw_role_id;
    if (tittle) tittle->SetText(engine::LiteralMarkup(pool.RequestRoleName(data.dw_role_id).value_or("")));
    if (guildInfo) {
        // Both 0 and -1 count as no guild. The label is then emptied, so the guild of a role shown
        // before does not linger.
        const bool hasGuild = data.dwGuildID != 0 && data.dwGuildID != -1;
        guildInfo->SetText(hasGuild ? engine::LiteralMarkup(pool.RequestGuildName(data.dwGuildID).value_or("")) : "");
    }
    if (equipPage) equipPage->Init(data);
    if (propPage) propPage->Init(data);
}

void OtherRoleView::OnRoleNameUpdated(std::int32_t roleId, const std::string& nameStr) {
    if (roleId == shownRoleId && tittle) tittle->SetText(nameStr);
}

}  // namespace game
