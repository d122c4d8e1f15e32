#pragma once

#include <array>
#include <optional>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/FieldType.h"

namespace engine {

/// A listed field of one component, looked up once so that it can be written every frame. It must not outlive the
/// component, and leaves it to the writer to call OnFieldsChanged.
class FieldAccessor {
public:
    /// The path may lead into records: "color.a". Nothing when the component lists no such field.
    static std::optional<FieldAccessor> Find(Component& component, std::string_view path);

    const FieldType& Type() const { return *mType; }
    void* Address() const { return mAddress; }

    /// How many numbers it consists of: one for a float, an integer, an enumeration or a flag, up to four for a vector,
    /// rectangle or colour, and none for anything else.
    int ChannelCount() const { return mChannelCount; }
    /// Whether it holds flags or whole numbers, between which there is nothing to blend.
    bool IsDiscrete() const;
    /// Zero beyond its channels.
    Vec4 Numbers() const;
    /// Integers are rounded and a flag is set from 0.5 on. A channel that cannot hold its number keeps what it had.
    void SetNumbers(Vec4 numbers) const;

    bool HoldsAsset(AssetKind kind) const;
    /// Raises an Error when the field is not for such an asset.
    void SetAsset(std::shared_ptr<Asset> asset) const;

private:
    struct Channel {
        const ValueType* type = nullptr;
        void* address = nullptr;
    };

    FieldAccessor(const FieldType& type, void* address);

    const FieldType* mType;
    void* mAddress;
    std::array<Channel, 4> mChannels;
    int mChannelCount = 0;
};

}  // namespace engine
