#pragma once

#include <cstdint>
#include <string_view>

#include "engine/base/Rect.h"
#include "journeys/support/Items.h"

namespace engine {
class Node;
}

namespace game {
class CEntity;
class ChatView;
}  // namespace game

namespace journey {

/// A journey that talks: to the townsfolk, tapped where they stand, through their dialogs and the quests that they
/// give, through the quest panel of the main screen, and to other players in the chat.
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
    /// The node of the open view of that name; null while it is closed.
    static engine::Node* OpenView(std::string_view viewName);
    static std::uint8_t QuestState(std::int32_t questId);

    // Chat

    /// Taps the chat strip of the main screen beside the words of its lines, which opens the chat window.
    void OpenChat();
    /// Picks the channel that the line goes out on, from the drop-down beside it.
    void ChooseChannel(std::string_view name);
    /// Types over the chat window's line.
    void WriteLine(std::string_view text) { TypeInto("input", text); }
    /// Taps "Send", until the line has gone out of the field.
    void SendLine();
    /// Taps the first link whose id begins so, where its words stand, on a line of the open view of that name, or
    /// of the strip when the name is empty.
    void TapLink(std::string_view viewName, std::string_view idPrefix);
    /// The strip of chat lines on the main screen, or null.
    static engine::Node* Strip();
    static game::ChatView* Chat();
    /// Whether the strip shows the text.
    static bool StripSees(std::string_view text);
    /// Whether a tab of the chat window keeps a line that holds the text.
    static bool ChatKeeps(int page, std::string_view text);
    /// Where the node lies on the screen.
    static engine::Rect AreaOnScreen(engine::Node& node);
};

}  // namespace journey
