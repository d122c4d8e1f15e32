/*
 * Builds the "value/maximum" text of a bar in a cached string builder and hands it to the label.
 */
#include "gameCore/ui/BarText.h"

#include <string>

#include "engine/ui/Label.h"
#include "gameBase/CTools.h"
#include "sulo.CoreModule/StringBuilderCache.h"

namespace game {
namespace {

// Enough for two 32-bit numbers: at most 11 characters each, plus the slash, makes 23.
constexpr std::size_t kTextCapacity = 32;

}  // namespace

void ShowBarText(const engine::Ref<engine::Label>& label, std::int32_t value, std::int32_t maximum) {
    if (!label) return;
    auto builder = sulo::StringBuilderCache::Acquire(kTextCapacity);
    std::string& text = *builder;
    gamebase::Util::CTools::AppendInt(text, value);
    text += '/';
    gamebase::Util::CTools::AppendInt(text, maximum);
    label->SetText(sulo::StringBuilderCache::GetAndRelease(std::move(builder)));
}

}  // namespace game
