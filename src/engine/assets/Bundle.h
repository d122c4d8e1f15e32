#pragma once

#include <filesystem>
#include <functional>

#include "engine/assets/AssetRequest.h"
#include "engine/assets/BundleFile.h"

namespace engine {

class BundleRequest;

/// An open bundle. It needs the AssetLibrary, through which the assets of other bundles can refer to its own for as
/// long as it exists. Destroying it unloads it; the assets that are in use live on.
///
/// An asset is shared while anybody holds it, and released with its last holder. Names are compared without regard to
/// letter case. An absent asset gives null; so does a damaged one, with an error in the log. One that refers to a
/// bundle that is not open comes with a null field, and an error.
class Bundle {
public:
    /// These raise an Error that says what is wrong.
    static std::unique_ptr<Bundle> Open(const std::filesystem::path& path);
    static std::unique_ptr<Bundle> Open(sulo::Bytes bytes);

    static BundleRequest OpenAsync(std::filesystem::path path);
    static BundleRequest OpenAsync(sulo::Bytes bytes);

    explicit Bundle(std::shared_ptr<const BundleFile> file);
    ~Bundle();
    Bundle(const Bundle&) = delete;
    Bundle& operator=(const Bundle&) = delete;

    std::string_view Name() const { return mFile->Name(); }
    bool Contains(AssetKind kind, std::string_view name) const { return mFile->Find(kind, name) != nullptr; }

    std::shared_ptr<Asset> Load(AssetKind kind, std::string_view name) const;
    /// In order of name.
    std::vector<std::shared_ptr<Asset>> LoadAll(AssetKind kind) const;

    template <std::derived_from<Asset> T>
    std::shared_ptr<T> Load(std::string_view name) const {
        return std::dynamic_pointer_cast<T>(Load(T::kKind, name));
    }

    template <std::derived_from<Asset> T>
    std::vector<std::shared_ptr<T>> LoadAll() const {
        return AssetsAs<T>(LoadAll(T::kKind));
    }

    /// References reach the bundles that are open at the time of the call.
    AssetRequest LoadAsync(AssetKind kind, std::string_view name) const;
    AssetRequest LoadAllAsync(AssetKind kind) const;

private:
    friend class AssetLibrary;

    using Entries = std::span<const BundleFile::Entry>;

    static BundleRequest OpenAsync(std::function<std::shared_ptr<const BundleFile>()> read);

    Entries Select(AssetKind kind, std::string_view name) const;
    AssetRequest LoadAsync(Entries entries) const;

    std::shared_ptr<const BundleFile> mFile;
};

/// A bundle that is being read. It becomes done at the start of a frame.
class BundleRequest {
public:
    bool IsDone() const { return mState->isDone; }

    /// Opens the bundle and hands it over, once. Null before it is done, and after a failure, which has been logged.
    std::unique_ptr<Bundle> TakeBundle();

private:
    friend class Bundle;

    struct State {
        bool isDone = false;
        std::shared_ptr<const BundleFile> file;
    };

    BundleRequest() = default;

    std::shared_ptr<State> mState = std::make_shared<State>();
};

}  // namespace engine
