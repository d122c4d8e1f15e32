#include "gameCore/app/CustomServerlistData.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include <nlohmann/json.hpp>

#include "engine/platform/Preferences.h"
#include "gameCore/app/UpdateTexts.h"
#include "sulo.CoreModule/DataCore/CRC32.h"
#include "sulo.CoreModule/Error.h"
#include "sulo.CoreModule/Format.h"

namespace game {

namespace SDKLoginServer {

namespace {

using Json = nlohmann::json;

[[noreturn]] void Fail(std::string_view place, std::string_view problem) {
    throw sulo::Error(sulo::ErrorKind::Data, sulo::Format("server list: {0} {1}", place, problem));
}

/// The member, or null when it is absent or null.
const Json* Member(const Json& object, const char* name) {
    const auto found = object.find(name);
    return found == object.end() || found->is_null() ? nullptr : &*found;
}

std::string Text(const Json& object, const char* name, std::string_view place) {
    const Json* member = Member(object, name);
    if (!member) return {};
    if (!member->is_string()) Fail(sulo::Format("{0}.{1}", place, name), "is not a text");
    return member->get<std::string>();
}

template <class Element, class Read>
std::vector<Element> List(const Json& object, const char* name, std::string_view place, Read read) {
    const Json* member = Member(object, name);
    if (!member) return {};
    const std::string here = sulo::Format("{0}.{1}", place, name);
    if (!member->is_array()) Fail(here, "is not a list");
    std::vector<Element> elements;
    for (std::size_t i = 0; i < member->size(); ++i) {
        const Json& element = (*member)[i];
        const std::string at = sulo::Format("{0}[{1}]", here, i);
        if (!element.is_object()) Fail(at, "is not an object");
        elements.push_back(read(element, at));
    }
    return elements;
}

std::uint8_t Status(const Json& server, std::string_view place) {
    const Json* member = Member(server, "status");
    if (!member) return 0;
    if (!member->is_number_integer() || *member < 0 || *member > UINT8_MAX)
        Fail(place, "has a status that is not 0 to 255");
    return member->get<std::uint8_t>();
}

bool Flag(const Json& server, std::string_view place) {
    const Json* member = Member(server, "isNew");
    if (!member) return false;
    if (!member->is_boolean()) Fail(place, "has an isNew that is not true or false");
    return member->get<bool>();
}

ServData ReadServer(const Json& server, std::string_view place) {
    return {
        .name = Text(server, "name", place),
        .namedest = Text(server, "namedest", place),
        .zonenamedest = Text(server, "zonenamedest", place),
        .minSupportVersion = Text(server, "minSupportVersion", place),
        .maxSupportVersion = Text(server, "maxSupportVersion", place),
        .status = Status(server, place),
        .isNew = Flag(server, place),
    };
}

ZoneData ReadZone(const Json& zone, std::string_view place) {
    return {
        .name = Text(zone, "name", place),
        .host = Text(zone, "host", place),
        .servs = List<ServData>(zone, "servs", place, ReadServer),
    };
}

NoticeData ReadNotice(const Json& notice, std::string_view place) {
    return {.tittle = Text(notice, "tittle", place), .content = Text(notice, "content", place)};
}

}  // namespace

ServerlistData ServerlistData::FromJson(std::string_view json) {
    const Json root = Json::parse(json, nullptr, false);
    if (!root.is_object()) Fail("the text", "is not a JSON object");
    constexpr std::string_view kRoot = "root";
    return {
        .recommendServer = Text(root, "recommendServer", kRoot),
        .zones = List<ZoneData>(root, "zones", kRoot, ReadZone),
        .noticeData = List<NoticeData>(root, "noticeData", kRoot, ReadNotice),
        .aquireOrderUrl = Text(root, "aquireOrderUrl", kRoot),
    };
}

}  // namespace SDKLoginServer

namespace {

using Version = std::vector<std::int32_t>;

/// A missing trailing number counts below any present one, which is how vectors compare.
std::optional<Version> ParseVersion(std::string_view text) {
    if (!IsVersionText(text)) return std::nullopt;
    Version numbers;
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t dot = std::min(text.find('.', start), text.size());
        std::int32_t number = 0;
        std::from_chars(text.data() + start, text.data() + dot, number);
        numbers.push_back(number);
        start = dot + 1;
    }
    return numbers;
}

Version RequireVersion(std::string_view text, std::string_view what) {
    auto version = ParseVersion(text);
    if (!version) {
        throw sulo::Error(sulo::ErrorKind::Data, sulo::Format("server list: {0} \"{1}\" is not a version", what, text));
    }
    return *version;
}

bool IsBlank(std::string_view text) {
    return std::all_of(text.begin(), text.end(),
                       [](char unit) { return std::isspace(static_cast<unsigned char>(unit)); });
}

}  // namespace

void CustomServerlistData::InitInstanceByJson(std::string_view json, std::string_view versionInfo) {
    sInstance =
        std::make_shared<const CustomServerlistData>(SDKLoginServer::ServerlistData::FromJson(json), versionInfo);
}

CustomServerlistData::CustomServerlistData(const SDKLoginServer::ServerlistData& data, std::string_view versionInfo)
    : noticeInfo(data.noticeData), recommendServer(data.recommendServer), aquireOrderUrl(data.aquireOrderUrl) {
    const Version client = RequireVersion(versionInfo, "the client's version");
    for (const SDKLoginServer::ZoneData& zone : data.zones) {
        ZoneItemData item{.name = zone.name, .host = zone.host, .servs = {}};
        for (const SDKLoginServer::ServData& server : zone.servs) {
            const Version lowest =
                RequireVersion(server.minSupportVersion, sulo::Format("{0}'s minSupportVersion", server.name));
            const Version highest =
                RequireVersion(server.maxSupportVersion, sulo::Format("{0}'s maxSupportVersion", server.name));
            if (client < lowest || client > highest) continue;

            const SDKLoginServer::ZoneData* used = FindZoneData(data, server.zonenamedest);
            if (!used) used = &zone;
            const std::string& idName = IsBlank(server.namedest) ? server.name : server.namedest;
            item.servs.push_back({
                .name = server.name,
                .id = sulo::CRC32::GetCRC32Unicode(idName),
                .loginUrl = used->host,
                .status = server.status,
                .isNew = server.isNew,
                .zoneName = used->name,
            });
            servNameCahce.insert_or_assign(item.servs.back().id, server.name);
        }
        if (!item.servs.empty()) zones.push_back(std::move(item));
    }
}

const SDKLoginServer::ZoneData* CustomServerlistData::FindZoneData(const SDKLoginServer::ServerlistData& data,
                                                                   std::string_view zoneName) {
    if (zoneName.empty()) return nullptr;
    const auto found = std::ranges::find(data.zones, zoneName, &SDKLoginServer::ZoneData::name);
    return found == data.zones.end() ? nullptr : &*found;
}

std::optional<ServItemData> CustomServerlistData::GetServer(std::string_view servName) const {
    const ServItemData* server = FindServer(servName);
    return server ? std::optional(*server) : std::nullopt;
}

std::optional<ZoneItemData> CustomServerlistData::GetZone(std::string_view zoneName) const {
    if (zoneName.empty()) return std::nullopt;
    const auto found = std::ranges::find(zones, zoneName, &ZoneItemData::name);
    if (found != zones.end()) return *found;
    if (zoneName != ZONE_NAME0) return std::nullopt;
    ZoneItemData history{.name = std::string(ZONE_NAME0), .host = {}, .servs = {}};
    GetAllLoginedServs(history.servs);
    return history;
}

std::vector<std::string> CustomServerlistData::GetShowZoneNameList() const {
    std::vector<std::string> names;
    for (auto zone = zones.rbegin(); zone != zones.rend(); ++zone) names.push_back(zone->name);
    std::vector<std::string> entered;
    if (GetAllLoginedServs(entered)) names.emplace_back(ZONE_NAME0);
    return names;
}

bool CustomServerlistData::GetAllLoginedServs(std::vector<ServItemData>& ret) const {
    bool found = false;
    for (const std::string& name : ReadLoginedServs()) {
        const ServItemData* server = FindServer(name);
        if (!server) continue;
        ret.push_back(*server);
        found = true;
    }
    return found;
}

bool CustomServerlistData::GetAllLoginedServs(std::vector<std::string>& ret) const {
    std::vector<ServItemData> servers;
    if (!GetAllLoginedServs(servers)) return false;
    for (ServItemData& server : servers) ret.push_back(std::move(server.name));
    return true;
}

void CustomServerlistData::SaveLoginedServs(const std::vector<std::string>& loginedServs) {
    auto* preferences = engine::Preferences::TryInstance();
    if (!preferences) return;
    std::string joined;
    for (const std::string& name : loginedServs) {
        if (!joined.empty()) joined += kLoginedServsSeparator;
        joined += name;
    }
    preferences->SetText(kLoginedServsKey, std::move(joined));
}

void CustomServerlistData::AddLoginedServer(std::string_view serverName) const {
    std::vector<std::string> entered;
    GetAllLoginedServs(entered);
    std::erase(entered, serverName);
    entered.emplace_back(serverName);
    SaveLoginedServs(entered);
}

std::optional<ServItemData> CustomServerlistData::GetDefaultSelectServer() const {
    std::vector<ServItemData> entered;
    if (GetAllLoginedServs(entered)) return entered.back();
    return GetServer(recommendServer);
}

std::optional<std::string> CustomServerlistData::TryGetServerName(std::int32_t servId) const {
    const auto found = servNameCahce.find(servId);
    if (found == servNameCahce.end()) return std::nullopt;
    return found->second;
}

const ServItemData* CustomServerlistData::FindServer(std::string_view servName) const {
    if (servName.empty()) return nullptr;
    for (const ZoneItemData& zone : zones) {
        const auto found = std::ranges::find(zone.servs, servName, &ServItemData::name);
        if (found != zone.servs.end()) return &*found;
    }
    return nullptr;
}

std::vector<std::string> CustomServerlistData::ReadLoginedServs() {
    const auto* preferences = engine::Preferences::TryInstance();
    const auto stored = preferences ? preferences->GetText(kLoginedServsKey) : std::nullopt;
    std::vector<std::string> names;
    if (!stored) return names;
    std::string_view rest = *stored;
    while (!rest.empty()) {
        const std::size_t separator = rest.find(kLoginedServsSeparator);
        if (separator != 0) names.emplace_back(rest.substr(0, separator));
        if (separator == std::string_view::npos) break;
        rest.remove_prefix(separator + 1);
    }
    return names;
}

}  // namespace game
