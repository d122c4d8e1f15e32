/*
 * Gives the script module its side of the network: buffers to read and write its data objects, the
 * received packet, and the client to send with. On the way out, the argument of SendPacket is
 * turned into a finished packet by ScriptValue<OutgoingMessage>, from either a script table or a
 * bound message, before the client is touched. On the way in, Packet's TryGet fills an adaptor
 * around the script's own object. The buffer helpers come in pairs, and a field must be read by
 * the counterpart of what wrote it, in the same order.
 */
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "gameProtocal/item/ItemUse.h"
#include "gameProtocal/role/InitState.h"
#include "gameProtocal/social/Friends.h"
#include "gameProtocal/team/Invitations.h"
#include "gameProtocal/world/MapChange.h"
#include "startup/script/HotDataObjectAdapter.h"
#include "startup/script/ScriptClass.h"
#include "sulo.CoreModule/BufferExtension.h"
#include "sulo.CoreModule/CodingHelper.h"
#include "sulo.CoreModule/DataCore/CRC32.h"
#include "sulo.CoreModule/Error.h"
#include "sulo.CoreModule/Network/NetClient.h"
#include "sulo.CoreModule/Network/Packet.h"

namespace startup::script {
namespace {

using sulo::IReadableBuffer;
using sulo::IWritableBuffer;
namespace BufferExtension = sulo::BufferExtension;
namespace CodingHelper = sulo::CodingHelper;

/// The table of the statics that go with the module's data objects.
struct HotDataObjectStatics {};

/// What the script hands to SendPacket, encoded: one of its own data objects, or a message of a bound class that the
/// module builds.
struct OutgoingMessage {
    // Set by ScriptValue<OutgoingMessage>::Get, which raises a script error rather than return
    // when nothing on the stack could be encoded.
    sulo::PacketPtr packet;
};

/// The client's messages that a module may build and send.
template <class... T>
struct Sendable {
    // Tries the listed types in order and stops at the first that fits, because the fold uses ||.
    // For a NET_SIC_posthouse the first try fails, the second makes the packet, and the other
    // three are not run. A null result means that no type fitted. To let the module send another
    // message, add it to SendableMessages and bind its class.
    static sulo::PacketPtr Encode(lua_State* L, int index) {
        sulo::PacketPtr packet;
        (TryEncode<T>(L, index, packet) || ...);
        return packet;
    }

    template <class M>
    static bool TryEncode(lua_State* L, int index, sulo::PacketPtr& packet) {
        // Looked up at each send and not when the bindings are made, so this does not depend on
        // the messages being bound earlier. Null means that the class is not bound, and then no
        // handle can be of it.
        const ClassInfo* cls = BoundClass<M>::info;
        const Handle* handle = ToHandle(L, index);
        // The order matters: both pointers are tested before the handle's class is compared.
        if (!cls || !handle || !handle->Class().IsA(*cls)) return false;
        // The object comes as an untyped pointer, and the cast to M is right only because the
        // class was checked just above. Knowing M at compile time lets Creat encode the message by
        // its real type.
        packet = sulo::Packet::Creat(*static_cast<const M*>(ToObject(L, index, *cls)), true);
        return true;
    }
};

using SendableMessages = Sendable<nolt::NET_SIC_get_role_init_state, nolt::NET_SIC_posthouse, nolt::NET_SIC_use_item,
                                  nolt::social::NET_SIC_role_make_friend, nolt::team::NET_SIC_invite_join_team>;

/// A length that the script gives for a fixed field.
std::size_t FixedLength(std::size_t length) {
    // Checked before the callers allocate, since the number comes straight from the script.
    // kMaxCount itself is still allowed.
    if (length > BufferExtension::kMaxCount)
        throw sulo::Error(sulo::ErrorKind::ArgumentOutOfRange,
                          "a fixed field of " + std::to_string(length) + " is too long");
    return length;
}

// Bytes reach the script as a Lua string, which may hold any value, zeros included. The text is
// copied, so it does not depend on the buffer afterwards.
std::string ReadBytes(IReadableBuffer& br, std::size_t count) {
    return std::string(sulo::AsText(br.ReadBytes(count)));
}

std::vector<char16_t> ReadUnits(IReadableBuffer& br, std::size_t count) {
    // Compares bytes with bytes before anything is allocated or consumed: 10 units need 20 bytes,
    // so with 18 left this throws and the position has not moved.
    if (count * sizeof(char16_t) > br.Available())
        throw sulo::Error(sulo::ErrorKind::EndOfData, "a text runs past the end of the buffer");
    std::vector<char16_t> units(count);
    // The buffer reads signed numbers, and the cast keeps the bits: -10179 becomes the unit
    // 0xD83D.
    for (char16_t& unit : units) unit = static_cast<char16_t>(br.ReadInt16());
    return units;
}

// Writes the units alone, without a count. WriteUnicode puts one in front; WriteUnicodeFixed does
// not, since both ends know the length. The conversion to Int16 keeps the bits, the reverse of
// what ReadUnits does.
void WriteUnits(IWritableBuffer& bw, std::span<const char16_t> units) {
    for (const char16_t unit : units) bw.WriteInt16(unit);
}

/// An Int16 count, then that many UTF-16 units.
std::string ReadUnicode(IReadableBuffer& br) {
    return CodingHelper::DecodeUnicode(ReadUnits(br, BufferExtension::ReadCount(br)));
}

void WriteUnicode(IWritableBuffer& bw, std::string_view text) {
    const std::vector<char16_t> units = CodingHelper::GetUnicodeChars(text);
    // The count is in UTF-16 units, neither bytes nor characters, and must come before them, as
    // ReadUnicode expects. An "é" takes two bytes in the UTF-8 text but counts as 1, while a
    // character outside the basic plane counts as 2.
    BufferExtension::WriteCount(bw, units.size());
    WriteUnits(bw, units);
}

/// Exactly `length` UTF-16 units, the text cut to fit and padded with zeros.
std::string ReadUnicodeFixed(IReadableBuffer& br, std::size_t length) {
    // Two limits apply in turn: FixedLength refuses an overlong field, then ReadUnits refuses one
    // longer than the data left.
    return CodingHelper::DecodeUnicode(ReadUnits(br, FixedLength(length)));
}

void WriteUnicodeFixed(IWritableBuffer& bw, std::string_view text, std::size_t length) {
    // The vector starts as all zeros and the encoder overwrites only its front, which is where the
    // padding comes from. With a length of 8, "abc" gives three units and five zeros, 16 bytes in
    // all.
    std::vector<char16_t> units(FixedLength(length));
    CodingHelper::EncodeUnicode(text, units);
    WriteUnits(bw, units);
}

/// Exactly `length` bytes of UTF-8, padded with zeros.
std::string ReadUTF8Fixed(IReadableBuffer& br, std::size_t length) {
    return CodingHelper::DecodeUTF8(br.ReadBytes(FixedLength(length)));
}

void WriteUTF8Fixed(IWritableBuffer& bw, std::string_view text, std::size_t length) {
    // Here the length counts bytes, unlike the UTF-16 form: "é" uses up two of them. With a length
    // of 4, "abc" leaves one zero at the end.
    sulo::Bytes bytes(FixedLength(length));
    CodingHelper::EncodeUTF8(text, bytes);
    bw.Write(bytes);
}

/// A list from the script, which comes as a table.
template <class T, void (*Write)(IWritableBuffer&, std::span<const T>)>
void WriteArray(IWritableBuffer& bw, const std::vector<T>& values) {
    // The BufferExtension writers take a span, which cannot own the elements of a Lua table. The
    // vector holds them for the length of the call and converts to the span. The writer is a
    // template argument, so each instance is an ordinary function that Method can bind.
    Write(bw, values);
}

template <class T>
void PushAdaptor(lua_State* L, const std::any& value) {
    // The any must hold exactly reference_wrapper<T>, or any_cast throws; the pusher is registered
    // under that same type, so the two agree. The cast to const lets both instances share one
    // Push.
    ScriptValue<HotDataObjectAdapter::Adaptor>::Push(
        L, static_cast<const HotDataObjectAdapter::Adaptor&>(std::any_cast<std::reference_wrapper<T>>(value).get()));
}

template <class T>
void PushDataObject(lua_State* L, const std::any& value) {
    ScriptValue<sulo::HotDataObject>::PushReference(L, std::any_cast<std::reference_wrapper<T>>(value).get());
}

}  // namespace

template <>
struct ScriptValue<OutgoingMessage> {
    // Runs while the arguments of SendPacket are being read, so a wrong one stops the call before
    // the client sees anything. A table is taken as one of the module's data objects and encoded
    // through the adaptor; anything else must be a handle of a sendable message.
    static OutgoingMessage Get(lua_State* L, int index) {
        if (lua_istable(L, index))
            return {sulo::Packet::Creat(ScriptValue<HotDataObjectAdapter::Adaptor>::Get(L, index), true)};
        sulo::PacketPtr packet = SendableMessages::Encode(L, index);
        // luaL_typeerror does not return, so the line below is reached only with a packet.
        if (!packet) luaL_typeerror(L, index, "a data object of the module or a message that it may send");
        return {std::move(packet)};
    }
};

DAVO_SCRIPT_BINDINGS(BindNet) {
    // A module's data object reaches client code as an adaptor, and comes back to the script as itself.
    AddAnyPusher(typeid(std::reference_wrapper<HotDataObjectAdapter::Adaptor>),
                 &PushAdaptor<HotDataObjectAdapter::Adaptor>);
    // A wrapper of a const object is a different type from a wrapper of a mutable one, and the
    // lookup goes by typeid, so each needs its own entry.
    AddAnyPusher(typeid(std::reference_wrapper<const HotDataObjectAdapter::Adaptor>),
                 &PushAdaptor<const HotDataObjectAdapter::Adaptor>);
    AddAnyPusher(typeid(std::reference_wrapper<sulo::HotDataObject>), &PushDataObject<sulo::HotDataObject>);
    AddAnyPusher(typeid(std::reference_wrapper<const sulo::HotDataObject>), &PushDataObject<const sulo::HotDataObject>);

    // The struct is empty and serves only as the type under which the table is bound. The code is
    // computed from the name passed in, so no class has to be registered for it.
    Bind<HotDataObjectStatics>("HotDataObject", Holding::Static).Static("TypeCodeOf", [](std::string_view className) {
        return sulo::CRC32::GetCRC32ASCII(className);
    });

    // Method takes free functions whose first parameter is the buffer just as it takes members, so
    // the helpers above are called as br:ReadUnicode() and the like.
    Bind<IReadableBuffer>("IReadableBuffer", Holding::Lent)
        .Method("Position", &IReadableBuffer::Position)
        .Method("Available", &IReadableBuffer::Available)
        .Method("Seek", &IReadableBuffer::Seek)
        .Method("Skip", &IReadableBuffer::Skip)
        .Method("ReadByte", &IReadableBuffer::ReadByte)
        .Method("ReadInt16", &IReadableBuffer::ReadInt16)
        .Method("ReadInt32", &IReadableBuffer::ReadInt32)
        .Method("ReadInt64", &IReadableBuffer::ReadInt64)
        .Method("ReadBytes", &ReadBytes)
        .Method("ReadBoolean", &BufferExtension::ReadBoolean)
        .Method("ReadShort", &BufferExtension::ReadShort)
        .Method("ReadUnsignedShort", &BufferExtension::ReadUnsignedShort)
        .Method("ReadInt", &BufferExtension::ReadInt)
        .Method("ReadLong", &BufferExtension::ReadLong)
        .Method("ReadFloat", &BufferExtension::ReadFloat)
        .Method("ReadFloat16", &BufferExtension::ReadFloat16)
        .Method("ReadUTF8", &BufferExtension::ReadUTF8)
        .Method("ReadByteArray",
                [](IReadableBuffer& br) { return std::string(sulo::AsText(BufferExtension::ReadByteArray(br))); })
        .Method("ReadShortArray", &BufferExtension::ReadShortArray)
        .Method("ReadIntArray", &BufferExtension::ReadIntArray)
        .Method("ReadLongArray", &BufferExtension::ReadLongArray)
        .Method("ReadFloatArray", &BufferExtension::ReadFloatArray)
        .Method("ReadUTF8Array", &BufferExtension::ReadUTF8Array)
        .Method("ReadUnicode", &ReadUnicode)
        .Method("ReadUnicodeFixed", &ReadUnicodeFixed)
        .Method("ReadUTF8Fixed", &ReadUTF8Fixed);

    // Write puts out the bare bytes, so the reader must know how many to ask ReadBytes for.
    // ReadByteArray takes no count, so WriteByteArray is the one for data whose length the reader
    // does not know.
    Bind<IWritableBuffer>("IWritableBuffer", Holding::Lent)
        .Method("WriteByte", &IWritableBuffer::WriteByte)
        .Method("WriteInt16", &IWritableBuffer::WriteInt16)
        .Method("WriteInt32", &IWritableBuffer::WriteInt32)
        .Method("WriteInt64", &IWritableBuffer::WriteInt64)
        .Method("Write", [](IWritableBuffer& bw, std::string_view bytes) { bw.Write(sulo::AsBytes(bytes)); })
        .Method("WriteBoolean", &BufferExtension::WriteBoolean)
        .Method("WriteShort", &BufferExtension::WriteShort)
        .Method("WriteUnsignedShort", &BufferExtension::WriteUnsignedShort)
        .Method("WriteInt", &BufferExtension::WriteInt)
        .Method("WriteLong", &BufferExtension::WriteLong)
        .Method("WriteFloat", &BufferExtension::WriteFloat)
        .Method("WriteFloat16", &BufferExtension::WriteFloat16)
        .Method("WriteUTF8", &BufferExtension::WriteUTF8)
        .Method("WriteByteArray",
                [](IWritableBuffer& bw, std::string_view bytes) {
                    BufferExtension::WriteByteArray(bw, sulo::AsBytes(bytes));
                })
        .Method("WriteShortArray", &WriteArray<std::int16_t, &BufferExtension::WriteShortArray>)
        .Method("WriteIntArray", &WriteArray<std::int32_t, &BufferExtension::WriteIntArray>)
        .Method("WriteLongArray", &WriteArray<std::int64_t, &BufferExtension::WriteLongArray>)
        .Method("WriteFloatArray", &WriteArray<float, &BufferExtension::WriteFloatArray>)
        .Method("WriteUTF8Array", &WriteArray<std::string, &BufferExtension::WriteUTF8Array>)
        .Method("WriteUnicode", &WriteUnicode)
        .Method("WriteUnicodeFixed", &WriteUnicodeFixed)
        .Method("WriteUTF8Fixed", &WriteUTF8Fixed);

    // The packet that the module's OnNetDispatch gets is the channel's own, released after the call.
    Bind<sulo::Packet>("Packet", Holding::Lent)
        .Field("msgDataTypeCode", &sulo::Packet::msgDataTypeCode)
        .Method("TryGet", [](const sulo::Packet& p, HotDataObjectAdapter::Adaptor obj) { return p.TryGet(obj); });

    // SendPacket declares an OutgoingMessage, and that parameter type alone triggers the encoding,
    // so the lambda only passes the finished packet on.
    Bind<sulo::NetClient>("NetClient", Holding::Lent)
        .Method("Connected", &sulo::NetClient::Connected)
        .Method("SendPacket",
                [](sulo::NetClient& client, OutgoingMessage message) { client.SendPacketImpl(message.packet); });
}

}  // namespace startup::script
