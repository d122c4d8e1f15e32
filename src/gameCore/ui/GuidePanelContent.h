#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

namespace engine {
class Label;
}

namespace game::data::config {
struct PlayerGuide;
}

namespace game {

class GuidePanel;

/// The advice inside the guide panel, chosen again every `refreshGap` seconds for the role and the server's hour.
class GuidePanelContent : public engine::Component {
public:
    /// The last row of the guide for the role's level and class at this hour of the server; null when none.
    static const data::config::PlayerGuide* SelectCurrentPlayerShowGuide();
    /// Shows the row's text, or nothing for null.
    void SetCurrentPlayerGuide(const data::config::PlayerGuide* guideData);

    const data::config::PlayerGuide* CurrentPlayerGuide() const { return currentPlayerGuide; }

    engine::Ref<engine::Label> guideContent;
    float refreshGap = 5;

protected:
    void OnStart() override;

private:
    void OnUpdate() override;

    const data::config::PlayerGuide* currentPlayerGuide = nullptr;
    float refreshWait = 0;
    engine::Ref<GuidePanel> mPanel;

    DAVO_FIELDS(GuidePanelContent, guideContent, refreshGap);
};

}  // namespace game
