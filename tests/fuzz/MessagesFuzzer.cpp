#include <algorithm>
#include <stdexcept>

#include "fuzz/Fuzzer.h"
#include "gameProtocal/AllClasses.h"
#include "sulo.CoreModule/ByteBuffer.h"
#include "sulo.CoreModule/ByteReader.h"
#include "sulo.CoreModule/Error.h"

// An input is two bytes that pick the class, and then bodies of that class, one after another.
namespace fuzz {
namespace {

/// Only a bool may come back changed: any byte above 1 is written as 1.
void ExpectSameBody(sulo::ByteView received, sulo::ByteView written) {
    const auto same = [](std::uint8_t before, std::uint8_t after) {
        return after == before || (after == 1 && before > 1);
    };
    if (!std::ranges::equal(received, written, same)) throw std::logic_error("a body does not encode as it arrived");
}

/// The second body lands in a used object, as it does in a pooled one.
template <class T>
void DecodeBodies(sulo::ByteView bodies) {
    sulo::ByteReader reader(bodies);
    T message;
    for (int body = 0; body < 2; ++body) {
        const sulo::ByteView unread = reader.GetReadableBuff();
        try {
            sulo::Decode(message, reader);
        } catch (const sulo::Error&) {
            break;
        }
        sulo::ByteBuffer written;
        sulo::Encode(message, written);
        ExpectSameBody(unread.first(unread.size() - reader.Available()), written.GetAllReadBuff());
    }
    sulo::ToFormatString(message);
    sulo::Clear(message);
}

const auto kDecoders = [] {
    std::vector<void (*)(sulo::ByteView)> decoders;
    nolt::ForEachClass([&]<class T>() { decoders.push_back(&DecodeBodies<T>); });
    return decoders;
}();

}  // namespace

std::vector<sulo::Bytes> Seeds() {
    // Zeros are a sound body of every class, and this many leave room for an element of any array.
    constexpr std::size_t kSeedSize = 1200;
    std::vector<sulo::Bytes> seeds(kDecoders.size(), sulo::Bytes(kSeedSize));
    for (std::size_t i = 0; i < seeds.size(); ++i) {
        seeds[i][0] = static_cast<std::uint8_t>(i);
        seeds[i][1] = static_cast<std::uint8_t>(i >> 8);
    }
    return seeds;
}

void Run(sulo::ByteView input) {
    if (input.size() < 2) return;
    kDecoders[(input[0] | input[1] << 8) % kDecoders.size()](input.subspan(2));
}

}  // namespace fuzz
