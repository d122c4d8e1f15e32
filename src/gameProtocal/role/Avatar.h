#pragma once

#include "sulo.CoreModule/DataCore/DataObject.h"

namespace nolt {

/// What a role looks like without equipment.
struct tagAvatarAtt {
    std::uint8_t bySex{};  // 0 female, 1 male
};
DAVO_MESSAGE(tagAvatarAtt, bySex);

/// What one display slot of a figure shows.
struct tagEquipDisplay {
    // Display slots; 6 and 7 have no name.
    static constexpr std::uint8_t EAE_Upper = 0;
    static constexpr std::uint8_t EAE_Back = 1;
    static constexpr std::uint8_t EAE_RWeapon = 2;
    static constexpr std::uint8_t EAE_Hair = 3;
    static constexpr std::uint8_t EAE_Helmet = 4;
    static constexpr std::uint8_t EAE_Shield = 5;

    std::int32_t dw_data_id{};  // item template id
    std::uint8_t byDisplayPos{};
};
DAVO_MESSAGE(tagEquipDisplay, dw_data_id, byDisplayPos);

/// The display slots of a figure.
struct tagAvatarEquipBase {
    std::array<tagEquipDisplay, 8> AvatarEquip{};  // each entry names its own slot
    std::int32_t dwSuitEffectID{};
};
DAVO_MESSAGE(tagAvatarEquipBase, AvatarEquip, dwSuitEffectID);

/// The artifact models that a role shows.
struct tagAvatarGodArtifact {
    std::array<std::int32_t, 3> dwShowAvatarId{};
};
DAVO_MESSAGE(tagAvatarGodArtifact, dwShowAvatarId);

/// The visible equipment of a role.
struct tagAvatarEquip {
    tagAvatarEquipBase sAvatarEquipBase{};
    tagAvatarGodArtifact sAvatarGodArtifact{};
};
DAVO_MESSAGE(tagAvatarEquip, sAvatarEquipBase, sAvatarGodArtifact);

/// The fashion items that a role shows. There is no item 1.
struct tagAvatarFashion {
    std::int32_t dwFashionEquipId0{};
    std::int32_t dwFashionEquipId2{};
};
DAVO_MESSAGE(tagAvatarFashion, dwFashionEquipId0, dwFashionEquipId2);

/// A role's display switches.
struct tagDisplaySet {
    std::uint8_t bWingDisplay{};
};
DAVO_MESSAGE(tagDisplaySet, bWingDisplay);

}  // namespace nolt
