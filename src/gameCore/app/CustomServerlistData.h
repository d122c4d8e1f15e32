#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

/// The server list as the account server writes it: JSON read by member names, the misspelt ones included. A missing
/// text is empty, a missing number 0, a missing list empty.
namespace game::SDKLoginServer {

struct ServData {
    std::string name;
    /// The name that the server's id is made from; blank for `name`.
    std::string namedest;
    /// Another zone, whose host and name the server then uses.
    std::string zonenamedest;
    /// The client versions that may enter, both included: two to four dotted numbers each.
    std::string minSupportVersion;
    std::string maxSupportVersion;
    /// Picks the image of the server's state.
    std::uint8_t status = 0;
    bool isNew = false;
};

struct ZoneData {
    std::string name;
    /// The zone's login server, "host:port".
    std::string host;
    std::vector<ServData> servs;
};

struct NoticeData {
    std::string tittle;
    /// In the interface's rich-text markup.
    std::string content;
};

struct ServerlistData {
    /// Raises a data Error, naming the member, when the text is not a JSON object or a member is of the wrong kind.
    static ServerlistData FromJson(std::string_view json);

    std::string recommendServer;
    std::vector<ZoneData> zones;
    std::vector<NoticeData> noticeData;
    /// What payments carry, unchanged.
    std::string aquireOrderUrl;
};

}  // namespace game::SDKLoginServer

namespace game {

/// One server that this client may enter.
struct ServItemData {
    std::string name;
    /// The CRC32 of the UTF-16 of its `namedest`, or of its `name`: the server's id in the login and everywhere else.
    std::int32_t id = 0;
    /// The login server of the zone that it uses.
    std::string loginUrl;
    std::uint8_t status = 0;
    bool isNew = false;
    /// The name of the zone that it uses.
    std::string zoneName;
};

struct ZoneItemData {
    std::string name;
    std::string host;
    std::vector<ServItemData> servs;
};

/// The server list that the login scene shows: the zones with the servers that this client's version may enter, the
/// recommended server, the notices and the payments' address. It also keeps the player's history of entered servers
/// in the preferences, oldest first, and gives the pseudo-zone ZONE_NAME0 over it. Main thread only.
class CustomServerlistData {
public:
    static constexpr std::string_view ZONE_NAME0 = "曾经登陆";
    static constexpr std::string_view kLoginedServsKey = "loginedServs";
    static constexpr char kLoginedServsSeparator = '#';

    /// Null until the updater has built one. Holders keep theirs when a new one replaces it.
    static std::shared_ptr<const CustomServerlistData> Instance() { return sInstance; }
    /// Raises a data Error when the text is no server list or a server's versions are missing or no versions; the
    /// Instance then stays as it was.
    static void InitInstanceByJson(std::string_view json, std::string_view versionInfo);
    /// Keeps the servers that `versionInfo` may enter, under the zones that the JSON lists them in. Raises a data
    /// Error as InitInstanceByJson does, also when `versionInfo` is no version.
    CustomServerlistData(const SDKLoginServer::ServerlistData& data, std::string_view versionInfo);

    /// Null for an empty name or none of that name.
    static const SDKLoginServer::ZoneData* FindZoneData(const SDKLoginServer::ServerlistData& data,
                                                        std::string_view zoneName);

    std::optional<ServItemData> GetServer(std::string_view servName) const;
    /// For ZONE_NAME0, unless a zone has that name, the servers of the history, with no host.
    std::optional<ZoneItemData> GetZone(std::string_view zoneName) const;
    /// The zones from the last to the first, and then ZONE_NAME0 when the history holds a listed server.
    std::vector<std::string> GetShowZoneNameList() const;
    /// Append the history's listed servers, oldest first; true when there was one.
    bool GetAllLoginedServs(std::vector<ServItemData>& ret) const;
    bool GetAllLoginedServs(std::vector<std::string>& ret) const;
    static void SaveLoginedServs(const std::vector<std::string>& loginedServs);
    /// Moves the server to the end of the history, and drops the names that are no longer listed.
    void AddLoginedServer(std::string_view serverName) const;
    /// The last entered server that is still listed, or else the recommended one.
    std::optional<ServItemData> GetDefaultSelectServer() const;
    /// Of two servers with one id, the later in the list.
    std::optional<std::string> TryGetServerName(std::int32_t servId) const;

    std::vector<SDKLoginServer::NoticeData> noticeInfo;
    std::string recommendServer;
    /// Those that kept a server.
    std::vector<ZoneItemData> zones;
    std::string aquireOrderUrl;

private:
    const ServItemData* FindServer(std::string_view servName) const;
    /// The names in the preference, split; empty without preferences.
    static std::vector<std::string> ReadLoginedServs();

    static inline std::shared_ptr<const CustomServerlistData> sInstance;

    std::unordered_map<std::int32_t, std::string> servNameCahce;
};

}  // namespace game
