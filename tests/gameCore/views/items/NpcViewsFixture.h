#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/Preferences.h"
#include "gameCore/support/GameChannelTest.h"
#include "gameCore/ui/GameUI.h"
#include "gameCore/views/items/NpcDialogView.h"
#include "gameCore/views/items/NpcFunctionItem.h"
#include "gameCore/views/items/NpcQuestDetailView.h"
#include "gameCore/views/items/QuestPanel.h"
#include "gameProtocal/quest/Quests.h"
#include "support/TempFolder.h"

namespace game::test {

/// The interface root with the NPC dialog, the quest detail, a view that a quest opens and the quest panel, beside a
/// shell with its message box and tip, over the game channel. The tables hold the NPCs of a small town, their
/// functions and a few quests; the role is a level 10 warrior (class 1), a man.
class NpcViewsFixture : public ::test::GameChannelTest {
protected:
    // NPCs.
    static constexpr std::int32_t kElder = 500;
    static constexpr std::int32_t kGuard = 501;
    static constexpr std::int32_t kHermit = 502;  // no functions at all
    static constexpr std::int32_t kNobody = 599;  // no row
    // Quests: the elder gives the first three, the guard takes back the wolves.
    static constexpr std::int16_t kWolves = 101;
    static constexpr std::int16_t kLetter = 102;
    static constexpr std::int16_t kCave = 103;     // level 12: coming close
    static constexpr std::int16_t kHermits = 104;  // the hermit's, after the letter
    static constexpr std::int16_t kGhost = 199;    // no row
    static constexpr std::int32_t kLevel = 10;
    static constexpr std::int32_t kWarrior = 1;

    NpcViewsFixture();
    ~NpcViewsFixture() override;

    /// The role at that level, with a spouse or none.
    static void SetRole(std::int32_t level, std::int32_t spouse = 0);
    /// The completed quests and those in progress with their kills.
    static void SetQuests(std::vector<std::int16_t> completed,
                          std::vector<nolt::quest::tagIncompleteQuestMsgInfo> running);

    NpcDialogView& Dialog() const;
    NpcQuestDetailView& Detail() const;
    QuestPanel& Panel() const;
    /// The captions of the dialog's buttons, in order.
    std::vector<std::string> Buttons() const;
    NpcFunctionItem& Button(int index) const;

    engine::Node& Find(std::string_view path) const;
    /// The shell's message box, while it shows.
    bool AsksPlayer() const;
    std::string Question() const;
    void Answer(bool ok);
    /// The text of the tip that shows; empty while none does.
    std::string TipText() const;
    /// Whether the client sent nothing since the last read.
    bool NothingSent();

    ::test::TempFolder folder;
    engine::Preferences preferences{folder / "preferences.json"};
    GameUI* root = nullptr;
    engine::Node* shell = nullptr;
};

}  // namespace game::test
