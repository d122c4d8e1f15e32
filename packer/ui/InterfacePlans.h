#pragma once

#include <filesystem>
#include <vector>

#include "packer/BundlePlan.h"

namespace packer {

/// The bundle of the drawn art and the shared widgets, on which every screen depends.
inline constexpr std::string_view kInterfaceKitBundle = "ui/kit";
/// What the bundle of a scene is called before the scene's name.
inline constexpr std::string_view kSceneBundlePrefix = "scenes/";

/// The bundles of content/ui: the kit, with a sprite and a texture for each piece of drawn art and a template for each
/// widget of widgets/, named as its file; and for each other YAML file but the theme, a screen in a bundle "ui/" and
/// its name in lower case, whose template bears the file's name; and for each file of scenes/, a bundle "scenes/" and
/// the scene's name holding that scene. Raises a SourceError when two screens would share a bundle, and for a scene
/// whose name is not in lower case.
std::vector<BundlePlan> PlanInterface(const std::filesystem::path& content);

}  // namespace packer
