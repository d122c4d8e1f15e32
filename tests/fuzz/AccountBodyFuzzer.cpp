#include <algorithm>
#include <cstdlib>
#include <string>

#include "fuzz/Fuzzer.h"
#include "sandbox/AccountBody.h"

namespace fuzz {
namespace {

using sulo::Bytes;

Bytes WithLength(const std::string& tag) {
    Bytes body(tag.size() + 1, static_cast<std::uint8_t>(tag.size()));
    std::copy(tag.begin(), tag.end(), body.begin() + 1);
    return body;
}

}  // namespace

std::vector<Bytes> Seeds() {
    Bytes login = WithLength("davo_reks-L-Android-1.0.1-0a1b");
    login.insert(login.end(), {0xE8, 3, 0, 0, 0, 0, 0, 0, 3, 0x49, 0x65, 0x63, 16});
    login.insert(login.end(), 16, 0x5A);
    Bytes registration = WithLength("davo_reks-R-WindowsPlayer-1.0.1");
    registration.insert(registration.end(), {0xE8, 3, 0, 0, 0, 0, 0, 0, 2, 0, 0x63, 0x7D});
    return {WithLength("davo_reks-C-Android-1.0.1"), login, registration};
}

/// A body is read only when it is whole, so one byte less is never a request.
void Run(sulo::ByteView input) {
    if (!sandbox::ReadAccountBody(input) || input.empty()) return;
    if (sandbox::ReadAccountBody(input.first(input.size() - 1))) std::abort();
}

}  // namespace fuzz
