/*
 * Keeps the cached pet list and fighting status in step with the server and refreshes the pet
 * button after each change. RefreshPetButton is given no data, so every handler writes the cache
 * before calling it.
 */
#include "gameCore/app/StringConfig.h"
#include "gameCore/state/DataCache.h"
#include "gameCore/state/dispatch/DispatchTable.h"
#include "gameCore/ui/MessageBox.h"
#include "gameCore/world/GameWorldUI.h"
#include "gameProtocal/pet/Pets.h"

namespace game::dispatch {
namespace {

void RefreshPetButton() {
    GameWorldUI* ui = GameWorldUI::Installed();
    // Skipping the refresh loses no data, because the caller has already updated the cache.
    if (ui && ui->HasRoot()) ui->RefreshPetStatusBtn();
}

}  // namespace

void AddPetRows(DispatchTable& table) {
    using namespace nolt::pet;
    table.Take<NET_SIS_pet_start_fighting>([](const auto& msg) {
        // A refused switch asks for the player's attention with a box.
        if (msg->dwError != 0) {
            // A code without a configured text still opens the box, with an empty message.
            MessageBox::Show(StringConfig::GetValue("E_Pick", msg->dwError).value_or(std::string()));
            return;
        }
        // Reached only when the switch was accepted, so a refusal leaves both the status and the
        // button unchanged.
        DataCache::Instance().SetPetStatus(msg->eState);
        RefreshPetButton();
    });
    table.Take<NET_SIS_init_all_pet_info>([](sulo::Pooled<NET_SIS_init_all_pet_info>& msg) {
        DataCache::Instance().InitPetList(std::move(*msg));
        RefreshPetButton();
    });
    table.Take<NET_SIS_add_pet>([](const auto& msg) {
        DataCache::Instance().UpdatePetInfo(*msg);
        RefreshPetButton();
    });
    table.Take<NET_SIS_delete_pet>([](const auto& msg) {
        DataCache::Instance().UpdatePetInfo(*msg);
        RefreshPetButton();
    });
}

}  // namespace game::dispatch
