#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/assets/AssetLibrary.h"
#include "engine/assets/Manifest.h"
#include "engine/platform/Device.h"
#include "engine/support/WorldTest.h"
#include "support/TempFolder.h"

namespace gamebase {

/// A world with real bundle files: those shipped in the package and those in the save folder of an Android device,
/// each with its manifest, as the bundle loader finds them.
class BundleShelf : public test::WorldTest {
protected:
    struct Asset {
        engine::AssetKind kind;
        std::string name;
        std::string content;
    };

    BundleShelf();
    ~BundleShelf() override;

    /// Describes a bundle; the last description of a name counts. Without assets it holds one text named after it.
    void Define(const std::string& name, std::vector<std::string> dependencies = {}, std::vector<Asset> assets = {});
    /// A template whose root carries the name.
    static Asset TemplateNamed(std::string name);
    static Asset Text(std::string name, std::string content) { return {engine::AssetKind::Text, name, content}; }

    sulo::Bytes BytesOf(const std::string& name) const;
    std::string HashOf(const std::string& name) const { return engine::Manifest::HashOf(BytesOf(name)); }
    /// A manifest of these bundles, with what they need.
    std::shared_ptr<engine::Manifest> ManifestOf(const std::vector<std::string>& names) const;
    /// The manifest bundle's bytes, as the download server serves them.
    sulo::Bytes ManifestBundleOf(const std::vector<std::string>& names) const;

    /// Writes the files into the package, with the shipped manifest of these names.
    void Ship(const std::vector<std::string>& names);
    /// Ships them and lets the game's bundle manager load from the package.
    void ShipToGame(const std::vector<std::string>& names);
    /// Writes the files into the save folder.
    void Save(const std::vector<std::string>& names);
    /// Writes the default saved manifest.
    void SaveManifest(const std::vector<std::string>& names);

    /// Frames in which every bundle and asset request that is running finishes.
    void Frames(int count = 1);
    void Seconds(double seconds) { Frames(static_cast<int>(std::ceil(seconds / kFrame))); }
    /// Frames until the game's bundle manager runs no load, ten at most; true when it got there.
    bool FramesUntilLoaded();
    /// The names of the node's children that outlive this frame, in their order.
    static std::vector<std::string> LiveChildNames(const engine::Node& node);

    test::TempFolder folder;
    engine::Device device;
    engine::AssetLibrary library;

private:
    struct Definition {
        std::vector<std::string> dependencies;
        std::vector<Asset> assets;
    };

    std::map<std::string, Definition> mDefinitions;
};

}  // namespace gamebase
