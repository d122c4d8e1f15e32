/*
 * Writes, reads and breaks files inside a temporary folder to pin down what WriteFile and ReadFile
 * promise.
 */
#include <gtest/gtest.h>

#include "sulo.CoreModule/Files.h"
#include "support/Raises.h"
#include "support/TempFolder.h"

namespace sulo {
namespace {

namespace fs = std::filesystem;

TEST(Files, WritingMakesTheFolderAndReplacesTheContent) {
    const test::TempFolder folder;
    const auto path = folder / "a/b/file";
    WriteFile(path, Bytes(100000, 7));
    EXPECT_EQ(ReadFile(path), Bytes(100000, 7));

    // The shorter second write must cut off the old 100,000 bytes, and OwnerOnly must apply to a
    // file that already exists.
    WriteFile(path, {}, FileAccess::OwnerOnly);
    EXPECT_EQ(ReadFile(path), Bytes());
    EXPECT_EQ(fs::status(path).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST(Files, AFailureNamesThePathAndLeavesNoDraft) {
    const test::TempFolder folder;
    fs::create_directory(folder / "taken");
    EXPECT_THAT([&] { ReadFile(folder / "missing"); }, test::Raises(ErrorKind::FileSystem, "missing: No such file"));
    EXPECT_THAT([&] { ReadFile(folder / "taken"); }, test::Raises(ErrorKind::FileSystem, "taken"));
    EXPECT_THAT([&] { WriteFile(folder / "taken", Bytes{1}); }, test::Raises(ErrorKind::FileSystem, "taken"));
    // The one entry is the folder "taken" itself, so the failed write left no draft beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), {}), 1);
}

}  // namespace
}  // namespace sulo
