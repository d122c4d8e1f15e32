#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/assets/Asset.h"
#include "sulo.CoreModule/Bytes.h"

namespace engine {

/// A clip, decoded and ready to be mixed.
class Sound : public Asset {
public:
    static constexpr AssetKind kKind = AssetKind::Sound;
    static constexpr int kSampleRate = 44100;
    static constexpr int kChannels = 2;

    /// From the bytes of an Ogg Vorbis or WAV file, on any thread and without a sound device.
    /// Raises a data Error when they are damaged.
    Sound(std::string name, sulo::ByteView file);

    /// Left and right in turn; never empty.
    std::span<const std::int16_t> Samples() const { return mSamples; }

private:
    std::vector<std::int16_t> mSamples;
};

}  // namespace engine
