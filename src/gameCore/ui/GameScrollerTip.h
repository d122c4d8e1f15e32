#pragma once

#include <deque>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

namespace engine {
class Label;
}

namespace game {

/// A one-line band through which queued announcements scroll from right to left, one after the other. It hides while
/// it has nothing to show.
class GameScrollerTip : public engine::Component {
public:
    /// Units per second.
    float scrollSpeed = 100;

    /// Shows the band and queues the text.
    void Show(std::string_view str);
    /// Advanced by the interface root every frame, shown or not.
    void UpdateByGameUI(float dt);

protected:
    void OnCreated() override;

private:
    engine::Ref<engine::Label> mText;
    std::deque<std::string> tipQue;
    float mWidth = 0;
    /// Time left for the text now scrolling.
    float showNextWait = 0;

    DAVO_FIELDS(GameScrollerTip, mText, scrollSpeed);
};

}  // namespace game
