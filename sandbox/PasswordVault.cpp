/*
 * Seals short secrets with AES-256-GCM and opens them again. Open reads the key file or makes a
 * new one, and the vault then holds the key in memory until its destructor wipes it. A sealed
 * value is 12 bytes of nonce, then cipher text as long as the secret, then 16 bytes of tag; Seal
 * and Unseal must agree on that layout and on the text that BoundData builds. Trouble with the key
 * file or with sealing throws, while a seal that does not open gives an empty optional.
 */
#include "sandbox/PasswordVault.h"

#include <memory>

#include <fcntl.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <sys/stat.h>
#include <unistd.h>

#include "sandbox/SandboxOptions.h"

namespace sandbox {
namespace {

// GCM's default nonce length in OpenSSL, so neither direction sets one. Another value would need
// that call and would make stored seals unreadable.
constexpr std::size_t kNonceSize = 12;
constexpr std::size_t kTagSize = 16;
constexpr mode_t kOwnerOnly = 0600;

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

CipherContext NewContext() {
    CipherContext context(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    if (!context) throw std::bad_alloc();
    return context;
}

// OpenSSL takes lengths as int. The cast does not check, so sizes must fit in one.
int Length(std::size_t size) {
    return static_cast<int>(size);
}

/// Closes the descriptor when it goes.
struct FileHandle {
    int fd = -1;
    ~FileHandle() {
        if (fd >= 0) close(fd);
    }
};

std::array<std::uint8_t, PasswordVault::kKeySize> MakeKeyFile(const std::filesystem::path& keyFile) {
    std::array<std::uint8_t, PasswordVault::kKeySize> key{};
    if (RAND_bytes(key.data(), Length(key.size())) != 1) throw SandboxError("no random bytes for the password key");
    // O_EXCL: a key made by a second sandbox at the same moment is not overwritten.
    const FileHandle file{open(keyFile.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, kOwnerOnly)};
    if (file.fd < 0) throw SandboxError("cannot create the password key " + keyFile.string());
    // A short write counts as a failure. The fsync puts the key on disk before anything is sealed
    // under it, since seals cannot be opened once their key is lost.
    if (write(file.fd, key.data(), key.size()) != static_cast<ssize_t>(key.size()) || fsync(file.fd) != 0) {
        throw SandboxError("cannot write the password key " + keyFile.string());
    }
    return key;
}

std::array<std::uint8_t, PasswordVault::kKeySize> ReadKeyFile(const std::filesystem::path& keyFile) {
    const FileHandle file{open(keyFile.c_str(), O_RDONLY | O_CLOEXEC)};
    struct stat status {};
    if (file.fd < 0 || fstat(file.fd, &status) != 0) {
        throw SandboxError("cannot read the password key " + keyFile.string());
    }
    // One group or other bit is enough to refuse: 0640 fails, 0600 and 0400 pass.
    if ((status.st_mode & (S_IRWXG | S_IRWXO)) != 0) {
        throw SandboxError("the password key " + keyFile.string() + " is open to other users; make it 0600");
    }
    std::array<std::uint8_t, PasswordVault::kKeySize> key{};
    // The size is checked as well as the read, because a longer file would also yield 32 bytes.
    if (status.st_size != static_cast<off_t>(key.size()) ||
        read(file.fd, key.data(), key.size()) != static_cast<ssize_t>(key.size())) {
        throw SandboxError("the password key " + keyFile.string() + " is damaged");
    }
    return key;
}

/// The text that a seal is bound to. A password's is the owner's name alone, as the first stores sealed them; every
/// other kind comes after the name and a byte that no name holds.
std::string BoundData(std::string_view owner, std::string_view kind) {
    // Owner "ann" with kind "phone" gives the 9 bytes "ann", zero, "phone". Without the zero,
    // "annp" with "hone" would give the same text.
    return kind.empty() ? std::string(owner) : std::string(owner) + '\0' + std::string(kind);
}

}  // namespace

PasswordVault PasswordVault::Open(const std::filesystem::path& keyFile, bool mayCreate) {
    // An existing file is used whatever mayCreate says, and one that cannot be used throws instead
    // of being replaced.
    if (std::filesystem::exists(keyFile)) return PasswordVault(ReadKeyFile(keyFile));
    if (!mayCreate) {
        throw SandboxError("the password key " + keyFile.string() +
                           " is missing, so the stored accounts cannot sign in; restore it or start with a new folder");
    }
    return PasswordVault(MakeKeyFile(keyFile));
}

// An array has no storage to hand over, so the key is copied and the source wiped. A moved-from
// vault must not be used to seal or unseal.
PasswordVault::PasswordVault(PasswordVault&& other) noexcept : mKey(other.mKey) {
    OPENSSL_cleanse(other.mKey.data(), other.mKey.size());
}

PasswordVault::~PasswordVault() {
    OPENSSL_cleanse(mKey.data(), mKey.size());
}

sulo::Bytes PasswordVault::Seal(std::string_view secret, std::string_view owner, std::string_view kind) const {
    // A 5-byte secret takes 12 + 5 + 16 = 33 bytes.
    sulo::Bytes sealed(kNonceSize + secret.size() + kTagSize);
    // Each seal needs a fresh nonce, as GCM breaks down when one repeats under the same key.
    // Sealing the same secret twice therefore gives different bytes, so seals cannot be compared
    // for equality.
    if (RAND_bytes(sealed.data(), Length(kNonceSize)) != 1) throw std::runtime_error("no random bytes for a nonce");

    const CipherContext context = NewContext();
    const std::string bound = BoundData(owner, kind);
    const auto name = sulo::AsBytes(bound);
    const auto plain = sulo::AsBytes(secret);
    std::uint8_t* const cipherText = sealed.data() + kNonceSize;
    int written = 0;
    int ignored = 0;
    // The order is fixed: key and nonce, then the bound text with a null output, which is
    // authenticated but not encrypted, then the secret. The tag exists only after the final call.
    if (EVP_EncryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, mKey.data(), sealed.data()) != 1 ||
        EVP_EncryptUpdate(context.get(), nullptr, &ignored, name.data(), Length(name.size())) != 1 ||
        EVP_EncryptUpdate(context.get(), cipherText, &written, plain.data(), Length(plain.size())) != 1 ||
        EVP_EncryptFinal_ex(context.get(), cipherText + written, &ignored) != 1 ||
        EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_GET_TAG, Length(kTagSize), cipherText + plain.size()) != 1) {
        throw std::runtime_error("sealing a secret failed");
    }
    return sealed;
}

std::optional<std::string> PasswordVault::Unseal(sulo::ByteView sealed, std::string_view owner,
                                                 std::string_view kind) const {
    // Exactly 28 bytes is still valid: it is the seal of an empty secret.
    if (sealed.size() < kNonceSize + kTagSize) return std::nullopt;
    const auto cipherText = sealed.subspan(kNonceSize, sealed.size() - kNonceSize - kTagSize);
    sulo::Bytes tag(sealed.end() - kTagSize, sealed.end());

    const CipherContext context = NewContext();
    const std::string bound = BoundData(owner, kind);
    const auto name = sulo::AsBytes(bound);
    std::string secret(cipherText.size(), '\0');
    auto* const plain = reinterpret_cast<std::uint8_t*>(secret.data());
    int written = 0;
    int ignored = 0;
    // The final call is the one that checks the tag, so the tag must be set before it, and the
    // decrypted text counts for nothing until it succeeds.
    if (EVP_DecryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, mKey.data(), sealed.data()) != 1 ||
        EVP_DecryptUpdate(context.get(), nullptr, &ignored, name.data(), Length(name.size())) != 1 ||
        EVP_DecryptUpdate(context.get(), plain, &written, cipherText.data(), Length(cipherText.size())) != 1 ||
        EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_TAG, Length(kTagSize), tag.data()) != 1 ||
        EVP_DecryptFinal_ex(context.get(), plain + written, &ignored) != 1) {
        // The buffer may already hold decrypted text when the tag check fails.
        OPENSSL_cleanse(secret.data(), secret.size());
        return std::nullopt;
    }
    return secret;
}

}  // namespace sandbox
