#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "engine/anim/AnimationController.h"
#include "engine/assets/AssetRequest.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

namespace game {

/// The animation controllers of the weapons, by weapon type, loaded once from their content bundle. It lives on the
/// persistent node "_weaponAnimatorControllerManager".
class WACManager : public engine::Component {
public:
    static constexpr std::string_view kAbName = "abfixed/global/role_ac";
    /// Of the controllers' names, which end in the weapon type.
    static constexpr std::string_view kPrefix = "ac_weapon_";
    static constexpr std::size_t kPrefixLen = kPrefix.size();
    static constexpr std::size_t kWeaponTypes = 16;

    using Cache = std::array<std::shared_ptr<engine::AnimationController>, kWeaponTypes>;

    /// Made on first use, on a new persistent node.
    static WACManager& Instance();
    static bool HadInstance();

    /// Asks for every controller of the bundle, when the manifest lists it.
    void LoadAllWeaponsAC();
    /// A failed load (null) changes nothing; otherwise the cache is made anew from the assets. Names whose weapon type
    /// is not a number from 0 to 15 are skipped.
    void OnAssetBundleLoad(const engine::AssetRequest* request);

    /// Null while nothing is loaded, and for a type without a controller.
    std::shared_ptr<engine::AnimationController> GetWeaponAC(std::int32_t weaponType) const;

    const std::optional<Cache>& weaponCaches() const { return mWeaponCaches; }

private:
    void OnCreated() override;
    void OnDestroyed() override;

    static inline engine::Ref<WACManager> sInstance;

    std::optional<Cache> mWeaponCaches;

    DAVO_FIELDS(WACManager);
};

}  // namespace game
