/*
 * Picks the screen resolution and rendering quality, keeps both in the preference store and puts
 * them into effect on the engine's screen. The resolution level lives in CurrentResolutionLevel,
 * while the quality level is read from the engine itself. A TryLoad method hands the stored level
 * to the matching Set method, which clamps and stores it; a resolution then goes through
 * AdjustScreenResolution, which fits the design size to the display.
 */
#include "gameCore/state/GameQualitySetting.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/platform/Preferences.h"
#include "engine/platform/Screen.h"

namespace game {
namespace {

constexpr std::int32_t kTopResolutionLevel =
    static_cast<std::int32_t>(GameQualitySetting::ScreenResolutionSettings.size()) - 1;

// Gives -1 both without a preference store and without a value for the key, and the TryLoad
// methods take a negative level as nothing stored.
std::int32_t StoredLevel(std::string_view key) {
    const auto* preferences = engine::Preferences::TryInstance();
    return preferences ? preferences->GetInteger(key).value_or(-1) : -1;
}

void StoreLevel(std::string_view key, std::int32_t level) {
    if (auto* preferences = engine::Preferences::TryInstance()) preferences->SetInteger(key, level);
}

}  // namespace

bool GameQualitySetting::SetResolutionLevel(std::int32_t lev, bool apply) {
    // Clamped before the comparison, so 9 becomes 3 and -5 becomes 0. The unset -1 can then never
    // equal lev, and the first call goes through.
    lev = std::clamp(lev, 0, kTopResolutionLevel);
    if (lev == CurrentResolutionLevel) return false;
    CurrentResolutionLevel = lev;
    StoreLevel(kResolutionLevelKey, lev);
    if (apply) {
        const engine::IVec2 design = ScreenResolutionSettings[static_cast<std::size_t>(lev)];
        AdjustScreenResolution(design.x, design.y);
    }
    return true;
}

std::int32_t GameQualitySetting::GetResolutionLevel() {
    if (CurrentResolutionLevel != -1) return CurrentResolutionLevel;

    const engine::IVec2 display = engine::Screen::Instance().DisplaySize();
    // A display of 1600 by 900 is 320 and 180 away from both level 2 and level 3, a squared
    // distance of 134800 each, so level 3 is taken. Level 0 competes with its literal -1 by -1 and
    // wins on a display as small as 400 by 300.
    std::int64_t nearest = std::numeric_limits<std::int64_t>::max();
    for (std::int32_t level = 0; level <= kTopResolutionLevel; ++level) {
        const engine::IVec2 size = ScreenResolutionSettings[static_cast<std::size_t>(level)];
        const std::int64_t dx = size.x - display.x;
        const std::int64_t dy = size.y - display.y;
        // On equal distances the larger level wins.
        if (const std::int64_t distance = dx * dx + dy * dy; distance <= nearest) {
            nearest = distance;
            CurrentResolutionLevel = level;
        }
    }
    return CurrentResolutionLevel;
}

bool GameQualitySetting::TryLoadResolutionSetting() {
    const std::int32_t level = StoredLevel(kResolutionLevelKey);
    if (level < 0) return false;
    SetResolutionLevel(level, true);
    return true;
}

bool GameQualitySetting::SetQualityLevel(std::int32_t lev, bool apply) {
    lev = std::clamp(lev, 0, engine::Screen::kBestQualityLevel);
    auto& screen = engine::Screen::Instance();
    if (lev == screen.QualityLevel()) return false;
    StoreLevel(kQualityLevelKey, lev);
    // Without apply the level is only stored, and GetQualityLevel keeps giving the engine's
    // present one.
    if (apply) screen.SetQualityLevel(lev);
    return true;
}

std::int32_t GameQualitySetting::GetQualityLevel() {
    return engine::Screen::Instance().QualityLevel();
}

bool GameQualitySetting::TryLoadQualitySetting() {
    const std::int32_t level = StoredLevel(kQualityLevelKey);
    if (level < 0) return false;
    SetQualityLevel(level, true);
    return true;
}

void GameQualitySetting::AdjustScreenResolution(std::int32_t designWidth, std::int32_t designHeight) {
    auto& screen = engine::Screen::Instance();
    // The display, not the screen's current size, bounds the resolution: a screen already lowered would otherwise
    // keep every later level at or below its own size.
    const engine::IVec2 display = screen.DisplaySize();
    if (designWidth < 0) designWidth = display.x;
    if (designHeight < 0) designHeight = display.y;

    const engine::IVec2 size =
        CalculatePerfectScreenSize(static_cast<float>(designWidth), static_cast<float>(designHeight),
                                   static_cast<float>(display.x), static_cast<float>(display.y));
    if (size != screen.Size()) screen.SetResolution(size);
}

engine::IVec2 GameQualitySetting::CalculatePerfectScreenSize(float designWidth, float designHeight, float scr_w,
                                                             float scr_h) {
    // Written as a negation so that a NaN is refused too; it also keeps zero out of the divisions
    // below.
    if (!(scr_w >= 1 && scr_h >= 1)) return {1, 1};
    // Cross-multiplied, so that whole sizes give whole results.
    const double dw = designWidth;
    const double dh = designHeight;
    const double sw = scr_w;
    const double sh = scr_h;
    double width = dw;
    double height = dh;
    // A design of 1280 by 720 on a screen of 2400 by 1080 compares 1382400 with 1728000. The
    // screen is the wider one, so the height stays 720 and the width grows to 1728000 / 1080 =
    // 1600.
    if (dw * sh < sw * dh) {
        width = std::floor(sw * dh / sh);
    } else if (dw * sh > sw * dh) {
        height = std::floor(dw * sh / sw);
    }
    // Both sizes have the same shape by now, so the width alone tells whether the result fits
    // inside the screen.
    if (width < sw) return {static_cast<int>(width), static_cast<int>(height)};
    return {static_cast<int>(sw), static_cast<int>(sh)};
}

}  // namespace game
