#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "gameCore/actors/CEntity.h"

namespace game {

/// The base of the behaviours that hold per-unit values. Each class keeps a stack of spare objects, so a unit that
/// walks all day reuses the same few. A spare object keeps its old values; the fillers and OnStart set what they use.
template <class T>
class PooledBehaviour : public CEntity::IBehaviour {
public:
    /// A spare object, or a new one when there is none.
    static T& Aquire() {
        Stock& stock = TheStock();
        if (stock.spare.empty()) {
            stock.all.push_back(std::make_unique<T>());
            return *stock.all.back();
        }
        T* taken = stock.spare.back();
        stock.spare.pop_back();
        taken->mIsSpare = false;
        return *taken;
    }

    static std::size_t SpareCount() { return TheStock().spare.size(); }

    /// A second return of the same object is ignored, so that it is never handed out twice.
    void Recycle() override {
        if (mIsSpare) return;
        mIsSpare = true;
        TheStock().spare.push_back(static_cast<T*>(this));
    }

    bool IsSpare() const { return mIsSpare; }

private:
    struct Stock {
        std::vector<std::unique_ptr<T>> all;
        std::vector<T*> spare;
    };

    static Stock& TheStock() {
        static Stock stock;
        return stock;
    }

    bool mIsSpare = false;
};

inline constexpr float kNoDepthBias = 0;

/// The base of the behaviours that hold nothing of their unit: one object serves every unit, which takes the depth
/// bias `zBaseOrder` while it runs. None of them gives way to a special move. The bias is passed by reference, since
/// not every compiler takes a float as a template argument yet.
template <class T, const float& zBaseOrder = kNoDepthBias>
class SharedBehaviour : public CEntity::IBehaviour {
public:
    static T& Instance() {
        static T instance;
        return instance;
    }

    float GetZBaseOrder() final { return zBaseOrder; }
    bool IsReplaceBySpecialMove() final { return false; }
    void Recycle() final {}
};

}  // namespace game
