#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>

#include "sulo.CoreModule/DataCore/DataObject.h"

namespace sulo {

/// Pairs message classes with their type codes. Lookups take no lock: the table is filled before any connection opens.
class TypeCodeTable {
public:
    static TypeCodeTable& Current();

    /// The first entry of a class or of a code wins; a later one is logged.
    template <DataObject T>
    void AddType(std::int32_t code) {
        AddType(typeid(T), code);
    }

    /// 0 for a class without an entry.
    std::int32_t TryGetCode(std::type_index type) const;
    template <DataObject T>
    std::int32_t TryGetCode() const {
        return TryGetCode(typeid(T));
    }

    std::optional<std::type_index> TryGetType(std::int32_t code) const;

    std::string ToFormatString(std::string_view nlIndent) const;
    std::string ToString() const { return ToFormatString({}); }

private:
    void AddType(std::type_index type, std::int32_t code);

    std::unordered_map<std::type_index, std::int32_t> mTypeCodeDic;
    std::map<std::int32_t, std::type_index> mCodeTypeDic;
    std::mutex mMutex;
};

}  // namespace sulo
