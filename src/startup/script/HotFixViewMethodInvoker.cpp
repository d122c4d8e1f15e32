#include "startup/script/HotFixViewMethodInvoker.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "startup/script/HotFixView.h"

namespace startup::script {

DAVO_COMPONENT(HotFixViewMethodInvoker, engine::Component);

void HotFixViewMethodInvoker::Invoke() {
    mHotFixView = GetNode().GetComponentInParents<HotFixView>();
    if (mHotFixView) mHotFixView->InvokeHotMethod(methodName, GetNode());
}

}  // namespace startup::script
