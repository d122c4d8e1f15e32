/*
 * Turns an animation's text file into clips that know which part of an image each frame and
 * direction shows. AnimationSheet::Read goes through the file once: keys before the first
 * bracketed name describe the whole sheet, and later ones belong to the latest clip. A clip gets
 * its pictures either from its own frame lines or from a grid that is cut when the clip ends. The
 * image is never decoded; PngSize takes its measures from the header, and both ways of cutting are
 * held against them. Faults go through SheetReader, which knows the current line.
 */
#include "packer/art/AnimationSheet.h"

#include <algorithm>
#include <charconv>
#include <fstream>

#include "packer/BundlePlan.h"
#include "sulo.CoreModule/Files.h"
#include "sulo.CoreModule/Format.h"

namespace packer {
namespace {

// The literal holds no zero byte, so the string_view made from it covers the whole signature of 8
// bytes.
constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";
/// Signature, chunk length and type, then the width and the height.
constexpr std::size_t kPngHeaderSize = 24;
// 8 bytes of signature, 4 of length and 4 of type come before the width; the height follows 4
// bytes later and ends at 24.
constexpr std::size_t kPngWidthAt = 16;
// Also bounds the memory that a single frame line can claim, since Read makes room there for all
// frames of the clip.
constexpr int kMostFrames = 256;

// The result is a view into the given text and lives no longer than it. Taking off '\r' lets files
// with Windows line ends read like the others.
std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == text.npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

/// Reads one file line by line, and blames its faults on the line it is at.
class SheetReader {
public:
    explicit SheetReader(std::filesystem::path file) : mFile(std::move(file)) {}

    [[noreturn]] void Fail(const std::string& message) const { throw SourceError(mFile, mLine, message); }

    // The loop goes on while text is left or numbers are missing, so "3" with a count of 2 comes
    // round again with an empty item and fails there. "3,4,5" with a count of 2 is read to its end
    // and fails on the count below. Callers may therefore index up to `count` without a check.
    std::vector<int> Numbers(std::string_view text, std::size_t count) const {
        std::vector<int> numbers;
        while (!text.empty() || numbers.size() < count) {
            const auto comma = text.find(',');
            const std::string_view item = Trim(text.substr(0, comma));
            int number = 0;
            const auto [end, fault] = std::from_chars(item.data(), item.data() + item.size(), number);
            if (fault != std::errc() || end != item.data() + item.size() || item.empty()) {
                Fail(sulo::Format("\"{0}\" is not a list of {1} whole numbers", text, count));
            }
            numbers.push_back(number);
            text = comma == text.npos ? std::string_view() : text.substr(comma + 1);
        }
        if (numbers.size() != count) Fail(sulo::Format("it gives {0} numbers where {1} belong", numbers.size(), count));
        return numbers;
    }

    float Seconds(std::string_view text) const {
        // "ms" has to be tested first, because it ends in 's' as well. "250ms" loses two
        // characters and gives 0.25, "1.5s" loses one and gives 1.5.
        const bool isMilliseconds = text.ends_with("ms");
        if (!isMilliseconds && !text.ends_with('s')) Fail(sulo::Format("the duration {0} has no unit", text));
        const std::string_view number = text.substr(0, text.size() - (isMilliseconds ? 2 : 1));
        float value = 0;
        const auto [end, fault] = std::from_chars(number.data(), number.data() + number.size(), value);
        // Written as !(value > 0) so that "nan", which from_chars accepts, is refused along with
        // zero and negative lengths.
        if (fault != std::errc() || end != number.data() + number.size() || !(value > 0)) {
            Fail(sulo::Format("the duration {0} is not a length of time", text));
        }
        constexpr float kMillisecond = 0.001F;
        return isMilliseconds ? value * kMillisecond : value;
    }

    // Read raises this once for each line it takes, before looking at the line, so that Fail names
    // the right one.
    int& Line() { return mLine; }

private:
    std::filesystem::path mFile;
    int mLine = 0;
};

SheetSection::Play PlayOf(const SheetReader& reader, std::string_view type) {
    if (type == "looped") return SheetSection::Play::Loop;
    if (type == "play_once") return SheetSection::Play::Once;
    if (type == "back_forth") return SheetSection::Play::BackAndForth;
    // Fail never returns, so no value is needed after it.
    reader.Fail(sulo::Format("the type {0} is not looped, play_once or back_forth", type));
}

/// The pictures of a sheet that lays its frames out as a grid: one row a direction.
void CutGrid(SheetSection& section, int position, std::array<int, 2> cell, std::array<int, 2> foot,
             std::array<int, 2> image) {
    // Both divisions round down, so a cell cut off by the image's edge is left out. Read has made
    // sure that neither side of the cell is 0.
    const int rows = std::min(image[1] / cell[1], SheetSection::kDirections);
    const int columns = image[0] / cell[0];
    for (int direction = 0; direction < rows; ++direction) {
        // With cells of 128 by 128 and position 4, frame 1 of direction 2 lies at x 640, y 256.
        // Frames beyond the last column get no picture: position 6 with 4 frames in 8 columns
        // gives two, so a direction's list can be shorter than `frames`.
        for (int frame = 0; frame < section.frames && position + frame < columns; ++frame) {
            section.pictures[direction].push_back(
                SheetFrame{(position + frame) * cell[0], direction * cell[1], cell[0], cell[1], foot[0], foot[1]});
        }
    }
}

}  // namespace

int SheetSection::DirectionOr(int direction) const {
    if (HasDirection(direction)) return direction;
    for (int other = 0; other < kDirections; ++other) {
        if (HasDirection(other)) return other;
    }
    // No direction has pictures, so the one returned has none either; a caller that needs pictures
    // must still ask HasDirection.
    return direction;
}

std::vector<int> SheetSection::ShownOrder() const {
    std::vector<int> order;
    for (int frame = 0; frame < frames; ++frame) order.push_back(frame);
    if (play == Play::BackAndForth) {
        // The two ends are left out on the way back, so that they don't show twice in a row when
        // the clip repeats. 4 frames give 0 1 2 3 2 1; 1 or 2 frames add nothing.
        for (int frame = frames - 2; frame > 0; --frame) order.push_back(frame);
    }
    return order;
}

// The pointer leads into `sections` and is good only until that vector changes. Of two clips with
// the same name the first is found.
const SheetSection* AnimationSheet::Find(std::string_view name) const {
    const auto found = std::ranges::find(sections, name, &SheetSection::name);
    return found != sections.end() ? &*found : nullptr;
}

AnimationSheet AnimationSheet::Read(const std::filesystem::path& art, const std::string& name) {
    AnimationSheet sheet;
    sheet.file = art / "animations" / (name + ".txt");
    SheetReader reader(sheet.file);
    std::ifstream in(sheet.file);
    if (!in) throw SourceError(sheet.file, 0, "the art package has no such animation");

    std::optional<std::array<int, 2>> imageSize;
    std::optional<std::array<int, 2>> cell;
    std::array<int, 2> foot{0, 0};
    // The first column of a clip on a grid; below 0 for one that lists its frames.
    int gridPosition = -1;
    // Runs when the next clip begins and once after the last line. The grid is cut only here
    // because "frames" may stand below "position" in the clip. Without an image the cut is left
    // out, and Read then fails at its end for the lack of one.
    const auto finishSection = [&] {
        if (sheet.sections.empty()) return;
        SheetSection& section = sheet.sections.back();
        if (section.frames <= 0) reader.Fail(sulo::Format("the clip {0} has no frames", section.name));
        if (gridPosition >= 0 && cell && imageSize) CutGrid(section, gridPosition, *cell, foot, *imageSize);
        // Otherwise a following clip that lists its frames would be cut from the grid too.
        gridPosition = -1;
    };

    std::string text;
    while (std::getline(in, text)) {
        ++reader.Line();
        const std::string_view line = Trim(text);
        if (line.empty() || line.starts_with('#')) continue;
        if (line.starts_with('[')) {
            if (!line.ends_with(']')) reader.Fail("a clip's name is not closed with ]");
            finishSection();
            sheet.sections.push_back({.name = std::string(line.substr(1, line.size() - 2))});
            continue;
        }
        const auto equals = line.find('=');
        if (equals == line.npos) reader.Fail(sulo::Format("\"{0}\" is not a key and a value", line));
        const std::string_view key = Trim(line.substr(0, equals));
        const std::string_view value = Trim(line.substr(equals + 1));

        if (sheet.sections.empty()) {
            if (key == "image") {
                sheet.image = art / value;
                imageSize = PngSize(sheet.image);
            } else if (key == "render_size") {
                const auto size = reader.Numbers(value, 2);
                if (size[0] <= 0 || size[1] <= 0) reader.Fail("the render size is empty");
                cell = {size[0], size[1]};
            } else if (key == "render_offset") {
                const auto offset = reader.Numbers(value, 2);
                foot = {offset[0], offset[1]};
            }
            // Unknown keys of the sheet are passed over without a fault, as are those of a clip
            // below.
            continue;
        }

        SheetSection& section = sheet.sections.back();
        if (key == "frames") {
            section.frames = reader.Numbers(value, 1)[0];
            if (section.frames <= 0 || section.frames > kMostFrames)
                reader.Fail("the number of frames is out of range");
        } else if (key == "duration") {
            section.seconds = reader.Seconds(value);
        } else if (key == "type") {
            section.play = PlayOf(reader, value);
        } else if (key == "position") {
            gridPosition = reader.Numbers(value, 1)[0];
            // The render size is read only above the first clip, so it can't be made up for later
            // on.
            if (gridPosition < 0 || !cell) reader.Fail("a clip of a grid has no render size, or lies before it");
        } else if (key == "frame") {
            if (!imageSize) reader.Fail("a frame comes before the image");
            // In order: frame, direction, x, y, width, height, and the foot point's x and y.
            const auto n = reader.Numbers(value, 8);
            const int frame = n[0];
            const int direction = n[1];
            // `frames` starts at 0, so the clip's "frames" line must come before its first "frame"
            // line, or every frame is refused here.
            if (frame < 0 || frame >= section.frames) reader.Fail(sulo::Format("there is no frame {0}", frame));
            if (direction < 0 || direction >= SheetSection::kDirections) {
                reader.Fail(sulo::Format("there is no direction {0}", direction));
            }
            const SheetFrame picture{n[2], n[3], n[4], n[5], n[6], n[7]};
            if (picture.x < 0 || picture.y < 0 || picture.width < 0 || picture.height < 0 ||
                picture.x + picture.width > (*imageSize)[0] || picture.y + picture.height > (*imageSize)[1]) {
                reader.Fail("the frame reaches outside its image");
            }
            auto& pictures = section.pictures[direction];
            // Makes room for all frames at once, so that they may be listed in any order; one that
            // is never listed stays without a value. The maximum keeps pictures already stored if
            // a later "frames" line gives a smaller number.
            pictures.resize(std::max<std::size_t>(pictures.size(), section.frames));
            pictures[frame] = picture;
        }
    }
    // No further name follows the last clip to finish it.
    finishSection();
    if (sheet.image.empty()) reader.Fail("it names no image");
    if (sheet.sections.empty()) reader.Fail("it has no clips");
    return sheet;
}

std::array<int, 2> PngSize(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::array<char, kPngHeaderSize> header{};
    if (!in.read(header.data(), header.size()) ||
        std::string_view(header.data(), kPngSignature.size()) != kPngSignature) {
        throw SourceError(file, 0, "the art package has no such PNG file");
    }
    const auto word = [&](std::size_t at) {
        std::uint32_t value = 0;
        // The bytes come highest first: 0, 0, 4, 0 make 1024. Without the cast, a byte from 0x80
        // up would be negative where char is signed and would spoil the higher bits.
        for (std::size_t i = 0; i < 4; ++i) value = value << 8 | static_cast<unsigned char>(header[at + i]);
        return value;
    };
    const std::uint32_t width = word(kPngWidthAt);
    const std::uint32_t height = word(kPngWidthAt + 4);
    constexpr std::uint32_t kLongestSide = 16384;
    // Tested while still unsigned, so that the casts to int below can't turn a huge value
    // negative.
    if (width == 0 || height == 0 || width > kLongestSide || height > kLongestSide) {
        throw SourceError(file, 0, "the picture's size is out of range");
    }
    return {static_cast<int>(width), static_cast<int>(height)};
}

}  // namespace packer
