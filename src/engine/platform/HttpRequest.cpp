/*
 * Forwards calls on a request handle to the HttpTransfer it shares with the network thread.
 * Questions about the outcome go through the transfer's result, which is blank until the transfer
 * is done, so asking early is harmless.
 */
#include "engine/platform/HttpRequest.h"

#include "engine/platform/HttpTransfer.h"

namespace engine {

HttpRequest& HttpRequest::operator=(HttpRequest&& other) noexcept {
    // The old request loses its handle here, so it is aborted. The comparison keeps a
    // self-assignment from aborting its own request.
    if (mTransfer != other.mTransfer) Abort();
    mTransfer = std::move(other.mTransfer);
    return *this;
}

HttpRequest::~HttpRequest() {
    Abort();
}

bool HttpRequest::IsDone() const {
    return mTransfer->IsDone();
}

std::uint64_t HttpRequest::ReceivedBytes() const {
    return mTransfer->ReceivedBytes();
}

float HttpRequest::Progress() const {
    // A reply with an error status is whole, so it counts as 1 too. After a network error the
    // share stays where it stopped.
    return IsDone() && !IsNetworkError() ? 1 : mTransfer->ReceivedShare();
}

void HttpRequest::Abort() {
    // A handle that has been moved from holds no transfer, yet its destructor still comes here.
    if (mTransfer) mTransfer->Abort();
}

bool HttpRequest::IsNetworkError() const {
    return mTransfer->GetResult().failure == HttpTransfer::Failure::Network;
}

bool HttpRequest::IsStatusError() const {
    return mTransfer->GetResult().failure == HttpTransfer::Failure::Status;
}

std::string_view HttpRequest::ErrorText() const {
    return mTransfer->GetResult().errorText;
}

int HttpRequest::Status() const {
    return mTransfer->GetResult().status;
}

sulo::ByteView HttpRequest::Body() const {
    return mTransfer->GetResult().body;
}

}  // namespace engine
