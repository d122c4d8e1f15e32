/*
 * Turns the bytes of an Ogg Vorbis or WAV file into 16-bit stereo samples at the mixer's rate.
 * Read picks the decoder by the first four bytes, the decoder fills a Recording in the file's own
 * format, and ToMixerFormat converts that as a whole. A step that fails throws a
 * std::runtime_error, which the constructor turns into a data Error that names the sound.
 */
#include "engine/audio/Sound.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstring>
#include <memory>

#include <SDL.h>
#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include "sulo.CoreModule/ByteReader.h"
#include "sulo.CoreModule/Error.h"
#include "sulo.CoreModule/Format.h"

namespace engine {
namespace {

constexpr int kLowestRate = 4000;
constexpr int kHighestRate = 192000;
constexpr int kMostChannels = 8;
constexpr int kMixerFrameSize = Sound::kChannels * sizeof(std::int16_t);
constexpr std::size_t kLongestSeconds = 600;
// 256 MiB, the limit for the file itself as well as for its decoded samples.
constexpr std::size_t kMostBytes = 256 << 20;

/// Samples in the form that their file has them in.
struct Recording {
    void Append(sulo::ByteView more) {
        // Rate and channels come first because the length limit is computed from them. 16-bit
        // stereo at 44100 Hz may reach 600 * 44100 * 4 = 105840000 bytes; with 8 channels at
        // 192000 Hz the byte limit is the smaller one.
        if (rate < kLowestRate || rate > kHighestRate || channels < 1 || channels > kMostChannels) {
            throw std::runtime_error(sulo::Format("{0} channels at {1} Hz cannot be played", channels, rate));
        }
        if (samples.size() + more.size() > std::min(kMostBytes, kLongestSeconds * rate * FrameSize())) {
            throw std::runtime_error("it is too long");
        }
        samples.insert(samples.end(), more.begin(), more.end());
    }

    std::size_t FrameSize() const { return static_cast<std::size_t>(SDL_AUDIO_BITSIZE(format) / 8 * channels); }

    SDL_AudioFormat format;
    int channels;
    int rate;
    sulo::Bytes samples;
};

// Works like fread on memory: `source` is a view that loses from its front what is handed out.
// Only whole items are copied, and 0 tells the decoder that the data has ended.
std::size_t TakeBytes(void* into, std::size_t size, std::size_t count, void* source) {
    auto& rest = *static_cast<sulo::ByteView*>(source);
    count = std::min(count, rest.size() / size);
    std::memcpy(into, rest.data(), size * count);
    rest = rest.subspan(size * count);
    return count;
}

Recording ReadOgg(sulo::ByteView file) {
    OggVorbis_File stream;
    // Without a seek callback the stream is read once from front to back. The decoder keeps the
    // address of `file`, so that must outlive the stream.
    if (ov_open_callbacks(&file, &stream, nullptr, 0, {.read_func = TakeBytes}) != 0) {
        throw std::runtime_error("its Ogg Vorbis header is damaged");
    }
    const std::unique_ptr<OggVorbis_File, decltype(&ov_clear)> closer(&stream, ov_clear);

    Recording recording{AUDIO_S16LSB, ov_info(&stream, -1)->channels, static_cast<int>(ov_info(&stream, -1)->rate)};
    std::array<char, 4096> piece{};
    constexpr int kLittleEndian = 0;
    constexpr int kSigned = 1;
    // ov_read gives the number of bytes written, 0 at the end and a negative number for a gap or
    // damage.
    while (const long size = ov_read(&stream, piece.data(), piece.size(), kLittleEndian, 2, kSigned, nullptr)) {
        if (size < 0) throw std::runtime_error("its Ogg Vorbis data is damaged");
        // An Ogg file may chain streams of different formats, but a Recording has just one for all
        // its samples.
        const vorbis_info& info = *ov_info(&stream, -1);
        if (info.channels != recording.channels || info.rate != recording.rate) {
            throw std::runtime_error("its format changes on the way");
        }
        recording.Append(sulo::AsBytes({piece.data(), static_cast<std::size_t>(size)}));
    }
    // Running out of bytes also ends the loop above, so only the mark on the last page tells a
    // whole file from a shortened one.
    if (!stream.os.e_o_s) throw std::runtime_error("it is cut off");
    return recording;
}

/// The decoder sets aside as much memory as a chunk claims, before it finds out that the file is shorter.
void CheckWavChunks(sulo::ByteView file) {
    constexpr std::size_t kFileHeadSize = 12;
    constexpr std::size_t kChunkHeadSize = 8;
    for (std::size_t at = kFileHeadSize; at + kChunkHeadSize <= file.size();) {
        sulo::ByteReader chunk(file.subspan(at));
        const std::string_view name = sulo::AsText(chunk.ReadBytes(4));
        const std::size_t size = static_cast<std::uint32_t>(chunk.ReadInt32());
        // Other chunks may claim too much: the step below then leaves the file and ends the loop.
        if (size > chunk.Available() && (name == "fmt " || name == "data")) throw std::runtime_error("it is cut off");
        // Chunks are padded to an even length: one of 5 bytes moves on by 8 + 5 + 1 = 14.
        at += kChunkHeadSize + size + size % 2;
    }
}

Recording ReadWav(sulo::ByteView file) {
    CheckWavChunks(file);
    SDL_AudioSpec spec{};
    Uint8* samples = nullptr;
    Uint32 size = 0;
    // The size fits an int because Read has limited it. The 1 lets SDL close the memory stream,
    // also on failure.
    if (!SDL_LoadWAV_RW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), 1, &spec, &samples, &size)) {
        throw std::runtime_error(SDL_GetError());
    }
    // Frees SDL's buffer even when Append throws.
    const std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)> owner(samples, SDL_FreeWAV);

    Recording recording{spec.format, spec.channels, spec.freq};
    recording.Append({samples, size});
    return recording;
}

Recording Read(sulo::ByteView file) {
    if (file.size() > kMostBytes) throw std::runtime_error("it is too long");
    if (sulo::AsText(file).starts_with("OggS")) return ReadOgg(file);
    if (sulo::AsText(file).starts_with("RIFF")) return ReadWav(file);
    throw std::runtime_error("it is neither Ogg Vorbis nor WAV");
}

std::vector<std::int16_t> ToMixerFormat(Recording recording) {
    // Not an SDL_AudioStream, which loses the end of what it resamples.
    SDL_AudioCVT conversion;
    if (SDL_BuildAudioCVT(&conversion, recording.format, static_cast<Uint8>(recording.channels), recording.rate,
                          AUDIO_S16SYS, Sound::kChannels, Sound::kSampleRate) < 0) {
        throw std::runtime_error(SDL_GetError());
    }
    // SDL converts in place, and the steps in between may need len_mult times the input's size.
    // Its lengths are ints, hence the check.
    const std::size_t room = recording.samples.size() * conversion.len_mult;
    if (room > INT_MAX) throw std::runtime_error("it is too long");
    // Must be set before the resize, or the added zeros would be converted as sound.
    conversion.len = static_cast<int>(recording.samples.size());
    recording.samples.resize(room);
    conversion.buf = recording.samples.data();
    // Less than one stereo frame, 4 bytes, counts as nothing; this keeps the promise that Samples
    // is never empty.
    if (room == 0 || SDL_ConvertAudio(&conversion) < 0 || conversion.len_cvt < kMixerFrameSize) {
        throw std::runtime_error("it holds no samples");
    }

    std::vector<std::int16_t> samples(conversion.len_cvt / sizeof(std::int16_t));
    std::memcpy(samples.data(), conversion.buf, std::span(samples).size_bytes());
    return samples;
}

}  // namespace

Sound::Sound(std::string name, sulo::ByteView file) : Asset(kKind, std::move(name)) {
    try {
        mSamples = ToMixerFormat(Read(file));
    } catch (const std::runtime_error& cause) {
        throw sulo::Error(sulo::ErrorKind::Data, sulo::Format("Cannot read the sound {0}: {1}", Name(), cause.what()));
    }
}

}  // namespace engine
