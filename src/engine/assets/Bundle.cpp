/*
 * Opens bundles, at once or through the loading thread, and fetches assets from them. A Bundle
 * holds only its shared file and an entry in the library's list; the loading itself is left to
 * AssetLibrary. Asynchronous calls return a request whose state is shared with the callback that
 * completes it.
 */
#include "engine/assets/Bundle.h"

#include "engine/assets/AssetLibrary.h"
#include "engine/assets/LoadingThread.h"

namespace engine {

std::unique_ptr<Bundle> Bundle::Open(const std::filesystem::path& path) {
    return std::make_unique<Bundle>(BundleFile::Read(path));
}

std::unique_ptr<Bundle> Bundle::Open(sulo::Bytes bytes) {
    return std::make_unique<Bundle>(std::make_shared<BundleFile>(std::move(bytes)));
}

BundleRequest Bundle::OpenAsync(std::filesystem::path path) {
    return OpenAsync([path = std::move(path)] { return BundleFile::Read(path); });
}

BundleRequest Bundle::OpenAsync(sulo::Bytes bytes) {
    // Moves the bytes out, so the function works for a single call.
    return OpenAsync([bytes = std::move(bytes)]() mutable { return std::make_shared<BundleFile>(std::move(bytes)); });
}

BundleRequest Bundle::OpenAsync(std::function<std::shared_ptr<const BundleFile>()> read) {
    BundleRequest request;
    AssetLibrary::Instance().mThread->Post({
        .work = [state = request.mState, read = std::move(read)] { state->file = read(); },
        .finish = [state = request.mState] { state->isDone = true; },
    });
    return request;
}

std::unique_ptr<Bundle> BundleRequest::TakeBundle() {
    // Moving the file out is what makes a second call give null.
    return IsDone() && mState->file ? std::make_unique<Bundle>(std::move(mState->file)) : nullptr;
}

Bundle::Bundle(std::shared_ptr<const BundleFile> file) : mFile(std::move(file)) {
    // The library keeps a bare pointer, which the destructor has to take out again.
    AssetLibrary::Instance().mBundles.push_back(this);
}

Bundle::~Bundle() {
    // The library may be gone before the bundle, and then there is no list to leave.
    if (AssetLibrary* library = AssetLibrary::TryInstance()) std::erase(library->mBundles, this);
}

std::shared_ptr<Asset> Bundle::Load(AssetKind kind, std::string_view name) const {
    const auto assets = AssetLibrary::Instance().Load(*mFile, Select(kind, name));
    return assets.empty() ? nullptr : assets.front();
}

std::vector<std::shared_ptr<Asset>> Bundle::LoadAll(AssetKind kind) const {
    return AssetLibrary::Instance().Load(*mFile, mFile->Entries(kind));
}

AssetRequest Bundle::LoadAsync(AssetKind kind, std::string_view name) const {
    return LoadAsync(Select(kind, name));
}

AssetRequest Bundle::LoadAllAsync(AssetKind kind) const {
    return LoadAsync(mFile->Entries(kind));
}

Bundle::Entries Bundle::Select(AssetKind kind, std::string_view name) const {
    // A view of one entry inside the file, or an empty one when the name is absent, so single and
    // bulk loads share one path.
    const BundleFile::Entry* entry = mFile->Find(kind, name);
    return {entry, entry ? 1U : 0U};
}

AssetRequest Bundle::LoadAsync(Entries entries) const {
    AssetRequest request;
    // The entries point into memory that the file owns, so its shared pointer goes along with
    // them.
    AssetLibrary::Instance().LoadAsync(mFile, entries, [state = request.mState](auto assets) {
        *state = {.isDone = true, .assets = std::move(assets)};
    });
    return request;
}

}  // namespace engine
