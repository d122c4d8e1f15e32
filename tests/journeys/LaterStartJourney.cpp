#include <fstream>
#include <map>

#include "journeys/support/Journey.h"
#include "sulo.CoreModule/Files.h"

namespace journey {
namespace {

namespace fs = std::filesystem;

/// What the game keeps in its data folder, but for what it writes at every start.
std::map<fs::path, std::pair<std::uintmax_t, fs::file_time_type>> DownloadsIn(const fs::path& folder) {
    std::map<fs::path, std::pair<std::uintmax_t, fs::file_time_type>> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file()) continue;
        const auto name = entry.path().filename();
        if (name == "davo.log" || name == "preferences.json") continue;
        files[entry.path()] = {entry.file_size(), entry.last_write_time()};
    }
    return files;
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
    EXPECT_EQ(DownloadsIn(DataFolder()), downloads);
    // The password comes back into its field, but was never written down as it is.
    for (const auto& entry : fs::recursive_directory_iterator(DataFolder())) {
        if (!entry.is_regular_file()) continue;
        const auto bytes = sulo::ReadFile(entry.path());
        EXPECT_EQ(std::string_view(sulo::AsText(bytes)).find("second-sight"), std::string_view::npos) << entry.path();
    }
    Tap("Sign in");
    EnterServer("Ember Coast", "Ashford");
    WaitToSee("Brand");
    Screenshot("role-select");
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
