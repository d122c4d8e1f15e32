/*
 * Turns fixed tables of zones, servers and notices into the JSON answer of the version check, and
 * maps server names to ids and back. No id is stored: ServerId hashes the name, and ServerName
 * hashes the names in the table until one fits. The tables are constant, so only the login port
 * varies in the answer.
 */
#include "sandbox/ServerList.h"

#include <nlohmann/json.hpp>

#include "sulo.CoreModule/DataCore/CRC32.h"

namespace sandbox::ServerList {
namespace {

constexpr std::string_view kMinVersion = "1.0.0";
constexpr std::string_view kMaxVersion = "1.9.9";

struct Server {
    std::string_view name;
    int status;
    bool isNew;
};

struct Zone {
    std::string_view name;
    // This only points at an array that the braces of kZones create and that lives as long as
    // kZones. A Zone filled inside a function and returned from it would be left pointing at
    // nothing.
    std::initializer_list<Server> servers;
};

// The status picks the picture of the server's state in the list.
const Zone kZones[] = {
    {"Ember Coast", {{"Ashford", 1, false}, {"Thornwall", 2, true}}},
    {"Frost Reach", {{"Icemoor", 3, false}}},
};

constexpr std::string_view kRecommendedServer = "Ashford";
constexpr std::string_view kOrderUrl = "http://127.0.0.1/orders";

struct Notice {
    std::string_view title;
    std::string_view content;
};

const Notice kNotices[] = {
    {"Welcome",
     "<size=+4><color=#E8C872>Welcome to the Ember Coast!</color></size>\n"
     "The gates of <color=#F0A050>Ashford</color> stand open. Choose a warrior, a mage, a taoist or an assassin, "
     "and make a name for yourself.\n\n<u>Good hunting.</u>"},
    {"Crowded servers",
     "<color=#9FD3FF>Icemoor</color> in the Frost Reach is <color=#FF7060>crowded</color> tonight.\n"
     "<color=#F0A050>Ashford</color> and Thornwall have room to spare."},
};

}  // namespace

std::int32_t ServerId(std::string_view name) {
    return sulo::CRC32::GetCRC32Unicode(name);
}

// A hash cannot be turned back, hence the search. Servers of the same name would share an id, even
// in different zones, and the first would be found.
std::optional<std::string> ServerName(std::int32_t serverId) {
    for (const Zone& zone : kZones) {
        for (const Server& server : zone.servers) {
            if (ServerId(server.name) == serverId) return std::string(server.name);
        }
    }
    return std::nullopt;
}

// Both ends count: 1.0.0 and 1.9.9 are let in. The bounds are dereferenced without a test, so both
// constants must stay in a form that ParseVersion accepts.
bool SupportsVersion(const Version& version) {
    return *ParseVersion(kMinVersion) <= version && version <= *ParseVersion(kMaxVersion);
}

std::string Json(std::uint16_t loginPort) {
    const std::string host = "127.0.0.1:" + std::to_string(loginPort);
    // The ordered kind writes members in the order given here; the plain kind would sort them by
    // key.
    nlohmann::ordered_json zones = nlohmann::ordered_json::array();
    for (const Zone& zone : kZones) {
        nlohmann::ordered_json servers = nlohmann::ordered_json::array();
        for (const Server& server : zone.servers) {
            servers.push_back({{"name", server.name},
                               {"minSupportVersion", kMinVersion},
                               {"maxSupportVersion", kMaxVersion},
                               {"status", server.status},
                               {"isNew", server.isNew}});
        }
        zones.push_back({{"name", zone.name}, {"host", host}, {"servs", std::move(servers)}});
    }
    nlohmann::ordered_json notices = nlohmann::ordered_json::array();
    // The member's spelling is the client's.
    for (const Notice& notice : kNotices) notices.push_back({{"tittle", notice.title}, {"content", notice.content}});
    const nlohmann::ordered_json list = {{"recommendServer", kRecommendedServer},
                                         {"zones", std::move(zones)},
                                         {"noticeData", std::move(notices)},
                                         {"aquireOrderUrl", kOrderUrl}};
    return list.dump();
}

}  // namespace sandbox::ServerList
