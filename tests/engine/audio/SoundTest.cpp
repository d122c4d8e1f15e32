/*
 * Decodes WAV and Ogg data and compares the samples with what went in, then feeds in damaged data
 * and expects an error. No Audio is created, so decoding has to work without a device.
 */
#include "engine/audio/Sound.h"
#include "engine/support/SoundFiles.h"
#include "support/Raises.h"

namespace engine {
namespace {

sulo::Bytes FirstBytes(sulo::Bytes file, std::size_t count) {
    file.resize(count);
    return file;
}

TEST(Sound, DecodesWavAndOggIntoTheMixersFormatWithoutADevice) {
    const std::vector<std::int16_t> samples{1, -2, 300, -400};
    const Sound wav("click", test::WavFile(samples, 2, Sound::kSampleRate));
    EXPECT_EQ(std::vector(wav.Samples().begin(), wav.Samples().end()), samples);

    const Sound ogg("tone", test::OggFileOfATone(22050));
    const auto tone = ogg.Samples();
    // This is one second at the mixer's rate, though the file has another; resampling makes the
    // count approximate.
    EXPECT_NEAR(tone.size(), Sound::kChannels * Sound::kSampleRate, 20);
    EXPECT_NEAR(std::ranges::max(tone), INT16_MAX / 2.0, 1500);
    int waves = 0;
    for (std::size_t i = 2; i < tone.size(); i += 2) {
        ASSERT_EQ(tone[i], tone[i + 1]);
        // Counts upward passes through 5000 on the left channel, one for each wave. A level above
        // zero keeps ripples around silence from being counted.
        waves += tone[i - 2] < 5000 && tone[i] >= 5000;
    }
    EXPECT_NEAR(waves, 440, 1);
}

TEST(Sound, DamagedFilesRaiseAnErrorThatNamesTheSound) {
    const std::vector<std::int16_t> samples(90, 7);
    const sulo::Bytes ogg = test::OggFileOfATone(22050);
    sulo::Bytes holed = ogg;
    // Flipping the bits of one byte leaves the length intact; Ogg pages carry a checksum that can
    // reveal such a change.
    holed[holed.size() - 600] ^= 0xFF;

    const std::map<std::string, sulo::Bytes> files{
        {"no bytes", {}},
        {"no sound", {'M', 'Z', 0, 1}},
        {"cut WAV header", FirstBytes(test::WavFile(samples, 1, 8000), 30)},
        {"cut WAV data", FirstBytes(test::WavFile(samples, 1, 8000), 100)},
        {"no samples", test::WavFile({}, 1, 8000)},
        {"no channels", test::WavFile(samples, 0, 8000)},
        {"nine channels", test::WavFile(samples, 9, 8000)},
        {"one hertz", test::WavFile(samples, 1, 1)},
        {"cut Ogg header", FirstBytes(ogg, 100)},
        {"cut Ogg data", FirstBytes(ogg, ogg.size() - 600)},
        {"changed Ogg data", holed},
    };
    for (const auto& file : files) {
        // The key doubles as the sound's name, which the error must contain.
        EXPECT_THAT([&] { return Sound(file.first, file.second); }, test::Raises(sulo::ErrorKind::Data, file.first));
    }
}

}  // namespace
}  // namespace engine
