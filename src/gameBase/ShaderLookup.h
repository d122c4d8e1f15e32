#pragma once

#include <memory>
#include <string_view>

#include "engine/render/Shader.h"

namespace gamebase {

/// The shader of that name from the open bundles; failing that, one made once from `fallbackSource`, so that the
/// effect works also before the content brings its own.
std::shared_ptr<engine::Shader> FindShader(std::string_view name, std::string_view fallbackSource);

}  // namespace gamebase
