#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace sulo {

class IReadableBuffer;
class IWritableBuffer;

/// A message that the script module defines. It carries its own type code, and is not in the TypeCodeTable.
class HotDataObject {
public:
    virtual ~HotDataObject() = default;

    virtual void Encode(IWritableBuffer& bw) const = 0;
    virtual void Decode(IReadableBuffer& br) = 0;
    virtual std::string ToFormatString(std::string_view indent) const = 0;
    virtual void Clear() = 0;
    virtual void ReleaseToCache() = 0;
    virtual std::int32_t GetTypeCode() const = 0;
};

}  // namespace sulo
