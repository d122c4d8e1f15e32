#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "sulo.CoreModule/Format.h"

namespace game {

/// The player-facing texts by key: dialogs, tips, captions, the texts of the servers' result codes ("E_Login_5") and
/// the tips of the loading screens. The built-in copy speaks before anything is downloaded; the archive's
/// "textConfig.txt" then replaces and adds texts.
///
/// A text file holds one "key:value" a line. The key ends at the first colon and nothing is trimmed; blank lines and
/// lines without a colon are skipped; a key given again replaces its text. Values may hold the placeholders {0}, {1}…
class StringConfig {
public:
    /// The built-in copy: the resource "configs/textConfig-ios" on iOS, "configs/textConfig" elsewhere. Nothing when
    /// there is none.
    static void LoadFromResources();
    /// Null, empty or blank text changes nothing.
    static void LoadFromFile(std::string_view content);

    /// With no value the key is removed. A key that starts with "LoadingTip_" also adds its value to the tips, each
    /// time that it is set.
    static void SetValue(std::string_view key, std::optional<std::string_view> val);
    static std::optional<std::string> GetValue(std::string_view key);
    /// The text of "TYPE_ID": GetValue("E_Login", -1) is that of "E_Login_-1".
    static std::optional<std::string> GetValue(std::string_view type, std::int32_t id);

    /// The text with its placeholders filled. A missing key gives the key itself, so that the player sees which text
    /// is missing rather than nothing.
    template <class... Args>
    requires(!(sizeof...(Args) == 1 &&
               (std::convertible_to<const Args&, std::span<const sulo::FormatArg>> && ...))) static std::string
        GetFormatValue(std::string_view key, const Args&... args) {
        return GetFormatValue(key, std::span<const sulo::FormatArg>(
                                       std::array<sulo::FormatArg, sizeof...(Args)>{sulo::FormatArg(args)...}));
    }
    static std::string GetFormatValue(std::string_view key, std::span<const sulo::FormatArg> args);

    template <class... Args>
    static std::string GetFormatValueById(std::string_view type, std::int32_t id, const Args&... args) {
        return GetFormatValue(KeyOf(type, id), args...);
    }

    /// Empty when there are no tips.
    static std::string RandomLoadingTip();
    /// In the order in which they were set, repeats included.
    static const std::vector<std::string>& loadingTips();

    /// Forgets every text and tip, as at the start.
    static void Clear();

private:
    static std::string KeyOf(std::string_view type, std::int32_t id);
};

}  // namespace game
