#include "gameCore/app/HotFix.h"

namespace game {

HotFix::IHotFixImpl* HotFix::Current() {
    if (!sCurrent && sHotFixCreatorFunc) sCurrent = sHotFixCreatorFunc();
    return sCurrent.Get();
}

}  // namespace game
