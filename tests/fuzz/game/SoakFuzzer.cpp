#include <algorithm>
#include <array>
#include <cctype>
#include <chrono>
#include <cstddef>
#include <iostream>
#include <random>
#include <string>

#include "fuzz/game/GameFuzzer.h"
#include "journeys/support/Talk.h"

#if defined(__SANITIZE_ADDRESS__)
#define DAVO_SOAK_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define DAVO_SOAK_ASAN 1
#endif
#endif

#ifdef DAVO_SOAK_ASAN
#if __has_include(<sanitizer/allocator_interface.h>)
#include <sanitizer/allocator_interface.h>
#else
// gcc ships no header for the allocator's figures, though its runtime has them.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif
#else
#include <malloc.h>
#endif

namespace journey {
namespace {

/// The rounds of a full run, and those that run however short its time.
constexpr std::uint64_t kRounds = 50;
constexpr std::uint64_t kLeastRounds = 2;
/// How far the live heap may grow from the end of the first round to the end of the last, in percent.
constexpr double kMostGrowth = 2;
constexpr double kMegabyte = 1024.0 * 1024.0;
/// The game time that the login screen is given after each round, in which the bundle manager unloads what the maps
/// left behind, one bundle a step once the loads have gone quiet.
constexpr double kSettleSeconds = 8;
constexpr std::string_view kPassword = "amber-gate";
constexpr std::array kProfessions{"Warrior", "Mage", "Taoist"};
constexpr std::array kSexes{"Male", "Female"};
constexpr std::array kNames{"Brann", "Cora", "Isolde", "Oswin", "Torvald", "Maren"};

/// The bytes that the program holds from the allocator: under the address sanitizer, whose allocator stands in for
/// glibc's, its own count; otherwise glibc's, both the arenas' blocks and the large ones mapped apart.
std::size_t LiveHeap() {
#ifdef DAVO_SOAK_ASAN
    return __sanitizer_get_current_allocated_bytes();
#else
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
#endif
}

/// A player who signs in, goes from the town through two other maps and back, and signs out, round after round, on
/// one game that stays running: what the game holds at the login screen after each round must not grow.
class Soak : public TalkJourney {
protected:
    Soak() : mRandom(fuzz::game::GetBounds().seed) {}

    template <class List>
    std::string Pick(const List& list) {
        return list[std::uniform_int_distribution<std::size_t>(0, list.size() - 1)(mRandom)];
    }

    /// From the town: the field and the cave, in an order of the seed's, and back to the town.
    std::array<std::int32_t, 3> Maps() {
        std::array<std::int32_t, 3> maps{kField, kCave, kTown};
        if (std::bernoulli_distribution(0.5)(mRandom)) std::swap(maps[0], maps[1]);
        return maps;
    }

    void SignInAgain() {
        SignIn(mAccount, kPassword);
        EnterServer("Ember Coast", "Ashford");
        Tap(mRole);
        Tap("Enter the world");
        WaitForMap(kTown);
    }

    void GoTo(std::int32_t mapId) {
        Command("goto " + std::to_string(mapId));
        WaitForMap(mapId);
        RunSeconds(1);
    }

    void SignOut() {
        Tap("Settings");
        WaitUntil([] { return IsViewShown("SettingView"); }, "the settings window");
        TapInView("SettingView", "Return to login");
        Tap("OK");
        WaitForLoginScreen();
    }

    std::mt19937_64 mRandom;
    std::string mAccount;
};

TEST_F(Soak, RoundsOfSignInThreeMapsAndSignOutLeaveTheLiveHeapAsItWas) {
    mRole = Pick(kNames);
    mAccount = mRole;
    std::ranges::transform(mAccount, mAccount.begin(), [](char c) { return static_cast<char>(std::tolower(c)); });
    const std::string profession = Pick(kProfessions);
    const std::string sex = Pick(kSexes);
    std::cout << "role " << mRole << ", " << sex << ' ' << profession << std::endl;

    // The account and its role are made on the first start; every round after that is the same.
    EnterTownAs(mRole, profession, sex);
    SignOut();

    // Two rounds run however short the time: the first sets the mark that the others are measured against.
    fuzz::game::Budget budget(kRounds);
    const std::uint64_t least = std::min(kLeastRounds, budget.Count());
    std::uint64_t rounds = 0;
    std::size_t first = 0;
    std::size_t last = 0;
    double slowest = 0;
    double total = 0;
    while (budget.Spend() || rounds < least) {
        const auto start = std::chrono::steady_clock::now();
        SignInAgain();
        for (const std::int32_t map : Maps()) GoTo(map);
        SignOut();
        RunSeconds(kSettleSeconds);
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        slowest = std::max(slowest, seconds);
        total += seconds;

        last = LiveHeap();
        if (++rounds == 1) first = last;
        std::cout << "round " << rounds << ": " << seconds << " s, live heap " << last / kMegabyte << " MB"
                  << std::endl;
    }

    const double growth = 100.0 * (static_cast<double>(last) - static_cast<double>(first)) / static_cast<double>(first);
    fuzz::game::RecordFigure("soak_growth_percent", growth);
    fuzz::game::RecordFigure("soak_heap_first_mb", first / kMegabyte);
    fuzz::game::RecordFigure("soak_heap_last_mb", last / kMegabyte);
    fuzz::game::RecordFigure("soak_round_seconds", total / static_cast<double>(rounds));
    fuzz::game::RecordFigure("soak_slowest_round_seconds", slowest);
    // A run that the time cut short tells its figure, but is too short to judge by.
    if (rounds >= budget.Count()) {
        EXPECT_LE(growth, kMostGrowth) << "after " << rounds << " rounds";
    }
}

}  // namespace
}  // namespace journey
