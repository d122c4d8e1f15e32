#pragma once

#include <memory>

#include "gameCore/views/social/SocialListItem.h"
#include "gameProtocal/social/Enemies.h"

namespace game {

/// An enemy's row: name, class, level and sex, and how often each side has killed the other. It has no menu.
class FoeListItem : public SocialRecordItem<FoeListItem, nolt::social::tagEnemyInfo> {
public:
    engine::Ref<engine::Label> killedTimes;
    engine::Ref<engine::Label> beKilledTimes;

protected:
    std::optional<Face> GetFace() const override;
    void DrawOwnColumns(bool online) override;
    void ClearOwnColumns() override;

private:
    DAVO_FIELDS(FoeListItem, killedTimes, beKilledTimes);
};

}  // namespace game
