#include "sulo.CoreModule/ObjectCache.h"

namespace sulo {
namespace {

struct Registration {
    std::type_index type;
    IObjectPool* pool;
};

std::mutex gMutex;

std::vector<Registration>& PoolManager() {
    static NeverDestroyed<std::vector<Registration>> poolManager;
    return *poolManager;
}

std::vector<Registration> Snapshot() {
    const std::lock_guard lock(gMutex);
    return PoolManager();
}

}  // namespace

void ObjectCache::Clear() {
    for (const auto& registration : Snapshot()) registration.pool->Clear();
}

std::string ObjectCache::GetStateInfo() {
    std::string text;
    for (const auto& registration : Snapshot()) text += registration.pool->ToString() + '\n';
    return text;
}

void ObjectCache::Register(std::type_index type, IObjectPool& pool) {
    const std::lock_guard lock(gMutex);
    PoolManager().push_back({type, &pool});
}

bool ObjectCache::HasCache(std::type_index type) {
    const std::lock_guard lock(gMutex);
    return std::ranges::find(PoolManager(), type, &Registration::type) != PoolManager().end();
}

}  // namespace sulo
