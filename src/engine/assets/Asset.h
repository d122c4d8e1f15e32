#pragma once

#include <string>
#include <string_view>

namespace engine {

/// Bundles store these by number.
enum class AssetKind { Template, Scene, Texture, Sprite, Sound, Shader, Material, AnimationController, Text, Manifest };

/// As a message names it: "animation controller".
std::string_view ToString(AssetKind kind);

/// Content that is shared through shared_ptr, and so outlives the bundle it came from.
/// Each subclass names its kind as `static constexpr AssetKind kKind`.
class Asset {
public:
    virtual ~Asset() = default;

    AssetKind Kind() const { return mKind; }
    const std::string& Name() const { return mName; }

protected:
    Asset(AssetKind kind, std::string name) : mKind(kind), mName(std::move(name)) {}
    Asset(const Asset&) = default;

private:
    AssetKind mKind;
    std::string mName;
};

}  // namespace engine
