#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/scene/Fields.h"
#include "gameCore/ui/GameConfirmBox.h"

namespace engine {
class Toggle;
}

namespace game {

/// The box of the strip's channel switches: entry n of `selectChannels` is the switch of channel n. The list may be
/// shorter than the channels and may have gaps; a channel without a switch counts as on.
class ChatSimpleSettingView : public GameConfirmBox {
public:
    /// Its name, by which it is loaded the first time it is wanted.
    static constexpr std::string_view kName = "ChatSimpleSettingView";
    /// Sets the switches from the filter and opens the box.
    void Show(std::int32_t filterFlag);
    /// Switch n shows bit n of the filter.
    void SetSwitches(std::int32_t filterFlag);
    void SetChannelEnabled(std::int32_t chan, bool isEnabled);
    bool IsChannelEnabled(std::int32_t chan) const;
    /// Gives the strip the filter of the channels that are on; bits from 9 up are cleared.
    void ApplySetting();
    void OnOkClicked();
    void OnCancelClicked();

    std::vector<engine::Ref<engine::Toggle>> selectChannels;

private:
    DAVO_FIELDS(ChatSimpleSettingView, selectChannels, OnOkClicked, OnCancelClicked);
};

}  // namespace game
