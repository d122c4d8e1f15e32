/*
 * Cuts one byte stream into packets twice, whole and in small pieces, and aborts when the packets
 * or the failure differ.
 */
#include <cstdlib>

#include "fuzz/Fuzzer.h"
#include "sulo.CoreModule/Error.h"
#include "sulo.CoreModule/Network/PacketRcver.h"

namespace fuzz {
namespace {

using namespace sulo;

struct Outcome {
    bool operator==(const Outcome&) const = default;

    Bytes packets;
    bool isBroken = false;
};

Outcome Cut(ByteView stream, std::size_t pieceSize) {
    Outcome outcome;
    PacketRcver receiver;
    PacketQueue queue;
    try {
        // An empty stream skips the loop, so the piece size of 0 that it brings cannot spin here.
        for (std::size_t at = 0; at < stream.size(); at += pieceSize) {
            receiver.PushData(stream.subspan(at, std::min(pieceSize, stream.size() - at)));
            while (receiver.Build(queue)) continue;
        }
    } catch (const Error&) {
        outcome.isBroken = true;
    }

    // Packets completed before an error still count, so both runs must also agree on what came
    // before it.
    ByteBuffer packets;
    while (const PacketPtr packet = queue.Pop()) packet->Encode(packets);
    outcome.packets.assign(packets.GetAllReadBuff().begin(), packets.GetAllReadBuff().end());
    return outcome;
}

}  // namespace

std::vector<Bytes> Seeds() {
    // In the second seed, 5 means pieces of 6 bytes; the frame length 19, given twice, covers
    // packets of 10 and 9 bytes, heads included.
    return {
        {1, 8, 0, 0, 0, 8, 0, 0, 0, 1, 0, 0, 0, 8, 0, 0, 0},
        {5, 19, 0, 0, 0, 19, 0, 0, 0, 1, 0, 0, 0, 10, 0, 0, 0, 0xAA, 0xBB, 2, 0, 0, 0, 9, 0, 0, 0, 0xCC},
    };
}

/// The first byte says in what pieces the rest arrives, which must not change the outcome.
void Run(ByteView input) {
    if (input.empty()) return;
    const ByteView stream = input.subspan(1);
    const Outcome whole = Cut(stream, stream.size());
    // Adding 1 turns the byte's 0 to 255 into pieces of 1 to 256 bytes, never 0.
    if (whole.packets.size() > stream.size() || whole != Cut(stream, input[0] + 1U)) std::abort();
}

}  // namespace fuzz
