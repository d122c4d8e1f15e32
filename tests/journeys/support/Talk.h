#pragma once

#include <cstdint>
#include <string_view>

#include "journeys/support/Items.h"

namespace game {
class CEntity;
}

namespace journey {

/// A journey that talks: to the townsfolk, tapped where they stand, through their dialogs and the quests that they
/// give, and through the quest panel of the main screen.
class TalkJourney : public ItemJourney {
protected:
    /// The NPC of that name in view, or null.
    static game::CEntity* NpcNamed(std::string_view name);
    /// Walks up to the NPC and taps it, until its dialog shows.
    void TalkTo(std::string_view npc);
    /// Taps the control whose label holds the text among those of the open view of that name, as Tap does.
    void TapInView(std::string_view viewName, std::string_view text);
    /// Taps the quest's row in the quest panel.
    void TapQuest(std::string_view title) { GetPlayer().TapWithin("questPanel", title); }
    /// Whether the open view of that name shows the text.
    static bool ViewSees(std::string_view viewName, std::string_view text);
    static std::uint8_t QuestState(std::int32_t questId);
};

}  // namespace journey
