/*
 * Parses "host:port" strings, resolves names and converts IPv4 addresses to and from numbers.
 */
#include <gtest/gtest.h>

#include "sulo.CoreModule/Network/AddressUtils.h"

namespace sulo::Utils {
namespace {

TEST(AddressUtils, AConnectStringIsSplitAtItsLastColon) {
    EXPECT_EQ(ParseConnectString("a:b:65535")->host, "a:b");
    EXPECT_EQ(ParseConnectString("a:b:65535")->port, 65535);
    for (const char* text : {"", "host", "host:", "host:65536", "host:-1", "host:80x"}) {
        EXPECT_FALSE(ParseConnectString(text)) << text;
    }
}

TEST(AddressUtils, OnlyResolveTakesNames) {
    EXPECT_EQ(GetIPEndPoint("10.0.1.2:80"), (IPEndPoint{"10.0.1.2", 80}));
    EXPECT_EQ(GetIPEndPoint("[::1]:80")->ToString(), "[::1]:80");
    EXPECT_FALSE(GetIPEndPoint("localhost:80"));

    const std::string found = Resolve({"localhost", 80}).ToString();
    EXPECT_TRUE(found == "127.0.0.1:80" || found == "[::1]:80") << found;
}

TEST(AddressUtils, AddressesAsNumbers) {
    // The lowest byte is the first octet: 0x7F gives 127 and the top byte 0xFE gives 254.
    EXPECT_EQ(ConvertIP(static_cast<std::int32_t>(0xFE00007F)), "127.0.0.254");
    // The last two octets, 1 and 2, form the upper half 0x0102, and the port 0x8003 the lower
    // half.
    EXPECT_EQ(CustomGenUID({"10.0.1.2", 0x8003}), 0x01028003);
}

}  // namespace
}  // namespace sulo::Utils
