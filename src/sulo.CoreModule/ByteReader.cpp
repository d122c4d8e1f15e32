#include "sulo.CoreModule/ByteReader.h"

#include "sulo.CoreModule/Error.h"
#include "sulo.CoreModule/NeverDestroyed.h"

namespace sulo {

Pooled<ByteReader> ByteReader::Create(ByteView data) {
    constexpr int kPoolCapacity = 16;
    static NeverDestroyed<ObjectPool<ByteReader>> pool([] { return std::make_unique<ByteReader>(); }, nullptr,
                                                       &ByteReader::Clear, kPoolCapacity);
    auto reader = (*pool).Get();
    reader->Init(data);
    return reader;
}

void ByteReader::FailSeek(std::size_t position, std::size_t length) {
    throw Error(ErrorKind::ArgumentOutOfRange,
                Format("Position {0} lies outside the {1} bytes", static_cast<std::ptrdiff_t>(position), length));
}

}  // namespace sulo
