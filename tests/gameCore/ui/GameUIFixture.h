#pragma once

#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Toolkit.h"
#include "gameBase/BundleShelf.h"
#include "gameCore/ui/GameConfirmBox.h"
#include "gameCore/ui/GameUI.h"
#include "gameCore/ui/GameView.h"

namespace game::test {

/// What the recording views and boxes did, in order: "A before x", "A opened", "A closed", "A event BagItem".
std::vector<std::string>& Journal();

/// A view that writes its hooks into the journal; it refuses to open while `refuses`, and takes view events while
/// `takesEvents`.
class RecordingView : public GameView {
public:
    bool OnBeforeOpen(const std::optional<std::string>& param) override;
    bool OnViewEvent(std::string_view eventType, const std::any& param) override;
    void OnOpend() override;
    void OnClosed() override;

    bool refuses = false;
    bool takesEvents = false;

    DAVO_FIELDS(RecordingView, refuses, takesEvents);
};

/// A box that writes its closing into the journal.
class RecordingBox : public GameConfirmBox {
public:
    void OnClosed() override;

    DAVO_FIELDS(RecordingBox);
};

/// A part that writes its making into the journal: "PlainView made".
class MakingNote : public engine::Component {
public:
    void OnCreated() override;

    DAVO_FIELDS(MakingNote);
};

/// The in-game root over real bundle files, on a 1280 × 720 screen with a player's hands. Its HUD holds the hidden
/// "fieldsOnly", for maps of the kinds 0 and 2, and the shown "nowhere", without a list. Below its views lie A, B
/// and C (depth sizes 100, 50 and 10), hidden, with a plain node between B and C; below its boxes X and Y, hidden,
/// both closing on a tap outside. The bundle "ui/loadedview" holds the view "LoadedView", and "ui/loadedbox" the box
/// "LoadedBox"; "ui/plainview" holds a template without a view or a box, with a MakingNote.
class GameUIFixture : public gamebase::BundleShelf {
protected:
    GameUIFixture();
    ~GameUIFixture() override;

    engine::Node& Find(std::string_view path) const;
    template <class T>
    T& Get(std::string_view path) const {
        return *Find(path).GetComponent<T>();
    }
    bool Shows(std::string_view path) const { return Find(path).IsShown(); }

    void Tap(engine::Vec2 point);
    /// Presses and moves there in eight frames, without letting go.
    void DragAndHold(engine::Vec2 from, engine::Vec2 to);
    void Release(engine::Vec2 point);

    engine::Screen screen{engine::IVec2(1280, 720)};
    engine::Input input;
    engine::Toolkit toolkit{input};
    GameUI& root;
};

}  // namespace game::test
