/*
 * Loads the weapon animation controllers from one content bundle and hands them out by weapon
 * type. LoadAllWeaponsAC starts the request, its callback OnAssetBundleLoad turns asset names into
 * array slots, and GetWeaponAC reads that array, so it answers null until the callback has run.
 * The creation and destruction hooks keep the static reference on a single instance.
 */
#include "gameCore/state/WACManager.h"

#include <charconv>

#include "engine/base/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/World.h"
#include "gameBase/ABManager.h"

namespace game {

DAVO_COMPONENT(WACManager, engine::Component);

WACManager& WACManager::Instance() {
    if (sInstance) return *sInstance;
    auto& node = engine::World::Instance().PersistentScene().AddRoot("_weaponAnimatorControllerManager");
    auto& manager = node.AddComponent<WACManager>();
    sInstance = &manager;
    return manager;
}

bool WACManager::HadInstance() {
    return static_cast<bool>(sInstance);
}

void WACManager::LoadAllWeaponsAC() {
    auto& bundles = gamebase::ABManager::Instance();
    if (!bundles.ExistAB(kAbName)) return;
    bundles.Load(kAbName, std::nullopt, gamebase::ABLoadType::AllAnimationController,
                 Bind(this, [this](const engine::AssetRequest* request, const std::any& /*param*/) {
                     OnAssetBundleLoad(request);
                 }));
}

void WACManager::OnAssetBundleLoad(const engine::AssetRequest* request) {
    if (!request) return;
    Cache cache;
    for (const auto& asset : request->Assets()) {
        const std::string_view name = asset->Name();
        if (!name.starts_with(kPrefix)) continue;
        const std::string_view number = name.substr(kPrefixLen);
        std::size_t weaponType = 0;
        const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), weaponType);
        // The whole rest of the name must be the number: "ac_weapon_7" fills slot 7, while
        // "ac_weapon_7b" leaves a character unread and "ac_weapon_16" is past the last slot, so
        // both are skipped.
        if (error != std::errc() || end != number.data() + number.size() || weaponType >= kWeaponTypes) continue;
        // An asset of another kind casts to null, so its slot reads as a type without a
        // controller.
        cache[weaponType] = std::dynamic_pointer_cast<engine::AnimationController>(asset);
    }
    // Replaces the earlier cache as a whole instead of merging into it.
    mWeaponCaches = std::move(cache);
}

std::shared_ptr<engine::AnimationController> WACManager::GetWeaponAC(std::int32_t weaponType) const {
    if (!mWeaponCaches || weaponType < 0 || static_cast<std::size_t>(weaponType) >= kWeaponTypes) return nullptr;
    return (*mWeaponCaches)[static_cast<std::size_t>(weaponType)];
}

void WACManager::OnCreated() {
    if (sInstance && sInstance.Get() != this) {
        engine::Log::Error("{0} is Singleton!", "WACManager");
        GetNode().Destroy();
        return;
    }
    sInstance = this;
}

void WACManager::OnDestroyed() {
    // Only the registered instance clears the reference, so the end of a duplicate turned away in
    // OnCreated leaves it in place.
    if (sInstance.Get() == this) sInstance = nullptr;
}

}  // namespace game
