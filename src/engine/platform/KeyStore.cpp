/*
 * Seals secrets with AES-256-GCM into hex text and opens them again. Both directions use one
 * layout, a 12-byte nonce, the text and a 16-byte tag, which RunCipher works on in place. Seal
 * makes the key file when there is no usable one, while Unseal only reads it.
 */
#include "engine/platform/KeyStore.h"

#include <memory>

#include <openssl/evp.h>

#include "engine/base/Log.h"
#include "engine/platform/Secrets.h"
#include "sulo.CoreModule/Files.h"
#include "sulo.CoreModule/Utils.h"

namespace engine {
namespace {

constexpr std::size_t kKeySize = 32;
constexpr std::size_t kNonceSize = 12;
constexpr std::size_t kTagSize = 16;

enum class Way { Decrypt, Encrypt };

/// Works in place on a message laid out as nonce, text and tag. False when the tag does not fit.
bool RunCipher(Way way, sulo::ByteView key, sulo::ByteSpan message) {
    // Frees the context on every way out, including a failed step.
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> owner(EVP_CIPHER_CTX_new(),
                                                                                EVP_CIPHER_CTX_free);
    EVP_CIPHER_CTX* cipher = owner.get();
    const bool encrypts = way == Way::Encrypt;
    std::uint8_t* text = message.subspan(kNonceSize).data();
    std::uint8_t* tag = message.last(kTagSize).data();
    int written = 0;

    // The order matters: decrypting needs the expected tag before the final step, which checks it,
    // while encrypting has a tag to fetch only after that step. When decryption fails, the text
    // has already been overwritten and must be discarded.
    return cipher && EVP_CipherInit_ex(cipher, EVP_aes_256_gcm(), nullptr, key.data(), message.data(), encrypts) == 1 &&
           EVP_CipherUpdate(cipher, text, &written, text, static_cast<int>(tag - text)) == 1 &&
           (encrypts || EVP_CIPHER_CTX_ctrl(cipher, EVP_CTRL_GCM_SET_TAG, kTagSize, tag) == 1) &&
           EVP_CipherFinal_ex(cipher, tag, &written) == 1 &&
           (!encrypts || EVP_CIPHER_CTX_ctrl(cipher, EVP_CTRL_GCM_GET_TAG, kTagSize, tag) == 1);
}

}  // namespace

std::optional<std::string> KeyStore::Seal(std::string_view secret) const {
    std::optional<std::string> sealed;
    Log::Guard([&] {
        // Each sealing needs a fresh nonce, because GCM loses its protection when one is used
        // twice under a key.
        sulo::Bytes message = Secrets::RandomBytes(kNonceSize);
        // A secret of 5 bytes makes a message of 12 + 5 + 16 = 33 bytes, and so 66 hex digits.
        message.resize(kNonceSize + secret.size() + kTagSize);
        std::ranges::copy(secret, message.begin() + kNonceSize);
        if (!RunCipher(Way::Encrypt, ReadOrMakeKey(), message)) throw std::runtime_error("A secret cannot be sealed");
        sealed = sulo::Utils::ToHexString(message);
    });
    return sealed;
}

std::optional<std::string> KeyStore::Unseal(std::string_view sealed) const {
    auto message = Secrets::FromHex(sealed);
    // RunCipher takes the nonce and the tag from the message unchecked, so at least 28 bytes must
    // be there. Exactly 28 hold an empty secret.
    if (!message || message->size() < kNonceSize + kTagSize) return std::nullopt;

    std::optional<sulo::Bytes> key;
    Log::Guard([&] { key = ReadKey(); });
    if (!key || !RunCipher(Way::Decrypt, *key, *message)) return std::nullopt;
    return std::string(message->begin() + kNonceSize, message->end() - kTagSize);
}

std::optional<sulo::Bytes> KeyStore::ReadKey() const {
    if (!std::filesystem::exists(mKeyFile)) return std::nullopt;
    sulo::Bytes key = sulo::ReadFile(mKeyFile);
    if (key.size() == kKeySize) return key;
    Log::Warning("The key in {0} is damaged; what it sealed is lost", mKeyFile);
    return std::nullopt;
}

sulo::Bytes KeyStore::ReadOrMakeKey() const {
    if (auto key = ReadKey()) return std::move(*key);
    sulo::Bytes key = Secrets::RandomBytes(kKeySize);
    // Stored before it is returned, so that nothing is sealed under a key that could not be kept.
    // This also replaces a key of the wrong size.
    sulo::WriteFile(mKeyFile, key, sulo::FileAccess::OwnerOnly);
    return key;
}

}  // namespace engine
