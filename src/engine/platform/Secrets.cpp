/*
 * Draws random bytes from OpenSSL and decodes hex text.
 */
#include "engine/platform/Secrets.h"

#include <stdexcept>

#include <boost/algorithm/hex.hpp>
#include <openssl/rand.h>

namespace engine::Secrets {

sulo::Bytes RandomBytes(std::size_t count) {
    sulo::Bytes bytes(count);
    // The count must fit an int. A failure throws, so that unfilled bytes are never returned.
    if (RAND_bytes(bytes.data(), static_cast<int>(count)) != 1) throw std::runtime_error("No random bytes can be had");
    return bytes;
}

std::optional<sulo::Bytes> FromHex(std::string_view text) {
    try {
        sulo::Bytes bytes;
        // Throws on a character that is no hex digit and on an odd number of digits; "0aFF" gives
        // the bytes 10 and 255.
        boost::algorithm::unhex(text.begin(), text.end(), std::back_inserter(bytes));
        return bytes;
    } catch (const boost::algorithm::hex_decode_error&) {
        return std::nullopt;
    }
}

}  // namespace engine::Secrets
