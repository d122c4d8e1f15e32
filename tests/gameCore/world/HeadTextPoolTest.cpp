/*
 * Checks the pool of head labels and the two-line label it hands out. A label counts as free while
 * its node is hidden: Aquire returns a hidden one, Show puts it in use, and Recycle or Clear hides
 * it again.
 */
#include "engine/scene/Node.h"
#include "engine/support/WorldTest.h"
#include "engine/text/WorldText.h"
#include "gameCore/world/HeadText.h"
#include "gameCore/world/HeadTextPool.h"

namespace game {
namespace {

class HeadTextPoolTest : public test::WorldTest {
protected:
    HeadTextPool& pool = AddRoot("headTexts").AddComponent<HeadTextPool>();
};

TEST_F(HeadTextPoolTest, LabelsAreReusedAndOnlyMadeWhenAllAreInUse) {
    HeadText* first = pool.Aquire();
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(first->GetNode().IsShown()) << "the caller shows it";
    // Showing is what takes the label. Without this call the next Aquire could hand out the same
    // one.
    first->Show("Ayla", "Guard");
    HeadText* second = pool.Aquire();
    EXPECT_NE(second, first);
    second->Show("Brann");
    EXPECT_EQ(pool.GetNode().ChildCount(), 2U);

    pool.Recycle(first);
    // The recycled label comes back and the child count stays at 2, so nothing new was made.
    EXPECT_EQ(pool.Aquire(), first);
    EXPECT_EQ(pool.GetNode().ChildCount(), 2U);

    pool.Clear();
    EXPECT_FALSE(second->GetNode().IsShown());
    EXPECT_EQ(HeadTextPool::Instance(), &pool);
}

TEST_F(HeadTextPoolTest, HidingKeepsTheTextAndAMissingTitleIsEmptyAndHidden) {
    HeadText& label = *pool.Aquire();
    label.Show("Ayla", engine::Color{1, 0, 0, 1}, 13, "Guard");
    EXPECT_EQ(label.Text()->Text(), "Ayla");
    EXPECT_EQ(label.Text()->Style().fontSize, 13);
    EXPECT_EQ(label.Tittle()->Text(), "Guard");
    EXPECT_TRUE(label.Tittle()->IsActive());

    // An empty name hides the whole label and leaves the old text in it.
    label.Show(std::nullopt);
    EXPECT_FALSE(label.GetNode().IsShown());
    EXPECT_EQ(label.Text()->Text(), "Ayla");

    label.Show("x", std::nullopt);
    EXPECT_TRUE(label.GetNode().IsShown());
    EXPECT_EQ(label.Text()->Text(), "x");
    EXPECT_EQ(label.Text()->GetColor(), engine::kWhite);
    // The short form sets colour and size back to the defaults, so a reused label keeps no red or
    // size 13 from before.
    EXPECT_EQ(label.Text()->Style().fontSize, HeadText::kUnitFontSize);
    EXPECT_EQ(label.Tittle()->Text(), "");
    // No camera looks at an empty line.
    EXPECT_FALSE(label.Tittle()->IsActive());

    label.Show("x", "Guard");
    EXPECT_TRUE(label.Tittle()->IsActive());
}

// The title's height follows from the name's preferred height, so it has to be placed anew on each
// Show; a second line pushes it up.
TEST_F(HeadTextPoolTest, TheTitleStandsOverEveryLineOfTheName) {
    HeadText& label = *pool.Aquire();
    label.Show("Ayla", "Guard");
    const float overOneLine = label.Tittle()->GetNode().LocalPosition().y;
    EXPECT_GT(overOneLine, label.Text()->GetNode().LocalPosition().y);
    label.Show("Night Owls\nAyla", "Guard");
    EXPECT_NEAR(label.Tittle()->GetNode().LocalPosition().y - label.Text()->GetNode().LocalPosition().y,
                label.Text()->PreferredHeight(), 1e-5F);
    EXPECT_GT(label.Tittle()->GetNode().LocalPosition().y, overOneLine + label.Text()->PreferredHeight() / 3);
}

TEST_F(HeadTextPoolTest, NewLabelsAreCopiesOfThePrototype) {
    auto& prototype = AddRoot("prototype");
    prototype.SetShown(false);
    auto& text = prototype.AddChild("name").AddComponent<engine::WorldText>();
    text.SetPixelsPerUnit(42);
    // The prototype has no title line, so a copy's Show must cope with a title that has nowhere to
    // go.
    prototype.AddComponent<HeadText>().SetTexts(&text, nullptr);
    pool.SetPrototype(&prototype);

    HeadText& label = *pool.Aquire();
    EXPECT_NE(&label, prototype.GetComponent<HeadText>());
    EXPECT_EQ(label.GetNode().Parent(), &pool.GetNode());
    ASSERT_NE(label.Text(), nullptr);
    // The copy must refer to its own text; sharing the prototype's would make all labels show the
    // same name.
    EXPECT_NE(label.Text(), &text);
    label.Show("Ayla", "ignored without a title line");
    EXPECT_EQ(label.Text()->Text(), "Ayla");
}

}  // namespace
}  // namespace game
