/*
 * Turns a view name into an opened, closed or freshly loaded window and keeps the windows' depths
 * in order. A request is split and checked, then looked up in the cache and below viewRoot; if
 * nothing is found, the bundle is loaded and OnViewAssetBundleLoaded finishes the opening later.
 * Without a viewRoot, only views already in the cache can be found.
 */
#include "gameCore/ui/GameViewManager.h"

#include <algorithm>

#include "engine/assets/AssetRequest.h"
#include "engine/assets/Template.h"
#include "engine/base/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/RectNode.h"
#include "gameBase/ABManager.h"
#include "gameBase/CTools.h"
#include "gameCore/ui/GameView.h"
#include "sulo.CoreModule/ListCache.h"

namespace game {

DAVO_COMPONENT(GameViewManager, engine::Component);

namespace {

namespace tools = gamebase::Util::CTools;

}  // namespace

std::string GameViewManager::BundleOf(std::string_view name) {
    std::string bundle = "ui/";
    // Only the letters A to Z are changed, independent of locale: "GameBag" gives "ui/gamebag".
    std::ranges::transform(name, std::back_inserter(bundle),
                           [](char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c); });
    return bundle;
}

// "Shop:2:5" gives "Shop" and "2:5", "Shop:" gives an empty parameter and "Shop" a null one. The
// name still points into the caller's text and must not outlive it, while the parameter is a copy.
std::pair<std::string_view, std::optional<std::string>> GameViewManager::SplitRequest(
    std::string_view viewNameAndParam) {
    const auto colon = viewNameAndParam.find(':');
    if (colon == std::string_view::npos) return {viewNameAndParam, std::nullopt};
    return {viewNameAndParam.substr(0, colon), std::string(viewNameAndParam.substr(colon + 1))};
}

bool GameViewManager::IsValidName(std::string_view name) {
    return !name.empty() && std::ranges::all_of(name, [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    });
}

GameView* GameViewManager::FindFromViewCache(std::string_view viewName) const {
    const auto found = viewCache.find(viewName);
    return found == viewCache.end() ? nullptr : found->second.Get();
}

void GameViewManager::AddToViewCache(std::string_view viewName, GameView& view) {
    viewCache.insert_or_assign(std::string(viewName), engine::Ref<GameView>(&view));
}

// The cache is matched by exact spelling, the tree regardless of case. Asking for "bag" and then
// "Bag" therefore walks the tree twice and leaves two keys for one view.
GameView* GameViewManager::FindView(std::string_view viewName) {
    if (GameView* cached = FindFromViewCache(viewName)) return cached;
    if (!viewRoot) return nullptr;
    auto views = sulo::ListCache<GameView*>::Get();
    // Closed views are only hidden, so they must be included or they would be loaded again.
    viewRoot->GetComponentsInChildren(*views, engine::Hidden::Include);
    for (GameView* view : *views) {
        if (!tools::NamesEqual(view->GetNode().Name(), viewName, tools::StringComparison::OrdinalIgnoreCase)) continue;
        AddToViewCache(viewName, *view);
        return view;
    }
    return nullptr;
}

void GameViewManager::OpenView(std::string_view viewNameAndParam) {
    const auto [name, param] = SplitRequest(viewNameAndParam);
    OpenView(name, param);
}

void GameViewManager::OpenView(std::string_view viewName, const std::optional<std::string>& openParam) {
    if (!IsValidName(viewName)) {
        engine::Log::Warning("The view name [{0}] is not a name", viewName);
        return;
    }
    if (GameView* view = FindView(viewName)) {
        // Open on a shown view merely raises it and ignores the parameter. Closing first makes it
        // run the whole opening with the new one.
        if (view->IsOpened()) view->Close();
        view->Open(openParam);
        return;
    }
    // The parameter travels as std::any holding an optional string, the exact type that the
    // completion casts back to.
    gamebase::ABManager::Instance().Load(BundleOf(viewName), std::string(viewName), gamebase::ABLoadType::GameObject,
                                         engine::Bind(this, &GameViewManager::OnViewAssetBundleLoaded),
                                         std::any(openParam));
}

void GameViewManager::OnViewAssetBundleLoaded(const engine::AssetRequest* request, const std::any& param) {
    const auto made = request ? request->Get<engine::Template>() : nullptr;
    if (!made || !viewRoot) return;
    // Two requests may be made before the first load ends. The later completion finds the view
    // already there and stops, so its parameter is dropped.
    if (FindView(made->Name())) return;
    GameView* view = InstantiateHolding<GameView>(*made);
    if (!view) return engine::Log::Error("The view template {0} has no GameView", made->Name());
    AddToViewCache(made->Name(), *view);
    view->GetNode().SetParent(viewRoot.Get(), engine::Keep::Local);
    // The pointer form of any_cast gives null on another type instead of throwing, which then
    // counts as no parameter.
    const auto* text = std::any_cast<std::optional<std::string>>(&param);
    view->OpenAfterABLoaded(text ? *text : std::nullopt);
}

void GameViewManager::CloseView(std::string_view viewName) {
    GameView* view = IsValidName(viewName) ? FindView(viewName) : nullptr;
    if (!view) {
        engine::Log::Warning("can't find view [{0}] in [gameui/Canvas]", viewName);
        return;
    }
    view->Close();
}

void GameViewManager::OpenOrCloseView(std::string_view viewNameAndParam) {
    const auto [name, param] = SplitRequest(viewNameAndParam);
    GameView* view = IsValidName(name) ? FindView(name) : nullptr;
    if (!view) {
        // An invalid name also lands here, and OpenView refuses it with its warning.
        OpenView(name, param);
    } else if (view->IsOpened()) {
        view->Close();
    } else {
        view->Open(param);
    }
}

bool GameViewManager::IsViewOpened(std::string_view viewName) {
    const GameView* view = FindView(viewName);
    return view && view->IsOpened();
}

void GameViewManager::CloseAll() {
    if (!viewRoot) return;
    auto views = sulo::ListCache<GameView*>::Get();
    viewRoot->GetComponentsInChildren(*views, engine::Hidden::Skip);
    // Closing runs OnClosed, which may change the tree, so the loop works on its own list of
    // references and tests each before use.
    std::vector<engine::Ref<GameView>> shown(views->begin(), views->end());
    for (auto view = shown.rbegin(); view != shown.rend(); ++view) {
        if (*view) (*view)->Close();
    }
}

// With children A, B, C of depth sizes 100, 50, 30 and C last, C gets 0, B 30 and A 80. Hidden
// views take up depth too, and children without a GameView are skipped.
void GameViewManager::AdjustAllViewsZPosition() {
    if (!viewRoot) return;
    std::int32_t cz = 0;
    const auto children = viewRoot->Children();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        GameView* view = (*child)->GetComponent<GameView>();
        if (!view) continue;
        std::int32_t zds = 0;
        view->SortZPosition(cz, zds);
        cz += zds;
    }
}

bool GameViewManager::SendViewEvent(std::string_view eventType, const std::any& param) {
    if (!viewRoot) return false;
    std::vector<engine::Ref<GameView>> shown;
    for (const auto& child : viewRoot->Children()) {
        GameView* view = child->GetComponent<GameView>();
        if (view && child->IsShown()) shown.emplace_back(view);
    }
    for (auto view = shown.rbegin(); view != shown.rend(); ++view) {
        // Shown state is tested again, since an earlier handler may have closed this view.
        if (*view && (*view)->IsOpened() && (*view)->OnViewEvent(eventType, param)) return true;
    }
    return false;
}

}  // namespace game
