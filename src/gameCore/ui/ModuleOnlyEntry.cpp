/*
 * Looks up the missing entry's text and shows it as a tip for the standard time.
 */
#include "gameCore/ui/ModuleOnlyEntry.h"

#include "gameCore/app/StringConfig.h"
#include "gameCore/ui/Tip.h"

namespace game {

void ModuleOnlyEntry::TellMissing(std::string_view missingKey) {
    Tip::Show(StringConfig::GetValue(missingKey), Tip::kShowTime);
}

}  // namespace game
