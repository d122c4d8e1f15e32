/*
 * Keeps a list of the boxes among its children and opens, finds and closes them through it. A
 * request by name is answered from the list, or by a bundle load whose callback makes the box,
 * adds it as a child and opens it. The manager's own node is shown by a box that opens and hidden
 * by TryDeactive, which a box calls at the end of its Close. The list is a snapshot, so
 * RefreshBoxList has to follow a change of the children.
 */
#include "gameCore/ui/GameConfirmBoxManager.h"

#include <algorithm>

#include "engine/assets/AssetRequest.h"
#include "engine/assets/Template.h"
#include "engine/base/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/RectNode.h"
#include "gameBase/ABManager.h"
#include "gameBase/CTools.h"
#include "gameCore/ui/GameConfirmBox.h"
#include "gameCore/ui/GameViewManager.h"

namespace game {

DAVO_COMPONENT(GameConfirmBoxManager, gamebase::TouchIntercept);

namespace {

namespace tools = gamebase::Util::CTools;

}  // namespace

void GameConfirmBoxManager::OnCreated() {
    TouchIntercept::OnCreated();
    mRect = engine::RectNode::From(&GetNode());
    RefreshBoxList();
}

const std::vector<engine::Ref<GameConfirmBox>>& GameConfirmBoxManager::BoxList() {
    if (!mHasBoxList) RefreshBoxList();
    return boxList;
}

void GameConfirmBoxManager::RefreshBoxList() {
    // Tells a list that was read and found empty from one that was never read, so that a manager
    // without boxes is not scanned on each call.
    mHasBoxList = true;
    boxList.clear();
    const auto children = GetNode().Children();
    // Children A, B, C are stored as C, B, A; the walks from the back then meet A first, so with
    // equal names the earliest child wins.
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (auto* box = (*child)->GetComponent<GameConfirmBox>()) boxList.emplace_back(box);
    }
}

GameConfirmBox* GameConfirmBoxManager::GetConfirmBox(std::string_view cbName) {
    const auto& boxes = BoxList();
    for (auto box = boxes.rbegin(); box != boxes.rend(); ++box) {
        if (*box && tools::NamesEqual((*box)->GetNode().Name(), cbName, tools::StringComparison::OrdinalIgnoreCase)) {
            return box->Get();
        }
    }
    return nullptr;
}

void GameConfirmBoxManager::OpenConfirmBox(std::string_view confirmBoxName, BeforeOpen confirmBoxBeforeOpend) {
    if (GameConfirmBox* box = GetConfirmBox(confirmBoxName)) {
        // The callback may refuse, and the box then stays as it is. Without a callback it opens at
        // once.
        if (confirmBoxBeforeOpend && !confirmBoxBeforeOpend(*box)) return;
        box->Open();
        return;
    }
    if (!GameViewManager::IsValidName(confirmBoxName)) {
        engine::Log::Warning("The box name [{0}] is not a name", confirmBoxName);
        return;
    }
    // The callback travels as the load's parameter and is unpacked by
    // OnConfirmBoxAssetBundleLoaded, so the type stored here must stay BeforeOpen.
    gamebase::ABManager::Instance().Load(GameViewManager::BundleOf(confirmBoxName), std::string(confirmBoxName),
                                         gamebase::ABLoadType::GameObject,
                                         engine::Bind(this, &GameConfirmBoxManager::OnConfirmBoxAssetBundleLoaded),
                                         std::any(std::move(confirmBoxBeforeOpend)));
}

void GameConfirmBoxManager::OnConfirmBoxAssetBundleLoaded(const engine::AssetRequest* request, const std::any& param) {
    const auto made = request ? request->Get<engine::Template>() : nullptr;
    // Two requests for a missing box can both start a load. The first to arrive makes the box; the
    // second finds it here and ends without running its own callback.
    if (!made || GetConfirmBox(made->Name())) return;
    GameConfirmBox* box = GameViewManager::InstantiateHolding<GameConfirmBox>(*made);
    if (!box) return engine::Log::Error("The box template {0} has no GameConfirmBox", made->Name());
    box->GetNode().SetParent(&GetNode(), engine::Keep::Local);
    // Done before the callback runs, so that the box can already be found by name. A refused box
    // stays in the list, and the next request needs no load.
    RefreshBoxList();
    const auto* beforeOpen = std::any_cast<BeforeOpen>(&param);
    if (beforeOpen && *beforeOpen && !(*beforeOpen)(*box)) return;
    box->Open();
}

void GameConfirmBoxManager::CloseAll() {
    // Closing may change the list.
    const auto boxes = BoxList();
    // Each Close also runs TryDeactive, so the manager hides itself once the last shown box has
    // gone.
    for (auto box = boxes.rbegin(); box != boxes.rend(); ++box) {
        if (*box) (*box)->Close();
    }
}

void GameConfirmBoxManager::TryDeactive() {
    const bool anyShown = std::ranges::any_of(BoxList(), [](const auto& box) { return box && box->IsShown(); });
    if (!anyShown) GetNode().SetShown(false);
}

bool GameConfirmBoxManager::HitTest(engine::Vec2 /*screenPoint*/) const {
    // The point does not matter, because the catcher covers the whole screen while a box shows.
    // With none shown it takes nothing and the pointer goes on to what lies below.
    return std::ranges::any_of(boxList, [](const auto& box) { return box && box->IsShown(); });
}

void GameConfirmBoxManager::OnClick(const engine::PointerEvent& /*event*/) {
    for (auto box = boxList.rbegin(); box != boxList.rend(); ++box) {
        if (*box && (*box)->IsShown() && (*box)->closeOnClickOutArea) {
            (*box)->Close();
            // One tap closes one box. Leaving at once also matters because closing may change the
            // list being walked.
            return;
        }
    }
}

}  // namespace game
