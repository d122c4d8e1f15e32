/*
 * Draws both kinds of range from one shared generator, randomly seeded until Seed restarts it.
 */
#include "engine/base/Random.h"

#include <random>

namespace engine::Random {
namespace {

std::mt19937& Generator() {
    static std::mt19937 generator(std::random_device{}());
    return generator;
}

}  // namespace

void Seed(std::uint32_t seed) {
    Generator().seed(seed);
}

// The distribution includes both ends, hence max - 1: Range(0, 3) gives 0, 1 or 2.
int Range(int min, int max) {
    return min < max ? std::uniform_int_distribution(min, max - 1)(Generator()) : min;
}

float Range(float min, float max) {
    return min < max ? std::uniform_real_distribution(min, max)(Generator()) : min;
}

}  // namespace engine::Random
