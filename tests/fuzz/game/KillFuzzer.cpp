#include <random>
#include <thread>

#include <gmock/gmock.h>
#include <sys/wait.h>

#include "engine/assets/Manifest.h"
#include "fuzz/game/GameFuzzer.h"
#include "fuzz/game/Starts.h"
#include "sulo.CoreModule/Files.h"

namespace fuzz::game {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr std::uint64_t kKills = 50;
/// How long a start with its update takes, until the starts after the kills show it: short, so that the first kills
/// land early and the later ones spread over the whole of it.
constexpr double kFirstGuess = 2;
constexpr double kPastTheEnd = 1.1;
/// Of the kills, every fifth is of a desktop's program update.
constexpr std::uint64_t kEveryProgramKill = 5;
constexpr std::string_view kNewVersion = "1.0.2";
constexpr std::string_view kOldNotes = "Davo 1.0.1\n";

/// What a start left in the data folder that is not whole: a file named by its hash that holds other bytes, or a
/// draft of a download.
std::vector<std::string> TornIn(const fs::path& folder) {
    std::vector<std::string> torn;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file()) continue;
        const std::string name = entry.path().filename().string();
        if (engine::Manifest::IsHash(name) && engine::Manifest::HashOf(sulo::ReadFile(entry.path())) != name) {
            torn.push_back(entry.path().lexically_relative(folder).string() + " holds other bytes than its name says");
        } else if (entry.path().extension() == ".tmp") {
            torn.push_back(entry.path().lexically_relative(folder).string() + " is a draft left over");
        }
    }
    return torn;
}

/// Whether the start still runs; false once it has ended by itself, which it has then been reaped for.
bool StillRuns(pid_t start) {
    int status = 0;
    return waitpid(start, &status, WNOHANG) == 0;
}

class KillFuzzer : public StartsFuzzer {};

/// One kind of update to kill: the first start's download of the content, or the desktop's update of its program.
struct Update {
    StartsFuzzer::Way way;
    StartEnd end;
    /// Learnt from the starts after the kills: one that follows an early kill does nearly all the work again.
    double longestStart = kFirstGuess;
};

TEST_F(KillFuzzer, AStartKilledDuringItsUpdateIsFollowedByOneThatFinishesIt) {
    const fs::path installed = Folder() / "installed";
    const std::string newNotes(sulo::AsText(sulo::ReadFile(ContentFolder() / "update" / kNewVersion / "notes.txt")));
    Update content{.way = {.account = "killed", .role = "Killed", .toLoginOnly = true}, .end = StartEnd::login};
    Update program{
        .way = {.setup = journey::StartSetup{.platform = engine::Platform::Windows, .workingFolder = installed}},
        .end = StartEnd::installed};
    StartSandbox();
    std::mt19937_64 random(GetBounds().seed);
    Budget budget(kKills);
    int killedInTheMiddle = 0;
    int programKills = 0;
    while (budget.Spend()) {
        // From the second on, so that a short run kills both.
        const bool ofTheProgram = budget.Spent() % kEveryProgramKill == 2;
        Update& update = ofTheProgram ? program : content;
        // Now and then past its end, where the kill finds the game done already.
        const auto moment = std::chrono::duration<double>(
            std::uniform_real_distribution<double>(0, update.longestStart * kPastTheEnd)(random));
        ForgetTheGame();
        if (ofTheProgram) {
            ++programKills;
            Servers().Restart({"--offer-update", std::string(kNewVersion)});
            fs::remove_all(installed);
            fs::create_directories(installed);
            sulo::WriteFile(installed / "notes.txt", sulo::AsBytes(kOldNotes));
        }
        const pid_t start = Launch(update.way);
        std::this_thread::sleep_for(moment);
        if (StillRuns(start)) {
            Kill(start);
            ++killedInTheMiddle;
        }

        const auto before = Clock::now();
        update.way.name = "kill-" + std::to_string(budget.Spent());
        const StartEnd next = PlayStart(update.way);
        update.longestStart =
            std::max(update.longestStart, std::chrono::duration<double>(Clock::now() - before).count());
        EXPECT_EQ(next, update.end) << "After a kill at " << moment.count() << " s, the next start ended "
                                    << NameOf(next) << "; its log is in " << KeepGameLog(update.way.name);
        EXPECT_THAT(TornIn(DataFolder()), testing::IsEmpty()) << "after a kill at " << moment.count() << " s";
        if (ofTheProgram) {
            EXPECT_EQ(sulo::AsText(sulo::ReadFile(installed / "notes.txt")), newNotes)
                << "after a kill at " << moment.count() << " s";
            EXPECT_THAT(TornIn(installed), testing::IsEmpty()) << "after a kill at " << moment.count() << " s";
            Servers().Restart();
        }
        if (HasFailure()) break;
    }
    RecordFigure("kill_restarts", static_cast<double>(budget.Spent()));
    RecordFigure("kill_program_restarts", programKills);
    RecordFigure("kill_in_the_middle", killedInTheMiddle);
    RecordFigure("kill_longest_start_seconds", content.longestStart);
    RecordFigure("kill_longest_program_start_seconds", program.longestStart);
}

}  // namespace
}  // namespace fuzz::game
