/*
 * Checks that a message class written in script can travel in network packets like a native one.
 * An adaptor wraps the script object; making a packet calls the script's GetTypeCode and Encode,
 * and TryGet calls Decode with a reader over the body. The tests compare packet bodies byte by
 * byte and then read them back. Buffers and packets are lent to the script for one call, so
 * handles kept past it must raise. The last test goes the other way: the script itself decodes a
 * packet and sends a message through a client.
 */
#include <gmock/gmock.h>

#include "engine/support/WorldTest.h"
#include "startup/script/HotDataObjectAdapter.h"
#include "startup/script/ScriptModuleFixture.h"
#include "startup/script/ScriptState.h"
#include "sulo.CoreModule/ByteReader.h"
#include "sulo.CoreModule/DataCore/CRC32.h"
#include "sulo.CoreModule/Network/NetClient.h"
#include "sulo.CoreModule/Network/Packet.h"
#include "support/Hex.h"

namespace startup::script {
namespace {

using testing::HasSubstr;

// Request is a full message, Bare has none of the methods, Named has a text form of its own, and
// Fields uses the various field kinds in one body. Encode of Request and Echo deliberately keep
// their lent objects in Main, so that UseKept and UseKeptPacket can try them after the call has
// ended.
constexpr std::string_view kMessages = R"(--@file Messages.lua
local Main = DAVOHotFix.Main
local Request = class("DAVOHotFix.test.NET_SIC_get_hall_of_fame")
function Request:ctor(count, name) self.dwCount = count or 0; self.szName = name or "" end
function Request:GetTypeCode() return HotDataObject.TypeCodeOf("NET_SIC_get_hall_of_fame") end
function Request:Encode(bw) bw:WriteInt(self.dwCount); bw:WriteUnicode(self.szName); Main.kept = bw end
function Request:Decode(br) self.dwCount = br:ReadInt(); self.szName = br:ReadUnicode() end
function Request:ToFormatString(indent) return indent .. self.dwCount .. " " .. self.szName end
function Request:Clear() self.dwCount = 0 end

local Bare = class("DAVOHotFix.test.Bare")
local Named = class("DAVOHotFix.test.Named")
Named.__tostring = function(self) return "a named one" end

local Fields = class("DAVOHotFix.test.Fields")
function Fields:Encode(bw)
    bw:WriteByte(1); bw:WriteInt16(-2); bw:WriteInt64(3); bw:WriteBoolean(true); bw:WriteFloat(1.5)
    bw:WriteUTF8("é"); bw:WriteShortArray({1, 2}); bw:WriteUnicodeFixed("Ab", 3); bw:WriteUTF8Fixed("x", 2)
    bw:Write("\1\2")
end
function Fields:Decode(br)
    local read = {br:ReadByte(), br:ReadInt16(), br:ReadInt64(), tostring(br:ReadBoolean()), br:ReadFloat(),
                  br:ReadUTF8(), table.concat(br:ReadShortArray(), ","), br:ReadUnicodeFixed(3), br:ReadUTF8Fixed(2),
                  string.byte(br:ReadBytes(2), 2), br:Available()}
    self.text = table.concat(read, " ")
end
function Fields:ToFormatString(indent) return self.text end

function Main.UseKept() Main.kept:WriteInt(1) end
function Main.Teach() Bare.GetTypeCode = function(self) return 5 end end
function Main.Echo(packet, client)
    local request = setmetatable({}, Request)
    request:ctor()
    local ok = packet:TryGet(request)
    Main.Note(tostring(ok) .. " " .. packet.msgDataTypeCode .. " " .. request.dwCount .. " " .. request.szName)
    request.dwCount = request.dwCount + 1
    client:SendPacket(request)
    Main.packet = packet
end
function Main.UseKeptPacket() return Main.packet.msgDataTypeCode end
function Main.SendNumber(client) client:SendPacket(5) end
)";

// Copies the readable part of the packet's buffer, so the result can be compared without depending
// on the packet's lifetime.
sulo::Bytes Body(const sulo::Packet& packet) {
    const sulo::ByteView body = packet.msgData.GetAllReadBuff();
    return sulo::Bytes(body.begin(), body.end());
}

// The script computes its code from the same name through TypeCodeOf, so the comparisons also show
// that both sides hash alike.
constexpr std::int32_t kRequestCode = sulo::CRC32::GetCRC32ASCII("NET_SIC_get_hall_of_fame");

/// A channel that keeps what it is asked to send.
class SentPackets final : public sulo::NetClient {
public:
    std::optional<sulo::IPEndPoint> RemoteEndPoint() const override { return std::nullopt; }
    std::uint64_t TotalRecivedBytes() const override { return 0; }
    void Connect(const std::optional<sulo::IPEndPoint>& /*ipep*/, ConnectCallback /*callback*/) override {}
    void Disconnect() override {}
    void Update(int /*deltaTimeMs*/) override {}
    // Keeps a share of each packet, which therefore can be examined after the script's call has
    // returned.
    void SendPacketImpl(const sulo::PacketPtr& p) override { sent.push_back(p); }

    std::vector<sulo::PacketPtr> sent;
};

class HotDataObjectAdapterTest : public script::test::ScriptModuleFixture<::test::WorldTest> {
protected:
    // The module is loaded for each test, so the classes start unchanged even though one test adds
    // a method to Bare.
    HotDataObjectAdapterTest() { LoadModule(kMessages); }

    static ScriptState& State() { return *HotFixImpl::Instance().appdomain(); }

    // Creates the script object with the given constructor arguments and wraps it. Without
    // arguments the script's defaults apply, such as 0 and an empty name for Request.
    static HotDataObjectAdapter::Adaptor Make(std::string_view className, std::vector<std::any> args = {}) {
        return HotDataObjectAdapter::CreateAdaptor(State().New(State().FindClass(className), args));
    }
};

TEST_F(HotDataObjectAdapterTest, AScriptMessageTravelsInAPacketUnderItsOwnTypeCode) {
    const HotDataObjectAdapter::Adaptor request =
        Make("DAVOHotFix.test.NET_SIC_get_hall_of_fame", {std::int32_t{5}, std::string("Ayla")});
    const sulo::PacketPtr packet = sulo::Packet::Creat(request, false);
    EXPECT_EQ(packet->msgDataTypeCode, kRequestCode);
    // The count 5 takes four bytes, lowest first. Then comes the number of units, 4, in two bytes,
    // followed by two bytes for each letter of Ayla.
    EXPECT_EQ(Body(*packet), ::test::Hex("05000000 0400 4100 7900 6c00 6100"));
    // The buffer was lent to Encode alone: neither the argument array nor the script keeps it.
    EXPECT_FALSE(request.HoldsArgument());
    try {
        // UseKept writes to the buffer that Encode stored in Main. The call has to raise; reaching
        // the next line means that the handle outlived the loan.
        HotFixImpl::Instance().InvokeMainMethod("UseKept");
        ADD_FAILURE() << "a buffer kept past its call was still usable";
    } catch (const game::HotFix::ScriptError& error) {
        EXPECT_THAT(error.what(), HasSubstr("IWritableBuffer is gone"));
    }

    // Starts with the defaults, so the 5 and the name seen below can only come from the packet.
    HotDataObjectAdapter::Adaptor copy = Make("DAVOHotFix.test.NET_SIC_get_hall_of_fame");
    EXPECT_TRUE(packet->TryGet(copy));
    EXPECT_EQ(copy.ToFormatString("  "), "  5 Ayla");
    copy.Clear();
    // The script's Clear resets the count alone, so the name is still there.
    EXPECT_EQ(copy.ToFormatString(""), "0 Ayla");
    // Without a __tostring of its own the object is shown by its class name.
    EXPECT_EQ(copy.ToString(), "DAVOHotFix.test.NET_SIC_get_hall_of_fame");
}

TEST_F(HotDataObjectAdapterTest, TheScriptReadsAndWritesEveryKindOfField) {
    HotDataObjectAdapter::Adaptor fields = Make("DAVOHotFix.test.Fields");
    const sulo::PacketPtr packet = sulo::Packet::Creat(fields, false);
    // Texts and lists carry a two-byte count first: the UTF-8 text counts bytes (é is 2), the list
    // its elements. The fixed forms have no count and are filled with zeros: "Ab" in 3 units gives
    // 41006200 0000, "x" in 2 bytes gives 7800. The raw bytes 01 02 follow as they are.
    EXPECT_EQ(Body(*packet),
              ::test::Hex("01 feff 0300000000000000 01 0000c03f 0200c3a9 0200 0100 0200 410062000000 7800 0102"));
    ASSERT_TRUE(packet->TryGet(fields));
    // The last two values are the second raw byte and the number of bytes left. A 0 there shows
    // that reading used up exactly what was written.
    EXPECT_EQ(fields.ToFormatString(""), "1 -2 3 true 1.5 é 1,2 Ab x 2 0");

    // A read past the end is the script's error, which reaches the caller.
    const sulo::Bytes shortBytes = ::test::Hex("01 fe");
    // ReadByte takes the 01, and ReadInt16 then finds one byte where it needs two.
    sulo::ByteReader shortBody(shortBytes);
    EXPECT_THROW(fields.Decode(shortBody), game::HotFix::ScriptError);
}

TEST_F(HotDataObjectAdapterTest, AClassWithoutTheMethodsHasTypeCodeZeroAndWritesNothing) {
    HotDataObjectAdapter::Adaptor bare = Make("DAVOHotFix.test.Bare");
    const sulo::PacketPtr packet = sulo::Packet::Creat(bare, false);
    EXPECT_EQ(packet->msgDataTypeCode, 0);
    EXPECT_EQ(packet->msgData.Length(), 0U);
    // Reading an empty packet into an object without Decode still counts as a success.
    EXPECT_TRUE(packet->TryGet(bare));
    EXPECT_EQ(bare.ToFormatString("  "), "");
    bare.Clear();
    bare.ReleaseToCache();

    // What was not found is not looked for again.
    HotFixImpl::Instance().InvokeMainMethod("Teach");
    // Teach has just given the class a GetTypeCode that returns 5. This adaptor keeps its earlier
    // result, while a newly made one looks again and finds the method.
    EXPECT_EQ(bare.GetTypeCode(), 0);
    EXPECT_EQ(Make("DAVOHotFix.test.Bare").GetTypeCode(), 5);

    EXPECT_EQ(bare.ToString(), "DAVOHotFix.test.Bare");
    EXPECT_EQ(Make("DAVOHotFix.test.Named").ToString(), "a named one");
}

TEST_F(HotDataObjectAdapterTest, TheScriptDecodesALentPacketAndSendsItsOwnMessage) {
    const auto client = std::make_shared<SentPackets>();
    const sulo::PacketPtr received = sulo::Packet::Creat(
        Make("DAVOHotFix.test.NET_SIC_get_hall_of_fame", {std::int32_t{9}, std::string("Bo")}), false);

    // The packet is passed by reference and thus lent for the call, whereas the client is passed
    // as a shared pointer.
    HotFixImpl::Instance().InvokeMainMethod("Echo", std::ref(*received), std::shared_ptr<sulo::NetClient>(client));
    EXPECT_EQ(Heard(), "true " + std::to_string(kRequestCode) + " 9 Bo");
    ASSERT_EQ(client->sent.size(), 1U);
    EXPECT_EQ(client->sent[0]->msgDataTypeCode, kRequestCode);
    // Echo adds one to the count before sending, so 9 comes back as 10, which is 0a, and the name
    // Bo is unchanged.
    EXPECT_EQ(Body(*client->sent[0]), ::test::Hex("0a000000 0200 4200 6f00"));

    // Echo stored the packet in Main, but the loan ended with that call, so even reading its type
    // code raises.
    EXPECT_THROW(HotFixImpl::Instance().InvokeMainMethod("UseKeptPacket"), game::HotFix::ScriptError);
    EXPECT_THROW(HotFixImpl::Instance().InvokeMainMethod("SendNumber", std::shared_ptr<sulo::NetClient>(client)),
                 game::HotFix::ScriptError);
    // A plain number is no message: the call raised and nothing more was sent.
    EXPECT_EQ(client->sent.size(), 1U);
}

}  // namespace
}  // namespace startup::script
