/*
 * Settles where the game lives on this machine, and answers questions about the machine itself.
 * The constructor fixes the data folder and the program file first, since the id is read from that
 * folder, and then hooks the memory check into the input phase of the frame. Restarting only
 * records a command and asks for the end; the process is not replaced here. Network questions walk
 * the system's list of interfaces anew at each call.
 */
#include "engine/platform/Device.h"

#include <algorithm>
#include <array>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include <boost/algorithm/hex.hpp>
#include <ifaddrs.h>
#include <malloc.h>
#include <net/if.h>
#include <netpacket/packet.h>

#include "engine/platform/Secrets.h"
#include "engine/platform/Url.h"
#include "engine/scene/World.h"
#include "sulo.CoreModule/Files.h"
#include "sulo.CoreModule/Utils.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kIdBytes = 16;
constexpr double kMemoryCheckSeconds = 5;

fs::path FolderFromEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    // A relative path counts as unset, as the XDG rules demand for their folders.
    return value && *value == '/' ? value : "";
}

fs::path UsersDataFolder() {
    const fs::path dataHome = FolderFromEnvironment("XDG_DATA_HOME");
    if (!dataHome.empty()) return dataHome / Device::kProductName;

    const fs::path home = FolderFromEnvironment("HOME");
    if (home.empty()) throw std::runtime_error("There is no folder for the game's data: set HOME or XDG_DATA_HOME");
    return home / ".local/share" / Device::kProductName;
}

std::string ReadOrMakeId(const fs::path& file) {
    if (fs::exists(file)) {
        const auto stored = Secrets::FromHex(sulo::AsText(sulo::ReadFile(file)));
        // Only a file that decodes to exactly 16 bytes is accepted, and it is written out afresh
        // as 32 digits. One that is cut short or not hex falls through and is overwritten with a
        // new id.
        if (stored && stored->size() == kIdBytes) return sulo::Utils::ToHexString(*stored);
    }
    std::string id = sulo::Utils::ToHexString(Secrets::RandomBytes(kIdBytes));
    sulo::WriteFile(file, sulo::AsBytes(id));
    return id;
}

/// Null when the system does not tell.
auto ListInterfaces() {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) first = nullptr;
    return std::unique_ptr<ifaddrs, decltype(&freeifaddrs)>(first, freeifaddrs);
}

int FamilyOf(const ifaddrs& entry) {
    return entry.ifa_addr ? entry.ifa_addr->sa_family : AF_UNSPEC;
}

std::optional<std::uint64_t> AvailableMemory() {
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen("/proc/meminfo", "re"), std::fclose);
    std::array<char, 128> line{};
    while (file && std::fgets(line.data(), line.size(), file.get())) {
        std::uint64_t kibibytes = 0;
        // The line must begin with this label, so the others fail to match and the loop reads on.
        // The kernel counts in units of 1024 bytes: 2048 there becomes 2097152 here.
        if (std::sscanf(line.data(), "MemAvailable: %" SCNu64, &kibibytes) == 1) return kibibytes * 1024;
    }
    return std::nullopt;
}

}  // namespace

Device::Device(DeviceSettings settings) : mSettings(std::move(settings)) {
    mSettings.dataFolder = DataFolder().empty() ? UsersDataFolder() : fs::absolute(DataFolder());
    // The link is read once, now, because it follows the file when that is moved later on.
    mSettings.programFile = ProgramFile().empty() ? fs::read_symlink("/proc/self/exe") : fs::absolute(ProgramFile());
    mId = ReadOrMakeId(DataFolder() / "device-id");
    World::Instance().On(Phase::Input).Add(Bind(this, &Device::WatchMemory));
}

std::vector<std::string> Device::HardwareAddresses() {
    std::vector<std::string> addresses;
    const auto interfaces = ListInterfaces();
    for (const ifaddrs* entry = interfaces.get(); entry; entry = entry->ifa_next) {
        // Packet entries carry the hardware address; the same interface may appear again under its
        // IP families. An entry without an address counts as AF_UNSPEC and is passed over.
        if (FamilyOf(*entry) != AF_PACKET) continue;
        const auto& link = *reinterpret_cast<const sockaddr_ll*>(entry->ifa_addr);
        // The stated length can exceed the eight bytes that this structure has room for, so it is
        // capped.
        const sulo::ByteView bytes(link.sll_addr, std::min<std::size_t>(link.sll_halen, sizeof link.sll_addr));
        // Loopback reports nothing but zeros. An empty address is skipped here too, since all_of
        // holds for no bytes.
        if (std::ranges::all_of(bytes, [](std::uint8_t byte) { return byte == 0; })) continue;
        boost::algorithm::hex(bytes.begin(), bytes.end(), std::back_inserter(addresses.emplace_back()));
    }
    return addresses;
}

Reachability Device::GetReachability() const {
    if (mReachability) return *mReachability;

    const auto interfaces = ListInterfaces();
    // When in doubt, let the requests find out.
    if (!interfaces) return Reachability::LocalNetwork;
    for (const ifaddrs* entry = interfaces.get(); entry; entry = entry->ifa_next) {
        const bool hasAddress = FamilyOf(*entry) == AF_INET || FamilyOf(*entry) == AF_INET6;
        if (hasAddress && (entry->ifa_flags & IFF_UP) != 0) return Reachability::LocalNetwork;
    }
    return Reachability::None;
}

bool Device::OpenAddress(std::string_view url) const {
    try {
        const auto parsed = Url::Parse(url);
        if (!parsed) throw std::runtime_error("it is not a valid http or https address");
        Command{mSettings.browser, {parsed->Text()}}.Launch();
        return true;
    } catch (const std::runtime_error& error) {
        Log::Error("Cannot open {0}: {1}", url, error.what());
        return false;
    }
}

fs::path Device::OpenablePath(const fs::path& path) {
    static constexpr std::string_view kInPackage = "!assets/";
    const std::string text = path.string();
    const auto mark = text.find(kInPackage);
    if (mark == std::string::npos) return path;
    // For "/a/package!assets/x.png" the mark is 10: the part before it is "/a/package", the part
    // from 11 on is "assets/x.png", and joined they give "/a/package/assets/x.png".
    return fs::path(text.substr(0, mark)) / text.substr(mark + 1);
}

void Device::TrimMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

void Device::RequestRestart(const fs::path& program) {
    // A relative program is resolved against the working directory of this moment, not that of the
    // later restart.
    mRestart = Command{program.empty() ? ProgramFile() : fs::absolute(program), mSettings.arguments};
    RequestQuit();
}

void Device::WatchMemory() {
    if (Clock::GameTime() < mNextMemoryCheck) return;
    mNextMemoryCheck = Clock::GameTime() + kMemoryCheckSeconds;

    const bool wasLow = mIsMemoryLow;
    // An unknown amount counts as plenty. With the default mark of 134217728 bytes, 131071 KiB is
    // low and 131072 KiB is not.
    mIsMemoryLow = AvailableMemory().value_or(UINT64_MAX) < mSettings.lowMemoryBytes;
    // Only the step from enough to low raises the event; memory must be seen above the mark before
    // it can be raised again.
    if (mIsMemoryLow && !wasLow) mLowMemory.Raise();
}

}  // namespace engine
