/*
 * Puts the sandbox together from its options: it opens the store and its key, builds the world,
 * starts the servers that are switched on and writes the four ports to ports.json. A part that is
 * off gets its port number from a ClosedPort instead, so no port is left unset. The order of
 * construction matters, because later parts hold references to earlier ones or are told their
 * ports. Once the game server runs, the code here reaches the world through that server's Run and
 * Every, and the HTTP control goes the same way.
 */
#include "sandbox/Sandbox.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "sandbox/AccountService.h"
#include "sandbox/ClientSteps.h"
#include "sandbox/CrossServer.h"
#include "sandbox/FrameServer.h"
#include "sandbox/GameSession.h"
#include "sandbox/HttpServer.h"
#include "sandbox/LoginBook.h"
#include "sandbox/LoginSession.h"
#include "sandbox/Mall.h"
#include "sandbox/Messages.h"
#include "sandbox/PasswordVault.h"
#include "sandbox/Stalls.h"
#include "sandbox/Store.h"
#include "sandbox/World.h"
#include "sandbox/WorldMap.h"
#include "sulo.CoreModule/Logger.h"

namespace sandbox {
namespace {

using Part = SandboxOptions::Part;

constexpr std::chrono::seconds kLoginIdleTimeout{120};
constexpr std::chrono::seconds kGameIdleTimeout{600};
// Bounds how long one Advance call can occupy the game server.
constexpr std::chrono::milliseconds kLongestStep{60'000};

}  // namespace

std::uint16_t Sandbox::HoldClosedPort(std::uint16_t wanted) {
    // The object is kept in mClosedPorts, so the port stays held as long as the sandbox lives.
    return mClosedPorts.emplace_back(std::make_unique<ClosedPort>(wanted))->Port();
}

Sandbox::Sandbox(SandboxOptions options) : mOptions(std::move(options)) {
    // The message types must be known before a server reads its first packet.
    Messages::RegisterAll();
    std::error_code error;
    std::filesystem::create_directories(mOptions.dataDir, error);
    if (error) throw SandboxError("cannot make the data folder " + mOptions.dataDir.string() + ": " + error.message());

    // Opened before the vault, because whether a new key may be made depends on the store holding
    // no password accounts yet.
    mStore = std::make_unique<Store>(mOptions.dataDir / "sandbox.db");
    // Without its key, a store's passwords cannot be read: a new key would only turn every sign-in away.
    mVault = std::make_unique<PasswordVault>(
        PasswordVault::Open(mOptions.dataDir / "sandbox.key", !mStore->HasPasswordAccounts()));
    // Done before any session or service can use the store.
    mStore->SealWith(*mVault);
    mBook = std::make_unique<LoginBook>(mOptions.ticketLifetime, mOptions.verifyCodeLifetime);
    // Without a steps file or a cut, mSteps stays null, and the servers below are handed that null
    // pointer.
    if (!mOptions.stepsFile.empty() || mOptions.cutAt) {
        mSteps = std::make_unique<ClientSteps>(mOptions.stepsFile, mOptions.cutAt);
    }

    if (mOptions.IsUp(Part::game)) {
        World::Options world{.strollers = mOptions.strollers};
        world.tradingTerms = TradingTerms::Load(mOptions.contentDir);
        world.tradingBuyers = mOptions.tradingBuyers;
        // The maps come first: they load the tables that the mall's offers are checked against.
        auto maps = WorldMap::LoadAll(mOptions.contentDir);
        world.stalls = StallTuning::Load(mOptions.contentDir);
        world.stallKeepers = mOptions.stallKeepers;
        world.mall = Mall::Load(mOptions.mallFile.empty() ? std::filesystem::path(DAVO_SANDBOX_DATA_DIR) / "mall.json"
                                                          : mOptions.mallFile);
        world.phoneCode = mOptions.phoneCode;
        // A stepped world reads mWorldNow, which Advance moves, instead of its default clock.
        if (mOptions.steppedClock) world.now = [this] { return mWorldNow; };
        mWorld = std::make_unique<World>(*mStore, std::move(maps), std::move(world));
        // Made before the servers, whose sessions hold it from their first connection.
        mCross = std::make_unique<CrossServer>();
        // The outer call fixes the realm and the inner one makes a session for a connection. Both
        // hold this, so the sandbox must stay at its address while the servers run.
        const auto sessions = [this](CrossServer::Realm realm) {
            return [this, realm] {
                return std::make_unique<GameSession>(*mStore, *mBook, *mWorld, mOptions.gameMasters, *mCross, realm);
            };
        };
        mGameServer =
            std::make_unique<FrameServer>("game server", mOptions.gamePort, sessions(CrossServer::Realm::home),
                                          FrameServer::Limits{.idleTimeout = kGameIdleTimeout, .steps = mSteps.get()});
        // Read back from the server, as the login sessions and ports.json need the port actually
        // in use. This is why the game server comes before the login server.
        mPorts.game = mGameServer->Port();
        // On the game server's thread, so that both servers' roles share one world.
        mPorts.cross = mOptions.IsUp(Part::cross) ? mGameServer->AlsoListen("cross server", mOptions.crossPort,
                                                                            sessions(CrossServer::Realm::cross))
                                                  : HoldClosedPort(mOptions.crossPort);
        // Run puts this on the thread where the sessions use mCross. With the cross server off it
        // is told 0, although mPorts.cross holds the closed port's number.
        mGameServer->Run([this] { mCross->SetPorts(mPorts.game, mOptions.IsUp(Part::cross) ? mPorts.cross : 0); });
        // A stepped world ticks with the steps alone.
        if (!mOptions.steppedClock) mGameServer->Every(World::kTickPeriod, [this] { mWorld->Tick(); });
    } else {
        mPorts.game = HoldClosedPort(mOptions.gamePort);
        mPorts.cross = HoldClosedPort(mOptions.crossPort);
    }
    if (mOptions.IsUp(Part::login)) {
        mLoginServer = std::make_unique<FrameServer>(
            "login server", mOptions.loginPort, [this] { return std::make_unique<LoginSession>(*mBook, mPorts.game); },
            FrameServer::Limits{.idleTimeout = kLoginIdleTimeout, .steps = mSteps.get()});
        mPorts.login = mLoginServer->Port();
    } else {
        mPorts.login = HoldClosedPort(mOptions.loginPort);
    }

    // Comes after the login server because it is given that server's port.
    if (mOptions.IsUp(Part::account)) {
        mAccounts = std::make_unique<AccountService>(*mStore, *mVault, *mBook, mOptions, mPorts.login);
    }
    // One HTTP server carries both parts, so it starts when either is on; the part that is off is
    // passed as a null pointer or an empty optional.
    if (mOptions.IsUp(Part::account) || mOptions.IsUp(Part::files)) {
        const auto files = mOptions.IsUp(Part::files) ? std::optional(mOptions.filesDir) : std::nullopt;
        HttpServer::Control control;
        // Control works through the game server, so without one the handler stays empty even when
        // the option is set.
        if (mOptions.control && mGameServer) control = [this](const std::string& body) { return Control(body); };
        mHttp =
            std::make_unique<HttpServer>(mOptions.httpPort, mAccounts.get(), files, std::move(control), mSteps.get());
        mPorts.http = mHttp->Port();
    } else {
        mPorts.http = HoldClosedPort(mOptions.httpPort);
    }
    // Comes last, so the file appears only once all the ports are settled.
    WritePorts();
}

Sandbox::~Sandbox() {
    // The HTTP server goes first because its control handler uses the game server and the world.
    mHttp.reset();
    // Where every role stands is kept before the connections go.
    if (mGameServer) mGameServer->Run([this] { mWorld->SaveAll(); });
    // Whoever reads the ports later should not take them for a running sandbox's.
    std::error_code ignored;
    std::filesystem::remove(mOptions.dataDir / "ports.json", ignored);
}

std::pair<int, std::string> Sandbox::Control(const std::string& body) {
    // With exceptions off, a body that is not JSON becomes a discarded value, which fails the
    // is_object checks and ends in the 400 below.
    const auto request = nlohmann::json::parse(body, nullptr, false);
    // Without the stepped clock, a body with "advance" is treated like any other and needs a role
    // and a command.
    if (mOptions.steppedClock && request.is_object() && request.contains("advance")) {
        const auto& step = request["advance"];
        if (!step.is_number_integer()) return {400, R"({"error":"A step is a whole number of milliseconds."})"};
        return Advance(step.get<std::int64_t>());
    }
    // A missing key yields the null default, which is not a string, so it is refused like a value
    // of the wrong type.
    if (!request.is_object() || !request.value("role", nlohmann::json()).is_string() ||
        !request.value("command", nlohmann::json()).is_string()) {
        return {400, R"({"error":"The body is {\"role\": NAME, \"command\": TEXT}."})"};
    }
    const std::string role = request["role"];
    const std::string command = request["command"];
    std::optional<std::string> result;
    // The lookup, the online check and the command share one Run, so the role cannot leave between
    // them. An unknown name and an offline role both leave result empty and give the 404.
    mGameServer->Run([&] {
        const auto id = mWorld->FindByName(role);
        if (id && mWorld->IsOnline(*id)) result = mWorld->Command(*id, command);
    });
    if (!result) return {404, nlohmann::json{{"error", "No role of that name is in the world."}}.dump()};
    sulo::Logger::Debug("game server: {0} commands by the control: {1}", role, command);
    return {200, nlohmann::json{{"result", *result}}.dump()};
}

std::pair<int, std::string> Sandbox::Advance(std::int64_t milliseconds) {
    // A step of 0 is accepted and ticks nothing.
    if (milliseconds < 0 || milliseconds > kLongestStep.count()) {
        return {400, R"({"error":"A step is a whole number of milliseconds from 0 to 60000."})"};
    }
    mGameServer->Run([&] {
        // In the world's own ticks, as if the time had passed.
        for (auto left = std::chrono::milliseconds(milliseconds); left.count() > 0; left -= World::kTickPeriod) {
            // The clock moves before the tick, so the tick sees the new time. The last part may be
            // shorter: with a tick period of 100 ms, a step of 250 ms makes ticks of 100, 100 and
            // 50.
            mWorldNow += std::min(left, std::chrono::milliseconds(World::kTickPeriod));
            mWorld->Tick();
        }
    });
    return {200, R"({"result":"advanced"})"};
}

void Sandbox::WritePorts() const {
    const nlohmann::ordered_json ports = {
        {"http", mPorts.http}, {"login", mPorts.login}, {"game", mPorts.game}, {"cross", mPorts.cross}};
    const auto file = mOptions.dataDir / "ports.json";
    auto temporary = file;
    // The temporary file lies in the same folder, so the rename stays within one file system and
    // replaces an older ports.json in one go.
    temporary += ".new";
    {
        std::ofstream out(temporary, std::ios::trunc);
        out << ports.dump() << '\n';
        // Flushing here brings out write errors while they can still be reported, and the end of
        // the block closes the file before it is renamed.
        if (!out.flush()) throw SandboxError("cannot write " + temporary.string());
    }
    // Whoever waits for the file finds it whole or not at all.
    std::error_code error;
    std::filesystem::rename(temporary, file, error);
    if (error) throw SandboxError("cannot write " + file.string() + ": " + error.message());
}

}  // namespace sandbox
