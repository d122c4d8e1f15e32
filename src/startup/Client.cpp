/*
 * Starts one run of the game and drives its frames. The constructor checks the configuration and
 * the built-in bundle before it makes the engine, then opens the log file, prepares the screen and
 * requests the first scene. The rest of the start happens in that scene's callback, which runs the
 * application step and records success or failure in a shared state. RunFrame and the status
 * queries read that state, so a constructed client is not necessarily a started one.
 */
#include "startup/Client.h"

#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <utility>

#include "engine/assets/AssetLibrary.h"
#include "engine/base/Clock.h"
#include "engine/platform/Device.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"
#include "gameBase/ABLoader.h"
#include "gameCore/app/AppConfig.h"
#include "startup/AppInitialization.h"
#include "startup/LayerHelper.h"
#include "sulo.CoreModule/Files.h"
#include "sulo.CoreModule/Format.h"

namespace startup {
namespace {

namespace fs = std::filesystem;

using engine::Log;

constexpr std::string_view kBuiltInFile = "builtin.bundle";
constexpr std::string_view kSceneBundlePrefix = "scenes/";
constexpr std::string_view kPackAdvice = "pack the content with davo-pack";
/// The log file stops growing here: a server that makes the game complain at every message must not fill the disk.
constexpr std::uint64_t kMostLogFileBytes = 16 << 20;

// The result names both the folder under "ab" and the manifest file inside it, so it must match
// the layout of the package.
std::string_view PlatformFolder(engine::Platform platform) {
    switch (platform) {
        case engine::Platform::Windows: return "windows";
        case engine::Platform::Ios: return "ios";
        case engine::Platform::Android: break;
    }
    return "android";
}

// An explicit path is made absolute so that its parent folder can be used: a bare "davo" would
// have an empty parent. Otherwise the link /proc/self/exe gives the running program, and a failure
// to read it throws.
fs::path ProgramFileOf(const ClientOptions& options) {
    return options.programFile.empty() ? fs::read_symlink("/proc/self/exe") : fs::absolute(options.programFile);
}

/// The configuration's text, once it has proved readable and well formed, so that a fault in it stops the start
/// with a line that names the file rather than leaving the game half set up.
std::string ReadOverridingConfig(const fs::path& file) {
    std::string text;
    try {
        text = std::string(sulo::AsText(sulo::ReadFile(file)));
    } catch (const std::exception& error) {
        throw std::runtime_error(
            sulo::Format("The configuration {0} cannot be read: {1}", file.string(), error.what()));
    }
    // The overwrite is only a trial. The old values come back on success as well as on failure,
    // since InitApplication applies the text for real after it has made the configuration anew.
    const game::AppConfig before = game::AppConfig::Instance();
    try {
        game::AppConfig::OverwriteInstance(text);
    } catch (const std::exception& error) {
        game::AppConfig::Instance() = before;
        throw std::runtime_error(sulo::Format("The configuration {0} is faulty: {1}", file.string(), error.what()));
    }
    game::AppConfig::Instance() = before;
    return text;
}

}  // namespace

/// Holds the lines that come before the data folder is known, and then writes each line to the file as it comes.
/// The log calls it under its own lock.
class Client::LogWriter {
public:
    explicit LogWriter(engine::Log::Sink alsoTo) : mAlsoTo(std::move(alsoTo)) {}

    void Open(const fs::path& path, const fs::path& previous) {
        std::error_code error;
        // The error is ignored on purpose: on a first run there is no old log to rename, and that
        // must not stop the start.
        fs::rename(path, previous, error);
        std::ofstream file(path, std::ios::trunc);
        if (!file) throw std::runtime_error(sulo::Format("The log file {0} cannot be written", path.string()));
        // The held lines are written before mFile is set, so they precede later ones. They do not
        // count towards mFileBytes.
        for (const auto& [level, line] : mEarly) file << engine::ToString(level) << ": " << line << '\n';
        mEarly.clear();
        file.flush();
        mPath = path;
        mFile = std::move(file);
    }

    void Write(Log::Level level, std::string_view line) {
        // Comes before the checks on the file, so this sink still gets lines while the file is not
        // open or already full.
        if (mAlsoTo) mAlsoTo(level, line);
        if (!mFile.is_open()) {
            // Stores a copy of the text, because the view is only good for the duration of the
            // call.
            mEarly.emplace_back(level, line);
            return;
        }
        if (mFileBytes > kMostLogFileBytes) return;
        const std::string_view name = engine::ToString(level);
        // The 3 covers the colon, the space and the newline: a 4-letter level name with a
        // 10-character line adds 17 bytes.
        mFileBytes += name.size() + line.size() + 3;
        // Flushed at once, so that the lines before a crash are there.
        mFile << name << ": " << line << std::endl;
        // The line that crosses the limit is written whole and followed by this notice once. From
        // then on the check above returns early.
        if (mFileBytes > kMostLogFileBytes) mFile << "The log is full: later lines are left out." << std::endl;
    }

    const fs::path& Path() const { return mPath; }

private:
    engine::Log::Sink mAlsoTo;
    std::vector<std::pair<Log::Level, std::string>> mEarly;
    std::ofstream mFile;
    std::uint64_t mFileBytes = 0;
    fs::path mPath;
};

// The sink holds a share of the writer, so the writer lives at least as long as the log can call
// it. The sink that was replaced is kept for the destructor.
Client::LogRoute::LogRoute(std::shared_ptr<LogWriter> file)
    : previous(Log::SetSink(
          [file = std::move(file)](Log::Level level, std::string_view line) { file->Write(level, line); })) {}

Client::LogRoute::~LogRoute() {
    Log::SetSink(std::move(previous));
}

// Shared with the scene callback, which therefore needs no pointer to the client. While both
// members keep their initial values, the start is still pending.
struct Client::StartState {
    bool isStarted = false;
    std::optional<std::string> failure;
};

// Members are initialised in the order of their declaration: the options first, because the writer
// takes its sink from them, then the log route, so that lines from the checks below are already
// held.
Client::Client(ClientOptions options)
    : mOptions(std::move(options)),
      mLog(std::make_shared<LogWriter>(mOptions.alsoLogTo)),
      mLogRoute(mLog),
      mStart(std::make_shared<StartState>()) {
    if (mOptions.configFile) mOverridingConfig = ReadOverridingConfig(*mOptions.configFile);

    const fs::path programFile = ProgramFileOf(mOptions);
    const fs::path builtIn = programFile.parent_path() / kBuiltInFile;
    if (!fs::is_regular_file(builtIn)) {
        throw std::runtime_error(
            sulo::Format("{0} is missing beside the program: {1}", std::string(kBuiltInFile), kPackAdvice));
    }

    engine::EngineSettings settings;
    settings.title = std::string(kTitle);
    settings.windowSize = mOptions.windowSize;
    settings.windowMode = mOptions.windowMode;
    settings.device.platform = mOptions.platform;
    settings.device.dataFolder = mOptions.dataFolder;
    settings.device.programFile = programFile;
    settings.device.arguments = mOptions.arguments;
    settings.builtIn = builtIn;
    mEngine = std::make_unique<engine::Engine>(settings);
    // Asked from the device rather than the options, where an empty folder stands for the user's
    // own.
    const fs::path& dataFolder = engine::Device::Instance().DataFolder();
    mLog->Open(dataFolder / kLogFileName, dataFolder / kPreviousLogFileName);
    if (mOptions.frameStep) engine::Clock::Instance().SetStep(*mOptions.frameStep);

    LayerHelper::DefineLayers();
    AppInitialization::InitGameScreenQuality();
    OpenFirstScene();
}

// Members go in reverse order of declaration, so the engine is destroyed while the log route still
// stands and its last lines reach the file.
Client::~Client() = default;

void Client::RunFrame() {
    mEngine->RunFrame();
    // Once the first scene has given way, the game's bundle manager serves what its bundles held.
    if (!mFirstSceneBundles.empty() && mStart->isStarted &&
        engine::World::Instance().CurrentScene().Name() != mOptions.firstScene) {
        mFirstSceneBundles.clear();
    }
}

void Client::Run() {
    // A failed start ends this loop too, because the scene callback requests the quit.
    while (!engine::Window::Instance().IsCloseRequested() && !engine::Device::Instance().IsQuitRequested()) {
        RunFrame();
    }
}

fs::path Client::LogFile() const {
    return mLog->Path();
}

bool Client::IsStarted() const {
    return mStart->isStarted;
}

const std::optional<std::string>& Client::StartFailure() const {
    return mStart->failure;
}

void Client::OpenFirstScene() {
    const std::string_view platformFolder = PlatformFolder(mOptions.platform);
    const fs::path folder = engine::Device::Instance().ShippedFolder() / "ab" / platformFolder;
    // For Android the manifest is the file ab/android/android in the shipped folder.
    const auto manifest = gamebase::ABLoader::LoadAssetBundleManifestFromFile(folder / platformFolder);
    if (!manifest) {
        throw std::runtime_error(
            sulo::Format("The package holds no list of {0} bundles: {1}", platformFolder, kPackAdvice));
    }
    const std::string sceneBundle = std::string(kSceneBundlePrefix) + mOptions.firstScene;
    if (!manifest->Find(sceneBundle)) {
        throw std::runtime_error(sulo::Format("The package holds no scene {0}: {1}", sceneBundle, kPackAdvice));
    }

    // The scene's own bundle goes last, after those it depends on. Each is listed by name, but its
    // file is named by the hash in the manifest.
    std::vector<std::string> bundles = manifest->AllDependencies(sceneBundle);
    bundles.push_back(sceneBundle);
    for (const std::string& name : bundles) {
        mFirstSceneBundles.push_back(engine::Bundle::Open(folder / manifest->Find(name)->hash));
    }

    engine::AssetLibrary::Instance().LoadScene(
        mOptions.firstScene,
        engine::Unowned([state = mStart, config = mOverridingConfig, name = mOptions.firstScene](engine::Scene* scene) {
            // Logs before it moves the text into the state, since the string is empty or
            // unspecified afterwards.
            const auto fail = [&](std::string failure) {
                Log::Error(failure);
                state->failure = std::move(failure);
                engine::Device::Instance().RequestQuit();
            };
            if (!scene) return fail(sulo::Format("The first scene {0} cannot be built", name));
            try {
                // An exception is turned into a recorded failure here instead of passing into the
                // engine code that runs the callback.
                AppInitialization::InitApplication(config);
            } catch (const std::exception& error) {
                return fail(sulo::Format("The start-up failed: {0}", error.what()));
            }
            state->isStarted = true;
        }));
}

}  // namespace startup
