#include "sandbox/RoleRecord.h"

#include <array>
#include <chrono>

#include "sulo.CoreModule/CodingHelper.h"

namespace sandbox {
namespace {

constexpr std::int32_t kLookItemBase = 9'100'000;
constexpr std::int32_t kManLayers = 1000;
constexpr std::int32_t kWomanLayers = 2000;
constexpr std::int32_t kHair = 101;
constexpr std::int32_t kFirstMap = 1;
constexpr std::size_t kClassCount = 4;

/// The last three digits of a class's layers; the man's and the woman's differ only in the first digit.
struct ClassLook {
    std::int32_t body;
    std::int32_t weapon;
    std::int32_t hat;
};

// Warrior, mage, taoist, assassin: plate and sword, robe, staff and hood, cloth and rod, leather, dagger and hood.
constexpr std::array<ClassLook, kClassCount> kClassLooks{{{2, 301, 0}, {3, 302, 202}, {4, 303, 0}, {5, 304, 203}}};

/// The calendar time in the server's zone, UTC+8, packed into 32 bits the way the client unpacks it.
std::int32_t PackServerDate(std::int64_t unixSeconds) {
    using namespace std::chrono;
    const sys_seconds local{seconds(unixSeconds) + hours(8)};
    const auto day = floor<days>(local);
    const year_month_day date(day);
    const hh_mm_ss time(local - day);
    const auto packed = static_cast<std::uint32_t>(time.seconds().count()) |
                        static_cast<std::uint32_t>(time.minutes().count()) << 6 |
                        static_cast<std::uint32_t>(time.hours().count()) << 12 |
                        static_cast<std::uint32_t>(unsigned(date.day())) << 17 |
                        static_cast<std::uint32_t>(unsigned(date.month())) << 22 |
                        (static_cast<std::uint32_t>(int(date.year()) - 2000) & 0x3F) << 26;
    return static_cast<std::int32_t>(packed);
}

}  // namespace

std::int32_t StarterLook(std::int32_t classType, std::uint8_t sex, std::size_t displayPosition) {
    if (classType < 1 || classType > static_cast<std::int32_t>(kClassCount)) return 0;
    const ClassLook& look = kClassLooks[static_cast<std::size_t>(classType - 1)];
    std::int32_t layer = 0;
    switch (displayPosition) {
        case nolt::tagEquipDisplay::EAE_Upper: layer = look.body; break;
        case nolt::tagEquipDisplay::EAE_RWeapon: layer = look.weapon; break;
        case nolt::tagEquipDisplay::EAE_Hair: layer = kHair; break;
        case nolt::tagEquipDisplay::EAE_Helmet: layer = look.hat; break;
        default: break;
    }
    if (layer == 0) return 0;
    return kLookItemBase + (sex == 0 ? kWomanLayers : kManLayers) + layer;
}

nolt::tagSimRole ToSimRole(const Role& role) {
    nolt::tagSimRole record{};
    record.Avatar.bySex = role.sex;
    auto& displays = record.AvatarEquip.sAvatarEquipBase.AvatarEquip;
    for (std::size_t position = 0; position < displays.size(); ++position) {
        displays[position].byDisplayPos = static_cast<std::uint8_t>(position);
        displays[position].dw_data_id = StarterLook(role.classType, role.sex, position);
    }
    sulo::CodingHelper::EncodeUnicode(role.name, record.szRoleName);
    record.dw_role_id = role.id;
    record.dwMapID = kFirstMap;
    record.byLevel = role.level;
    record.eClassType = role.classType;
    record.dwLoginTime = PackServerDate(role.createdAt);
    record.dwDelGuardTime = PackServerDate(role.createdAt);
    return record;
}

}  // namespace sandbox
