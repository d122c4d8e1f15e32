#pragma once

#include "engine/ui/CanvasElement.h"

namespace engine {

/// Fades every graphic on and below its node, without rebuilding any. Groups inside each other multiply.
class GroupOpacity : public CanvasElement {
public:
    float Opacity() const { return mOpacity; }
    void SetOpacity(float opacity) { mOpacity = Clamp01(opacity); }

    /// Off, the pointer passes through the whole group. The opacity has no say in that.
    bool TakesPointer() const { return mTakesPointer; }
    void SetTakesPointer(bool takes) { mTakesPointer = takes; }

private:
    void Restrict(Surroundings& surroundings) const override;

    float mOpacity = 1;
    bool mTakesPointer = true;

    DAVO_FIELDS(GroupOpacity, mOpacity, mTakesPointer);
};

}  // namespace engine
