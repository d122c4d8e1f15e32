/*
 * Builds complete sound files in memory. One function writes a WAV header field by field and puts
 * the given samples behind it; the other runs a generated tone through libvorbis and wraps the
 * packets that come out in Ogg pages. Both append to a byte vector from front to back and return
 * it, so the order of the calls is the order of the file.
 */
#include "engine/support/SoundFiles.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include <vorbis/vorbisenc.h>

namespace test {

sulo::Bytes WavFile(std::span<const std::int16_t> samples, int channels, int rate) {
    sulo::Bytes file;
    const auto text = [&](std::string_view letters) { std::ranges::copy(letters, std::back_inserter(file)); };
    // Writes the low `size` bytes of the value, lowest first, as RIFF wants: 36 in four bytes is
    // 24 00 00 00. A negative sample keeps its two's complement, so -2 in two bytes is FE FF.
    const auto number = [&](std::int64_t value, int size) {
        for (int i = 0; i < size; ++i) file.push_back(static_cast<std::uint8_t>(value >> 8 * i));
    };
    constexpr int kPcm = 1;

    text("RIFF");
    // Counts what follows this field: 4 bytes of "WAVE", 24 of the format chunk, 8 of the data
    // chunk's header, then two for each sample.
    number(36 + 2 * std::ssize(samples), 4);
    text("WAVEfmt ");
    number(16, 4);
    number(kPcm, 2);
    number(channels, 2);
    number(rate, 4);
    // Bytes a second, then bytes a frame: two channels at 44100 give 176400 and 4.
    number(2 * channels * rate, 4);
    number(2 * channels, 2);
    number(16, 2);
    text("data");
    number(2 * std::ssize(samples), 4);
    for (const std::int16_t sample : samples) number(sample, 2);
    return file;
}

sulo::Bytes OggFileOfATone(int rate) {
    vorbis_info info;
    vorbis_comment comment;
    vorbis_dsp_state encoder;
    vorbis_block block;
    ogg_stream_state stream;
    vorbis_info_init(&info);
    vorbis_encode_init_vbr(&info, 1, rate, 0.5F);
    vorbis_comment_init(&comment);
    vorbis_analysis_init(&encoder, &info);
    vorbis_block_init(&encoder, &block);
    ogg_stream_init(&stream, 1);

    // A page to each packet, so that a file that is cut off still has some.
    sulo::Bytes file;
    const auto write = [&](ogg_packet& packet) {
        ogg_stream_packetin(&stream, &packet);
        for (ogg_page page; ogg_stream_flush(&stream, &page) != 0;) {
            file.insert(file.end(), page.header, page.header + page.header_len);
            file.insert(file.end(), page.body, page.body + page.body_len);
        }
    };
    // A decoder needs these three packets, in this order, before any sound.
    std::array<ogg_packet, 3> headers{};
    vorbis_analysis_headerout(&encoder, &comment, &headers[0], &headers[1], &headers[2]);
    std::ranges::for_each(headers, write);

    float* samples = *vorbis_analysis_buffer(&encoder, rate);
    for (int i = 0; i < rate; ++i) samples[i] = static_cast<float>(std::sin(2 * std::numbers::pi * 440 * i / rate) / 2);
    vorbis_analysis_wrote(&encoder, rate);
    // A count of zero marks the end of the input; without it the encoder would hold back the last
    // blocks.
    vorbis_analysis_wrote(&encoder, 0);
    for (ogg_packet packet; vorbis_analysis_blockout(&encoder, &block) == 1;) {
        vorbis_analysis(&block, &packet);
        write(packet);
    }

    // The info goes last, as the encoder's state refers to it.
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&encoder);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return file;
}

}  // namespace test
