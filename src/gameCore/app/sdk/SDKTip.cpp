#include "gameCore/app/sdk/SDKTip.h"

#include "gameCore/app/StringConfig.h"
#include "gameCore/ui/Tip.h"

namespace game::SDK {
namespace {

constexpr float kTipSeconds = 3;

}  // namespace

void ShowTip(std::string_view key) {
    Tip::Show(StringConfig::GetFormatValue(key), kTipSeconds);
}

}  // namespace game::SDK
