#pragma once

#include <cstdint>

namespace engine {

/// Something that a Ref can point at and that can own callbacks. Objects and Refs belong to the main thread.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    /// For an object that goes back to a pool: Refs taken so far read as null, and its callbacks, timers and routines
    /// are dropped. Only Lasting Refs survive.
    void ExpireRefs() { ++mEpochs.use; }

private:
    template <class T>
    friend class Ref;

    /// Outlives the object and passes on to a later one. A Ref is good while the counter it watches stands still.
    struct Epochs {
        std::uint32_t life = 0;
        std::uint32_t use = 0;
        Epochs* nextFree = nullptr;
    };

    static Epochs& TakeEpochs();

    static inline Epochs* sFreeEpochs = nullptr;
    Epochs& mEpochs;
};

}  // namespace engine
