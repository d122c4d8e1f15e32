#pragma once

#include <any>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

namespace engine {
class AssetRequest;
}  // namespace engine

namespace gamebase {

/// The sprites of items, skills, buffs, heads and map marks, by icon type and numeric id. Each type is the bundle
/// "global/icons/TYPE", loaded whole on first demand and kept for the whole run. It lives on the persistent node
/// "_IconManager".
class IconManager : public engine::Component {
public:
    enum class IconFindResult : std::uint8_t { notLoadedIconSet = 0, notExistedIconId = 1, success = 2 };

    using IconMap = std::map<std::int32_t, std::shared_ptr<engine::Sprite>>;

    /// Made on first use.
    static IconManager& Instance();
    static bool HadInstance();

    /// Starts loading the set, unless it has loaded or is loading; a set whose bundle failed loads again. Nothing
    /// while the bundle manager does not exist yet.
    void LoadIconSet(std::string_view iconType);
    /// A set is loaded once its map holds something; every icon of a set whose bundle failed is missing.
    IconFindResult TryFindIcon(std::string_view iconType, std::int32_t iconId,
                               std::shared_ptr<engine::Sprite>& sprite) const;
    /// A new request for an icon: TryFindIcon, once LoadIconSet has had its chance.
    IconFindResult RequestIcon(std::string_view iconType, std::int32_t iconId, std::shared_ptr<engine::Sprite>& sprite);
    /// Never starts a load.
    std::shared_ptr<engine::Sprite> GetIcon(std::string_view iconType, std::int32_t iconId) const;

private:
    void OnCreated() override;
    void OnIconSetLoaded(const engine::AssetRequest* request, const std::any& map);

    static inline engine::Ref<IconManager> sInstance;

    /// One entry for every set whose load has started; its map fills when the bundle has loaded.
    std::map<std::string, std::shared_ptr<IconMap>, std::less<>> iconCache;
    /// Sets whose bundle failed to load the last time.
    std::set<std::string, std::less<>> mFailedSets;

    DAVO_FIELDS(IconManager);
};

}  // namespace gamebase
