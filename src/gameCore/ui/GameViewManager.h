#pragma once

#include <any>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/assets/Template.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/World.h"

namespace engine {
class AssetRequest;
class RectNode;
}  // namespace engine

namespace game {

class GameView;

/// Owns the view root, under which every full view lies. Finds views by the names of their nodes, loads a missing one
/// from its own bundle ("ui/" and the lower-case name) when it is opened, keeps the stacking order (the view opened
/// last is the last child and is drawn over the others) and gives every view a depth, so that the 3D content of a
/// lower view stays behind the views above it.
///
/// A request text is `Name` or `Name:param`: the name is what comes before the first colon. A name is made of letters,
/// digits and underscores; any other is refused with a warning.
class GameViewManager : public engine::Component {
public:
    engine::Ref<engine::RectNode> viewRoot;

    /// Never loads.
    GameView* FindView(std::string_view viewName);
    GameView* FindFromViewCache(std::string_view viewName) const;
    void AddToViewCache(std::string_view viewName, GameView& view);

    /// Opens, or reopens with the new parameter, loading the view when it is missing.
    void OpenView(std::string_view viewNameAndParam);
    void OpenView(std::string_view viewName, const std::optional<std::string>& openParam);
    /// Never loads.
    void CloseView(std::string_view viewName);
    /// Closes an open view and opens a hidden one; loads when missing.
    void OpenOrCloseView(std::string_view viewNameAndParam);
    /// Never loads.
    bool IsViewOpened(std::string_view viewName);
    /// Closes every shown view below the root, nested ones too, the last first.
    void CloseAll();
    /// The top view at depth 0, and each one below pushed back by the depth sizes of those above it.
    void AdjustAllViewsZPosition();
    /// Offers the event to the shown views, top first, until one takes it.
    bool SendViewEvent(std::string_view eventType, const std::any& param);

    /// The completion of a view's bundle load; param is the request's parameter.
    void OnViewAssetBundleLoaded(const engine::AssetRequest* request, const std::any& param);

    /// Splits a request text at its first colon; without one the parameter is null.
    static std::pair<std::string_view, std::optional<std::string>> SplitRequest(std::string_view viewNameAndParam);
    /// Letters, digits and underscores, at least one.
    static bool IsValidName(std::string_view name);
    /// The bundle of a view's or a box's template: "ui/" and the name in lower case.
    static std::string BundleOf(std::string_view name);
    /// An instance of a view's or a box's template, a root of the current scene named after the template, when its root
    /// carries a T. Else null, and nothing of the template has come to life: it might be a whole interface root.
    template <class T>
    static T* InstantiateHolding(const engine::Template& made) {
        std::unique_ptr<engine::Node> built = made.Build();
        if (!built->GetComponent<T>()) return nullptr;
        built->SetName(std::string(made.Name()));
        return engine::World::Instance().CurrentScene().Adopt(std::move(built)).template GetComponent<T>();
    }

private:
    /// Keyed by the name exactly as it was asked for; a view may be there under several.
    std::map<std::string, engine::Ref<GameView>, std::less<>> viewCache;

    DAVO_FIELDS(GameViewManager, viewRoot);
};

}  // namespace game
