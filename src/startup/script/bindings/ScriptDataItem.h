#pragma once

#include <memory>

#include "gameBase/UIKit/DataItem.h"
#include "startup/script/ScriptRef.h"

namespace startup::script {

/// A script value as an item of a list view: each value that the script hands over is an item of its own, and what the
/// script put in is what its list items get back.
inline gamebase::DataItem ToDataItem(ScriptRef value) {
    return gamebase::DataItem(std::make_shared<ScriptRef>(std::move(value)));
}

/// Empty for an item that did not come from the script.
inline ScriptRef FromDataItem(const gamebase::DataItem& item) {
    const ScriptRef* value = item.Get<ScriptRef>();
    return value ? *value : ScriptRef();
}

}  // namespace startup::script
