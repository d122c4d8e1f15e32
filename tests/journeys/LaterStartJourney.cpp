#include <fstream>
#include <map>

#include "journeys/support/Journey.h"
#include "sulo.CoreModule/Files.h"

namespace journey {
namespace {

namespace fs = std::filesystem;

using Files = std::map<fs::path, std::pair<std::uintmax_t, fs::file_time_type>>;

/// What the game keeps in its data folder, but for what it writes at every start.
Files DownloadsIn(const fs::path& folder) {
    Files files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file()) continue;
        const auto name = entry.path().filename();
        if (name.extension() == ".log" || name == "preferences.json") continue;
        files[entry.path().lexically_relative(folder)] = {entry.file_size(), entry.last_write_time()};
    }
    return files;
}

/// The files that came, went or were written again.
std::vector<std::string> Changes(const Files& before, const Files& after) {
    std::vector<std::string> changes;
    for (const auto& [path, stamp] : after) {
        const auto earlier = before.find(path);
        if (earlier == before.end())
            changes.push_back("new: " + path.string());
        else if (earlier->second != stamp)
            changes.push_back("written again: " + path.string());
    }
    for (const auto& [path, stamp] : before) {
        if (!after.contains(path)) changes.push_back("gone: " + path.string());
    }
    return changes;
}

fs::path ConfigurationOnTheServer(std::string_view file) {
    return Journey::FilesFolder() / "davo_reks" / "1.0.1" / file;
}

TEST_F(Journey, TheSecondStartDownloadsNothingAndRemembersThePassword) {
    EarlierStart([&] {
        WaitToSee("Download it now?");
        Tap("OK");
        CloseNotices();
        WaitForLoginScreen();
        Register("brand", "second-sight");
        EnterServer("Ember Coast", "Ashford");
        CreateRole("Brand", "Taoist", "Male");
    });
    const auto downloads = DownloadsIn(DataFolder());

    StartGame();
    CloseNotices();
    WaitForLoginScreen();
    EXPECT_THAT(Changes(downloads, DownloadsIn(DataFolder())), testing::IsEmpty());
    // The password comes back into its field, but was never written down as it is.
    for (const auto& entry : fs::recursive_directory_iterator(DataFolder())) {
        if (!entry.is_regular_file()) continue;
        const auto bytes = sulo::ReadFile(entry.path());
        EXPECT_EQ(std::string_view(sulo::AsText(bytes)).find("second-sight"), std::string_view::npos) << entry.path();
    }
    Tap("Sign in");
    EnterServer("Ember Coast", "Ashford");
    WaitToSee("Brand");
    // A new role wears its armour, its weapon and its hair.
    WaitUntil([&] { return ShownLook("selectFigure").size() == 3; }, "the figure of the role");
    Screenshot("second-start");
}

TEST_F(Journey, ADamagedCachedConfigurationIsFetchedAgain) {
    EarlierStart([&] {
        WaitToSee("Download it now?");
        Tap("OK");
        CloseNotices();
        WaitForLoginScreen();
    });
    const std::string checksum(sulo::AsText(sulo::ReadFile(ConfigurationOnTheServer("config.md5"))));
    const fs::path cached = DataFolder() / checksum;
    ASSERT_TRUE(fs::exists(cached));
    const auto archive = sulo::ReadFile(cached);
    EXPECT_EQ(archive, sulo::ReadFile(ConfigurationOnTheServer("config.bin")));
    // Cut short, as a full disk or a pulled plug leaves it.
    sulo::WriteFile(cached, sulo::ByteView(archive).first(archive.size() / 2));

    StartGame();
    CloseNotices();
    WaitForLoginScreen();
    EXPECT_EQ(sulo::ReadFile(cached), archive);
}

}  // namespace
}  // namespace journey
