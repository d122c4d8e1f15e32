#pragma once

#include <vector>

#include "engine/assets/Manifest.h"
#include "engine/render/Texture.h"

namespace engine {

/// Puts a bundle together. The same assets give the same bytes, in whatever order they were added.
/// It does not look into them: see CheckContent.
class BundleWriter {
public:
    /// The name by which other bundles refer to it.
    explicit BundleWriter(std::string name) : mName(std::move(name)) {}

    /// `content` is what docs/content-formats.md gives for that kind.
    BundleWriter& Add(AssetKind kind, std::string name, sulo::ByteView content);
    BundleWriter& Add(AssetKind kind, std::string name, std::string_view content) {
        return Add(kind, std::move(name), sulo::AsBytes(content));
    }
    /// `picture` is a PNG or JPEG file.
    BundleWriter& AddTexture(std::string name, sulo::ByteView picture, Filter filter = Filter::Linear,
                             Wrap wrap = Wrap::Clamp);
    BundleWriter& AddManifest(const Manifest& manifest);

    /// Raises an Error for a bad name, for two assets of one kind and name, and when it is too large.
    sulo::Bytes Write() const;

private:
    struct Added {
        AssetKind kind;
        std::string name;
        sulo::Bytes content;
    };

    std::string mName;
    std::vector<Added> mAssets;
};

}  // namespace engine
