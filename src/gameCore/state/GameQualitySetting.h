#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/base/Math.h"

namespace game {

/// The screen resolution and rendering quality levels that the player chose, kept in the preference store and
/// applied to the engine's screen.
class GameQualitySetting {
public:
    static constexpr std::string_view kResolutionLevelKey = "ResolutionLevel";
    static constexpr std::string_view kQualityLevelKey = "QualityLevel";

    /// The design size of each resolution level; -1 stands for the display's own.
    static constexpr std::array<engine::IVec2, 4> ScreenResolutionSettings{
        {{-1, -1}, {960, 640}, {1280, 720}, {1920, 1080}}};

    /// -1 until set or computed.
    static inline std::int32_t CurrentResolutionLevel = -1;

    /// Clamped to the levels. False when it is the current one already; otherwise stored, and applied when asked.
    static bool SetResolutionLevel(std::int32_t lev, bool apply);
    /// Without a level set, the one nearest to the display's size, which is not stored.
    static std::int32_t GetResolutionLevel();
    /// False when no level is stored.
    static bool TryLoadResolutionSetting();

    /// Clamped to the engine's levels. False when it is the engine's current one; otherwise stored, and set in the
    /// engine when asked.
    static bool SetQualityLevel(std::int32_t lev, bool apply);
    static std::int32_t GetQualityLevel();
    /// False when no level is stored.
    static bool TryLoadQualitySetting();

    /// Draws at the design size fitted to the display's shape, and never beyond the display, so that a lowered level
    /// can be raised again. A negative width or height stands for the display's own.
    static void AdjustScreenResolution(std::int32_t designWidth, std::int32_t designHeight);
    /// The design size given the screen's aspect ratio, or the screen's own size when that is not larger.
    static engine::IVec2 CalculatePerfectScreenSize(float designWidth, float designHeight, float scr_w, float scr_h);
};

}  // namespace game
