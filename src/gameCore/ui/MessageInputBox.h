#pragma once

#include <any>
#include <optional>
#include <string>

#include "gameCore/ui/MessageInputBoxView.h"

namespace game {

/// Asks the player for a line of text in the shell's input box, from anywhere.
class MessageInputBox {
public:
    /// The field starts with `content`. The callback hears 1 for OK and 0 for cancel, the text, and `param`.
    static void Show(std::string content, std::optional<std::string> okStr, std::optional<std::string> cancelStr,
                     MessageInputBoxView::ResultCallback resultCallback, std::any param = {});
};

}  // namespace game
