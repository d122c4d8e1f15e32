#include <cstdlib>

#include "fuzz/Fuzzer.h"
#include "sulo.CoreModule/ByteReader.h"
#include "sulo.CoreModule/Error.h"
#include "sulo.CoreModule/LZMAHelper.h"

namespace fuzz {

using namespace sulo;

std::vector<Bytes> Seeds() {
    return {LZMAHelper::Compress({}), LZMAHelper::Compress(AsBytes("a rose is a rose is a rose")),
            LZMAHelper::Compress(Bytes(100000, 7))};
}

/// A container gives exactly the size that it announces, or a data error and nothing.
void Run(ByteView input) {
    constexpr std::size_t kSizeOffset = 5;
    Bytes output;
    try {
        LZMAHelper::Decompress(input, output);
    } catch (const Error& error) {
        if (error.Kind() != ErrorKind::Data || !output.empty()) std::abort();
        return;
    }
    if (std::ssize(output) != ByteReader(input.subspan(kSizeOffset)).ReadInt32()) std::abort();
}

}  // namespace fuzz
