/*
 * Measures loudness by a hook that SDL_mixer calls with each mixed buffer. Record runs on the
 * audio thread and PeakOf on the test's, so the mutex guards the peak and the buffer count.
 */
#include "engine/support/MixerPeaks.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <span>

#include <SDL_mixer.h>
#include <gtest/gtest.h>

namespace test {

MixerPeaks::MixerPeaks() {
    // Must precede the opening of the audio, which reads it.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    audio.emplace();
    Mix_SetPostMix(Record, this);
}

MixerPeaks::~MixerPeaks() {
    Mix_SetPostMix(nullptr, nullptr);
}

engine::IVec2 MixerPeaks::PeakOf(const std::function<void()>& action) {
    AwaitWholeBuffer();
    TakePeak();
    action();
    AwaitWholeBuffer();
    return TakePeak();
}

void MixerPeaks::Record(void* self, unsigned char* buffer, int size) {
    auto& peaks = *static_cast<MixerPeaks*>(self);
    const std::span samples(reinterpret_cast<const std::int16_t*>(buffer), size / sizeof(std::int16_t));
    const std::lock_guard lock(peaks.mMutex);
    // Samples alternate between left and right, so even indices are left.
    for (int i = 0; i < std::ssize(samples); ++i) peaks.mPeak[i % 2] = std::max<int>(peaks.mPeak[i % 2], samples[i]);
    ++peaks.mBufferCount;
    peaks.mMixed.notify_one();
}

void MixerPeaks::AwaitWholeBuffer() {
    std::unique_lock lock(mMutex);
    // The next buffer may have been begun before the call; the second is mixed wholly after it.
    // From 5 this waits for 7.
    const int awaited = mBufferCount + 2;
    ASSERT_TRUE(mMixed.wait_for(lock, std::chrono::minutes(1), [&] { return mBufferCount >= awaited; }));
}

engine::IVec2 MixerPeaks::TakePeak() {
    const std::lock_guard lock(mMutex);
    return std::exchange(mPeak, engine::IVec2(0));
}

}  // namespace test
