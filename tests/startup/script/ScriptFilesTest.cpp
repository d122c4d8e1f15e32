#include <fstream>

#include <gmock/gmock.h>

#include "startup/script/ScriptFiles.h"
#include "support/TempFolder.h"

namespace startup::script {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::IsEmpty;

std::string TextOf(const fs::path& path) {
    std::ifstream in(path);
    return {std::istreambuf_iterator<char>(in), {}};
}

void WriteFile(const fs::path& path, std::string_view text) {
    std::ofstream(path) << text;
}

class ScriptFilesTest : public testing::Test {
protected:
    test::TempFolder temp;
    const fs::path folder = temp / "scripts";
    ScriptFiles files{folder};
};

TEST_F(ScriptFilesTest, WritesLandInTheFolderWhichTheFirstWriteMakes) {
    EXPECT_FALSE(files.Exists("fame.json"));
    EXPECT_EQ(files.ReadText("fame.json"), std::nullopt);
    EXPECT_THAT(files.List(), IsEmpty());
    EXPECT_FALSE(fs::exists(folder));

    EXPECT_TRUE(files.WriteText("fame.json", "[1]"));
    EXPECT_TRUE(files.WriteText("fame.json", "[1,2]"));
    EXPECT_TRUE(files.WriteText("a-b_c.txt", ""));
    EXPECT_EQ(TextOf(folder / "fame.json"), "[1,2]");
    EXPECT_EQ(files.ReadText("fame.json"), "[1,2]");
    EXPECT_THAT(files.List(), ElementsAre("a-b_c.txt", "fame.json"));

    EXPECT_TRUE(files.Delete("fame.json"));
    EXPECT_FALSE(files.Delete("fame.json"));
    EXPECT_THAT(files.List(), ElementsAre("a-b_c.txt"));
}

TEST_F(ScriptFilesTest, ANameThatIsNotOnePlainComponentIsRefused) {
    for (const char* name : {"../x", "/etc/passwd", "a/b", "a\\b", "", ".", "..", "~x", "a b", "x\n"}) {
        EXPECT_THROW(files.ReadText(name), std::invalid_argument) << name;
        EXPECT_THROW(files.WriteText(name, "x"), std::invalid_argument) << name;
        EXPECT_THROW(files.Exists(name), std::invalid_argument) << name;
        EXPECT_THROW(files.Delete(name), std::invalid_argument) << name;
    }
    EXPECT_FALSE(fs::exists(folder));
    EXPECT_FALSE(fs::exists(temp / "x"));
}

TEST_F(ScriptFilesTest, LinksAreNeverFollowed) {
    fs::create_directories(folder);
    WriteFile(temp / "outside.txt", "secret");
    fs::create_symlink(temp / "outside.txt", folder / "link.txt");
    fs::create_directory(folder / "sub");

    EXPECT_EQ(files.ReadText("link.txt"), std::nullopt);
    EXPECT_FALSE(files.Exists("link.txt"));
    EXPECT_FALSE(files.WriteText("link.txt", "changed"));
    EXPECT_FALSE(files.Delete("link.txt"));
    EXPECT_EQ(files.ReadText("sub"), std::nullopt);
    EXPECT_FALSE(files.WriteText("sub", "x"));
    EXPECT_THAT(files.List(), IsEmpty());
    EXPECT_EQ(TextOf(temp / "outside.txt"), "secret");
    EXPECT_TRUE(fs::is_symlink(folder / "link.txt"));

    // Nor is a folder that is itself a link.
    const fs::path elsewhere = temp / "elsewhere";
    fs::create_directory(elsewhere);
    WriteFile(elsewhere / "a.txt", "there");
    const ScriptFiles linked(temp / "linked");
    fs::create_directory_symlink(elsewhere, temp / "linked");
    EXPECT_EQ(linked.ReadText("a.txt"), std::nullopt);
    EXPECT_FALSE(linked.WriteText("b.txt", "x"));
    EXPECT_THAT(linked.List(), IsEmpty());
    EXPECT_FALSE(fs::exists(elsewhere / "b.txt"));
}

}  // namespace
}  // namespace startup::script
