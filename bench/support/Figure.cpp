/*
 * Keeps the one list that Ratio and Counter add to and All reads.
 */
#include "support/Figure.h"

namespace bench {
namespace {

std::vector<Figure>& Figures() {
    // Made on first use, because figures are globals of several files, whose order of
    // initialisation is not fixed.
    static std::vector<Figure> figures;
    return figures;
}

}  // namespace

Figure Figure::Ratio(std::string name, std::string benchmark, std::string baseline) {
    return Figures().emplace_back(Figure{std::move(name), std::move(benchmark), std::move(baseline)});
}

Figure Figure::Counter(std::string name, std::string benchmark) {
    return Figures().emplace_back(Figure{std::move(name), std::move(benchmark), std::nullopt});
}

const std::vector<Figure>& Figure::All() {
    return Figures();
}

}  // namespace bench
