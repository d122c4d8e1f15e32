/*
 * Builds server lists from small JSON texts and checks how CustomServerlistData filters, names,
 * orders and remembers servers. The helpers nest: Server texts go into Zone, Zone texts into List,
 * and Build parses the result for an app version. The history of entered servers lives apart from
 * the list, as one text in the preferences with names joined by #, and the list methods read it
 * when they are called. One list object can therefore give different answers before and after
 * Enter. The last test works on the shared instance instead and checks that a failed load does not
 * replace it.
 */
#include <gmock/gmock.h>

#include "engine/platform/Preferences.h"
#include "gameCore/app/CustomServerlistData.h"
#include "sulo.CoreModule/DataCore/CRC32.h"
#include "sulo.CoreModule/Format.h"
#include "support/Raises.h"
#include "support/TempFolder.h"

namespace game {
namespace {

using sulo::ErrorKind;
using test::Raises;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr std::string_view kHistory = CustomServerlistData::ZONE_NAME0;

// The doubled braces in the format come out as single JSON braces. The text in more is pasted
// unchanged behind the last member, so it has to start with a comma, as in , "status": 2. The
// default versions admit the 1.0.1 that Build uses.
std::string Server(std::string_view name, std::string_view min = "1.0.0", std::string_view max = "1.9.9",
                   std::string_view more = "") {
    return sulo::Format(R"({{"name": "{0}", "minSupportVersion": "{1}", "maxSupportVersion": "{2}"{3}}})", name, min,
                        max, more);
}

// The host is derived from the name, so zone Old gets Old.example:7000. Tests use this to tell
// which zone a server's loginUrl came from.
std::string Zone(std::string_view name, const std::vector<std::string>& servers) {
    std::string list;
    for (const std::string& server : servers) list += (list.empty() ? "" : ", ") + server;
    return sulo::Format(R"({{"name": "{0}", "host": "{0}.example:7000", "servs": [{1}]}})", name, list);
}

std::string List(const std::vector<std::string>& zones, std::string_view more = "") {
    std::string list;
    for (const std::string& zone : zones) list += (list.empty() ? "" : ", ") + zone;
    return sulo::Format(R"({{"zones": [{0}]{1}}})", list, more);
}

std::vector<std::string> NamesOf(const std::vector<ServItemData>& servers) {
    std::vector<std::string> names;
    for (const ServItemData& server : servers) names.push_back(server.name);
    return names;
}

// Gives each test its own preferences in a scratch folder, so a history stored by one test cannot
// reach the next. The folder is declared before the preferences because members are built in that
// order and destroyed in reverse.
class CustomServerlistDataTest : public testing::Test {
protected:
    static CustomServerlistData Build(const std::string& json, std::string_view version = "1.0.1") {
        return {SDKLoginServer::ServerlistData::FromJson(json), version};
    }

    void Enter(const std::string& stored) { preferences.SetText(CustomServerlistData::kLoginedServsKey, stored); }
    std::optional<std::string> History() const { return preferences.GetText(CustomServerlistData::kLoginedServsKey); }

    test::TempFolder folder;
    engine::Preferences preferences{folder / "preferences"};
};

TEST_F(CustomServerlistDataTest, OnlyServersThatTheVersionMayEnterAreListed) {
    struct Case {
        std::string_view min;
        std::string_view max;
        bool isListed;
    };
    // The app version is 1.0.1 and both limits are inclusive, as the first case shows. Versions
    // compare part by part: 1.0.1 lies above a maximum of 1.0.0 but below a minimum of 1.0.1.1.
    // Limits may have fewer or more parts than the app version.
    const Case cases[] = {
        {"1.0.1", "1.0.1", true}, {"1.0.2", "2.0", false},  {"0.9", "1.0", false},
        {"1.0", "1.0.0", false},  {"1.0", "1.0.1.0", true}, {"1.0.1.1", "1.1", false},
    };
    for (const Case& example : cases) {
        SCOPED_TRACE(sulo::Format("{0} to {1}", example.min, example.max));
        const auto list = Build(List({Zone("A", {Server("s1", example.min, example.max)})}));
        EXPECT_EQ(list.GetServer("s1").has_value(), example.isListed);
        // A zone whose servers are all filtered out disappears with them, so no empty zone is
        // offered.
        EXPECT_EQ(list.zones.size(), example.isListed ? 1U : 0U);
    }
}

TEST_F(CustomServerlistDataTest, AServerMayBorrowTheHostOfAZoneThatListsNothing) {
    // Zone Old loses its only server, because its maximum of 0.9 is below 1.0.1, and is not
    // listed. Its host must still be found for s1, so borrowing has to look at the zones as read
    // and not at those that remain. An unknown zone name, as for s2, falls back to the server's
    // own zone.
    const auto list = Build(List({
        Zone("Old", {Server("gone", "0.1", "0.9")}),
        Zone("New", {Server("s1", "1.0.0", "1.9.9", R"(, "zonenamedest": "Old", "status": 2, "isNew": true)"),
                     Server("s2", "1.0.0", "1.9.9", R"(, "zonenamedest": "Nowhere")")}),
    }));
    ASSERT_EQ(list.zones.size(), 1U);
    EXPECT_EQ(list.zones[0].name, "New");
    EXPECT_THAT(NamesOf(list.zones[0].servs), ElementsAre("s1", "s2"));
    const ServItemData& borrowing = list.zones[0].servs[0];
    EXPECT_EQ(borrowing.loginUrl, "Old.example:7000");
    EXPECT_EQ(borrowing.zoneName, "Old");
    EXPECT_EQ(borrowing.status, 2);
    EXPECT_TRUE(borrowing.isNew);
    EXPECT_EQ(list.zones[0].servs[1].loginUrl, "New.example:7000");
}

TEST_F(CustomServerlistDataTest, TheIdComesFromTheNamedestAndTheLaterOfTwoServersNamesIt) {
    const auto list = Build(List({Zone("A", {Server("Shown", "1.0", "2.0", R"(, "namedest": "abc")"),
                                             Server("Blank", "1.0", "2.0", R"(, "namedest": "  ")"),
                                             Server("Twin", "1.0", "2.0", R"(, "namedest": "abc")")})}));
    const auto shown = list.GetServer("Shown");
    ASSERT_TRUE(shown);
    // The literal pins the id that comes from "abc". Computing it in the test as well would hide a
    // change in the calculation.
    EXPECT_EQ(shown->id, 0x2EB46334);
    // A namedest of nothing but spaces counts as absent, so the id is then the CRC of the shown
    // name.
    EXPECT_EQ(list.GetServer("Blank")->id, sulo::CRC32::GetCRC32Unicode("Blank"));
    // Shown and Twin share an id because they share a namedest. The lookup by id can give one
    // name, and the later server wins.
    EXPECT_EQ(list.TryGetServerName(0x2EB46334), "Twin");
    EXPECT_EQ(list.TryGetServerName(1), std::nullopt);
}

TEST_F(CustomServerlistDataTest, TheZoneListEndsWithTheHistoryWhenItHoldsAListedServer) {
    const auto list = Build(List({Zone("A", {Server("a1")}), Zone("B", {Server("b1")}), Zone("C", {Server("c1")})}));
    // The zones come out in the reverse of their JSON order. The history zone is left out while it
    // has no listed server, although GetZone still returns it, empty.
    EXPECT_THAT(list.GetShowZoneNameList(), ElementsAre("C", "B", "A"));
    EXPECT_EQ(list.GetZone(kHistory)->servs.size(), 0U);

    // The name gone matches no listed server and is skipped. The other two keep the order of the
    // stored text, b1 before a1, and not the order of their zones.
    Enter("gone#b1#a1");
    EXPECT_THAT(list.GetShowZoneNameList(), ElementsAre("C", "B", "A", kHistory));
    const auto history = list.GetZone(kHistory);
    ASSERT_TRUE(history);
    EXPECT_EQ(history->host, "");
    EXPECT_THAT(NamesOf(history->servs), ElementsAre("b1", "a1"));
    EXPECT_EQ(list.GetZone("B")->host, "B.example:7000");
    EXPECT_EQ(list.GetZone("D"), std::nullopt);
}

TEST_F(CustomServerlistDataTest, EnteringMovesTheServerToTheEndAndDropsUnlistedNames) {
    const auto list =
        Build(List({Zone("A", {Server("s1"), Server("s2"), Server("s3")})}, R"(, "recommendServer": "s3")"));
    // Nothing has been entered yet, so the recommended server is the default.
    EXPECT_EQ(list.GetDefaultSelectServer()->name, "s3");

    Enter("s1#s2#gone#s3#s2");
    // Both earlier entries of s2 are removed before it is appended, and gone is dropped as
    // unlisted: s1#s2#gone#s3#s2 becomes s1#s3#s2.
    list.AddLoginedServer("s2");
    EXPECT_EQ(History(), "s1#s3#s2");
    // The name being entered is appended without having to be listed itself. It would be dropped
    // as unlisted when a later server is entered.
    list.AddLoginedServer("new");
    EXPECT_EQ(History(), "s1#s3#s2#new");

    Enter("s1#gone");
    // A listed server in the history takes precedence over the recommended s3. The unlisted name
    // at the end of the history is passed over.
    EXPECT_EQ(list.GetDefaultSelectServer()->name, "s1");
    std::vector<std::string> entered;
    EXPECT_TRUE(list.GetAllLoginedServs(entered));
    EXPECT_THAT(entered, ElementsAre("s1"));
}

TEST_F(CustomServerlistDataTest, AbsentListsAreEmpty) {
    // A missing servs member and an explicit null both read as an empty list. Both zones then have
    // no servers and are dropped.
    const auto list = Build(R"({"zones": [{"name": "A"}, {"name": "B", "servs": null}]})");
    EXPECT_THAT(list.zones, IsEmpty());
    EXPECT_THAT(list.noticeInfo, IsEmpty());
    EXPECT_EQ(list.GetDefaultSelectServer(), std::nullopt);
    EXPECT_THAT(Build("{}").GetShowZoneNameList(), IsEmpty());

    const auto withNotices =
        Build(R"({"noticeData": [{"tittle": "Hello", "content": "<b>Hi</b>"}], "aquireOrderUrl": "pay"})");
    ASSERT_EQ(withNotices.noticeInfo.size(), 1U);
    EXPECT_EQ(withNotices.noticeInfo[0].tittle, "Hello");
    EXPECT_EQ(withNotices.aquireOrderUrl, "pay");
}

TEST_F(CustomServerlistDataTest, AListThatCannotBeReadLeavesTheInstanceAsItWas) {
    // Loads a good list first, so that the failing loads below have something they could wrongly
    // replace.
    CustomServerlistData::InitInstanceByJson(List({Zone("A", {Server("kept")})}), "1.0.1");
    const auto kept = CustomServerlistData::Instance();
    // Each text is paired with a part of the expected message, which names the server or the path
    // of the bad value. A version needs two to four parts here: 1 and 1.0.0.0.0 are both refused.
    // A status of 256 is out of range.
    const std::pair<std::string, std::string_view> cases[] = {
        {List({Zone("A", {R"({"name": "s", "maxSupportVersion": "1.0"})"})}), "s's minSupportVersion"},
        {List({Zone("A", {Server("s", "1.x", "2.0")})}), "\"1.x\" is not a version"},
        {List({Zone("A", {Server("s", "1", "2.0")})}), "\"1\" is not a version"},
        {List({Zone("A", {Server("s", "1.0.0.0.0", "2.0")})}), "is not a version"},
        {List({Zone("A", {Server("s", "1.0", "2.0", R"(, "status": 256)")})}), "root.zones[0].servs[0] has a status"},
        {R"({"zones": 5})", "root.zones is not a list"},
        {R"({"zones": [{"name": 5}]})", "root.zones[0].name is not a text"},
        {"[]", "is not a JSON object"},
        {"{", "is not a JSON object"},
    };
    for (const auto& [json, problem] : cases) {
        SCOPED_TRACE(json);
        EXPECT_THAT([&] { CustomServerlistData::InitInstanceByJson(json, "1.0.1"); }, Raises(ErrorKind::Data, problem));
        EXPECT_EQ(CustomServerlistData::Instance(), kept);
    }
    // The app version is checked too: an otherwise readable list is refused when the version given
    // with it cannot be parsed.
    EXPECT_THAT([] { CustomServerlistData::InitInstanceByJson("{}", "one"); }, Raises(ErrorKind::Data, "version"));
}

}  // namespace
}  // namespace game
