#pragma once

#include <memory>

namespace engine {

/// Stands for an asset among the GPU's copies. The window watches it and frees the copy once it is gone, so the asset
/// may die on any thread, before or after the window.
class GpuKey {
public:
    GpuKey() = default;
    GpuKey(const GpuKey&) = delete;
    GpuKey& operator=(const GpuKey&) = delete;

    /// Not given to another key for as long as a Watch of this one exists.
    const void* Id() const { return mLife.get(); }
    std::weak_ptr<const void> Watch() const { return mLife; }

private:
    std::shared_ptr<const void> mLife = std::make_shared<char>();
};

}  // namespace engine
