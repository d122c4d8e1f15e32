#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>

#include "sulo.CoreModule/Bytes.h"

/// The LZMA container: five property bytes, the unpacked size in four, and a raw stream.
/// A container that is damaged or cut short raises a data Error.
namespace sulo::LZMAHelper {

enum class LZMADictionarySize : std::uint32_t {
    Dict256KiB = 1 << 18,
    Dict512KiB = 1 << 19,
    Dict1MiB = 1 << 20,
    Dict2MiB = 1 << 21,
    Dict4MiB = 1 << 22,
};

using ProgressHandler = std::function<void(std::size_t bytesRead, std::size_t bytesUnpacked)>;

/// What the container's header says that it unpacks to, read without unpacking it: the stream ends there.
std::size_t UnpackedSize(ByteView container);

Bytes Decompress(ByteView data);
/// Appends to `output`, or leaves it as it was. This and the next two return the unpacked size.
std::size_t Decompress(ByteView input, Bytes& output, const ProgressHandler& progressChanged = {});
std::size_t Decompress(ByteView data, const std::filesystem::path& outFile);
std::size_t Decompress(const std::filesystem::path& inFile, const std::filesystem::path& outFile);

Bytes Compress(ByteView data);
/// Appends to `output`. This and the next two return the output's size.
std::size_t Compress(ByteView input, Bytes& output);
std::size_t Compress(ByteView data, const std::filesystem::path& outFile);
std::size_t Compress(const std::filesystem::path& inFile, const std::filesystem::path& outFile);

}  // namespace sulo::LZMAHelper
