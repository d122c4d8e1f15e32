#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

namespace game {

class GameConfirmBoxManager;

/// A small modal window over the interface: a cost confirmation, a split dialog, a team request. It lies directly under
/// the GameConfirmBoxManager, which blocks everything below while a box shows, and is known by the name of its node.
class GameConfirmBox : public engine::Component {
public:
    /// A tap outside every box may close this one.
    bool closeOnClickOutArea = false;

    /// Shows the box, and the manager with it.
    void Open();
    /// Hides the box, shown or not, then OnClosed; the manager hides when no box shows any more.
    void Close();
    bool IsShown() const;

    /// After Close has hidden it.
    virtual void OnClosed() {}

private:
    GameConfirmBoxManager* Manager();

    engine::Ref<GameConfirmBoxManager> manager;

    DAVO_FIELDS(GameConfirmBox, closeOnClickOutArea, Open, Close);
};

}  // namespace game
