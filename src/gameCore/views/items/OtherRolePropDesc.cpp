/*
 * Fills a label's template text with another role's values. OnCreated takes the template from the
 * label, Init stores the record, and RefreshString lets the formatter ask GetValue for each key.
 * It runs when the label is enabled, and from Init when the label is already on show.
 */
#include "gameCore/views/items/OtherRolePropDesc.h"

#include <algorithm>
#include <charconv>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/ui/Label.h"
#include "gameCore/app/Constants.h"
#include "gameCore/app/GAMECFG.h"

namespace game {

DAVO_COMPONENT(OtherRolePropDesc, engine::Component);

void OtherRolePropDesc::OnCreated() {
    if (!mText) mText = GetNode().GetComponent<engine::Label>();
    // The template must be taken before the first RefreshString, which overwrites the label's text
    // and with it the keys.
    if (mText) mFormatter.emplace(mText->Text());
}

void OtherRolePropDesc::OnEnabled() {
    RefreshString();
}

void OtherRolePropDesc::Init(const nolt::NET_SIS_get_remote_role_equip_info& data) {
    this->data = data;
    // A label that shows already takes the new record at once.
    if (GetNode().IsShownInTree()) RefreshString();
}

void OtherRolePropDesc::RefreshString() {
    if (!mText || !mFormatter) return;
    // Before a record the template shows its keys; the view never shows without one.
    mText->SetText(mFormatter->Format(*this));
}

std::optional<std::string> OtherRolePropDesc::GetValue(std::string_view key) const {
    if (!data) return std::nullopt;
    const auto text = [](std::int64_t value) { return std::optional<std::string>(std::to_string(value)); };
    if (key == "prof") {
        const auto name = Constants::TryGetProfName(data->byClass);
        return name ? std::optional<std::string>(*name) : std::nullopt;
    }
    if (key == "pkv") return text(data->nPKvalue);
    if (key == "lv") return text(data->nLevel);
    if (key == "brotherhood") return text(data->nBrotherhood);

    std::int32_t index = 0;
    const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), index);
    // The whole key has to be a number: "12" is attribute 12, while "12a" stops early and has no
    // value.
    if (error != std::errc() || end != key.data() + key.size()) return std::nullopt;
    if (index < 0 || static_cast<std::size_t>(index) >= data->nAtt.size()) return std::nullopt;
    const std::int32_t value = data->nAtt[static_cast<std::size_t>(index)];
    const auto& percent = GAMECFG::Instance().showOtherPercentAtt;
    const bool isPercent = std::ranges::find(percent, index) != percent.end();
    // Attributes listed in showOtherPercentAtt are divided by 100 as integers: 1250 shows as 12,
    // and the remainder is dropped. Others show 1250 unchanged.
    return text(isPercent ? value / 100 : value);
}

}  // namespace game
