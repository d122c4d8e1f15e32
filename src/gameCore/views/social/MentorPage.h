#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "gameCore/state/DataCache.h"

namespace engine {
class Node;
}  // namespace engine

namespace gamebase {
class CustomListView;
}  // namespace gamebase

namespace game {

/// A page of the social view that lists the role's masters, apprentices and fellow apprentices.
class MentorPage : public engine::Component, public DataCache::MentorListener {
public:
    void RefreshUI();

    void OnMentorListDataInited() override { RefreshUI(); }
    void OnMentorListUpdated() override { RefreshUI(); }

    engine::Ref<gamebase::CustomListView> mentorList;
    /// Shows while the role has no master or apprentice.
    engine::Ref<engine::Node> emptyNote;

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    DAVO_FIELDS(MentorPage, mentorList, emptyNote);
};

}  // namespace game
