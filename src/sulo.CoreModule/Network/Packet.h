#pragma once

#include <concepts>
#include <cstdint>
#include <string>

#include "sulo.CoreModule/ByteBuffer.h"
#include "sulo.CoreModule/DataCore/DataObject.h"
#include "sulo.CoreModule/DataCore/HotDataObject.h"
#include "sulo.CoreModule/DataCore/TypeCodeTable.h"
#include "sulo.CoreModule/Network/RefCounter.h"
#include "sulo.CoreModule/ObjectCache.h"

namespace sulo {

class Packet;
using PacketPtr = RefPtr<Packet>;

/// What a packet can carry.
template <class T>
concept Message = DataObject<T> || std::derived_from<T, HotDataObject>;

/// One encoded message. On the wire: the type code, the size of the whole packet, the body.
class Packet final : public RefCounter {
public:
    static constexpr std::size_t HEAD_SIZE = 8;

    struct Head {
        /// Raises an Error when the size is impossible.
        static Head Decode(IReadableBuffer& br);

        std::int32_t typeCode = 0;
        std::size_t bodySize = 0;
    };

    /// An empty packet.
    static PacketPtr Creat(bool bUsePacketPool);

    template <Message T>
    static PacketPtr Creat(const T& msgObject, bool bUsePacketPool) {
        PacketPtr packet = Creat(bUsePacketPool);
        packet->Put(msgObject);
        return packet;
    }

    static PacketPtr DecodePacket(IReadableBuffer& br, bool bUsePacketPool);
    static PacketPtr DecodePacket(ByteView data, bool bUsePacketPool);
    static void ChangePoolCapacity(int newCapacity);

    /// A class that is not in the TypeCodeTable gets the code 0.
    template <DataObject T>
    void Put(const T& obj) {
        Put(TypeCodeTable::Current().TryGetCode<T>(), {});
        sulo::Encode(obj, msgData);
    }
    void Put(const HotDataObject& obj);
    void Put(std::int32_t typeCode, ByteView body);

    /// Decodes the body from its start, as often as it is asked to. A failure is logged.
    template <DataObject T>
    bool TryGet(T& obj) const {
        return TryDecode([&obj](IReadableBuffer& br) { sulo::Decode(obj, br); });
    }
    bool TryGet(HotDataObject& obj) const;

    /// Null on failure. To keep the message, move it out of the handle.
    template <DataObject T>
    Pooled<T> TryGet() const {
        auto obj = ObjectCache::Get<T>();
        if (!TryGet(*obj)) return nullptr;
        return obj;
    }

    void Encode(IWritableBuffer& bw) const;
    void Decode(IReadableBuffer& br);
    std::size_t CalculateFullSize() const { return HEAD_SIZE + msgData.Length(); }
    void Clear();
    std::string ToString() const;

    /// What a pooled packet carried in its last life: a clue when packets leak.
    std::int32_t PreviousMsgDataTypeCode() const { return mPreviousMsgDataTypeCode; }

    std::int32_t msgDataTypeCode = 0;
    ByteBuffer msgData;

private:
    explicit Packet(bool bPoolManaged);

    static ObjectPool<Packet>& Pool();

    bool TryDecode(const std::function<void(IReadableBuffer&)>& decode) const;
    void OnReleased() override;

    const bool mIsPoolManaged;
    std::int32_t mPreviousMsgDataTypeCode = 0;
};

}  // namespace sulo
