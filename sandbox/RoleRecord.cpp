/*
 * Turns a stored role into its entry in the role list, dressed in its starting look, and converts
 * between Unix seconds and packed server dates. ToSimRole draws on both halves, and StarterAvatar
 * asks StarterLook about each slot. The functions keep no state, so a result depends on the
 * arguments alone.
 */
#include "sandbox/RoleRecord.h"

#include <chrono>

#include "sulo.CoreModule/CodingHelper.h"

namespace sandbox {
namespace {

// The level-1 equipment of each class, by the templates' numbering: kind, class, and 1 for the man's or 2 for the
// woman's. Hair fits every class.
constexpr std::int32_t kWeapons = 9'100'000;
constexpr std::int32_t kArmours = 9'200'000;
constexpr std::int32_t kHairs = 9'600'000;
constexpr std::int32_t kClassStep = 100;
constexpr std::int32_t kLastClass = 4;

}  // namespace

std::int32_t PackServerDate(std::int64_t unixSeconds) {
    using namespace std::chrono;
    // Adding 8 hours and then reading the result as UTC gives the server's calendar without a time
    // zone database.
    const sys_seconds local{seconds(unixSeconds) + hours(8)};
    // floor, not a truncating cast, keeps the time of day from going negative before 1970.
    const auto day = floor<days>(local);
    const year_month_day date(day);
    const hh_mm_ss time(local - day);
    // 2024-01-02 03:04:05 in the server's zone packs as 5 + (4 << 6) + (3 << 12) + (2 << 17) + (1
    // << 22) + (24 << 26) = 1615081733. The six year bits cover 2000 to 2063.
    const auto packed = static_cast<std::uint32_t>(time.seconds().count()) |
                        static_cast<std::uint32_t>(time.minutes().count()) << 6 |
                        static_cast<std::uint32_t>(time.hours().count()) << 12 |
                        static_cast<std::uint32_t>(unsigned(date.day())) << 17 |
                        static_cast<std::uint32_t>(unsigned(date.month())) << 22 |
                        (static_cast<std::uint32_t>(int(date.year()) - 2000) & 0x3F) << 26;
    // From 2032 the year reaches the top bit and the result is negative, so packed dates must not
    // be ordered as signed numbers.
    return static_cast<std::int32_t>(packed);
}

std::int64_t UnpackServerDate(std::int32_t packed) {
    using namespace std::chrono;
    const auto bits = static_cast<std::uint32_t>(packed);
    const auto field = [bits](int shift, std::uint32_t mask) { return (bits >> shift) & mask; };
    // Expects fields that form a real date. Month 0, as in a packed 0, has no defined conversion
    // to days.
    const year_month_day date{year(static_cast<int>(field(26, 0x3F)) + 2000), month(field(22, 0xF)),
                              day(field(17, 0x1F))};
    const auto local = sys_days(date) + hours(field(12, 0x1F)) + minutes(field(6, 0x3F)) + seconds(field(0, 0x3F));
    return duration_cast<seconds>(local.time_since_epoch() - hours(8)).count();
}

std::int32_t StarterLook(std::int32_t classType, std::uint8_t sex, std::size_t displayPosition) {
    // An unknown class shows nothing at all, not even hair.
    if (classType < 1 || classType > kLastClass) return 0;
    const std::int32_t forSex = sex == 0 ? 2 : 1;
    // A man of class 2 gets 201: armour 9200201 and weapon 9100201. His hair leaves the class out
    // and is 9600001.
    const std::int32_t fit = classType * kClassStep + forSex;
    switch (displayPosition) {
        case nolt::tagEquipDisplay::EAE_Upper: return kArmours + fit;
        case nolt::tagEquipDisplay::EAE_RWeapon: return kWeapons + fit;
        // The head is drawn with the hair, so a figure without it has none.
        case nolt::tagEquipDisplay::EAE_Hair: return kHairs + forSex;
        default: return 0;
    }
}

nolt::tagAvatarEquip StarterAvatar(std::int32_t classType, std::uint8_t sex) {
    nolt::tagAvatarEquip avatar{};
    auto& displays = avatar.sAvatarEquipBase.AvatarEquip;
    for (std::size_t position = 0; position < displays.size(); ++position) {
        displays[position].byDisplayPos = static_cast<std::uint8_t>(position);
        displays[position].dw_data_id = StarterLook(classType, sex, position);
    }
    return avatar;
}

nolt::tagSimRole ToSimRole(const Role& role) {
    nolt::tagSimRole record{};
    record.Avatar.bySex = role.sex;
    record.AvatarEquip = StarterAvatar(role.classType, role.sex);
    sulo::CodingHelper::EncodeUnicode(role.name, record.szRoleName);
    record.dw_role_id = role.id;
    // A stored map of 0 is shown as the first map.
    record.dwMapID = role.mapId != 0 ? role.mapId : kFirstMap;
    record.byLevel = role.level;
    record.eClassType = role.classType;
    record.dwLoginTime = PackServerDate(role.createdAt);
    record.dwDelGuardTime = PackServerDate(role.createdAt);
    return record;
}

}  // namespace sandbox
