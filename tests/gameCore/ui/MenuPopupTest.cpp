/*
 * Tests the popup menu: the size of its panel, the reuse of its buttons, where it opens and how it
 * answers a tap. Each showing passes the entries, a callback, a context value and either a screen
 * point or a control to open beside. Tests that tap or measure positions run frames after the
 * showing, so that the layout is done first. A tap on an entry closes the menu and then calls
 * back; one elsewhere just closes it.
 */
#include "engine/scene/RectNode.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectComponent.h"
#include "gameCore/ui/GameUIFixture.h"
#include "gameCore/ui/MenuPopup.h"

namespace game::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class MenuPopupTest : public GameUIFixture {
protected:
    MenuPopup& menu = *root.menuPopup;
    engine::RectNode& panel = *menu.popupPanel;

    static std::vector<std::string> Entries(int count) {
        std::vector<std::string> entries;
        for (int i = 0; i < count; ++i) entries.push_back("entry " + std::to_string(i));
        return entries;
    }

    // The callback refers to this fixture without owning it. It reads the context as a std::string
    // and would throw on another type, which is why the tests wrap their literals. Noting whether
    // the menu is shown at that moment is what exposes the order of closing and answering.
    MenuPopup::MenuCallback Heard() {
        return engine::Unowned([this](std::int32_t index, std::string_view name, const std::any& context) {
            heard.push_back(std::to_string(index) + " " + std::string(name) + " " +
                            std::any_cast<std::string>(context) + (Shows("Canvas/menu") ? " open" : " closed"));
        });
    }

    // The entry's index is also its child index in the panel.
    engine::Vec2 MiddleOfEntry(std::size_t index) {
        engine::Node& entry = panel.Child(index);
        return engine::LocalToScreen(entry, engine::RectNode::From(&entry)->GetRect()).Center();
    }

    std::vector<std::string> heard;
};

TEST_F(MenuPopupTest, ThePanelTakesOneColumnUpToFiveEntriesAndTwoBeyond) {
    struct Case {
        int entries;
        engine::Vec2 size;
    };
    // Cells of 120 × 44, spacing 6 and 4, padding 16 across and 20 down.
    for (const Case& row : {Case{5, {136, 256}}, Case{6, {262, 160}}, Case{7, {262, 208}}, Case{1, {136, 64}}}) {
        // Five entries give 120 + 16 = 136 across and 5 × 44 + 4 × 4 + 20 = 256 down. Six go into
        // two columns of three: 2 × 120 + 6 + 16 = 262 by 3 × 44 + 2 × 4 + 20 = 160. A seventh
        // opens a fourth row, 208 high.
        const auto entries = Entries(row.entries);
        menu.Show(entries, nullptr, std::string(), engine::Vec2(100, 100));
        EXPECT_EQ(panel.Size(), row.size) << row.entries;
    }
}

TEST_F(MenuPopupTest, FewerEntriesHideTheSpareButtonsAndKeepThemForLater) {
    menu.Show(Entries(7), nullptr, std::string(), engine::Vec2(100, 100));
    menu.Show(Entries(3), nullptr, std::string(), engine::Vec2(100, 100));
    ASSERT_EQ(panel.ChildCount(), 7U);
    for (std::size_t i = 0; i < 7; ++i) EXPECT_EQ(panel.Child(i).IsShown(), i < 3) << i;
    EXPECT_EQ(panel.Child(2).GetComponentInChildren<engine::Label>()->Text(), "entry 2");
}

TEST_F(MenuPopupTest, ThePanelGrowsAwayFromTheNearerEdges) {
    struct Case {
        engine::Vec2 point;
        engine::Vec2 pivot;
    };
    for (const Case& row :
         {Case{{100, 100}, {0, 0}}, Case{{1000, 100}, {1, 0}}, Case{{100, 600}, {0, 1}}, Case{{1000, 600}, {1, 1}}}) {
        menu.Show(Entries(2), nullptr, std::string(), row.point);
        EXPECT_EQ(panel.GetLayout().pivot, row.pivot);
        RunFrames();
        const engine::Rect onScreen = engine::LocalToScreen(panel, panel.GetRect());
        // The pivot picks the panel's corner that must lie on the given point: 0 takes the low
        // edge of an axis and 1 the high one.
        const engine::Vec2 corner = onScreen.Min() + onScreen.Size() * row.pivot;
        EXPECT_NEAR(corner.x, row.point.x, 0.5F);
        EXPECT_NEAR(corner.y, row.point.y, 0.5F);
    }
}

TEST_F(MenuPopupTest, ATappedEntryReachesTheCallerAfterTheMenuHasClosed) {
    menu.Show(Entries(3), Heard(), std::string("Ayla"), engine::Vec2(100, 100));
    RunFrames();
    Tap(MiddleOfEntry(1));
    EXPECT_THAT(heard, ElementsAre("1 entry 1 Ayla closed"));
    EXPECT_THAT(menu.MenusName(), IsEmpty());

    // A new showing replaces the entries and the callback; the copies answer with their own places.
    menu.Show(Entries(7), Heard(), std::string("Borin"), engine::Vec2(100, 100));
    RunFrames();
    // The first showing had three entries, so this button was needed only by the second, and it
    // must still report its own index.
    Tap(MiddleOfEntry(6));
    EXPECT_THAT(heard, ElementsAre("1 entry 1 Ayla closed", "6 entry 6 Borin closed"));
}

TEST_F(MenuPopupTest, ATapOutsideTheButtonsClosesTheMenuWithoutAnAnswer) {
    menu.Show(Entries(3), Heard(), std::string("Ayla"), engine::Vec2(100, 100));
    RunFrames();
    // Three entries make a panel of 136 by 160 growing from 100, 100, so this point is well clear
    // of it.
    Tap({900, 500});
    EXPECT_FALSE(Shows("Canvas/menu"));
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(MenuPopupTest, BesideAControlTheMenuOpensTowardsTheMiddleOfTheScreen) {
    auto& control = Find("Canvas/boxes/Y");
    const engine::RectNode& rect = *engine::RectNode::From(&control);
    menu.Show(Entries(2), nullptr, std::string(), rect);
    // Y lies left of the middle and above it: the menu hangs from its right edge, down from its lower edge.
    EXPECT_EQ(panel.GetLayout().pivot, engine::Vec2(0, 1));
    RunFrames();
    const engine::Rect onScreen = engine::LocalToScreen(panel, panel.GetRect());
    // The panel's left side meets the control's right edge at 450, and its top meets the control's
    // lower edge at 550.
    EXPECT_NEAR(onScreen.x, 450, 0.5F);
    EXPECT_NEAR(onScreen.y + onScreen.height, 550, 0.5F);
}

}  // namespace
}  // namespace game::test
