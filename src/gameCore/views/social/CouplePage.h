#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

namespace engine {
class Node;
}  // namespace engine

namespace gamebase {
class CustomListView;
}  // namespace gamebase

namespace game {

/// The spouse's page of the social view: the spouse's row, drawn from the spouse's friend record once, before the
/// page's first frame. A spouse who is not a friend shows no row.
class CouplePage : public engine::Component {
public:
    void RefreshUI();

    engine::Ref<gamebase::CustomListView> coupleList;
    /// Shows while the page has no row.
    engine::Ref<engine::Node> emptyNote;

protected:
    void OnStart() override;

private:
    DAVO_FIELDS(CouplePage, coupleList, emptyNote);
};

}  // namespace game
