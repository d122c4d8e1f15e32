#include "sulo.CoreModule/Network/ResponseDispatcher.h"

namespace sulo {

bool ResponseDispatcher::Dispatch(const Packet& p) {
    const auto entry = mHandlerDic.extract(p.msgDataTypeCode);
    if (!entry) return false;
    entry.mapped()(p);
    return true;
}

void ResponseDispatcher::Register(std::type_index type, PacketHandler handler) {
    const std::int32_t code = TypeCodeTable::Current().TryGetCode(type);
    if (code == 0) return Logger::Error("TryGetCode failed![{0}]", TypeUtil::ShortName(type));
    mHandlerDic.insert_or_assign(code, std::move(handler));
}

}  // namespace sulo
