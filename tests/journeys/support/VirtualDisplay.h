#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/Picture.h"
#include "journeys/support/ChildProcess.h"

namespace journey {

/// An X server without a screen, on which real programs open real windows, and the hand that works them from outside.
/// Points count in pixels from the top-left corner of the display, as X counts them.
class VirtualDisplay {
public:
    static constexpr int kWidth = 1280;
    static constexpr int kHeight = 720;

    /// Starts one on a free display number, keeping its files in the folder. Throws with the reason when Xvfb is
    /// missing or does not come up.
    explicit VirtualDisplay(const std::filesystem::path& folder);

    /// As DISPLAY wants it: ":99".
    const std::string& Name() const { return mName; }

    /// Runs xdotool on this display and waits for it: what it printed, or nothing when it failed.
    std::optional<std::string> Run(std::vector<std::string> arguments);
    void Click(int x, int y);
    /// Types into what has the keyboard, as if on the keys.
    void TypeText(const std::string& text);
    /// Such as "Return" or "ctrl+a".
    void PressKey(const std::string& key);

    /// What the display shows now.
    engine::Picture Screenshot() const;

private:
    std::filesystem::path mFolder;
    std::unique_ptr<ChildProcess> mServer;
    std::string mName;
    int mToolRuns = 0;
};

}  // namespace journey
