#include "gameCore/ui/UseItemShortcut.h"

#include "engine/scene/ComponentRegistry.h"
#include "gameCore/app/StringConfig.h"
#include "gameCore/state/DataCache.h"
#include "gameCore/ui/Tip.h"

namespace game {

DAVO_COMPONENT(UseItemShortcut, engine::Component);

namespace {

constexpr std::string_view kTipType = "E_Client";

}  // namespace

bool UseItemShortcut::UseShortcutItem(std::int32_t pos) {
    // Without a time the group's cooldown and buff tests are skipped: the player asked for it.
    constexpr float kNoTime = -1;
    return DataCache::Instance().TryAutoUseItem(pos, kNoTime);
}

void UseItemShortcut::OnUseShortcutItemClicked(std::int32_t pos) {
    if (UseShortcutItem(pos)) return;
    Tip::Show(StringConfig::GetValue(kTipType, pos + kNoItemTipBase), Tip::kShowTime);
}

}  // namespace game
