/*
 * Turns PNG and JPEG bytes into a Picture and a Picture into PNG bytes, with SDL_image as the
 * codec. Decoding picks the format by the opening bytes, reads the size from the header and holds
 * it against the side limit and the file's length. Only then does the codec run, so a few bytes
 * that promise a huge picture are refused before memory is set aside for it. The decoded surface
 * is brought to RGBA and copied row by row. Encoding lends SDL a pixel buffer and collects the
 * output through a write callback.
 */
#include <algorithm>
#include <cstring>
#include <memory>

#include <SDL_image.h>

#include "engine/render/Picture.h"
#include "sulo.CoreModule/Error.h"
#include "sulo.CoreModule/Format.h"

namespace engine {
namespace {

using namespace std::string_view_literals;
using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

constexpr auto kPngSignature = "\x89PNG\r\n\x1A\n"sv;
constexpr auto kJpegStart = "\xFF\xD8"sv;
constexpr auto kJpegEnd = "\xFF\xD9"sv;

/// What a file's header promises, read before the decoder sets memory aside for it.
struct Claim {
    std::uint64_t width = 0;
    std::uint64_t height = 0;
    /// The best that the format's compression can do.
    std::uint64_t mostPixelsPerByte = 0;
};

[[noreturn]] void Refuse(std::string_view reason) {
    throw sulo::Error(sulo::ErrorKind::Data, sulo::Format("The picture cannot be read: {0}", reason));
}

// Takes the most significant byte first, so 00 00 01 00 gives 256. Its length check is what stops
// the header readers at the end of a short file.
std::uint32_t ReadBigEndian(std::string_view file, std::size_t offset, std::size_t length) {
    if (offset + length > file.size()) Refuse("the file is cut short");
    std::uint32_t value = 0;
    // Without the cast, a byte from 0x80 up would be sign-extended where char is signed and would
    // overwrite the higher bits.
    for (const char byte : file.substr(offset, length)) value = value << 8 | static_cast<std::uint8_t>(byte);
    return value;
}

// After the 8-byte signature and a 4-byte chunk length come the chunk type at 12, width at 16,
// height at 20 and bit depth at 24. Deflate gives at most 1032 bytes for one, so a byte holds up
// to 8256 pixels at depth 1 and 1032 at depth 8. The clamp prevents a division by zero and counts
// depth 16 as 8, which only makes the limit more generous.
Claim ReadPngHeader(std::string_view file) {
    constexpr std::size_t kChunkType = 12;
    constexpr std::uint64_t kBestDeflateRatio = 1032;
    const Claim claim{ReadBigEndian(file, kChunkType + 4, 4), ReadBigEndian(file, kChunkType + 8, 4),
                      kBestDeflateRatio * 8 / std::clamp(ReadBigEndian(file, kChunkType + 12, 1), 1U, 8U)};
    // Comes after the reads, which have proved that the file reaches past this offset; substr
    // would throw its own exception on a shorter one.
    if (file.substr(kChunkType, 4) != "IHDR") Refuse("its header is damaged");
    return claim;
}

// Walks the segments until the frame header, where height stands at 5 and width at 7 from the
// marker. At one bit for a block of 8x8 pixels, a byte holds at most 512 pixels.
Claim ReadJpegHeader(std::string_view file) {
    constexpr std::uint32_t kFill = 0xFFFF;
    constexpr std::uint32_t kBaselineFrame = 0xFFC0;
    constexpr std::uint32_t kProgressiveFrame = 0xFFC2;
    constexpr std::uint32_t kHuffmanTables = 0xFFC4;
    constexpr std::uint32_t kQuantizationTables = 0xFFDB;
    constexpr std::uint64_t kOneBitABlock = 8 * 8 * 8;

    for (std::size_t at = kJpegStart.size();;) {
        const std::uint32_t marker = ReadBigEndian(file, at, 2);
        if (marker >= kBaselineFrame && marker <= kProgressiveFrame) {
            // The decoder would paint the missing part gray and report success.
            if (file.find(kJpegEnd, at) == std::string_view::npos) Refuse("the file is cut short");
            return {ReadBigEndian(file, at + 7, 2), ReadBigEndian(file, at + 5, 2), kOneBitABlock};
        }
        // Stops at values that are no marker and at a scan (0xFFDA) that comes before any frame
        // header.
        if (marker != kHuffmanTables && marker < kQuantizationTables) Refuse("its header is damaged");
        // A fill byte moves on by one, so FF FF DB is read as FFFF and then as FFDB. Otherwise the
        // length counts its own two bytes but not the marker's: a length of 16 moves on by 18.
        // Each round advances, so the loop ends at the latest when a read passes the end of the
        // file.
        at += marker == kFill ? 1 : 2 + ReadBigEndian(file, at + 2, 2);
    }
}

void Check(const Claim& claim, std::size_t fileSize) {
    if (std::min(claim.width, claim.height) < 1 || std::max(claim.width, claim.height) > Picture::kLongestSide) {
        Refuse(sulo::Format("it is {0}x{1} pixels, and a side must be from 1 to {2}", claim.width, claim.height,
                            Picture::kLongestSide));
    }
    // For example, a JPEG of 8192x8192 pixels needs at least 67108864 / 512 = 131072 bytes.
    if (claim.width * claim.height > claim.mostPixelsPerByte * fileSize) {
        Refuse(sulo::Format("the file is too short for {0}x{1} pixels", claim.width, claim.height));
    }
}

/// Left to itself the library would do this on first use, on any number of threads at once.
void StartCodecs() {
    // A local static is initialised once; other threads that arrive meanwhile wait for it.
    [[maybe_unused]] static const int started = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
}

// Tells SDL that all items were written. The target is found through data1, which EncodePng sets.
std::size_t AppendToBytes(SDL_RWops* stream, const void* data, std::size_t size, std::size_t count) {
    auto& bytes = *static_cast<sulo::Bytes*>(stream->hidden.unknown.data1);
    const auto* first = static_cast<const std::uint8_t*>(data);
    bytes.insert(bytes.end(), first, first + size * count);
    return count;
}

}  // namespace

Picture Picture::Decode(sulo::ByteView file) {
    const std::string_view text = sulo::AsText(file);
    const bool isPng = text.starts_with(kPngSignature);
    if (!isPng && !text.starts_with(kJpegStart)) Refuse("it is neither PNG nor JPEG");
    // SDL takes the length as an int, so this must come before the cast below.
    if (file.size() > SDL_MAX_SINT32) Refuse("the file is too large");
    Check(isPng ? ReadPngHeader(text) : ReadJpegHeader(text), file.size());

    StartCodecs();
    const Stream stream(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), SDL_RWclose);
    // These loaders leave the stream open; its own pointer closes it, after the surface is freed.
    Surface surface(isPng ? IMG_LoadPNG_RW(stream.get()) : IMG_LoadJPG_RW(stream.get()), SDL_FreeSurface);
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    // Catches a failed load and a failed conversion alike, since both leave the pointer null.
    if (!surface) Refuse(sulo::Format("its data is damaged ({0})", SDL_GetError()));

    Picture picture({surface->w, surface->h});
    for (int y = 0; y < surface->h; ++y) {
        const sulo::ByteSpan row = picture.Row(y);
        // The surface's pitch may include padding after each row, so one copy of the whole block
        // would shift the rows.
        std::memcpy(row.data(), static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch, row.size());
    }
    return picture;
}

// The size check refuses an empty picture. Reading through At gives four channels for either
// format, so a one-channel picture is saved as RGBA too.
sulo::Bytes Picture::EncodePng() const {
    CheckSize(mSize);
    std::vector<Color32> pixels;
    pixels.reserve(static_cast<std::size_t>(mSize.x) * mSize.y);
    for (int y = 0; y < mSize.y; ++y) {
        for (int x = 0; x < mSize.x; ++x) pixels.push_back(At(x, y));
    }
    // The surface borrows the pixels without copying them, so the vector must outlive it and must
    // not grow from here on.
    const Surface surface(
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), mSize.x, mSize.y, 32, mSize.x * 4, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);

    sulo::Bytes file;
    SDL_RWops stream{};
    stream.write = AppendToBytes;
    stream.hidden.unknown.data1 = &file;
    StartCodecs();
    // The 0 keeps SDL from closing the stream, whose close callback is null.
    if (!surface || IMG_SavePNG_RW(surface.get(), &stream, 0) != 0) {
        throw sulo::Error(sulo::ErrorKind::General, sulo::Format("The picture cannot be saved: {0}", SDL_GetError()));
    }
    return file;
}

}  // namespace engine
