/*
 * Asks the asset library first on each call and turns to its own table of shaders built from
 * source only on a miss. A library shader that appears later therefore wins over one already built
 * here.
 */
#include "gameBase/ShaderLookup.h"

#include <map>
#include <string>

#include "engine/assets/AssetLibrary.h"

namespace gamebase {

std::shared_ptr<engine::Shader> FindShader(std::string_view name, std::string_view fallbackSource) {
    if (const auto* library = engine::AssetLibrary::TryInstance()) {
        if (auto shader = library->Find<engine::Shader>(name)) return shader;
    }
    static std::map<std::string, std::shared_ptr<engine::Shader>, std::less<>> fallbacks;
    // The name alone is the key, so once an entry exists, the source passed with later calls is
    // ignored.
    auto found = fallbacks.find(name);
    if (found == fallbacks.end()) {
        found = fallbacks
                    .emplace(std::string(name),
                             std::make_shared<engine::Shader>(std::string(name), std::string(fallbackSource)))
                    .first;
    }
    return found->second;
}

}  // namespace gamebase
