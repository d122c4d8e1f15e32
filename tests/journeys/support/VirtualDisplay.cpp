/*
 * Runs a private X display for the game and works it from outside. The constructor starts Xvfb and
 * returns only once the server has reported its display number, which becomes mName. Clicks, text
 * and keys each run xdotool against that display, while screenshots bypass X and decode the frame
 * buffer file that the server keeps in mFolder. Both the tool and the screenshots therefore depend
 * on a finished constructor.
 */
#include "journeys/support/VirtualDisplay.h"

#include <stdexcept>
#include <thread>

#include "sulo.CoreModule/Files.h"

namespace journey {
namespace {

constexpr auto kStartPatience = std::chrono::seconds(20);
constexpr auto kToolPatience = std::chrono::seconds(20);
constexpr auto kPollInterval = std::chrono::milliseconds(10);
const std::filesystem::path kServerProgram = "/usr/bin/Xvfb";
const std::filesystem::path kToolProgram = "/usr/bin/xdotool";

/// The display number that Xvfb writes on a line of its own once it takes connections.
std::optional<std::string> DisplayNumberIn(const std::string& output) {
    std::size_t start = 0;
    while (start < output.size()) {
        const auto end = output.find('\n', start);
        // A last line without its line break may still be half written, so it is left for the next
        // poll: "9" gives nothing yet, "97" with its line break gives 97.
        if (end == std::string::npos) break;
        const auto line = output.substr(start, end - start);
        // Lines with anything but digits are passed over, so messages mixed into the output do no
        // harm.
        if (!line.empty() && line.find_first_not_of("0123456789") == std::string::npos) return line;
        start = end + 1;
    }
    return std::nullopt;
}

/// The frame buffer that Xvfb keeps in a file: a window dump whose header is 25 big-endian words, followed by the
/// window's name, a colour map of 12 bytes an entry and the pixels, four bytes each, blue first.
engine::Picture DecodeFrameBuffer(const sulo::Bytes& file) {
    constexpr std::size_t kHeaderWords = 25;
    constexpr std::size_t kColorEntrySize = 12;
    constexpr std::size_t kBytesPerPixel = 4;
    enum Word { kHeaderSize = 0, kWidth = 4, kHeight = 5, kBitsPerPixel = 11, kBytesPerLine = 12, kColors = 19 };
    if (file.size() < kHeaderWords * 4) throw std::runtime_error("The frame buffer is cut short");
    // Joins four bytes with the highest first: 0, 0, 5, 0 gives 5 * 256 = 1280.
    const auto word = [&](std::size_t index) {
        const auto* at = file.data() + index * 4;
        return std::size_t{at[0]} << 24 | std::size_t{at[1]} << 16 | std::size_t{at[2]} << 8 | std::size_t{at[3]};
    };
    const std::size_t width = word(kWidth);
    const std::size_t height = word(kHeight);
    const std::size_t stride = word(kBytesPerLine);
    // The header size already includes the window's name, so only the colour map is added. A size
    // of 160 and 256 colours put the pixels at 160 + 256 * 12 = 3232.
    const std::size_t start = word(kHeaderSize) + word(kColors) * kColorEntrySize;
    // The order of these tests matters. A width above zero makes the stride at least 4 before it
    // divides, and start is compared with the file size before the subtraction, which would
    // otherwise wrap round. The last test makes sure that all rows lie within the file.
    if (word(kBitsPerPixel) != kBytesPerPixel * 8 || width == 0 || height == 0 ||
        width > engine::Picture::kLongestSide || height > engine::Picture::kLongestSide ||
        stride < width * kBytesPerPixel || start > file.size() || (file.size() - start) / stride < height) {
        throw std::runtime_error("The frame buffer has a layout that is not understood");
    }
    engine::Picture picture({static_cast<int>(width), static_cast<int>(height)});
    for (std::size_t y = 0; y < height; ++y) {
        for (std::size_t x = 0; x < width; ++x) {
            // Rows are stride bytes apart, which may be more than the pixels fill. The bytes are
            // swapped from blue first to red first, and the alpha is set to opaque because the
            // fourth byte is not a colour.
            const auto* pixel = file.data() + start + y * stride + x * kBytesPerPixel;
            picture.Set(static_cast<int>(x), static_cast<int>(y), {pixel[2], pixel[1], pixel[0], 255});
        }
    }
    return picture;
}

}  // namespace

VirtualDisplay::VirtualDisplay(const std::filesystem::path& folder) : mFolder(folder) {
    for (const auto& program : {kServerProgram, kToolProgram}) {
        // Checking both programs first gives a clear message before any process is started.
        if (!std::filesystem::exists(program)) throw std::runtime_error(program.string() + " is not installed");
    }
    const std::string screen = std::to_string(kWidth) + 'x' + std::to_string(kHeight) + "x24";
    // The server picks a free number itself and writes it to its standard output when it is ready.
    mServer = std::make_unique<ChildProcess>(
        ChildProcess::Options{.program = kServerProgram,
                              .arguments = {"-displayfd", "1", "-screen", "0", screen, "-fbdir", mFolder.string(),
                                            "-nolisten", "tcp", "-noreset"},
                              .output = mFolder / "xvfb.log"});
    const auto deadline = std::chrono::steady_clock::now() + kStartPatience;
    while (true) {
        // The output is read before the server's state, so a number already written is accepted at
        // once. A server that has ended is reported immediately with its output instead of using
        // up the whole patience.
        if (const auto number = DisplayNumberIn(mServer->Output())) {
            mName = ':' + *number;
            return;
        }
        if (!mServer->IsRunning()) throw std::runtime_error("Xvfb did not start. It said:\n" + mServer->Output());
        if (std::chrono::steady_clock::now() > deadline) {
            throw std::runtime_error("Xvfb took no connections in time. It said:\n" + mServer->Output());
        }
        std::this_thread::sleep_for(kPollInterval);
    }
}

// Gives the tool's output, or nothing when it runs out of time or exits with an error. The counter
// gives each run a log file of its own, and DISPLAY points the tool at this server rather than at
// the user's screen.
std::optional<std::string> VirtualDisplay::Run(std::vector<std::string> arguments) {
    ChildProcess tool({.program = kToolProgram,
                       .arguments = std::move(arguments),
                       .output = mFolder / ("xdotool-" + std::to_string(++mToolRuns) + ".log"),
                       .environment = {{"DISPLAY", mName}}});
    if (!tool.WaitForExit(kToolPatience) || tool.ExitStatus() != 0) return std::nullopt;
    return tool.Output();
}

void VirtualDisplay::Click(int x, int y) {
    // With --sync the tool waits for the pointer to arrive before it clicks; button 1 is the left
    // one.
    Run({"mousemove", "--sync", std::to_string(x), std::to_string(y), "click", "1"});
}

void VirtualDisplay::TypeText(const std::string& text) {
    // The delay is 30 milliseconds between keystrokes, so a long text takes noticeable time: 100
    // characters need about 3 seconds of the tool's 20.
    Run({"type", "--delay", "30", text});
}

void VirtualDisplay::PressKey(const std::string& key) {
    // The key is named as xdotool names it, and modifiers are joined with a plus sign, as in
    // ctrl+a.
    Run({"key", key});
}

}  // namespace journey

namespace journey {

engine::Picture VirtualDisplay::Screenshot() const {
    // The file belongs to screen 0, the one the constructor asks for, and is read anew at each
    // call.
    return DecodeFrameBuffer(sulo::ReadFile(mFolder / "Xvfb_screen0"));
}

}  // namespace journey
