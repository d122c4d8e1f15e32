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
/// How long a first start takes, until a start has shown it.
constexpr double kFirstGuess = 8;
constexpr double kPastTheEnd = 1.1;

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

TEST_F(KillFuzzer, AStartKilledDuringItsUpdateIsFollowedByOneThatReachesTheLogin) {
    StartSandbox();
    Way way{.name = "kill", .account = "killed", .role = "Killed", .toLoginOnly = true};
    std::mt19937_64 random(GetBounds().seed);
    // Learnt from the starts after the kills: one that follows an early kill downloads nearly all.
    double longestStart = kFirstGuess;
    Budget budget(kKills);
    int killedInTheMiddle = 0;
    while (budget.Spend()) {
        // Now and then past its end, where the kill finds the game already at the sign-in panel.
        const auto moment = std::chrono::duration<double>(
            std::uniform_real_distribution<double>(0, longestStart * kPastTheEnd)(random));
        ForgetTheGame();
        const pid_t start = Launch(way);
        std::this_thread::sleep_for(moment);
        if (StillRuns(start)) {
            Kill(start);
            ++killedInTheMiddle;
        }

        const auto before = Clock::now();
        way.name = "kill-" + std::to_string(budget.Spent());
        const StartEnd next = PlayStart(way);
        longestStart = std::max(longestStart, std::chrono::duration<double>(Clock::now() - before).count());
        EXPECT_EQ(next, StartEnd::login) << "After a kill at " << moment.count() << " s, the next start ended "
                                         << NameOf(next) << "; its log is in " << KeepGameLog(way.name);
        EXPECT_THAT(TornIn(DataFolder()), testing::IsEmpty()) << "after a kill at " << moment.count() << " s";
        if (HasFailure()) break;
    }
    RecordFigure("kill_restarts", static_cast<double>(budget.Spent()));
    RecordFigure("kill_in_the_middle", killedInTheMiddle);
    RecordFigure("kill_longest_start_seconds", longestStart);
}

}  // namespace
}  // namespace fuzz::game
