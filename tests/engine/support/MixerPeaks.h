#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>

#include "engine/audio/Audio.h"
#include "engine/base/Math.h"

namespace test {

/// The engine's sound on the dummy driver, with an ear on what its mixer hands to the device.
class MixerPeaks {
public:
    MixerPeaks();
    ~MixerPeaks();
    MixerPeaks(const MixerPeaks&) = delete;
    MixerPeaks& operator=(const MixerPeaks&) = delete;

    /// The highest left and right sample from before the action until a whole buffer has been mixed after it.
    engine::IVec2 PeakOf(const std::function<void()>& action);
    engine::IVec2 PresentPeak() {
        return PeakOf([] {});
    }

    std::optional<engine::Audio> audio;

private:
    static void Record(void* self, unsigned char* buffer, int size);
    void AwaitWholeBuffer();
    engine::IVec2 TakePeak();

    std::mutex mMutex;
    std::condition_variable mMixed;
    int mBufferCount = 0;
    engine::IVec2 mPeak{0};
};

}  // namespace test
