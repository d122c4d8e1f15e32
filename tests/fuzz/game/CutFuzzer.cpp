#include <algorithm>
#include <fstream>
#include <limits>
#include <random>

#include "fuzz/game/GameFuzzer.h"
#include "fuzz/game/Starts.h"

namespace fuzz::game {
namespace {

namespace fs = std::filesystem;

/// Every start's first step: the version check, which brings the server list.
constexpr std::string_view kFirstStep = "PUT /account";
/// The bundles are hundreds of downloads of one kind: a few of them stand for the rest.
constexpr std::size_t kBundlesCut = 4;

std::vector<std::string> LinesOf(const fs::path& file) {
    std::vector<std::string> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty()) lines.push_back(line);
    }
    return lines;
}

/// How often the servers' log says that they cut a connection.
int CutsIn(const fs::path& serversLog) {
    int cuts = 0;
    for (const auto& line : LinesOf(serversLog))
        cuts += line.find("cuts the connection at the step") != std::string::npos;
    return cuts;
}

bool IsBundle(std::string_view step) {
    return step.starts_with("GET /files/") && step.find("/ab/") != std::string_view::npos;
}

/// Of the steps of a whole start, which ends as soon as the role stands in the world, those to cut: all in their order
/// but the first, and of the bundles the first, the last and a few drawn from the seed.
std::vector<std::string> StepsToCut(const std::vector<std::string>& recorded, std::mt19937_64& random) {
    std::vector<std::string> steps;
    std::vector<std::string> bundles;
    for (const auto& step : recorded) {
        if (IsBundle(step)) {
            bundles.push_back(step);
        } else if (step != kFirstStep) {
            steps.push_back(step);
        }
    }
    if (bundles.size() < 2) {
        steps.insert(steps.begin(), bundles.begin(), bundles.end());
        return steps;
    }
    std::vector<std::string> chosen{bundles.front(), bundles.back()};
    std::sample(bundles.begin() + 1, bundles.end() - 1, std::back_inserter(chosen), kBundlesCut - chosen.size(),
                random);
    steps.insert(steps.begin(), chosen.begin(), chosen.end());
    return steps;
}

class CutFuzzer : public StartsFuzzer {};

TEST_F(CutFuzzer, ACutAtAnyStepLeavesTheGameSoundAndTheNextStartReachesTheWorld) {
    const fs::path record = Folder() / "steps.txt";
    const fs::path serversLog = Folder() / "servers" / "servers.log";
    std::mt19937_64 random(GetBounds().seed);
    // The first cut needs no list; the start after it, a whole one, lists the rest.
    std::vector<std::string> steps{std::string(kFirstStep)};
    Budget budget(std::numeric_limits<std::uint64_t>::max());
    int cut = 0;
    int missed = 0;
    int throughAnyway = 0;
    for (std::size_t k = 0; k < steps.size() && budget.Spend(); ++k) {
        const std::string& step = steps[k];
        const std::string name = "cut-" + std::to_string(k);
        const std::string account = "cut" + std::to_string(k);
        const std::string role = "Cut" + std::to_string(k);
        ForgetTheGame();
        if (k == 0) {
            StartSandbox({"--steps", record.string(), "--cut-at", step});
        } else {
            Servers().Restart({"--cut-at", step});
        }
        const int cutsBefore = CutsIn(serversLog);

        const StartEnd first = PlayStart({.name = name, .account = account, .role = role});
        const bool wasCut = CutsIn(serversLog) > cutsBefore;
        std::cout << "cut at " << step << (wasCut ? "" : " (never reached)") << ": " << NameOf(first) << std::endl;
        EXPECT_TRUE(first != StartEnd::stuck && first != StartEnd::crashed && first != StartEnd::failed)
            << "The start cut at \"" << step << "\" ended " << NameOf(first) << "; its log is in " << KeepGameLog(name);
        if (!wasCut) {
            // Downloads that run side by side may come in another order: this start never took that step.
            ++missed;
            Servers().Restart();
        }
        cut += wasCut;
        throughAnyway += wasCut && first == StartEnd::world;

        if (k == 0) std::ofstream(record, std::ios::trunc);
        const StartEnd next = PlayStart({.name = name + "-next", .account = account, .role = role});
        EXPECT_EQ(next, StartEnd::world) << "After the cut at \"" << step << "\", the next start ended " << NameOf(next)
                                         << "; its log is in " << KeepGameLog(name + "-next");
        if (k == 0) {
            const auto recorded = LinesOf(record);
            RecordFigure("cut_steps_listed", static_cast<double>(recorded.size()));
            const auto rest = StepsToCut(recorded, random);
            steps.insert(steps.end(), rest.begin(), rest.end());
        }
        if (HasFailure()) break;
    }
    RecordFigure("cut_steps", cut);
    RecordFigure("cut_steps_missed", missed);
    RecordFigure("cut_steps_gone_through", throughAnyway);
}

}  // namespace
}  // namespace fuzz::game
