#include "fuzz/Fuzzer.h"

#include <filesystem>
#include <fstream>
#include <string>

/// Plants the seeds in the corpus folder, when the first argument is one.
extern "C" int LLVMFuzzerInitialize(const int* argc, char*** argv) {
    if (*argc < 2) return 0;
    const std::filesystem::path corpus = (*argv)[1];
    if (!std::filesystem::is_directory(corpus)) return 0;

    int number = 0;
    for (const auto& seed : fuzz::Seeds()) {
        std::ofstream(corpus / ("seed-" + std::to_string(++number)), std::ios::binary) << sulo::AsText(seed);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Run({data, size});
    return 0;
}
