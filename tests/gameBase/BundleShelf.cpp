/*
 * Builds bundle files from definitions kept in memory and puts them where the game's loader looks.
 * Define records a bundle, BytesOf packs it, and its hash serves as both the file name and the
 * manifest entry, so the two agree as long as the definition is unchanged. The paths come from
 * ABConfigPath, shared state that the constructor sets and the destructor resets.
 */
#include "gameBase/BundleShelf.h"

#include "engine/assets/BundleWriter.h"
#include "engine/scene/Node.h"
#include "gameBase/ABConfigPath.h"
#include "gameBase/ABManager.h"
#include "sulo.CoreModule/Files.h"
#include "sulo.CoreModule/Format.h"

namespace gamebase {

using sulo::WriteFile;

// The device paths are made from folder, which the class therefore has to declare before device.
BundleShelf::BundleShelf()
    : device({.platform = engine::Platform::Android,
              .dataFolder = folder / "data",
              .programFile = folder / "bin" / "davo"}) {
    ABConfigPath::Init(device.DataFolder() / "ab" / "android", "android", "android");
}

BundleShelf::~BundleShelf() {
    ABConfigPath::Reset();
}

void BundleShelf::Define(const std::string& name, std::vector<std::string> dependencies, std::vector<Asset> assets) {
    // The text is named after the last part of the path: "ui/shop" holds "shop" with the content
    // "ui/shop". Without a slash, rfind gives npos, and adding 1 wraps to 0, so the whole name is
    // used.
    if (assets.empty()) assets.push_back(Text(name.substr(name.rfind('/') + 1), name));
    mDefinitions[name] = {std::move(dependencies), std::move(assets)};
}

BundleShelf::Asset BundleShelf::TemplateNamed(std::string name) {
    return {engine::AssetKind::Template, name, sulo::Format(R"({{"name": "{0}"}})", name)};
}

sulo::Bytes BundleShelf::BytesOf(const std::string& name) const {
    engine::BundleWriter writer(name);
    // A name that was not defined makes at() throw std::out_of_range.
    for (const Asset& asset : mDefinitions.at(name).assets) writer.Add(asset.kind, asset.name, asset.content);
    return writer.Write();
}

std::shared_ptr<engine::Manifest> BundleShelf::ManifestOf(const std::vector<std::string>& names) const {
    std::vector<engine::Manifest::Entry> entries;
    // Dependencies are listed but get no entry of their own unless they are among the names too.
    for (const std::string& name : names) entries.push_back({name, HashOf(name), mDefinitions.at(name).dependencies});
    return std::make_shared<engine::Manifest>(std::move(entries));
}

sulo::Bytes BundleShelf::ManifestBundleOf(const std::vector<std::string>& names) const {
    return engine::BundleWriter("android").AddManifest(*ManifestOf(names)).Write();
}

void BundleShelf::Ship(const std::vector<std::string>& names) {
    const auto shipped = engine::Device::OpenablePath(ABConfigPath::GetStreamingABFileDirectory());
    for (const std::string& name : names) WriteFile(shipped / HashOf(name), BytesOf(name));
    WriteFile(engine::Device::OpenablePath(ABConfigPath::GetStreamingManifestPath()), ManifestBundleOf(names));
}

void BundleShelf::Save(const std::vector<std::string>& names) {
    for (const std::string& name : names) WriteFile(*ABConfigPath::SaveDir() / HashOf(name), BytesOf(name));
}

void BundleShelf::SaveManifest(const std::vector<std::string>& names) {
    WriteFile(ABConfigPath::GetDefaultSaveManifestFilePath(), ManifestBundleOf(names));
}

void BundleShelf::ShipToGame(const std::vector<std::string>& names) {
    Ship(names);
    // The files have to be written first, so that the manager finds the manifest when it looks for
    // it.
    ABManager::Instance().TryInitLoader();
    ABManager::Instance().TryUseStreamingAssetsManifest();
}

bool BundleShelf::FramesUntilLoaded() {
    constexpr int kMostFrames = 10;
    const ABManager& manager = ABManager::Instance();
    for (int frame = 0; frame < kMostFrames && manager.LoadingTaskCount() > 0; ++frame) Frames();
    // Checked again after the loop, so a load that ends in the tenth frame still counts. With
    // nothing loading, no frame is run.
    return manager.LoadingTaskCount() == 0;
}

std::vector<std::string> BundleShelf::LiveChildNames(const engine::Node& node) {
    std::vector<std::string> names;
    for (const auto& child : node.Children()) {
        if (!child->IsAboutToBeDestroyed()) names.push_back(child->Name());
    }
    return names;
}

void BundleShelf::Frames(int count) {
    while (count-- > 0) {
        // Requests finish before the frame runs, so that frame can use their results. Requests
        // started during it wait for the next round.
        library.FinishRequests();
        RunFrames();
    }
}

}  // namespace gamebase
