#pragma once

#include <cstdint>
#include <span>

#include "sulo.CoreModule/Bytes.h"

namespace test {

/// The samples of the channels alternate.
sulo::Bytes WavFile(std::span<const std::int16_t> samples, int channels, int rate);
/// One second of a 440 Hz tone at half the full level, in one channel.
sulo::Bytes OggFileOfATone(int rate);

}  // namespace test
