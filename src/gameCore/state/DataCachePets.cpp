/*
 * Keeps the player's pets in an optional list, where an unset optional means the list was never
 * asked for and an engaged one, even with no pets in it, holds back another request. The server's
 * full list replaces whatever is held, and later add and delete messages edit it by pet id.
 */
#include <ranges>

#include "engine/base/Log.h"
#include "gameCore/app/NetManager.h"
#include "gameCore/state/DataCache.h"
#include "gameProtocal/role/InitState.h"

namespace game {

void DataCache::TryRequestPetList() {
    if (_playerPetList) return;
    nolt::NET_SIC_get_role_init_state request;
    request.eType = nolt::NET_SIC_get_role_init_state::ERIT_Pet_Sns_info;
    NetManager::Send(request);
    // The empty list stands for the request, so that it goes out once.
    _playerPetList.emplace();
}

void DataCache::InitPetList(nolt::pet::NET_SIS_init_all_pet_info data) {
    _playerPetList = std::move(data.sInfo);
}

bool DataCache::UpdatePetInfo(const nolt::pet::NET_SIS_add_pet& data) {
    // GetPetIndex gives -1 for the fresh list, so the first pet passes the duplicate check.
    if (!_playerPetList) _playerPetList.emplace();
    if (GetPetIndex(data.sInfo.dwPetId) >= 0) {
        engine::Log::Error("add pet failed id[{0}] conflit!", data.sInfo.dwPetId);
        return false;
    }
    _playerPetList->push_back(data.sInfo);
    return true;
}

bool DataCache::UpdatePetInfo(const nolt::pet::NET_SIS_delete_pet& data) {
    if (!_playerPetList) return false;
    const std::int32_t index = GetPetIndex(data.dwPetID);
    if (index < 0) {
        engine::Log::Error("remove pet failed id[{0}]!", data.dwPetID);
        return false;
    }
    _playerPetList->erase(_playerPetList->begin() + index);
    return true;
}

// Gives -1 both for an absent list and for an unknown id. The index is signed because the loop
// ends by stepping from 0 to -1.
std::int32_t DataCache::GetPetIndex(std::int32_t petId) const {
    if (!_playerPetList) return -1;
    for (auto index = static_cast<std::int32_t>(_playerPetList->size()) - 1; index >= 0; --index) {
        if ((*_playerPetList)[static_cast<std::size_t>(index)].dwPetId == petId) return index;
    }
    return -1;
}

}  // namespace game
