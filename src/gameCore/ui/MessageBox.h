#pragma once

#include <any>
#include <cstdint>
#include <optional>
#include <string>

#include "gameCore/ui/MessageBoxView.h"

namespace game {

/// Shows the shell's message box from anywhere.
class MessageBox {
public:
    /// The OK button's text when the string table has none.
    static constexpr std::string_view kDefaultOk = "确定";

    /// With the one button "OK" of the string table.
    static void Show(std::string content);
    /// No text hides that button. The callback hears 1 for OK and 0 for cancel, with `param`.
    static void Show(std::string content, std::optional<std::string> okStr, std::optional<std::string> cancelStr,
                     MessageBoxView::ResultCallback resultCallback = nullptr, std::any param = {}, std::int32_t id = 0);
    /// Every box with the id; true when there was one.
    static bool Close(std::int32_t id);
    static void CloseAll();
};

}  // namespace game
