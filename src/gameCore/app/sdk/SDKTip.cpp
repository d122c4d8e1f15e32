#include "gameCore/app/sdk/SDKTip.h"

#include "engine/base/Log.h"
#include "gameCore/app/StringConfig.h"

namespace game::SDK {

void ShowTip(std::string_view key) {
    engine::Log::Info("{0}", StringConfig::GetFormatValue(key));
}

}  // namespace game::SDK
