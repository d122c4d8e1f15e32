/*
 * Recycles counter slots that are never freed, so a Ref can still check its epoch after the object
 * has died.
 */
#include "engine/base/Object.h"

#include <deque>
#include <utility>

#include "sulo.CoreModule/NeverDestroyed.h"

namespace engine {

Object::Object() : mEpochs(TakeEpochs()) {}

Object::~Object() {
    ++mEpochs.life;
    ++mEpochs.use;
    mEpochs.nextFree = std::exchange(sFreeEpochs, &mEpochs);
}

Object::Epochs& Object::TakeEpochs() {
    // A deque, because growing at the end leaves references to older slots valid.
    static sulo::NeverDestroyed<std::deque<Epochs>> all;
    if (!sFreeEpochs) return (*all).emplace_back();
    return *std::exchange(sFreeEpochs, sFreeEpochs->nextFree);
}

}  // namespace engine
