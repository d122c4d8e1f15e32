#pragma once

#include <string_view>
#include <utility>

#include "gameCore/app/HotFix.h"

namespace game {

/// A menu entry that only a game's own script module serves, such as guilds or trading face to face. When the module
/// has no such method the tap tells the player so, instead of doing nothing.
class ModuleOnlyEntry {
public:
    /// Calls the static method of the module's class with the arguments when the module has one that takes as many;
    /// otherwise shows the string table's text of `missingKey` as a tip.
    template <class... T>
    static void Run(std::string_view type, std::string_view method, std::string_view missingKey, T&&... args) {
        if (!HotFix::Has(type, method, static_cast<int>(sizeof...(T)))) {
            TellMissing(missingKey);
        } else if (type == HotFix::kMainClass) {
            HotFix::InvokeMain(method, std::forward<T>(args)...);
        } else {
            HotFix::Invoke(type, method, std::forward<T>(args)...);
        }
    }

    /// Shows the string table's text of `missingKey` as a tip.
    static void TellMissing(std::string_view missingKey);
};

}  // namespace game
