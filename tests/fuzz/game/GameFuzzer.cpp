/*
 * Reads the command line into one set of bounds, which the tests then consult through GetBounds,
 * Budget and RecordFigure. The options must be read before a Budget is made, since it copies its
 * count when constructed, while the time limit is looked up at each Spend.
 */
#include "fuzz/game/GameFuzzer.h"

#include <charconv>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace fuzz::game {
namespace {

// Set before main runs, so the time limit covers the whole program, not each test or Budget.
const auto kStart = std::chrono::steady_clock::now();
Bounds gBounds;

template <class T>
T NumberOf(std::string_view option, std::string_view text) {
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be a number: "12x" stops at the x and is refused, as are an empty text
    // and a value out of range for T.
    if (error != std::errc{} || end != text.data() + text.size()) {
        std::cerr << option << " takes a number, not '" << text << "'\n";
        std::exit(2);
    }
    return value;
}

void ReadOptions(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view option = argv[i];
        if (i + 1 == argc) {
            std::cerr << "unknown option or missing value: " << option << '\n';
            std::exit(2);
        }
        const std::string_view value = argv[++i];
        if (option == "--seed") {
            gBounds.seed = NumberOf<std::uint64_t>(option, value);
        } else if (option == "--seconds") {
            gBounds.time = std::chrono::seconds(NumberOf<std::int64_t>(option, value));
        } else if (option == "--count") {
            gBounds.count = NumberOf<std::uint64_t>(option, value);
        } else if (option == "--figures") {
            gBounds.figures = value;
        } else {
            std::cerr << "unknown option: " << option << '\n';
            std::exit(2);
        }
    }
}

}  // namespace

const Bounds& GetBounds() {
    return gBounds;
}

Budget::Budget(std::uint64_t ownCount) : mCount(gBounds.count.value_or(ownCount)) {}

bool Budget::Spend(std::uint64_t events) {
    // The check comes before the addition, so the last batch may overshoot: with a count of 100
    // and batches of 96, two calls succeed and 192 events are spent.
    if (mSpent >= mCount) return false;
    if (gBounds.time && std::chrono::steady_clock::now() - kStart >= *gBounds.time) return false;
    mSpent += events;
    return true;
}

void RecordFigure(std::string_view name, double value) {
    std::ostringstream line;
    // Zero and values from 1000 up print without decimals, others with three: 0.5 becomes 0.500.
    const int decimals = value == 0 || value >= 1000 ? 0 : 3;
    line << name << ' ' << std::fixed << std::setprecision(decimals) << value;
    std::cout << line.str() << std::endl;
    if (gBounds.figures.empty()) return;

    std::vector<std::string> kept;
    if (std::ifstream in(gBounds.figures); in) {
        // The space ends the name, so that recording cut_steps does not drop the line of
        // cut_steps_missed.
        const std::string prefix = std::string(name) + ' ';
        for (std::string old; std::getline(in, old);)
            if (!old.starts_with(prefix)) kept.push_back(old);
    }
    // The old lines are already in memory here, since opening the file for writing empties it.
    kept.push_back(line.str());
    std::ofstream out(gBounds.figures, std::ios::trunc);
    for (const auto& each : kept) out << each << '\n';
}

}  // namespace fuzz::game

int main(int argc, char** argv) {
    // GoogleTest removes its own flags from argv first; ReadOptions would exit with 2 on them.
    testing::InitGoogleTest(&argc, argv);
    fuzz::game::ReadOptions(argc, argv);
    // Flushed before the tests start, so the seed is on record even if one crashes.
    std::cout << "seed " << fuzz::game::GetBounds().seed << std::endl;
    return RUN_ALL_TESTS();
}
