/*
 * Times the decoding of a fixed mix of 100 message bodies against a plain memcpy of the same
 * bytes. Each benchmark builds its own Traffic before its loop, so encoding stays out of the
 * measured time, and one iteration goes through all the bodies. The ratio figure divides one time
 * by the other, so both loops must keep covering the same bodies.
 */
#include <algorithm>
#include <cstring>

#include <benchmark/benchmark.h>

#include "gameProtocal/item/BagContents.h"
#include "gameProtocal/world/Movement.h"
#include "gameProtocal/world/RemoteUnits.h"
#include "sulo.CoreModule/ByteBuffer.h"
#include "sulo.CoreModule/ByteReader.h"
#include "support/Figure.h"

namespace bench {
namespace {

template <class T>
std::vector<sulo::Bytes> Bodies(const T& message, std::size_t count) {
    sulo::ByteBuffer buffer;
    sulo::Encode(message, buffer);
    const sulo::ByteView body = buffer.GetAllReadBuff();
    // Each body is a copy with its own memory, so the loops walk through `count` blocks and not
    // over one block again and again.
    return std::vector(count, sulo::Bytes(body.begin(), body.end()));
}

/// A busy moment in town: mostly walks, while roles with all their attributes come into view and loot comes in.
struct Traffic {
    std::vector<sulo::Bytes> walks = Bodies(nolt::NET_SIS_synchronize_walk{}, 80);
    std::vector<sulo::Bytes> roles =
        Bodies(nolt::NET_SIS_get_remote_role_state{{.nAtt = std::vector<std::int32_t>(76), .Buff = {{}, {}, {}}}}, 10);
    std::vector<sulo::Bytes> equipment = Bodies(nolt::NET_SIS_new_equip_add{}, 10);
};

/// Into one object that is used again and again, as a pooled one is.
template <class T>
void DecodeAll(const std::vector<sulo::Bytes>& bodies, T& message) {
    for (const sulo::Bytes& body : bodies) {
        sulo::ByteReader reader(body);
        sulo::Decode(message, reader);
        // Hands out the object's address, so the compiler cannot drop the decode as work whose
        // result nobody reads.
        benchmark::DoNotOptimize(&message);
    }
}

// `target` must already be as long as the longest body, since memcpy does not grow it.
void CopyAll(const std::vector<sulo::Bytes>& bodies, sulo::Bytes& target) {
    for (const sulo::Bytes& body : bodies) {
        std::memcpy(target.data(), body.data(), body.size());
        benchmark::DoNotOptimize(target.data());
    }
}

void DecodeMessages(benchmark::State& state) {
    const Traffic traffic;
    nolt::NET_SIS_synchronize_walk walk;
    nolt::NET_SIS_get_remote_role_state role;
    nolt::NET_SIS_new_equip_add equipment;
    for ([[maybe_unused]] auto iteration : state) {
        DecodeAll(traffic.walks, walk);
        DecodeAll(traffic.roles, role);
        DecodeAll(traffic.equipment, equipment);
    }
}
BENCHMARK(DecodeMessages);

void CopyMessages(benchmark::State& state) {
    const Traffic traffic;
    sulo::Bytes target(std::max(traffic.roles.front().size(), traffic.equipment.front().size()));
    for ([[maybe_unused]] auto iteration : state) {
        CopyAll(traffic.walks, target);
        CopyAll(traffic.roles, target);
        CopyAll(traffic.equipment, target);
    }
}
BENCHMARK(CopyMessages);

const Figure kDecodeVsMemcpy = Figure::Ratio("decode_vs_memcpy", "DecodeMessages", "CopyMessages");

}  // namespace
}  // namespace bench
