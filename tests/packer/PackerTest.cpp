/*
 * Packs a small content folder in a temporary place and reads the output back, through the
 * engine's own loaders and through an archive reader written here. The fixture's constructor
 * writes the sources, its Pack runs the packer on two hand-made bundle plans into a folder named
 * after the run, and the tests open, compare or spoil the files. Where whole outputs matter, a
 * Tree taken after a good run is held against later ones. The fault tests spoil the sources one
 * case at a time and undo that before the next. The last test takes the line lookup that places a
 * screen's faults by itself.
 */
#include <gmock/gmock.h>

#include "engine/assets/AssetLibrary.h"
#include "engine/assets/DataFile.h"
#include "engine/assets/Manifest.h"
#include "engine/assets/Template.h"
#include "engine/render/Picture.h"
#include "engine/support/WorldTest.h"
#include "gameBase/ABFileSetting.h"
#include "packer/Packer.h"
#include "packer/SourceLines.h"
#include "sulo.CoreModule/Files.h"
#include "sulo.CoreModule/LZMAHelper.h"
#include "support/TempFolder.h"

namespace packer {
namespace {

namespace fs = std::filesystem;
using engine::AssetKind;
using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

constexpr std::string_view kShell = R"({
  "name": "shell",
  "components": [
    { "component": "SampleView",
      "fields": { "sprite": "ui/art:frame" } },
    { "component": "SampleControl",
      "fields": { "onClick": "Close" } }
  ]
})";

/// The archive's layout, read strictly: every entry unpacked, by name.
std::map<std::string, std::string> ReadArchive(const fs::path& file) {
    // The file starts with two bytes that give the header's end, then come the entries, as name
    // length (2 bytes), name and packed size (4 bytes), then the packed data in the same order. A
    // single entry "a.txt" makes a header of 2 + 2 + 5 + 4 = 13 bytes, so its data starts at byte
    // 13.
    const sulo::Bytes bytes = sulo::ReadFile(file);
    const auto number = [&](std::size_t at, std::size_t size) {
        if (at + size > bytes.size()) throw std::runtime_error("cut short");
        std::uint32_t value = 0;
        // The lowest byte comes first: 0D 00 reads as 13.
        for (std::size_t i = 0; i < size; ++i) value |= std::uint32_t{bytes[at + i]} << (8 * i);
        return std::size_t{value};
    };
    // Counted from the start of the file, its own two bytes included, which is why the entries
    // begin at 2.
    const std::size_t headerEnd = number(0, 2);
    std::map<std::string, std::string> entries;
    std::size_t at = 2;
    std::size_t data = headerEnd;
    while (at < headerEnd) {
        const std::size_t length = number(at, 2);
        const std::string name(sulo::AsText(sulo::ByteView(bytes).subspan(at + 2, length)));
        const std::size_t size = number(at + 2 + length, 4);
        at += 2 + length + 4;
        entries[name] =
            std::string(sulo::AsText(sulo::LZMAHelper::Decompress(sulo::ByteView(bytes).subspan(data, size))));
        // The header stores sizes but no offsets, so an entry's data is found only by adding up
        // the sizes before it.
        data += size;
    }
    // Both cursors must land exactly on their ends: an entry that runs over the header's end, or
    // bytes left over after the last entry, fails here.
    EXPECT_EQ(at, headerEnd);
    EXPECT_EQ(data, bytes.size());
    return entries;
}

/// Two bundles as the planners make them: a screen that shows a sprite of the other.
std::vector<BundlePlan> FixturePlans(const Sources& sources) {
    const fs::path picture = sources.content / "art" / "page.png";
    const fs::path screen = sources.content / "screens" / "shell.json";
    // The path is captured by value, because the packer calls the writer after this function has
    // returned.
    BundlePlan art{"ui/art", {picture}, "nearest", [picture](engine::BundleWriter& writer) {
                       writer.AddTexture("page", sulo::ReadFile(picture), engine::Filter::Nearest);
                       writer.Add(AssetKind::Sprite, "frame", R"({"texture": "page"})");
                   }};
    BundlePlan shell{"ui/shell", {screen}, "", [screen](engine::BundleWriter& writer) {
                         writer.Add(AssetKind::Template, "shell", sulo::AsText(sulo::ReadFile(screen)));
                     }};
    shell.locate = [screen](AssetKind, const std::string&, const engine::ContentProblem& problem) {
        const sulo::Bytes text = sulo::ReadFile(screen);
        return SourceError(screen, LineOfPointer(sulo::AsText(text), problem.place), problem.message);
    };
    return {std::move(art), std::move(shell)};
}

// Gives each test its own content folder and output folders, with one file of every kind that the
// packer is to read except scripts, which the script tests add themselves.
class PackerTest : public test::WorldTest {
protected:
    PackerTest() {
        Write("config/ABOCRCFG.json", R"({"rules": [{"abNameMatch": "units/", "priority": 10000, "cacheSize": 20}]})");
        Write("config/ABNONESSENTIAL.txt", "ui/art\n");
        Write("tables/ItemTmpl.json", R"({"data": [{"id": 1001, "name": "Potion"}]})");
        Write("texts/textConfig.txt", "OK:Fine\n");
        Write("shipped.txt", "# what comes with the program\nui/shell\n");
        Write("update/1.0.2/data/notes.txt", "new");
        Write("screens/shell.json", kShell);
        DrawPage(engine::Color32{255, 0, 0, 255});
        // The setting is one object for the whole process, so what another test loaded would still
        // be in it.
        gamebase::ABFileSetting::Instance().Clear();
    }
    ~PackerTest() override { gamebase::ABFileSetting::Instance().Clear(); }

    void Write(const fs::path& name, std::string_view text) { sulo::WriteFile(Content() / name, sulo::AsBytes(text)); }
    // One coloured pixel is enough to change the picture's bytes, and with them the art bundle's
    // hash, while the sprite's name and the screen stay as they are.
    void DrawPage(engine::Color32 color) {
        engine::Picture page({4, 4});
        page.Set(1, 1, color);
        sulo::WriteFile(Content() / "art" / "page.png", page.EncodePng());
    }

    fs::path Content() const { return folder / "content"; }
    // The run's name keeps outputs apart: the same name again packs over the earlier output and
    // its record, a new name starts with neither.
    fs::path Bin(std::string_view run = "out") const { return folder / run / "bin"; }
    fs::path Files(std::string_view run = "out") const { return folder / run / "files"; }

    PackReport Pack(std::string_view run = "out") {
        PackSettings settings;
        settings.sources = {Content(), folder / "art"};
        settings.bin = Bin(run);
        settings.files = Files(run);
        settings.planners = {FixturePlans};
        settings.progress = [this](const std::string& line) { progress.push_back(line); };
        // The namespace has to be named, as plain Pack would find this method and not the packer's
        // function.
        return packer::Pack(settings);
    }

    fs::path ServerFile(std::string_view name, std::string_view platform = "android") const {
        // Looks in the default run "out" only; a run of another name is compared through Tree.
        return layout::ServerBundleFolder(Files(), platform) / name;
    }

    std::shared_ptr<engine::Manifest> ManifestAt(const fs::path& file) {
        const auto bundle = engine::Bundle::Open(file);
        return bundle->Load<engine::Manifest>(engine::Manifest::kName);
    }

    /// Every file below a folder with its bytes, the packer's own record left out.
    static std::map<std::string, sulo::Bytes> Tree(const fs::path& root) {
        // Names are relative to the root, so that the trees of two runs in different folders can
        // be equal.
        std::map<std::string, sulo::Bytes> tree;
        for (const auto& item : fs::recursive_directory_iterator(root)) {
            const std::string name = fs::relative(item.path(), root).generic_string();
            if (item.is_regular_file() && !name.starts_with("pack-cache")) tree[name] = sulo::ReadFile(item.path());
        }
        return tree;
    }

    test::TempFolder folder;
    // Declared after the folder, so it is destroyed before the folder is.
    std::optional<engine::AssetLibrary> library{std::in_place};
    std::vector<std::string> progress;
};

TEST_F(PackerTest, TheGameReadsWhatItPacks) {
    const PackReport report = Pack();
    // The order is part of the check, and the built-in resources count as a bundle of their own,
    // hence "3 of 3" in the progress.
    EXPECT_THAT(report.packed, ElementsAre("builtin", "ui/art", "ui/shell"));
    EXPECT_THAT(progress, testing::Contains("Packing 3 of 3: ui/shell"));

    for (const std::string_view platform : layout::kPlatforms) {
        SCOPED_TRACE(platform);
        // The manifest is itself a bundle file, named after its platform and lying in that
        // platform's folder.
        const fs::path manifestFile = ServerFile(platform, platform);
        const auto manifest = ManifestAt(manifestFile);
        ASSERT_NE(manifest, nullptr);
        // Two and not three: the built-in resources are packed but stand in no manifest.
        ASSERT_EQ(manifest->Bundles().size(), 2u);
        EXPECT_THAT(manifest->Find("ui/shell")->dependencies, ElementsAre("ui/art"));
        EXPECT_THAT(manifest->Find("ui/art")->dependencies, IsEmpty());

        auto& setting = gamebase::ABFileSetting::Instance();
        // Without this, the second platform would be checked against a setting that still holds
        // the first one's data.
        setting.Clear();
        ASSERT_TRUE(setting.LoadVersionData(sulo::ReadFile(ServerFile("ver", platform))));
        EXPECT_EQ(setting.ManifestFileMD5(), engine::Manifest::HashOf(sulo::ReadFile(manifestFile)));
        ASSERT_EQ(setting.fileSizeDic.size(), 2u);
        for (const auto& entry : manifest->Bundles()) {
            // A bundle's file name is the hash of its own bytes, and the same hash is the key to
            // its size in the version data.
            const sulo::Bytes file = sulo::ReadFile(ServerFile(entry.hash, platform));
            EXPECT_EQ(engine::Manifest::HashOf(file), entry.hash);
            EXPECT_EQ(setting.TryGetFileSize(entry.hash), static_cast<std::int32_t>(file.size()));
        }

        // The screen ships, and with it the art that it shows; the package's manifest lists only those.
        const fs::path package = layout::ShippedBundleFolder(Bin(), platform);
        const auto shipped = ManifestAt(package / platform);
        ASSERT_NE(shipped, nullptr);
        EXPECT_EQ(shipped->Bundles().size(), 2u);
        for (const auto& entry : shipped->Bundles()) EXPECT_TRUE(fs::exists(package / entry.hash)) << entry.name;
    }

    // The bundles open and hold what their plans put in.
    const auto manifest = ManifestAt(ServerFile("android"));
    // Held open while the screen that names its sprite is loaded and built.
    const auto art = engine::Bundle::Open(ServerFile(manifest->Find("ui/art")->hash));
    const auto shell = engine::Bundle::Open(ServerFile(manifest->Find("ui/shell")->hash));
    const auto screen = shell->Load<engine::Template>("shell");
    ASSERT_NE(screen, nullptr);
    EXPECT_NE(screen->Build(), nullptr);

    // The configuration, once on the server and once among the built-in resources with its archive.
    const fs::path config = layout::ConfigFolder(Files());
    const sulo::Bytes archive = sulo::ReadFile(config / "config.bin");
    EXPECT_EQ(sulo::AsText(sulo::ReadFile(config / "config.md5")), engine::Manifest::HashOf(archive));
    const auto entries = ReadArchive(config / "config.bin");
    // The map sorts by name, capitals before small letters, which gives this order. The folders
    // config, tables and texts are gone from the names, so their files share one space of names.
    EXPECT_THAT(entries, ElementsAre(testing::Pair("ABNONESSENTIAL.txt", "ui/art\n"),
                                     testing::Pair("ABOCRCFG.json", HasSubstr("units/")),
                                     testing::Pair("ItemTmpl.json", HasSubstr("Potion")),
                                     testing::Pair("textConfig.txt", "OK:Fine\n")));
    const auto builtIn = engine::Bundle::Open(layout::BuiltInPath(Bin()));
    EXPECT_EQ(builtIn->Name(), engine::AssetLibrary::kBuiltInName);
    // Among the built-in resources a configuration file goes by "configs/" and its name without
    // the extension.
    EXPECT_EQ(builtIn->Load<engine::DataFile>("configs/ABNONESSENTIAL")->Text(), "ui/art\n");
    EXPECT_THAT(builtIn->Load<engine::DataFile>("configs/ABOCRCFG")->Text(), HasSubstr("units/"));
    EXPECT_THAT(builtIn->Load<engine::DataFile>("configs/ItemTmpl")->Text(), HasSubstr("Potion"));
    EXPECT_EQ(builtIn->Load<engine::DataFile>("configs/textConfig")->Text(), "OK:Fine\n");
    // The copy of the archive is stored under its own hash, so it can be looked up only with the
    // hash of the very same bytes.
    const auto archiveCopy = builtIn->Load<engine::DataFile>(engine::Manifest::HashOf(archive));
    ASSERT_NE(archiveCopy, nullptr);
    EXPECT_TRUE(std::ranges::equal(archiveCopy->Bytes(), archive));

    // Entry names start below the version's folder: update/1.0.2/data/notes.txt becomes
    // data/notes.txt.
    EXPECT_THAT(ReadArchive(layout::ProgramUpdatePath(Files(), "1.0.2")),
                ElementsAre(testing::Pair("data/notes.txt", "new")));
}

TEST_F(PackerTest, OnlyWhatChangedIsPackedAgainAndTheSameInputGivesTheSameBytes) {
    Pack();
    const auto first = Tree(folder / "out");
    // The record of the first run is there and no input has changed, so nothing is packed, and the
    // output stays the same byte for byte.
    EXPECT_THAT(Pack().packed, IsEmpty());
    EXPECT_EQ(Tree(folder / "out"), first);

    // A second run into a folder of its own, without any record, makes the very same files.
    EXPECT_THAT(Pack("again").packed, ElementsAre("builtin", "ui/art", "ui/shell"));
    EXPECT_EQ(Tree(folder / "again"), first);

    const std::string oldArt = ManifestAt(ServerFile("android"))->Find("ui/art")->hash;
    DrawPage(engine::Color32{0, 0, 255, 255});
    // The screen is not packed again although it depends on the art: it refers to the sprite by
    // name, and that has not changed.
    EXPECT_THAT(Pack().packed, ElementsAre("ui/art"));
    const std::string newArt = ManifestAt(ServerFile("android"))->Find("ui/art")->hash;
    EXPECT_NE(newArt, oldArt);
    EXPECT_TRUE(fs::exists(ServerFile(newArt)));
    // The file of the old hash must go, from the server's folder and from the shipped one alike;
    // otherwise outdated bundles would pile up with every change.
    EXPECT_FALSE(fs::exists(ServerFile(oldArt)));
    EXPECT_FALSE(fs::exists(layout::ShippedBundleFolder(Bin(), "ios") / oldArt));

    // A configuration file changes the archive and the built-in resources that carry a copy.
    const sulo::Bytes md5 = sulo::ReadFile(layout::ConfigFolder(Files()) / "config.md5");
    Write("config/ABNONESSENTIAL.txt", "");
    EXPECT_THAT(Pack().packed, ElementsAre("builtin"));
    EXPECT_NE(sulo::ReadFile(layout::ConfigFolder(Files()) / "config.md5"), md5);
}

TEST_F(PackerTest, AFaultIsToldAtItsFileAndLineAndLeavesTheLastGoodOutput) {
    Pack();
    const auto good = Tree(folder / "out");
    const fs::path screen = Content() / "screens" / "shell.json";
    const fs::path nonessential = Content() / "config" / "ABNONESSENTIAL.txt";

    // The text replaces the whole file, the line counts from 1, and the message need only be a
    // part of what the error says.
    struct Case {
        fs::path file;
        std::string text;
        int line;
        std::string message;
    };
    // Swaps the first match. Should the shell's text change so that the match is gone, replace
    // throws std::out_of_range, and the test fails instead of packing an unspoiled screen.
    const auto screenWith = [](std::string_view from, std::string_view to) {
        std::string text(kShell);
        return text.replace(text.find(from), from.size(), to);
    };
    const Case cases[] = {
        {screen, screenWith("\"SampleView\"", "\"SampleVeiw\""), 4, "unknown component 'SampleVeiw'"},
        {screen, screenWith("\"sprite\"", "\"sprit\""), 5, "unknown field 'sprit'"},
        {screen, screenWith("\"Close\"", "\"Clsoe\""), 7, "unknown handler 'Clsoe'"},
        {screen, screenWith("ui/art:frame", "ui/art:frme"), 5, "bundle 'ui/art' has no sprite 'frme'"},
        {screen, screenWith("ui/art:frame", "ui/atr:frame"), 5, "there is no bundle 'ui/atr'"},
        {nonessential, "ui/art\n\nui/tra\n", 3, "there is no bundle 'ui/tra' to leave out"},
        {Content() / "shipped.txt", "ui/shel\n", 1, "there is no bundle 'ui/shel' to ship"},
        {Content() / "config" / "ABOCRCFG.json", "{\n  \"rules\": [,]\n}", 2, "not JSON"},
        {Content() / "config" / "ABOCRCFG.json",
         "{\"rules\": [\n  {\"abNameMatch\": \"units/\",\n   \"cachSize\": 3}]}", 3, "unknown field 'cachSize'"},
        {Content() / "config" / "ABOCRCFG.json", "{\"rules\": [\n {\"priority\": 10}]}", 2, "100, 1000 or 10000"},
        {Content() / "tables" / "ItemTmpl.json", "{\"data\": [\n  {\"id\": 1,]}", 2, "not JSON"},
    };
    for (const Case& fault : cases) {
        SCOPED_TRACE(fault.message);
        const sulo::Bytes before = sulo::ReadFile(fault.file);
        sulo::WriteFile(fault.file, sulo::AsBytes(fault.text));
        try {
            Pack();
            // This failure does not end the test, so the file is still put back and the remaining
            // cases run. An exception of another type is not caught and does end it.
            ADD_FAILURE() << "packed";
        } catch (const SourceError& error) {
            EXPECT_EQ(error.File(), fault.file);
            EXPECT_EQ(error.Line(), fault.line);
            EXPECT_THAT(error.what(), HasSubstr(fault.message));
        }
        // A failed run may not touch a single file of the last good output, nor add one.
        EXPECT_EQ(Tree(folder / "out"), good);
        sulo::WriteFile(fault.file, before);
    }
    // Two files that the game would ask for by the same name.
    Write("texts/ItemTmpl.txt", "");
    // In the archive the two differ by extension, ItemTmpl.json and ItemTmpl.txt, but as built-in
    // resources both would be "configs/ItemTmpl".
    EXPECT_THAT([&] { Pack(); },
                testing::Throws<SourceError>(testing::Property(&SourceError::what, HasSubstr("already has an entry"))));
    fs::remove(Content() / "texts" / "ItemTmpl.txt");

    // Mending the fault is all it takes.
    Pack();
    EXPECT_EQ(Tree(folder / "out"), good);
}

// The files are written out of order, and one is an editor's swap file, to show that neither the
// order of writing nor stray hidden files reach the module.
TEST_F(PackerTest, TheScriptModuleIsOneEntryOfItsFilesMainFirst) {
    Write("scripts/Zeta.lua", "return 2");
    Write("scripts/Main.lua", "class(\"DAVOHotFix.Main\")\n");
    Write("scripts/Alpha.lua", "-- the first after Main\nlocal a = 1\n");
    Write("scripts/.Alpha.lua.swp", "editor state");
    Pack();

    // A marker line with its name goes before each file; Main leads and the others follow by name.
    // Zeta.lua has no line break at its end, so the packer adds one, without which a following
    // marker would be joined to its last line.
    constexpr std::string_view kModule =
        "--@file Main.lua\nclass(\"DAVOHotFix.Main\")\n"
        "--@file Alpha.lua\n-- the first after Main\nlocal a = 1\n"
        "--@file Zeta.lua\nreturn 2\n";
    EXPECT_EQ(ReadArchive(layout::ConfigFolder(Files()) / "config.bin").at("DAVOHotFix.dll"), kModule);
    const auto builtIn = engine::Bundle::Open(layout::BuiltInPath(Bin()));
    // The same text as in the archive, under a name in which the dot has become an underscore.
    EXPECT_EQ(builtIn->Load<engine::DataFile>("hotCode/DAVOHotFix_dll")->Text(), kModule);
    EXPECT_EQ(sulo::AsText(sulo::ReadFile(layout::LooseScriptModulePath(Bin()))), kModule);

    // A changed script changes the archive; a module taken away leaves no loose copy behind.
    Write("scripts/Zeta.lua", "return 3\n");
    EXPECT_THAT(Pack().packed, ElementsAre("builtin"));
    EXPECT_THAT(sulo::AsText(sulo::ReadFile(layout::LooseScriptModulePath(Bin()))), HasSubstr("return 3\n"));
    fs::remove_all(Content() / "scripts");
    Pack();
    // The archive must lose its entry as well as the loose file, so that no place keeps the
    // removed module.
    EXPECT_FALSE(ReadArchive(layout::ConfigFolder(Files()) / "config.bin").contains("DAVOHotFix.dll"));
    EXPECT_FALSE(fs::exists(layout::LooseScriptModulePath(Bin())));
}

TEST_F(PackerTest, TheScriptFolderHoldsLuaFilesOnly) {
    Pack();
    const auto good = Tree(folder / "out");
    struct Case {
        fs::path file;
        std::string text;
        int line;
        std::string message;
    };
    const Case cases[] = {
        {"scripts/notes.txt", "", 0, "Lua files only"},
        {"scripts/fame/View.lua", "", 0, "has no folders"},
        {"scripts/Hall of fame.lua", "", 0, "letters, digits"},
        {"scripts/Main.lua", "local a = 1\n--@file Other.lua\n", 2, "would start another file"},
    };
    for (const Case& fault : cases) {
        SCOPED_TRACE(fault.message);
        Write(fault.file, fault.text);
        // The first two parts of the path: for scripts/fame/View.lua the folder scripts/fame is
        // reported and not the file in it, while for the other cases this is the file itself.
        const fs::path reported = Content() / fault.file.begin()->string() / std::next(fault.file.begin())->string();
        try {
            Pack();
            ADD_FAILURE() << "packed";
        } catch (const SourceError& error) {
            EXPECT_EQ(error.File(), reported);
            EXPECT_EQ(error.Line(), fault.line);
            EXPECT_THAT(error.what(), HasSubstr(fault.message));
        }
        EXPECT_EQ(Tree(folder / "out"), good);
        // The good output was made without any scripts, so the folder goes before the next case.
        fs::remove_all(Content() / "scripts");
    }
}

TEST(SourceLines, APointerFindsTheLineOfItsValue) {
    constexpr std::string_view kYaml = "use: widgets/box\nchildren:\n  - id: count\n    onEndEdit: Changed\n  - x\n";
    EXPECT_EQ(LineOfPointer(kYaml, ""), 1);
    EXPECT_EQ(LineOfPointer(kYaml, "/children/0/onEndEdit"), 4);
    EXPECT_EQ(LineOfPointer(kYaml, "/children/1"), 5);
    // Where the pointer leaves the document, the last place that it reached.
    EXPECT_EQ(LineOfPointer(kYaml, "/children/0/missing"), 3);
    EXPECT_EQ(LineOfPointer(kYaml, "/children/9"), 3);
    // In a JSON pointer "~1" stands for a slash and "~0" for a tilde, so "a~0~1b" is the key
    // "a~/b".
    EXPECT_EQ(LineOfPointer(R"({"a~/b": {"c": 1}})", "/a~0~1b/c"), 1);
    // Text that does not parse has no line to give, and the answer is 0.
    EXPECT_EQ(LineOfPointer("a: [", "/a"), 0);
}

}  // namespace
}  // namespace packer
