#include "sulo.CoreModule/Utils.h"

#include <array>
#include <cstdlib>
#include <istream>
#include <memory>

#include <execinfo.h>
#include <fmt/format.h>
#include <openssl/evp.h>

#include "sulo.CoreModule/Error.h"
#include "sulo.CoreModule/Unicode.h"

namespace sulo::Utils {
namespace {

/// The small letters overlap the last two capitals: 'a' counts as 'Y'.
std::uint32_t FileNameDigit(char16_t unit) {
    constexpr std::uint32_t kFirstCapital = 10;
    constexpr std::uint32_t kFirstSmallLetter = 34;
    constexpr std::uint32_t kAnythingElse = 59;
    if (unit >= u'0' && unit <= u'9') return unit - u'0';
    if (unit >= u'A' && unit <= u'Z') return unit - u'A' + kFirstCapital;
    if (unit >= u'a' && unit <= u'z') return unit - u'a' + kFirstSmallLetter;
    return kAnythingElse;
}

}  // namespace

std::string CalculateMD5(ByteView data) {
    std::array<std::uint8_t, 16> digest{};
    if (!EVP_Digest(data.data(), data.size(), digest.data(), nullptr, EVP_md5(), nullptr)) {
        throw Error(ErrorKind::NotSupported, "MD5 is not available");
    }
    return ToHexString(digest);
}

std::string CalculateMD5(std::string_view text) {
    return CalculateMD5(AsBytes(text));
}

std::string CalculateMD5(std::istream& stream) {
    return CalculateMD5(std::string(std::istreambuf_iterator<char>(stream), {}));
}

std::string ToHexString(ByteView data) {
    return fmt::format("{:02x}", fmt::join(data, ""));
}

std::filesystem::path CombinePath(const std::filesystem::path& fileDir, const std::filesystem::path& fileName) {
    if (fileDir.empty()) throw Error(ErrorKind::InvalidArgument, "fileDir");
    if (fileName.empty()) throw Error(ErrorKind::InvalidArgument, "fileName");
    return fileDir / fileName.relative_path();
}

const std::filesystem::path& CurrentDirectory() {
    static const auto directory = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    return directory;
}

std::filesystem::path GetAbsolutePath(const std::filesystem::path& filePath) {
    return filePath.is_absolute() ? filePath : CurrentDirectory() / filePath;
}

std::string GetCurrentStackTrace() {
    constexpr int kMaxFrames = 32;
    std::array<void*, kMaxFrames> frames{};
    const int count = backtrace(frames.data(), kMaxFrames);
    const std::unique_ptr<char*, void (*)(void*)> names(backtrace_symbols(frames.data(), count), std::free);
    if (!names) return {};
    return fmt::format("  at {}", fmt::join(names.get(), names.get() + count, "\n  at "));
}

std::uint32_t HashString(std::string_view str) {
    std::uint32_t hash = 0;
    for (const char16_t unit : ToUtf16(str)) hash = hash * 17 + unit;
    return hash & 0x7FFFFFFF;
}

std::uint32_t HashFileNameWithoutExtension(std::string_view relativeFilePath) {
    std::uint32_t hash = 0;
    for (const char16_t unit : ToUtf16(relativeFilePath.substr(0, relativeFilePath.find('.')))) {
        hash = hash * 33 + FileNameDigit(unit);
    }
    return hash;
}

}  // namespace sulo::Utils
