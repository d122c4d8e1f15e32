/*
 * Works off the queued device events in the world's input phase and turns them into handler calls
 * and into the state of held and newly pressed keys and buttons. Pointer events pass through the
 * router, which keeps the gestures, while keys and text go to the handlers of the focused node.
 * After each event, targets that its handlers have hidden are dropped, so the next event does not
 * reach them. Hover is refreshed last, once the whole batch has been applied.
 */
#include "engine/input/Input.h"

#include <utility>

#include "engine/scene/World.h"

namespace engine {
namespace {

// One active handler that refuses vetoes the whole node, and a node without an active handler
// takes no focus either.
bool TakesFocus(const Node& node) {
    bool hasHandler = false;
    for (const auto& component : node.Components()) {
        const auto* handler = ActiveHandler<FocusHandler>(*component);
        if (handler && !handler->TakesFocus()) return false;
        hasHandler |= handler != nullptr;
    }
    return hasHandler;
}

Node* FindFocusTaker(Node* node) {
    while (node && !TakesFocus(*node)) node = node->Parent();
    return node;
}

}  // namespace

Input::Input() {
    World::Instance().On(Phase::Input).Add(Bind(this, &Input::ProcessQueue));
}

void Input::Push(const InputEvent& event) {
    mQueue.push_back(event);
}

// A finger reports Left as well, so the pointer is compared too.
bool Input::WentDown(MouseButton button) const {
    return std::ranges::any_of(
        mNewPresses, [button](const PointerDown& down) { return down.pointer == kMouse && down.button == button; });
}

Node* Input::HitAt(Vec2 screenPoint) const {
    return mHitTester ? mHitTester->HitAt(screenPoint) : nullptr;
}

// Empties mFocus before the old handlers are told, so one that calls SetFocus itself finds nobody
// focused and is not told of the loss twice. Null passes the first check even when nothing has the
// focus, so text entry still stops.
void Input::SetFocus(Node* node) {
    if (node && node == Focused()) return;
    StopTextEntry();
    std::exchange(mFocus, {}).Tell([](FocusHandler& handler) { handler.OnFocusLost(); });
    // A handler that has passed the focus on by itself has the last word.
    if (Focused()) return;

    const Recipients<FocusHandler> gainers(node);
    if (!gainers.IsAnyActive()) return;
    mFocus = gainers;
    gainers.Tell([](FocusHandler& handler) { handler.OnFocusGained(); });
}

std::string Input::ClipboardText() const {
    return mTextDevice ? mTextDevice->ClipboardText() : mClipboard;
}

// Our own copy is kept even with a device, so the text is still there if the device goes away.
void Input::SetClipboardText(std::string text) {
    mClipboard = std::move(text);
    if (mTextDevice) mTextDevice->SetClipboardText(mClipboard);
}

void Input::ProcessQueue() {
    // What went down stays readable until the next call, which lets the frame's updates ask about
    // it.
    mNewKeys.reset();
    mNewPresses.clear();
    DropHiddenTargets();

    // What a handler pushes waits for the next frame.
    mBatch.swap(mQueue);
    for (const InputEvent& event : mBatch) {
        // Guarded one by one, so an exception costs this event and not the rest of the batch.
        Log::Guard([&] { std::visit([this](const auto& each) { Handle(each); }, event); });
        DropHiddenTargets();
    }
    mBatch.clear();

    RefreshHover();
}

void Input::Handle(const PointerDown& down) {
    // In case the up of its previous press got lost.
    mPointers.Cancel(down.pointer, down.button);
    // Gestures that this pointer already has, such as one of another mouse button, must reach the
    // new position before the press begins.
    Handle(PointerMove{down.position, down.pointer});
    if (down.pointer == kMouse) mHeldButtons.set(Index(down.button));
    mNewPresses.push_back(down);

    // A Ref, because the hover and focus handlers called below may destroy the node; the later
    // steps then get null.
    const Ref hit = HitAt(down.position);
    mPointers.Hover(down.pointer, hit.Get());
    SetFocus(FindFocusTaker(hit.Get()));
    mPointers.Press(down, hit.Get());
}

void Input::Handle(const PointerMove& move) {
    if (move.pointer == kMouse) {
        mMousePosition = move.position;
        mIsMousePresent = true;
    }
    mPointers.Move(move);
}

void Input::Handle(const PointerUp& up) {
    // Moves first, so a drag gets its last OnDrag at the point of release before it ends.
    Handle(PointerMove{up.position, up.pointer});
    if (up.pointer == kMouse) mHeldButtons.reset(Index(up.button));

    mPointers.Release(up, HitAt(up.position));
    // A lifted finger points at nothing any more, whereas the mouse goes on hovering.
    if (up.pointer != kMouse) mPointers.Hover(up.pointer, nullptr);
}

void Input::Handle(const WheelTurn& turn) {
    const Recipients<WheelHandler> handlers(FindHandlerNode<WheelHandler>(HitAt(turn.position)));
    handlers.Tell([&](WheelHandler& handler) { handler.OnWheel(turn); });
}

void Input::Handle(const KeyDown& down) {
    if (down.key == Key::None) return;
    // A second down without an up in between is a repeat: it reaches the handlers but does not
    // count as newly down.
    const bool isRepeat = mHeldKeys.test(Index(down.key));
    mHeldKeys.set(Index(down.key));
    if (!isRepeat) mNewKeys.set(Index(down.key));

    const KeyEvent event{down.key, IsHeld(Key::Shift), IsHeld(Key::Control), IsHeld(Key::Alt), isRepeat};
    bool isUsed = false;
    // The |= lets later handlers hear the key even after an earlier one has used it.
    Recipients<KeyHandler>(Focused()).Tell([&](KeyHandler& handler) { isUsed |= handler.OnKeyDown(event); });
    if (!isUsed && event.key == Key::Tab && !event.control && !event.alt) FocusNext(event.shift);
}

void Input::Handle(const KeyUp& up) {
    mHeldKeys.reset(Index(up.key));
}

void Input::Handle(const TextTyped& typed) {
    Recipients<KeyHandler>(Focused()).Tell([&](KeyHandler& handler) { handler.OnTextTyped(typed.text); });
}

void Input::Handle(const TextComposed& composed) {
    Recipients<KeyHandler>(Focused()).Tell([&](KeyHandler& handler) { handler.OnTextComposed(composed); });
}

void Input::Handle(const ReleaseAll& /*release*/) {
    mHeldKeys.reset();
    mHeldButtons.reset();
    // Otherwise RefreshHover would enter the handlers at the old position again right after
    // CancelAll made the pointer leave them.
    mIsMousePresent = false;
    mPointers.CancelAll();
}

void Input::DropHiddenTargets() {
    mPointers.CancelHidden();
    // Without the IsEmpty check, SetFocus(nullptr) would run after each event while nobody has the
    // focus, and would end any text entry.
    if (!mFocus.IsEmpty() && !mFocus.IsAnyActive()) SetFocus(nullptr);
}

void Input::RefreshHover() {
    // Every frame, since things also move, appear and vanish under a pointer that rests.
    if (mIsMousePresent) mPointers.Hover(kMouse, HitAt(mMousePosition));
    mPointers.ForEachFinger([this](PointerId finger, Vec2 position) { mPointers.Hover(finger, HitAt(position)); });
}

// Collects the stops of the current scene, then of the persistent one, and steps to the neighbour
// of the focused node. With stops A, B, C and the focus on C, forwards wraps round to A and
// backwards gives B. Without a focus it takes the first stop, or the last one when going
// backwards.
void Input::FocusNext(bool backwards) {
    if (!mHitTester) return;
    std::vector<Node*> stops;
    World& world = World::Instance();
    for (const Scene* scene : {&world.CurrentScene(), &world.PersistentScene()}) {
        for (const auto& root : scene->Roots()) {
            root->FindInSubtree(Hidden::Skip, [&](Node& node) {
                // The focused node is listed even when it is covered, since the search below needs
                // it as its starting place.
                if (&node == Focused() || (TakesFocus(node) && mHitTester->IsExposed(node))) stops.push_back(&node);
                return false;
            });
        }
    }
    if (stops.empty()) return;

    if (backwards) std::ranges::reverse(stops);
    auto next = std::ranges::find(stops, Focused());
    if (next != stops.end()) ++next;
    SetFocus(next != stops.end() ? *next : stops.front());
}

void Input::SetTextEntry(const std::optional<Rect>& caret) {
    // The exchange returns the old caret, so the device hears only of a real change; repeating a
    // rectangle or stopping twice is silent.
    if (std::exchange(mTextEntry, caret) != caret && mTextDevice) mTextDevice->SetTextEntry(caret);
}

}  // namespace engine
