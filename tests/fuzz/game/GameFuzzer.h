#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

/// What the fuzzers that play the whole game share: their bounds and their figures. Each is a GoogleTest program whose
/// main reads these options after GoogleTest's own:
///
///     --seed N        the seed of its randomness (1 by default), printed so that a fault can be played again
///     --seconds S     stop after S seconds, even short of the count
///     --count N       stop after N events, in place of the fuzzer's own count
///     --figures FILE  write its figures there, one `name value` a line, replacing lines of the same names
namespace fuzz::game {

struct Bounds {
    std::uint64_t seed = 1;
    std::optional<std::chrono::seconds> time;
    std::optional<std::uint64_t> count;
    std::filesystem::path figures;
};

const Bounds& GetBounds();

/// Counts events against the count (the fuzzer's own, or --count) and the time since the program started.
class Budget {
public:
    explicit Budget(std::uint64_t ownCount);

    /// False once either bound is reached; otherwise counts `events` and returns true.
    bool Spend(std::uint64_t events = 1);
    std::uint64_t Spent() const { return mSpent; }
    std::uint64_t Count() const { return mCount; }

private:
    std::uint64_t mCount;
    std::uint64_t mSpent = 0;
};

/// Writes `name value` into the figures file, if one was given, and always to the standard output.
void RecordFigure(std::string_view name, double value);

}  // namespace fuzz::game
