#pragma once

#include "sulo.CoreModule/Bytes.h"
#include "sulo.CoreModule/ObjectPool.h"

/// Lends empty byte arrays for output of any size, such as unpacked files.
namespace sulo::MemoryStreamCache {

Pooled<Bytes> Get();
/// False when the pool is full.
bool Release(Pooled<Bytes> cache);
void Clear();

}  // namespace sulo::MemoryStreamCache
