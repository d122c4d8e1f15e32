#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

namespace game {

/// The boxes of a modal view: the one shown and those waiting under it. Data has a `serial`, which the stack sets, so
/// that a box can be told from an equal one shown later.
template <class Data>
class BoxStack {
public:
    const std::optional<Data>& Current() const { return mCurrent; }
    /// The next one last.
    const std::vector<Data>& Waiting() const { return mWaiting; }

    /// Puts the box on top, unless the one there is like it; false then.
    bool PushUnlessOnTop(Data box) {
        if (mCurrent && mCurrent->IsLike(box)) return false;
        Push(std::move(box));
        return true;
    }

    /// Puts the box on top, and the one there among the waiting.
    void Push(Data box) {
        if (mCurrent) mWaiting.push_back(std::move(*mCurrent));
        box.serial = ++mLastSerial;
        mCurrent = std::move(box);
    }

    /// The next waiting box comes on top, if there is one.
    void Pop() {
        mCurrent.reset();
        if (mWaiting.empty()) return;
        mCurrent = std::move(mWaiting.back());
        mWaiting.pop_back();
    }

    /// Takes away the box that was answered, wherever its callback left it: on top, among the waiting when the
    /// callback showed another, or nowhere when it closed its own; then the next one comes on top, unless the
    /// callback put one there.
    void RemoveAnswered(std::uint64_t serial) {
        if (mCurrent && mCurrent->serial == serial) {
            Pop();
        } else if (const auto waiting = std::ranges::find(mWaiting, serial, &Data::serial); waiting != mWaiting.end()) {
            mWaiting.erase(waiting);
        } else if (!mCurrent) {
            Pop();
        }
    }

    /// Removes every box that `matches`, the one on top included, without bringing another forward. True when there
    /// was one.
    template <class Matches>
    bool RemoveIf(Matches&& matches) {
        const bool any = std::erase_if(mWaiting, matches) > 0;
        if (!mCurrent || !matches(*mCurrent)) return any;
        mCurrent.reset();
        return true;
    }

    void Clear() {
        mWaiting.clear();
        mCurrent.reset();
    }

private:
    std::optional<Data> mCurrent;
    std::vector<Data> mWaiting;
    std::uint64_t mLastSerial = 0;
};

}  // namespace game
