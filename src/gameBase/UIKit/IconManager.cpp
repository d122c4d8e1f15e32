/*
 * Loads icon sets by type and answers lookups by type and id from a cache shared through one
 * persistent component. LoadIconSet stores an empty map and starts the load, and OnIconSetLoaded
 * later fills that same map. Emptiness is the state the two sides share: TryFindIcon reads an
 * empty map as a set not loaded yet. Callers who get that answer have to ask again, since nothing
 * here notifies them.
 */
#include "gameBase/UIKit/IconManager.h"

#include <algorithm>
#include <charconv>

#include "engine/assets/AssetRequest.h"
#include "engine/base/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/World.h"
#include "gameBase/ABManager.h"
#include "sulo.CoreModule/Format.h"
#include "sulo.CoreModule/TypeUtil.h"

namespace gamebase {
namespace {

/// A name of decimal digits, with a sign at most, that fits 32 bits: "0012" is 12.
std::optional<std::int32_t> IdOf(std::string_view name) {
    // from_chars takes a minus but no plus, so a plus is dropped first. "+-5" keeps its plus and
    // is refused.
    if (name.starts_with('+') && name.size() > 1 && name[1] != '-') name.remove_prefix(1);
    std::int32_t id = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), id);
    // The whole name must be used up: "12a" parses as 12 but stops before its end, so it is no id.
    if (name.empty() || error != std::errc() || end != name.data() + name.size()) return std::nullopt;
    return id;
}

}  // namespace

DAVO_COMPONENT(IconManager, engine::Component);

IconManager& IconManager::Instance() {
    if (sInstance) return *sInstance;
    auto& node = engine::World::Instance().PersistentScene().AddRoot("_IconManager");
    auto& manager = node.AddComponent<IconManager>();
    sInstance = &manager;
    return manager;
}

bool IconManager::HadInstance() {
    return static_cast<bool>(sInstance);
}

void IconManager::OnCreated() {
    // The first instance stays; a second one destroys its own node, along with whatever else sits
    // on it.
    if (sInstance && sInstance.Get() != this) {
        engine::Log::Error("{0} is Singleton!", sulo::TypeUtil::FullName(typeid(IconManager)));
        GetNode().Destroy();
        return;
    }
    sInstance = this;
}

void IconManager::LoadIconSet(std::string_view iconType) {
    // Returns before anything is cached, so a later call can still start the load.
    if (!ABManager::HadInstance()) return;
    if (iconCache.contains(iconType)) {
        // A set whose bundle failed is tried again: its file may have come since.
        const auto failed = mFailedSets.find(iconType);
        if (failed == mFailedSets.end()) return;
        mFailedSets.erase(failed);
    }
    // Stored at once, so that the set is asked for only once while it loads.
    auto map = std::make_shared<IconMap>();
    // On a retry this replaces the failed set's map, so the type reads as not loaded again. The
    // map also travels with the request and comes back to OnIconSetLoaded.
    iconCache.insert_or_assign(std::string(iconType), map);
    ABManager::Instance().Load(sulo::Format("global/icons/{0}", iconType), std::nullopt, ABLoadType::AllSprite,
                               Bind(this, &IconManager::OnIconSetLoaded), map);
}

IconManager::IconFindResult IconManager::RequestIcon(std::string_view iconType, std::int32_t iconId,
                                                     std::shared_ptr<engine::Sprite>& sprite) {
    LoadIconSet(iconType);
    return TryFindIcon(iconType, iconId, sprite);
}

void IconManager::OnIconSetLoaded(const engine::AssetRequest* request, const std::any& map) {
    const auto* icons = std::any_cast<std::shared_ptr<IconMap>>(&map);
    if (!icons || !*icons) return;
    if (!request) {
        // A set whose bundle failed counts as loaded, so that its icons show nothing instead of waiting forever.
        (**icons)[0] = nullptr;
        // Found by the map's identity, as the callback is not told the type. A map that has since
        // been replaced matches nothing and marks no set as failed.
        const auto failed = std::ranges::find_if(iconCache, [&](const auto& set) { return set.second == *icons; });
        if (failed != iconCache.end()) mFailedSets.insert(failed->first);
        return;
    }
    for (const auto& asset : request->Assets()) {
        // Assets whose names are not numbers are skipped. "12" and "0012" share a key, so the
        // later one wins.
        if (const auto id = IdOf(asset->Name())) (**icons)[*id] = std::dynamic_pointer_cast<engine::Sprite>(asset);
    }
}

IconManager::IconFindResult IconManager::TryFindIcon(std::string_view iconType, std::int32_t iconId,
                                                     std::shared_ptr<engine::Sprite>& sprite) const {
    // Cleared first, so the caller's old sprite does not survive a failed lookup.
    sprite = nullptr;
    const auto set = iconCache.find(iconType);
    if (set == iconCache.end() || set->second->empty()) return IconFindResult::notLoadedIconSet;
    const auto icon = set->second->find(iconId);
    if (icon == set->second->end()) return IconFindResult::notExistedIconId;
    // Success can still carry null, when the asset under that id was not a sprite.
    sprite = icon->second;
    return IconFindResult::success;
}

std::shared_ptr<engine::Sprite> IconManager::GetIcon(std::string_view iconType, std::int32_t iconId) const {
    std::shared_ptr<engine::Sprite> sprite;
    // The result is dropped, so null may mean loading, unknown or empty. Unlike RequestIcon, this
    // starts no load.
    TryFindIcon(iconType, iconId, sprite);
    return sprite;
}

}  // namespace gamebase
