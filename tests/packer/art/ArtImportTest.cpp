/*
 * Plans the starter content with PlanArt, packs it and checks the bundles against the content and
 * art they came from. One test runs the whole packer into a temporary folder, while others take
 * single plans through Plan and Pack and read the bytes back, as assets through Bundle or as raw
 * JSON through Controller. Tests of the starter content share one list of plans, kept by
 * StarterPlans. Tests of faulty input write a small content or art folder of their own and expect
 * a SourceError that names the file and line.
 */
#include <fstream>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/anim/Animator.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/assets/BundleFile.h"
#include "engine/assets/BundleWriter.h"
#include "engine/assets/Manifest.h"
#include "engine/assets/Template.h"
#include "engine/audio/Sound.h"
#include "engine/render/Sprite.h"
#include "engine/support/WorldTest.h"
#include "engine/ui/Image.h"
#include "gameBase/EffectTime.h"
#include "packer/Packer.h"
#include "packer/art/AnimationSheet.h"
#include "packer/art/ArtPlans.h"
#include "packer/art/FigureStates.h"
#include "packer/ui/InterfacePlans.h"
#include "sulo.CoreModule/Files.h"
#include "support/TempFolder.h"

namespace packer {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Property;

const std::filesystem::path kArt = DAVO_ART_DIR;
const std::filesystem::path kContent = DAVO_CONTENT_DIR;

/// The starter content's plans, read once for all tests.
const std::vector<BundlePlan>& StarterPlans() {
    // Built on the first call rather than at program start, so the two paths above are ready by
    // then. If PlanArt throws, the static stays unset and the next test that asks tries again.
    static const std::vector<BundlePlan> plans = PlanArt(kContent, kArt);
    return plans;
}

// Throws for an unknown name, so a plan missing from the content fails the test with that name.
// The reference points into the shared list and stays valid between tests.
const BundlePlan& Plan(std::string_view name) {
    const auto found = std::ranges::find(StarterPlans(), name, &BundlePlan::name);
    if (found == StarterPlans().end()) throw std::invalid_argument("no plan " + std::string(name));
    return *found;
}

// Makes the bundle in memory, without files or a manifest. It overloads the packer's own Pack,
// which takes settings and runs everything; the argument's type picks between them.
sulo::Bytes Pack(const BundlePlan& plan) {
    engine::BundleWriter writer(plan.name);
    plan.build(writer);
    return writer.Write();
}

// Parses the controller's stored text instead of loading the asset, so tests can read state names,
// lengths and frame lists as they were written. The result owns its data, so callers may pass a
// temporary file.
nlohmann::json Controller(const engine::BundleFile& file, std::string_view name) {
    const auto* entry = file.Find(engine::AssetKind::AnimationController, name);
    if (!entry) throw std::invalid_argument("no controller " + std::string(name));
    return nlohmann::json::parse(sulo::AsText(entry->content));
}

class ArtImportTest : public test::WorldTest {
protected:
    // GoogleTest makes a new fixture for each test, so no test sees the library of another.
    engine::AssetLibrary library;
};

TEST_F(ArtImportTest, ThePackerTakesEveryStarterEntryAndMakesItOnce) {
    const test::TempFolder out;
    // Used for both runs below. The second run must get the same folders, since it is the output
    // of the first that lets it leave bundles alone.
    const PackSettings settings{
        .sources = {kContent, kArt},
        .bin = out / "bin",
        .files = out / "files",
        // The interface too, since the shipped bundles that the content names are among its.
        .planners = {[](const Sources& sources) { return PlanArt(sources.content, sources.art); },
                     [](const Sources& sources) { return PlanInterface(sources.content); }},
    };
    const PackReport first = Pack(settings);

    // The bundle named after the platform holds the manifest, and every planned bundle is then
    // found in the same folder under the hash that its manifest entry gives.
    const auto folder = layout::ServerBundleFolder(settings.files, "android");
    const auto manifest = engine::Bundle::Open(folder / "android")->Load<engine::Manifest>(engine::Manifest::kName);
    std::size_t total = 0;
    std::set<std::string> families;
    for (const BundlePlan& plan : StarterPlans()) {
        SCOPED_TRACE(plan.name);
        EXPECT_THAT(first.packed, testing::Contains(plan.name));
        const auto* entry = manifest->Find(plan.name);
        // An assertion, not an expectation, because the entry is dereferenced on the next line.
        ASSERT_NE(entry, nullptr);
        total += std::filesystem::file_size(folder / entry->hash);
        // The family is all before the last slash: "global/icons/head" counts as "global/icons"
        // and "units/1002" as "units".
        families.insert(plan.name.substr(0, plan.name.rfind('/')));

        const auto bundle = engine::Bundle::Open(folder / entry->hash);
        const std::string id = plan.name.substr(plan.name.rfind('/') + 1);
        // The prefix decides what the bundle must hold. World layers need a template whose
        // animator has a controller, because without one nothing would play.
        if (plan.name.starts_with("units/") || plan.name.starts_with("effects/") || plan.name.starts_with("items/")) {
            const auto layer = bundle->Load<engine::Template>(id);
            ASSERT_NE(layer, nullptr);
            EXPECT_NE(layer->Build()->GetComponent<engine::Animator>()->Controller(), nullptr);
        } else if (plan.name.starts_with("uiavatar/")) {
            const auto part = bundle->Load<engine::Template>(id);
            ASSERT_NE(part, nullptr);
            EXPECT_NE(part->Build()->GetComponent<engine::Image>()->GetSprite(), nullptr);
        } else if (plan.name.starts_with("audio/")) {
            EXPECT_NE(bundle->Load<engine::Sound>(id), nullptr);
        } else if (plan.name.starts_with("ui/bg/")) {
            // A background is drawn from the whole picture, which must be large enough to cover a screen.
            const auto picture = bundle->Load<engine::Sprite>(id);
            ASSERT_NE(picture, nullptr);
            EXPECT_GE(picture->Size().y, 480);
        } else {
            // Of the families listed below, tiles and global/icons end up here. Their sprites are
            // not named after the bundle's id, so it is enough that there are some.
            EXPECT_FALSE(bundle->LoadAll<engine::Sprite>().empty());
        }
    }
    // An exact match, so a family that vanishes fails as well as a new one. A new family also
    // needs a look at the branches above, where it would fall to the last.
    EXPECT_EQ(families, (std::set<std::string>{"audio", "effects", "global/icons", "items", "tiles", "ui/bg",
                                               "uiavatar", "units"}));
    // 150 << 20 is 157,286,400 bytes, or 150 MiB. Only the bundles of the art plans are summed,
    // not those of the interface.
    constexpr std::size_t kBudget = 150 << 20;
    EXPECT_LT(total, kBudget);
    EXPECT_TRUE(TakeErrors().empty());

    // Packing again with nothing changed must not remake any unit bundle. The loop's reference to
    // the packed member keeps the whole temporary report alive until the loop ends.
    for (const auto& again : Pack(settings).packed) EXPECT_THAT(again, testing::Not(testing::StartsWith("units/")));
}

TEST_F(ArtImportTest, FiguresPlaySeventyTwoStatesWhichLoopOnlyWhenTheyShould) {
    std::set<std::string> expected;
    for (const auto& state : kFigureStates) {
        for (int direction = 0; direction < 8; ++direction) expected.insert(FigureStateName(state, direction));
    }
    // Nine states in eight directions. A set drops duplicates, so two states that shared a name
    // would leave fewer than 72.
    ASSERT_EQ(expected.size(), 72);
    // Some names are spelled out, because the set above comes from FigureStateName itself and
    // would follow any change in its spelling.
    EXPECT_TRUE(expected.contains("idle_0") && expected.contains("fight_idle_7") && expected.contains("attack2_3") &&
                expected.contains("hurt_4") && expected.contains("dead_5") && expected.contains("walk_6"));

    // The prefixes of states that play once and stop; a state with any other prefix must loop.
    const std::set<std::string> held{"attack_", "cast_", "hurt_", "dead_", "attack2_"};
    // A player's body, a weapon, a monster and a townsman, whose sheets have fewer clips and one direction.
    for (const std::string id : {"1002", "1301", "5001", "6001"}) {
        SCOPED_TRACE(id);
        const engine::BundleFile file(Pack(Plan("units/" + id)));
        const nlohmann::json states = Controller(file, id)["states"];
        std::set<std::string> names;
        for (const auto& state : states) {
            const std::string name = state["name"];
            names.insert(name);
            // Cuts after the last underscore, so "fight_idle_7" gives "fight_idle_" and
            // "attack2_3" gives "attack2_".
            const std::string prefix = name.substr(0, name.rfind('_') + 1);
            EXPECT_EQ(state["loops"], !held.contains(prefix)) << name;
            EXPECT_GT(state["length"], 0) << name;
            // Without the underscore this takes in both "attack_" and "attack2_", so neither
            // attack may outlast the limit.
            if (prefix.starts_with("attack")) {
                EXPECT_LE(state["length"], kLongestAttack) << name;
            }
        }
        // The count is checked beside the names because the set would hide a state that was
        // written twice.
        EXPECT_EQ(states.size(), 72);
        EXPECT_EQ(names, expected);
    }
}

TEST_F(ArtImportTest, EachDirectionShowsThePicturesThatThePackageDrewForIt) {
    // Up, up-left, left, down-left, down, down-right, right, up-right; the package begins facing left and turns the
    // other way round.
    EXPECT_EQ((std::array{PackageDirection(0), PackageDirection(1), PackageDirection(2), PackageDirection(3),
                          PackageDirection(4), PackageDirection(5), PackageDirection(6), PackageDirection(7)}),
              (std::array{2, 1, 0, 7, 6, 5, 4, 3}));

    const auto sheet = AnimationSheet::Read(kArt, "avatar/male/longsword");
    const auto bundle = engine::Bundle::Open(Pack(Plan("units/1301")));
    const auto controller = Controller(engine::BundleFile(Pack(Plan("units/1301"))), "1301");
    for (int direction = 0; direction < 8; ++direction) {
        SCOPED_TRACE(direction);
        // Picture 2 of the swing clip is held against frame 2 of the attack state. The direction
        // is translated here only, since the sheet counts in the package's order and the
        // controller in the game's.
        const auto& drawn = *sheet.Find("swing")->pictures[PackageDirection(direction)][2];
        // States lie in blocks of eight directions, and attack is the third block, at 16 to 23;
        // direction 3 is state 19. The name check below catches a change of that order.
        const nlohmann::json& state = controller["states"][2 * 8 + direction];
        ASSERT_EQ(state["name"], "attack_" + std::to_string(direction));
        const auto sprite = bundle->Load<engine::Sprite>(state["sprites"][0]["frames"][2].get<std::string>());
        EXPECT_EQ(sprite->Size(), engine::Vec2(drawn.width, drawn.height));
        // The foot point stays where the package put it.
        EXPECT_EQ(sprite->Pivot(), engine::Vec2(drawn.footX, drawn.height - drawn.footY));
    }
}

/// The sprite's pixels, row by row from the top.
std::vector<engine::Color32> Pixels(const engine::Sprite& sprite) {
    // The sprite is only a part of its page, so its pixels are cut out by its UV rectangle, whose
    // fractions times the page's size give pixels.
    const engine::Picture& page = sprite.GetTexture()->GetPicture();
    const engine::Vec2 whole = page.Size();
    // Rounded, since the corners of a sprite far into a large page come out a little below their pixel.
    const engine::IVec2 min(glm::round(sprite.OuterUv().Min() * whole));
    const engine::IVec2 size(glm::round(sprite.OuterUv().Size() * whole));
    std::vector<engine::Color32> pixels;
    for (int row = 0; row < size.y; ++row) {
        // UVs count up from the bottom of the page and At counts down from the top. On a page 64
        // high, a sprite 8 high with min.y 16 is read from row 40 to row 47.
        for (int x = 0; x < size.x; ++x) pixels.push_back(page.At(min.x + x, page.Size().y - min.y - size.y + row));
    }
    return pixels;
}

TEST_F(ArtImportTest, ADimmedIconIsItsCellInDarkGrey) {
    const test::TempFolder content;
    std::filesystem::create_directories(content / "icons");
    // Both icons take cell 15 and only the second is dimmed, so any difference between them comes
    // from the dimming. The unnamed stream closes at the end of the statement, which puts the text
    // on disk before PlanArt reads it.
    std::ofstream(content / "icons" / "skill.yaml") << "sheet: images/icons/icons.png\n"
                                                       "icons: { 16: 15, 1000016: 15 }\ndimmed: [1000016]\n";
    const auto bundle = engine::Bundle::Open(Pack(PlanArt(content.Path(), kArt).at(0)));
    const auto lit = Pixels(*bundle->Load<engine::Sprite>("16"));
    const auto dimmed = Pixels(*bundle->Load<engine::Sprite>("1000016"));
    ASSERT_EQ(lit.size(), dimmed.size());
    std::set<std::uint8_t> shades;
    for (std::size_t at = 0; at < lit.size(); ++at) {
        const engine::Color32 was = lit[at];
        const engine::Color32 is = dimmed[at];
        ASSERT_EQ(is.a, was.a);
        ASSERT_TRUE(is.r == is.g && is.g == is.b);
        // The grey must be darker than the brightest channel: for (200, 120, 40) it must stay
        // below 200. The 1 lets a black pixel pass, as its grey of 0 could not be less than 0.
        ASSERT_LT(is.r, std::max({was.r, was.g, was.b, std::uint8_t{1}}));
        shades.insert(is.r);
    }
    // The picture still shows, not a flat slate.
    EXPECT_GT(shades.size(), 16U);
}

TEST_F(ArtImportTest, ADollPartIsTheStandingFigureFacingTheViewerAndAllPartsShareTheFootPoint) {
    // A man's plate with its shield, his hair, a hat and a sword, and a woman's plain body.
    constexpr float kDollScale = 2;
    for (const std::string id : {"1002", "1101", "1201", "1301", "2001"}) {
        SCOPED_TRACE(id);
        // The bundles' pages share names, so one is open at a time.
        engine::Vec2 figureSize;
        // These copies are declared outside the block because the world bundle is closed at its
        // end, before the doll's bundle opens.
        engine::Vec2 figurePivot;
        std::vector<engine::Color32> figurePixels;
        {
            const sulo::Bytes world = Pack(Plan("units/" + id));
            const auto worldBundle = engine::Bundle::Open(world);
            std::string standing;
            const nlohmann::json controller = Controller(engine::BundleFile(world), id);
            // Direction 4 is down, towards the viewer, and the first frame of idle is the standing
            // pose.
            for (const auto& state : controller["states"]) {
                if (state["name"] == "idle_4") standing = state["sprites"][0]["frames"][0];
            }
            const auto figure = worldBundle->Load<engine::Sprite>(standing);
            ASSERT_NE(figure, nullptr);
            figureSize = figure->Size();
            figurePivot = figure->Pivot();
            figurePixels = Pixels(*figure);
        }

        const sulo::Bytes doll = Pack(Plan("uiavatar/" + id));
        const engine::BundleFile dollFile(doll);
        // The template is read as JSON to learn which sprite its first component names and,
        // further down, the rectangle as it was written.
        const auto part = nlohmann::json::parse(sulo::AsText(dollFile.Find(engine::AssetKind::Template, id)->content));
        const auto dollBundle = engine::Bundle::Open(doll);
        const auto sprite =
            dollBundle->Load<engine::Sprite>(part["components"][0]["fields"]["sprite"].get<std::string>());
        ASSERT_NE(sprite, nullptr);
        EXPECT_EQ(sprite->Size(), figureSize);
        EXPECT_EQ(sprite->Pivot(), figurePivot);
        // Equal size and pivot could still hide another frame or another layer, so the pixels are
        // compared too.
        EXPECT_EQ(Pixels(*sprite), figurePixels);

        // The part's rectangle is the picture at twice its size, pivoted at the foot point, so that parts placed at
        // one point line up as the layers of the figure do in the world.
        const engine::Vec2 size(part["rect"]["sizeDelta"][0].get<float>(), part["rect"]["sizeDelta"][1].get<float>());
        // The pivot is a fraction of the rectangle. For a sprite 40 wide with its foot at 10, the
        // size is 80, the pivot 0.25 and the product 20, twice the foot point. The division may
        // round, hence the tolerance below.
        const engine::Vec2 pivot(part["rect"]["pivot"][0].get<float>(), part["rect"]["pivot"][1].get<float>());
        EXPECT_EQ(size, sprite->Size() * kDollScale);
        EXPECT_NEAR((pivot * size).x, sprite->Pivot().x * kDollScale, 1e-3);
        EXPECT_NEAR((pivot * size).y, sprite->Pivot().y * kDollScale, 1e-3);
    }
}

// What an effect's EffectTime must hold, in seconds. A duration of 0 marks an effect that loops
// and has no end of its own.
struct Timing {
    std::string id;
    float duration;
    float bindTargetTime;
};

TEST_F(ArtImportTest, AnEffectLastsAsLongAsItsClipUnlessItLoops) {
    const std::vector<Timing> effects{
        {"114", 0.4F, 0.4F},   // a hit spark follows its unit until it has burnt out
        {"112", 0.4F, 0.4F},   // a clip that swings forth and back, all in its length
        {"113", 0.4F, 0.01F},  // a quake stays where it struck
        {"120", 0, 0},         // an aura loops until its buff is taken away
        {"101", 0, 0},         // a projectile flies until it arrives
    };
    for (const auto& [id, duration, bindTargetTime] : effects) {
        SCOPED_TRACE(id);
        // Kept in a variable because it is read twice: opened as a bundle for the component and
        // parsed as a file for the controller.
        const sulo::Bytes packed = Pack(Plan("effects/" + id));
        const auto bundle = engine::Bundle::Open(packed);
        // The built node must be held while the component is in use, since the pointer taken from
        // it does not own anything.
        const auto effect = bundle->Load<engine::Template>(id)->Build();
        const auto* time = effect->GetComponent<gamebase::EffectTime>();
        ASSERT_NE(time, nullptr);
        EXPECT_FLOAT_EQ(time->duration, duration);
        EXPECT_FLOAT_EQ(time->bindTargetTime, bindTargetTime);

        // It ends when its picture does.
        const nlohmann::json state = Controller(engine::BundleFile(packed), id)["states"][0];
        // Ties the two together: exactly the effects with duration 0 have a looping state.
        EXPECT_EQ(state["loops"], duration == 0);
        // A looping clip still has a length, which says nothing about how long the effect lasts,
        // so it is not compared.
        if (duration > 0) {
            EXPECT_FLOAT_EQ(state["length"].get<float>(), duration);
        }
    }
}

TEST_F(ArtImportTest, TheSameEntriesMakeTheSameBytes) {
    for (const std::string name : {"units/2005", "effects/101", "global/icons/head", "tiles/cave"}) {
        // Plans afresh instead of packing the shared plan twice, so that planning is held to the
        // same result as building. The names take one bundle from each of four families.
        const auto again = PlanArt(kContent, kArt);
        const auto& other = *std::ranges::find(again, name, &BundlePlan::name);
        EXPECT_EQ(Pack(Plan(name)), Pack(other)) << name;
        EXPECT_EQ(Plan(name).recipe, other.recipe);
    }
}

// One faulty text with the folder it goes into, the line that must be blamed, counted from 1, and
// a piece of the expected message.
struct BadEntry {
    std::string folder;
    std::string text;
    int line;
    std::string fault;
};

TEST_F(ArtImportTest, ABadEntryFailsWithItsFileAndLine) {
    const std::vector<BadEntry> entries{
        {"units", "1001: { sheet: enemies/goblin }\n\n1002: { sheet: enemies/nobody }\n", 3, "no file"},
        {"units", "# bodies\n1001: { slot: tail, sheet: enemies/goblin }\n", 2, "tail is not a place"},
        {"units", "1001:\n  sheet: enemies/goblin\n  colour: red\n", 3, "colour is not a field"},
        {"units", "1001:\n  parts: { chest: avatar/male/clothes, wing: avatar/male/cloth_gloves }\n", 2, "wing"},
        {"units", "fred: { sheet: enemies/goblin }\n", 1, "not an id"},
        {"units", "1001: { sheet: enemies/goblin }\n[1002]: { sheet: enemies/goblin }\n", 2, "not a plain text"},
        {"units", "1001: { sheet: enemies/goblin, parts: { chest: enemies/goblin } }\n", 1, "both"},
        {"units", "1001: { sheet: ../../etc/passwd }\n", 1, "no file"},
        {"units", "1001: { sheet: enemies/goblin\n", 2, ""},
        {"effects", "101: { sheet: powers/fireball, clip: fly }\n", 1, "no clip fly"},
        {"effects", "101: { sheet: powers/fireball, loops: often }\n", 1, "not true or false"},
        {"effects", "101:\n  sheet: powers/fireball\n  bindTargetTime: -1\n", 3, "not a number of seconds"},
        {"items", "1: { sheet: loot/longsword, loops: true }\n", 1, "loops is not a field"},
        {"audio", "ok: soundfx/level_up.ogg\nLevel_Up: soundfx/level_up.ogg\n", 2, "lower case"},
        {"audio", "ok: soundfx/level_up.ogg\nok: soundfx/male_hit.ogg\n", 2, "given twice"},
        {"backgrounds", "keep: images/menus/backgrounds/badlands.png\nKeep: images/menus/backgrounds/badlands.png\n", 2,
         "lower case"},
        {"backgrounds", "keep: soundfx/level_up.ogg\n", 1, "not a PNG"},
        {"icons", "sheet: images/icons/icons.png\nicons: { 7: 9000 }\n", 2, "no cell 9000"},
        {"icons", "sheet: images/icons/icons.png\nicons: { 7: 6 }\ndimmed: [8]\n", 3, "no icon 8 to dim"},
        {"icons", "size: 9999\npictures: { 1: images/portraits/male01.png }\n", 1, "size is not"},
    };
    for (const auto& [folder, text, line, fault] : entries) {
        SCOPED_TRACE(text);
        const test::TempFolder content;
        // The file's name is the same for every case, so the folder alone tells what kind of
        // entries it holds.
        const auto file = content / folder / "entries.yaml";
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
        // Only SourceError is caught. Any other exception leaves the test body, and GoogleTest
        // reports it as a failure.
        try {
            // Some faults show only when the bundle is made.
            for (const auto& plan : PlanArt(content.Path(), kArt)) Pack(plan);
            ADD_FAILURE() << "it was taken";
        } catch (const SourceError& error) {
            EXPECT_EQ(error.Line(), line) << error.what();
            EXPECT_THAT(error.what(), HasSubstr(fault));
            if (line > 0) {
                EXPECT_EQ(error.File(), file);
            }
        }
    }
}

TEST_F(ArtImportTest, ABadSheetFailsWithItsLine) {
    const test::TempFolder art;
    std::filesystem::create_directories(art / "animations");
    // The sheet picture is 16 by 8 pixels, which leaves room for two cells of 8 by 8 side by side.
    sulo::WriteFile(art / "images" / "hero.png", engine::Picture({16, 8}).EncodePng());
    const std::string head = "image=images/hero.png\n\n[stance]\nframes=2\nduration=200ms\ntype=looped\n";
    // A frame lists its index, direction, x, y, width, height and foot point. In the first case
    // the second frame spans x 10 to 18 on a picture 16 wide. The next ones have index 2 of 2
    // frames, direction 8 where 7 is the last, and six numbers instead of eight.
    const std::vector<std::pair<std::string, int>> sheets{
        {head + "frame=0,0,0,0,8,8,4,8\nframe=1,0,10,0,8,8,4,8\n", 8},
        {head + "frame=2,0,0,0,8,8,4,8\n", 7},
        {head + "frame=0,8,0,0,8,8,4,8\n", 7},
        {head + "frame=0,0,0,0,8,8\n", 7},
        {"image=images/hero.png\n[run]\nframes=1\nduration=fast\n", 4},
        {"image=images/hero.png\n[run]\nframes=1\nduration=1s\ntype=sometimes\n", 5},
        {"[run]\nframes=1\nframe=0,0,0,0,1,1,0,0\n", 3},
    };
    for (const auto& [text, line] : sheets) {
        SCOPED_TRACE(text);
        // Each round overwrites the same file, so every case reads only its own text.
        std::ofstream(art / "animations" / "hero.txt") << text;
        EXPECT_THAT([&] { AnimationSheet::Read(art.Path(), "hero"); },
                    testing::Throws<SourceError>(AllOf(Property(&SourceError::Line, line),
                                                       Property(&SourceError::File, art / "animations" / "hero.txt"))));
    }

    // A valid sheet with gaps: two frames are announced, but only frame 1 of direction 6 is drawn.
    std::ofstream(art / "animations" / "hero.txt") << "image=images/hero.png\n[stance]\nframes=2\nduration=1s\n"
                                                      "type=back_forth\nframe=1,6,8,0,8,8,4,8\n";
    const auto sheet = AnimationSheet::Read(art.Path(), "hero");
    const auto& section = *sheet.Find("stance");
    EXPECT_EQ(section.seconds, 1);
    // Direction 2 has no pictures, so the one direction that was drawn stands in for it.
    EXPECT_EQ(section.DirectionOr(2), 6);
    // Frame 0 was never given, so its place exists but stays empty; code that reads pictures must
    // allow for that.
    EXPECT_FALSE(section.pictures[6][0].has_value());
    EXPECT_EQ(section.pictures[6][1]->x, 8);
}

}  // namespace
}  // namespace packer
