/*
 * Registers a handler on the shared anchor and clears it when its link goes, both under the
 * anchor's mutex.
 */
#include "sulo.CoreModule/Network/NetEventLink.h"

namespace sulo {

NetEventLink::NetEventLink(std::shared_ptr<NetAnchor> anchor, INetEventHandler& handler) : mAnchor(std::move(anchor)) {
    const std::lock_guard lock(mAnchor->mutex);
    mAnchor->handler = &handler;
    mSerial = ++mAnchor->handlerSerial;
}

NetEventLink::~NetEventLink() {
    if (!mAnchor) return;
    const std::lock_guard lock(mAnchor->mutex);
    // Dropping link 1 after link 2 was set leaves the second handler in place.
    if (mAnchor->handlerSerial == mSerial) mAnchor->handler = nullptr;
}

}  // namespace sulo
