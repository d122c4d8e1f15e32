/*
 * Checks how the pick-up filter reads its settings from the preference store and writes them back.
 * The text is a row of id-value pairs joined by #, read when a filter is constructed and written
 * by SaveFilterSetting only while a change is pending. The store sits in an optional, so a test
 * can restart it on the same file or run without one.
 */
#include <optional>

#include "engine/platform/Preferences.h"
#include "engine/support/WorldTest.h"
#include "gameCore/state/GamePickItemFilterSetting.h"
#include "support/TempFolder.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::Pair;

class GamePickItemFilterSettingTest : public test::WorldTest {
protected:
    GamePickItemFilterSettingTest() { preferences.emplace(file); }

    /// Ends the store and starts it again from its file, as a restart of the game does.
    void RestartStore() {
        preferences.reset();
        preferences.emplace(file);
    }

    std::optional<std::string> Stored() const { return preferences->GetText(GamePickItemFilterSetting::SaveKey); }

    test::TempFolder folder;
    // The store is declared last and so is destroyed first, before the path and the folder that it
    // works with.
    const std::filesystem::path file = folder / "preferences";
    std::optional<engine::Preferences> preferences;
};

TEST_F(GamePickItemFilterSettingTest, ReadsTheFirstGoodPieceOfEachIdAndSavesOnlyNonZeroValues) {
    // 101 keeps its first value 1 over the later 5, 102 keeps its 0, and 106-2-9 counts as 2.
    // Dropped are pieces without a value, the empty piece, 256, the x, the negative id, the value
    // with a space, and 2147483648, one above the largest 32-bit id.
    preferences->SetText(GamePickItemFilterSetting::SaveKey,
                         "101-1#abc#102-0#103##101-5#104-256#105-x#-3-1#106-2-9#107- 1#2147483648-1");
    GamePickItemFilterSetting filter;
    EXPECT_THAT(filter.filterSetting, ElementsAre(Pair(101, 1), Pair(102, 0), Pair(106, 2)));
    EXPECT_EQ(filter.GetItemFilterValue(101), 1);
    EXPECT_EQ(filter.GetItemFilterValue(999), 0);
    EXPECT_FALSE(filter.HasPendingSave());

    // The map now holds 101, 102, 104 and 106, but 102 and 106 are 0, so only two pairs are
    // written.
    filter.SetItemFilterValue(104, 1);
    filter.SetItemFilterValue(106, 0);
    filter.SaveFilterSetting();
    EXPECT_FALSE(filter.HasPendingSave());
    RestartStore();
    EXPECT_EQ(Stored(), "101-1#104-1");
    EXPECT_THAT(GamePickItemFilterSetting().filterSetting, ElementsAre(Pair(101, 1), Pair(104, 1)));
}

TEST_F(GamePickItemFilterSettingTest, OnlyAChangeLeavesASavePending) {
    preferences->SetText(GamePickItemFilterSetting::SaveKey, "7-1");
    GamePickItemFilterSetting filter;

    // Setting the value that is already there is no change.
    filter.SetItemFilterValue(7, 1);
    EXPECT_FALSE(filter.HasPendingSave());
    // The store's text is what a save without a pending change would overwrite.
    preferences->SetText(GamePickItemFilterSetting::SaveKey, "kept");
    filter.SaveFilterSetting();
    EXPECT_EQ(Stored(), "kept");

    // A new id counts even with the default value, and the save rewrites the text.
    filter.SetItemFilterValue(8, 0);
    EXPECT_TRUE(filter.HasPendingSave());
    filter.SaveFilterSetting();
    EXPECT_EQ(Stored(), "7-1");

    // Both ids now hold 0, so no pair is left to write.
    filter.SetItemFilterValue(7, 0);
    filter.SaveFilterSetting();
    RestartStore();
    EXPECT_EQ(Stored(), "");
    EXPECT_TRUE(GamePickItemFilterSetting().filterSetting.empty());
}

TEST_F(GamePickItemFilterSettingTest, WithoutAStoreTheChangesStayPending) {
    preferences.reset();
    GamePickItemFilterSetting filter;
    filter.SetItemFilterValue(5, 3);
    // With no store to write to, the pending mark stays, so the save below can still bring the
    // value 3 into the file.
    filter.SaveFilterSetting();
    EXPECT_TRUE(filter.HasPendingSave());

    preferences.emplace(file);
    filter.SaveFilterSetting();
    EXPECT_FALSE(filter.HasPendingSave());
    RestartStore();
    EXPECT_EQ(Stored(), "5-3");
}

}  // namespace
}  // namespace game
