/*
 * Writes the role's name and guild into the window head at each opening and turns a bag double tap
 * into a request to equip. OnOpend reads the cached values once, so a later change waits for the
 * next opening. OnViewEvent returns true just for the taps it has acted on.
 */
#include "gameCore/views/items/GameRoleView.h"

#include <memory>

#include "engine/scene/ComponentRegistry.h"
#include "engine/text/Markup.h"
#include "engine/ui/Label.h"
#include "gameBase/UIKit/TabView.h"
#include "gameCore/state/DataCache.h"
#include "gameCore/state/DataPool.h"
#include "gameCore/state/GameItemGrid.h"
#include "gameCore/views/items/GameBagItem.h"

namespace game {

DAVO_COMPONENT(GameRoleView, GameView);

namespace {

// Both 0 and -1 mean no guild, and neither is looked up by name.
bool HasGuild(std::int32_t guildId) {
    return guildId != 0 && guildId != -1;
}

}  // namespace

void GameRoleView::OnOpend() {
    const DataCache& cache = DataCache::Instance();
    if (tittle) tittle->SetText(engine::LiteralMarkup(cache.playerRoleName().value_or("")));
    if (guildInfo) {
        const std::int32_t guildId = cache.playerGuildId();
        // A guild name that is not cached yet shows at the next opening.
        guildInfo->SetText(HasGuild(guildId)
                               ? engine::LiteralMarkup(DataPool::Instance().RequestGuildName(guildId).value_or(""))
                               : "");
    }
    if (mTabView) mTabView->SetSelectedIndex(0);
}

bool GameRoleView::OnViewEvent(std::string_view eventType, const std::any& param) {
    if (eventType != GameBagItem::kDoubleClickedEvent) return false;
    const auto* slot = std::any_cast<std::shared_ptr<GameItemGrid>>(&param);
    // The pointer form of any_cast gives null for a parameter of another type instead of throwing.
    if (!slot || !*slot || (*slot)->TmplId() <= kEquipTmplIdFloor) return false;
    (*slot)->RequestEquip();
    return true;
}

}  // namespace game
