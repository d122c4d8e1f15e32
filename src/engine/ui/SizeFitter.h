#pragma once

#include "engine/ui/Layout.h"

namespace engine {

/// Keeps its node at the size that its content prefers. The node grows away from its pivot.
class SizeFitter : public Arranger {
public:
    void SetFitsWidth(bool fits) { Change(mFitsWidth, fits); }
    void SetFitsHeight(bool fits) { Change(mFitsHeight, fits); }

private:
    void ArrangeSelf() override;

    bool mFitsWidth = false;
    bool mFitsHeight = true;

    DAVO_FIELDS(SizeFitter, mFitsWidth, mFitsHeight);
};

}  // namespace engine
