/*
 * Packs and unpacks LZMA containers with liblzma's raw coder. Compress writes a nine-byte header
 * and Decompress takes the coder's options from it; both then run Code over the stream. The
 * overloads that append to a byte buffer do the work. The others wrap them with a lent buffer or
 * with whole files held in memory.
 */
#include "sulo.CoreModule/LZMAHelper.h"

#include <algorithm>
#include <limits>

#include <lzma.h>

#include "sulo.CoreModule/ByteBuffer.h"
#include "sulo.CoreModule/ByteReader.h"
#include "sulo.CoreModule/Error.h"
#include "sulo.CoreModule/Files.h"
#include "sulo.CoreModule/MemoryStreamCache.h"

namespace sulo::LZMAHelper {
namespace {

// One property byte, four for the dictionary size and four for the unpacked size.
constexpr std::size_t kHeaderSize = 9;
constexpr std::size_t kStepSize = 64 * 1024;
// A decoder may use a larger dictionary than the encoder did, so the header can announce 4 MiB for
// data packed with 1 MiB. Decompress also uses this as the limit for its first try.
constexpr auto kAnnouncedDictionary = static_cast<std::uint32_t>(LZMADictionarySize::Dict4MiB);
constexpr auto kEncoderDictionary = static_cast<std::uint32_t>(LZMADictionarySize::Dict1MiB);

// The property byte is (pb × kLpValues + lp) × kLcValues + lc.
constexpr std::uint32_t kLcValues = 9;
constexpr std::uint32_t kLpValues = 5;

/// Runs an encoder or a decoder over the whole input. The output grows only as bytes really come.
lzma_ret Code(decltype(lzma_raw_decoder)& start, lzma_options_lzma options, ByteView input, Bytes& output,
              const ProgressHandler& progressChanged) {
    // This filter takes the unpacked size and the end-marker rule from the ext_ fields of the
    // options, which a raw stream does not carry itself.
    const lzma_filter filters[] = {{LZMA_FILTER_LZMA1EXT, &options}, {LZMA_VLI_UNKNOWN, nullptr}};
    lzma_stream stream = LZMA_STREAM_INIT;
    // Frees the coder's memory also when a resize or the progress handler throws.
    const std::unique_ptr<lzma_stream, void (*)(lzma_stream*)> ender(&stream, lzma_end);

    // Options that liblzma rejects fail here, such as pb = 5 from a property byte of 225. The loop
    // is then skipped and the caller gets the error code.
    lzma_ret result = start(&stream, filters);
    stream.next_in = input.data();
    stream.avail_in = input.size();
    while (result == LZMA_OK) {
        output.resize(output.size() + kStepSize);
        // Computed anew in each round, because the resize may have moved the storage.
        stream.next_out = &output[output.size() - kStepSize];
        stream.avail_out = kStepSize;
        // All input is supplied at once, hence LZMA_FINISH. If the input is cut short, the calls
        // stop making progress and liblzma answers LZMA_BUF_ERROR, which ends the loop.
        result = lzma_code(&stream, LZMA_FINISH);
        output.resize(output.size() - stream.avail_out);
        // The totals belong to this run and leave out the header. When Decompress tries again with
        // a larger dictionary, they restart from zero.
        if (progressChanged) progressChanged(stream.total_in, stream.total_out);
    }
    if (result == LZMA_MEM_ERROR) throw Error(ErrorKind::OutOfMemory, "The LZMA coder is out of memory");
    return result;
}

lzma_options_lzma ReadHeader(ByteReader& container) {
    if (container.Available() < kHeaderSize) throw Error(ErrorKind::Data, "The LZMA header is cut short");
    const std::uint32_t properties = container.ReadByte();
    const auto dictionarySize = static_cast<std::uint32_t>(container.ReadInt32());
    const std::int32_t unpackedSize = container.ReadInt32();
    if (unpackedSize < 0) throw Error(ErrorKind::Data, "The LZMA header gives a negative size");

    lzma_options_lzma options{};
    // A property byte of 93 gives lc = 93 % 9 = 3, lp = 10 % 5 = 0 and pb = 10 / 5 = 2.
    options.lc = properties % kLcValues;
    options.lp = properties / kLcValues % kLpValues;
    options.pb = properties / kLcValues / kLpValues;
    // No match can reach back further than the start of the output, so a dictionary beyond the
    // unpacked size would only cost memory.
    options.dict_size = std::min<std::uint32_t>(dictionarySize, unpackedSize);
    // Accepts streams that carry an end marker as well as those that stop at the stated size.
    options.ext_flags = LZMA_LZMA1EXT_ALLOW_EOPM;
    options.ext_size_low = unpackedSize;
    return options;
}

}  // namespace

std::size_t UnpackedSize(ByteView container) {
    ByteReader reader(container);
    return ReadHeader(reader).ext_size_low;
}

Bytes Decompress(ByteView data) {
    const auto output = MemoryStreamCache::Get();
    Decompress(data, *output);
    // Returns a copy, because the lent buffer itself belongs to the pool.
    return *output;
}

std::size_t Decompress(ByteView input, Bytes& output, const ProgressHandler& progressChanged) {
    ByteReader container(input);
    lzma_options_lzma options = ReadHeader(container);
    if (options.ext_size_low == 0) return 0;

    // The header may ask for a dictionary of gigabytes. It gets a usual one first, and a larger one only if the stream
    // fails after it has filled that.
    const std::size_t start = output.size();
    const std::size_t wanted = options.dict_size;
    options.dict_size = std::min(options.dict_size, kAnnouncedDictionary);
    while (Code(lzma_raw_decoder, options, container.GetReadableBuff(), output, progressChanged) != LZMA_STREAM_END) {
        const std::size_t unpacked = output.size() - start;
        // Drops what the failed try produced, so that the next try, or the caller after the throw,
        // finds only the earlier content.
        output.resize(start);
        // A larger dictionary helps only if the output had outgrown the current one. With 64 MiB
        // wanted, a failure after 5 MiB leads from 4 MiB to a try with 10 MiB, while a failure
        // after 3 MiB is final.
        if (options.dict_size == wanted || unpacked <= options.dict_size) {
            throw Error(ErrorKind::Data, "The LZMA stream is damaged or cut short");
        }
        options.dict_size = static_cast<std::uint32_t>(std::min(wanted, unpacked * 2));
    }
    return output.size() - start;
}

std::size_t Decompress(ByteView data, const std::filesystem::path& outFile) {
    Bytes output;
    Decompress(data, output);
    // Reached only after the whole stream has unpacked, so a damaged container leaves an existing
    // outFile alone.
    WriteFile(outFile, output);
    return output.size();
}

std::size_t Decompress(const std::filesystem::path& inFile, const std::filesystem::path& outFile) {
    return Decompress(ReadFile(inFile), outFile);
}

Bytes Compress(ByteView data) {
    const auto output = MemoryStreamCache::Get();
    Compress(data, *output);
    return *output;
}

std::size_t Compress(ByteView input, Bytes& output) {
    // The header stores the size as a signed 32-bit number, and ReadHeader rejects negative ones.
    if (input.size() > std::numeric_limits<std::int32_t>::max()) {
        throw Error(ErrorKind::ArgumentOutOfRange, "An LZMA container holds less than 2 GiB");
    }
    lzma_options_lzma options{};
    lzma_lzma_preset(&options, LZMA_PRESET_DEFAULT);
    options.dict_size = kEncoderDictionary;

    ByteBuffer header;
    // The default preset has lc 3, lp 0 and pb 2, which gives (2 × 5 + 0) × 9 + 3 = 93.
    header.WriteByte(static_cast<std::uint8_t>((options.pb * kLpValues + options.lp) * kLcValues + options.lc));
    header.WriteInt32(kAnnouncedDictionary);
    header.WriteInt32(static_cast<std::int32_t>(input.size()));
    std::ranges::copy(header.GetAllReadBuff(), std::back_inserter(output));

    if (Code(lzma_raw_encoder, options, input, output, {}) != LZMA_STREAM_END) {
        throw Error(ErrorKind::General, "The LZMA encoder failed");
    }
    // Counts the header and whatever the buffer held before the call.
    return output.size();
}

std::size_t Compress(ByteView data, const std::filesystem::path& outFile) {
    Bytes output;
    Compress(data, output);
    WriteFile(outFile, output);
    return output.size();
}

std::size_t Compress(const std::filesystem::path& inFile, const std::filesystem::path& outFile) {
    return Compress(ReadFile(inFile), outFile);
}

}  // namespace sulo::LZMAHelper
