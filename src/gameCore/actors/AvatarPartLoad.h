#pragma once

#include <cstdint>
#include <memory>

#include "engine/base/Ref.h"
#include "gameBase/ABObjectPool.h"

namespace game {

/// The request of one part of an avatar (a figure in the world or a paper doll) from the object pool. It is dropped
/// with its avatar; the avatar tells by `request` whether a later request of the position replaced it.
template <class Avatar>
class AvatarPartLoad final : public gamebase::ABObjectPool::ILoadObjectCallback {
public:
    static std::unique_ptr<AvatarPartLoad> Acquire(Avatar& avatar, std::uint8_t replacementPos,
                                                   std::int32_t replacementId, std::uint32_t request) {
        auto callback = std::make_unique<AvatarPartLoad>();
        callback->avatar = &avatar;
        callback->replacementPos = replacementPos;
        callback->replacementId = replacementId;
        callback->request = request;
        return callback;
    }

    void Invoke(engine::Node* go) override {
        if (!avatar) {
            if (go) gamebase::ABObjectPool::Instance().TryRecycleOrDestory(go);
            return;
        }
        avatar->OnReplacementObjectLoadOk(go, *this);
    }
    bool IsWanted() const override { return static_cast<bool>(avatar); }

    engine::Ref<Avatar> avatar;
    std::uint8_t replacementPos = 0;
    std::int32_t replacementId = 0;
    /// Which of the position's requests this is: only the latest may fill it.
    std::uint32_t request = 0;
};

}  // namespace game
