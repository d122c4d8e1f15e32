#pragma once

#include <optional>
#include <string>
#include <vector>

namespace bench {

/// One line of figures.txt, worked out from the medians of this run. Define one beside its benchmarks:
///
///     const Figure kDecode = Figure::Ratio("decode_vs_memcpy", "Decode", "Memcpy");
struct Figure {
    /// The time per iteration of one benchmark over that of another.
    static Figure Ratio(std::string name, std::string benchmark, std::string baseline);
    /// The benchmark's counter that has the figure's name.
    static Figure Counter(std::string name, std::string benchmark);

    static const std::vector<Figure>& All();

    std::string name;
    std::string benchmark;
    std::optional<std::string> baseline;
};

}  // namespace bench
