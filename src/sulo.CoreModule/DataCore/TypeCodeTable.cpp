#include "sulo.CoreModule/DataCore/TypeCodeTable.h"

#include "sulo.CoreModule/Logger.h"
#include "sulo.CoreModule/NeverDestroyed.h"
#include "sulo.CoreModule/TypeUtil.h"

namespace sulo {

TypeCodeTable& TypeCodeTable::Current() {
    static NeverDestroyed<TypeCodeTable> table;
    return *table;
}

std::int32_t TypeCodeTable::TryGetCode(std::type_index type) const {
    const auto entry = mTypeCodeDic.find(type);
    return entry == mTypeCodeDic.end() ? 0 : entry->second;
}

std::optional<std::type_index> TypeCodeTable::TryGetType(std::int32_t code) const {
    const auto entry = mCodeTypeDic.find(code);
    if (entry == mCodeTypeDic.end()) return std::nullopt;
    return entry->second;
}

std::string TypeCodeTable::ToFormatString(std::string_view nlIndent) const {
    std::string text = "{\r\n";
    for (const auto& [code, type] : mCodeTypeDic) {
        AppendFormat(text, "{0}\t{1:D5} : {2},\r\n", nlIndent, code, TypeUtil::FullName(type));
    }
    AppendFormat(text, "{0}}}", nlIndent);
    return text;
}

void TypeCodeTable::AddType(std::type_index type, std::int32_t code) {
    using TypeUtil::FullName;
    const std::lock_guard lock(mMutex);
    if (const std::int32_t existing = TryGetCode(type); existing != 0 && existing != code) {
        return Logger::Error("[{0}]duplicate add![{1},{2}]", FullName(type), code, existing);
    }
    if (const auto holder = TryGetType(code)) {
        return Logger::Error("[{0},{1}] typeCode[{2}] conflit!", FullName(*holder), FullName(type), code);
    }
    mTypeCodeDic.insert_or_assign(type, code);
    mCodeTypeDic.emplace(code, type);
}

}  // namespace sulo
