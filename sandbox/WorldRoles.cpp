// A role's own progress in the world: the titles that it owns and wears, its skills' proficiency and levels, and
// what the others see of its equipment.
#include <algorithm>
#include <array>

#include "gameConfigs/RoleTitle.h"
#include "gameConfigs/SkillTmpl.h"
#include "gameProtocal/role/Avatar.h"
#include "sandbox/CommandWords.h"
#include "sandbox/Messages.h"
#include "sandbox/RoleRecord.h"
#include "sandbox/RoleState.h"
#include "sandbox/Skills.h"
#include "sandbox/World.h"
#include "sulo.CoreModule/Format.h"
#include "sulo.CoreModule/Logger.h"

namespace sandbox {
namespace {

using namespace nolt;
using game::data::config::RoleTitle;
using game::data::config::SkillTmpl;

/// What each simulated player of the town wears, fitting its class, sex and level; 0 ends a list.
struct StrollerKit {
    // The key by which StrollerOutfit finds the kit; it must match the simulated player's name
    // exactly.
    std::string_view name;
    // Item templates, eight at most. Places left out of a shorter list are filled with 0 by the
    // language, so only a full list such as Torvald's has no closing 0.
    std::array<std::int32_t, 8> worn;
};
constexpr std::array<StrollerKit, 8> kStrollerKits{{
    {"Brannoc", {9100101, 9210101, 9300101, 9400301, 9400201, 9400101, 9400002}},
    {"Isolde", {9100202, 9200202, 9300202, 9400101, 9400001}},
    {"Kestrel", {9100402, 9200402, 9300402, 9400301, 9400401, 9400201, 9400002}},
    {"Oswin", {9100301, 9200301, 9400201, 9400301}},
    {"Maelis", {9100202, 9200202, 9300202, 9400101, 9400001}},
    {"Torvald", {9110101, 9210101, 9310001, 9400302, 9400401, 9400201, 9400102, 9400003}},
    {"Wren", {9100401, 9200401, 9300401}},
    {"Seren", {9100302, 9200302, 9400101, 9400301}},
}};
// A template key is the skill id times 100 plus the level: skill 1234 at level 1 has the key
// 123401.
constexpr std::int32_t kLevelStep = 100;
// Larger ids would not make a template key.
constexpr std::int32_t kLargestSkillId = 9'999'999;

// The pointer leads into the vector itself, so changes through it are changes to the role. Adding
// or removing a skill may make it invalid.
SkillRecord* FindSkill(std::vector<SkillRecord>& skills, std::int32_t skillId) {
    const auto found = std::ranges::find(skills, skillId, &SkillRecord::skillId);
    return found == skills.end() ? nullptr : &*found;
}

// Falls back to the id as text, so that a title missing from the table can still be named in an
// answer.
std::string TitleName(std::int32_t titleId) {
    const RoleTitle* row = RoleTitle::Find(titleId);
    return row ? row->name : std::to_string(titleId);
}

}  // namespace

// Adds the time gone by on the world's clock to the Unix time of its start. Fractions are cut:
// started at 1000, it still gives 1002 after 2.9 s. Title and drop dates thus follow the clock in
// mOptions.
std::int64_t World::WallClockNow() const {
    return mUnixStart + std::chrono::duration_cast<std::chrono::seconds>(mOptions.now() - mClockStart).count();
}

// Whether a skill list is stored decides if the role is known. A known role gets its stored data
// and nothing more; a new one gets its starter skills and perhaps its first title.
void World::SetupProgress(Player& player) {
    player.titles = mStore.Titles(player.role.id);
    if (auto stored = mStore.Skills(player.role.id)) {
        player.skills = std::move(*stored);
        return;
    }
    // The world has never seen the role. Its client asks for its titles later, so the first one needs no word.
    player.skills = Skills::StarterSkills(player.role.classType);
    // Saving here is what makes the role known. Without it the next setup would hand out the
    // starter skills again.
    SaveSkills(player);
    if (player.titles.empty() && RoleTitle::Find(Titles::kNewcomer)) {
        // Added directly instead of through GrantTitle, which would send a message. The -1 is the
        // slot and means that the title is owned but not worn.
        player.titles.push_back({Titles::kNewcomer, WallClockNow(), -1});
        mStore.SetTitles(player.role.id, player.titles);
    }
}

// Writes the whole list, including proficiency that Practise has changed only in memory so far.
void World::SaveSkills(const Player& player) {
    mStore.SetSkills(player.role.id, player.skills);
}

// Gives the template for the level that the role has reached, or null when it has not learnt the
// skill.
const SkillTmpl* World::LearntSkill(const Player& player, std::int32_t skillId) const {
    const auto found = std::ranges::find(player.skills, skillId, &SkillRecord::skillId);
    return found == player.skills.end() ? nullptr : Skills::TemplateOf(*found);
}

// Sends the skill's new state only when something changed. An unknown skill is passed over
// quietly, so callers need not check first.
void World::Practise(Player& player, std::int32_t skillId, std::int32_t amount) {
    SkillRecord* skill = FindSkill(player.skills, skillId);
    if (!skill || !Skills::Practise(*skill, amount)) return;
    // The proficiency is kept when the role leaves; only a new level is kept at once.
    player.link->Send(
        Messages::Alone(NET_SIS_update_skill{Skills::ToMessage(*skill, player.autoUse.contains(skill->skillId))}));
}

// Practise changes records in place while this loop walks the same list. Nothing called from the
// loop may add or remove skills, as that would break the iteration.
void World::OnKill(Player& killer, const Resident& creature) {
    if (const auto title = Titles::EarnedByKill(creature.tmpl, creature.stats.isBoss)) GrantTitle(killer, *title);
    for (const SkillRecord& skill : killer.skills) {
        if (Skills::IsPassive(skill.skillId)) Practise(killer, skill.skillId, Skills::kProficiencyPerKill);
    }
    CountQuestKill(killer, creature);
}

// Tests for at least the level, not for equality, so a jump past it still earns the title.
// GrantTitle turns down one that is already owned, which makes the repeat at later levels
// harmless.
void World::OnLevelReached(Player& player) {
    if (player.role.level >= Titles::kRisingStarLevel) GrantTitle(player, Titles::kRisingStar);
}

// Drops titles that have run out before it lists them, so asking for the list may also write to
// the store and send messages. An unknown role gets an empty list.
nolt::title::NET_SIS_get_role_titles World::TitleList(std::int32_t roleId) {
    title::NET_SIS_get_role_titles list{};
    const auto found = mPlayers.find(roleId);
    if (found == mPlayers.end()) return list;
    ExpireTitles(found->second);
    for (const TitleRecord& owned : found->second.titles) {
        list.byData.push_back({owned.titleId, PackServerDate(owned.gainedAt)});
    }
    return list;
}

// True means that the title is new to the role, stored and announced. False covers both an id
// missing from the table and a title already owned.
bool World::GrantTitle(Player& player, std::int32_t titleId) {
    if (!RoleTitle::Find(titleId)) return false;
    // A second grant does not renew a title: the date of the first one stays, and with it the time
    // it runs out.
    if (std::ranges::find(player.titles, titleId, &TitleRecord::titleId) != player.titles.end()) return false;
    const TitleRecord title{titleId, WallClockNow(), -1};
    player.titles.push_back(title);
    mStore.SetTitles(player.role.id, player.titles);
    sulo::Logger::Debug("game server: role {0} gains the title {1}", player.role.id, titleId);
    player.link->Send(Messages::Alone(title::NET_SIS_net_titles{titleId, PackServerDate(title.gainedAt)}));
    return true;
}

// Titles are checked when they are about to be used, so callers run this before they read the
// list. The store is updated before the client hears of the loss.
void World::ExpireTitles(Player& player) {
    const std::int64_t now = WallClockNow();
    std::vector<TitleRecord> expired;
    std::erase_if(player.titles, [&](const TitleRecord& title) {
        // A title without an end stays for good. One whose end is exactly now has already run out.
        const auto end = Titles::ExpiresAt(title);
        if (!end || *end > now) return false;
        // Copied before it is erased, because its id and slot are needed for the messages
        // afterwards.
        expired.push_back(title);
        return true;
    });
    if (expired.empty()) return;
    mStore.SetTitles(player.role.id, player.titles);
    for (const TitleRecord& title : expired) {
        sulo::Logger::Debug("game server: the title {0} of role {1} ran out", title.titleId, player.role.id);
        player.link->Send(Messages::Alone(title::NET_SIS_delete_title{title.titleId}));
        // A title that was worn also leaves its slot empty, which is told as title 0.
        if (title.slot >= 0) TellWornTitle(player, static_cast<std::size_t>(title.slot), 0);
    }
}

// The role always hears of the change itself. The viewers hear of it only while the role is in
// view, and its own id is passed along so that it is not told twice.
void World::TellWornTitle(const Player& player, std::size_t slot, std::int32_t titleId) {
    const NET_SIS_role_title_change_broad change{player.role.id, static_cast<std::int32_t>(slot), titleId};
    player.link->Send(Messages::Alone(change));
    if (player.inView) ToViewers(player.mapId, Messages::Alone(change), player.role.id);
}

// The request names the full set to wear, one id per slot, and so replaces what was worn. It is
// taken whole or not at all: one that MayWear rejects changes nothing.
void World::WearTitles(std::int32_t roleId, const nolt::title::NET_SIC_use_role_title& request) {
    const auto found = mPlayers.find(roleId);
    if (found == mPlayers.end()) return;
    Player& player = found->second;
    // Done before the check, so that a title which has just run out can no longer pass as owned.
    ExpireTitles(player);
    const Titles::Worn& wanted = request.u16TitleID;
    if (!Titles::MayWear(wanted, player.titles)) {
        sulo::Logger::Warn("game server: role {0} asked to wear titles that it does not own", roleId);
        return;
    }
    const Titles::Worn before = Titles::WornOf(player.titles);
    for (TitleRecord& title : player.titles) {
        const auto slot = std::ranges::find(wanted, title.titleId);
        // The position in the request becomes the slot. With {5, 0, 9} title 5 goes to slot 0,
        // title 9 to slot 2, and the other owned titles are taken off with -1.
        title.slot = slot == wanted.end() ? -1 : static_cast<std::int32_t>(slot - wanted.begin());
    }
    const Titles::Worn after = Titles::WornOf(player.titles);
    // Asking for what is worn already costs neither a write nor a message.
    if (after == before) return;
    sulo::Logger::Debug("game server: role {0} wears the titles {1}, {2} and {3}", roleId, after[0], after[1],
                        after[2]);
    mStore.SetTitles(roleId, player.titles);
    for (std::size_t slot = 0; slot < Titles::kSlots; ++slot) {
        // Only slots that differ are told. Moving a title from slot 0 to an empty slot 1 sends two
        // changes: slot 0 to 0, then slot 1 to the title.
        if (after[slot] != before[slot]) TellWornTitle(player, slot, after[slot]);
    }
}

void World::LevelUpSkill(std::int32_t roleId, const nolt::NET_SIC_level_up_skill& request) {
    const auto found = mPlayers.find(roleId);
    if (found == mPlayers.end()) return;
    Player& player = found->second;
    NET_SIS_level_up_skill answer{};
    // Set before any refusal, so that the client can tell which skill the answer is about.
    answer.dwSkillID = request.dwSkillID;
    SkillRecord* skill = FindSkill(player.skills, request.dwSkillID);
    // A skill that is not in the list has no record to check, so its refusal is given here.
    const auto refusal = skill ? Skills::LevelUpRefusal(*skill, player.role.level) : Skills::kNotLearnt;
    if (refusal) {
        answer.dw_error_code = *refusal;
        return player.link->Send(Messages::Alone(answer));
    }
    Skills::LevelUp(*skill);
    SaveSkills(player);
    sulo::Logger::Debug("game server: role {0} raised the skill {1} to level {2}", roleId, skill->skillId,
                        skill->level);
    // The success answer, whose error code is still 0, and the skill's new state go out together
    // and in this order.
    Replies told;
    Messages::Reply(told, answer);
    Messages::Reply(told, NET_SIS_update_skill{Skills::ToMessage(*skill, player.autoUse.contains(skill->skillId))});
    player.link->Send(std::move(told));
    // Asks whether yet another level would be refused, and why. Only the refusal for the highest
    // level earns the title; a skill that merely lacks something for its next level does not.
    if (Skills::LevelUpRefusal(*skill, player.role.level) == Skills::kAtHighestLevel) {
        GrantTitle(player, Titles::kAdept);
    }
}

// Returns 0 or the code of the refusal. The message is left in told for the caller to send, so it
// can travel with the caller's own.
std::int32_t World::LearnSkill(Player& player, std::int32_t firstLevelTmpl, Replies& told) {
    // Only the key of a first level is accepted: 123401 gives skill 1234, while 123402 is refused.
    // A negative key never leaves a remainder of 1 and fails here too.
    if (firstLevelTmpl % kLevelStep != 1) return Skills::kNoSuchSkill;
    const std::int32_t skillId = firstLevelTmpl / kLevelStep;
    if (const auto refusal = Skills::LearnRefusal(skillId, player.role.classType, player.role.level, player.skills)) {
        return *refusal;
    }
    // The skill starts at level 1 with no proficiency. The vector may move as it grows, so
    // pointers from FindSkill must not be kept across this call.
    player.skills.push_back({skillId, 1, 0});
    SaveSkills(player);
    sulo::Logger::Debug("game server: role {0} learnt the skill {1}", player.role.id, skillId);
    Messages::Reply(told, NET_SIS_add_skill{Skills::ToMessage(player.skills.back(), false)});
    return 0;
}

// Looks for the id among the players first, then among the residents that pass for roles. Both
// ways fill shown, from which the common fields are set at the end; any other id gets the offline
// answer.
void World::LookAtEquipment(std::int32_t roleId, const nolt::NET_SIC_get_remote_role_equip_info& request) {
    const auto viewer = mPlayers.find(roleId);
    if (viewer == mPlayers.end()) return;
    NET_SIS_get_remote_role_equip_info look{};
    look.dw_role_id = request.dw_role_id;
    look.dw_hero_id = request.dw_hero_id;
    // Its attributes as its class, level and pieces give them.
    const auto attributes = [&look](const Player& shown) {
        look.nAtt = AttributeBlock(shown.role).nAtt;
        for (const auto& [type, value] : AttributesOf(shown)) {
            // Works as in RoleState: computed values replace the plain ones, and types beyond the
            // array are skipped.
            if (type >= 0 && static_cast<std::size_t>(type) < look.nAtt.size()) look.nAtt[type] = value;
        }
    };
    Role shown{};
    if (const auto player = mPlayers.find(request.dw_role_id); player != mPlayers.end()) {
        const Player& other = player->second;
        shown = other.role;
        const Titles::Worn worn = Titles::WornOf(other.titles);
        std::ranges::transform(worn, look.u16CurActTitleID.begin(),
                               [](std::int32_t id) { return static_cast<std::int16_t>(id); });
        // Without an avatar of its own the role is shown in the starter look of its class and sex,
        // and without worn pieces the list is empty.
        look.AvatarEquip = AvatarOf(other.role.id).value_or(StarterAvatar(shown.classType, shown.sex));
        look.sEquip = WornViewsOf(other.role.id).value_or(std::vector<tagEquipViewInfo>{});
        attributes(other);
    } else if (const auto resident = mResidents.find(request.dw_role_id);
               resident != mResidents.end() && resident->second.isRole) {
        const Resident& other = resident->second;
        shown = Role{
            .id = other.id, .name = other.name, .classType = other.classType, .sex = other.sex, .level = other.level};
        look.dwGuildID = other.guildId;
        // A resident has a single title, which is shown in the first slot; the others stay 0.
        look.u16CurActTitleID[0] = static_cast<std::int16_t>(other.titleId);
        if (other.outfit) {
            look.AvatarEquip = other.outfit->Avatar();
            look.sEquip = other.outfit->WornViews();
        }
        // A passing player that never enters the world. It holds just the role and the outfit, so
        // that AttributesOf can reckon a resident's attributes the way it does a player's.
        Player dressed;
        dressed.role = shown;
        dressed.bag = other.outfit;
        attributes(dressed);
    } else {
        return viewer->second.link->Send(
            Messages::Alone(item::NET_SIS_get_remote_role_equip_info_offline{kNotInWorld}));
    }
    look.nLevel = shown.level;
    look.byClass = static_cast<std::uint8_t>(shown.classType);
    look.bySex = shown.sex;
    look.dwSpouseID = SpouseIdOf(shown.id);
    viewer->second.link->Send(Messages::Alone(look));
}

// Gives no value for a name without a kit. Otherwise the outfit is built in place with its own
// serial counter, which starts at 1 for each outfit.
std::optional<Containers> World::StrollerOutfit(std::string_view name, std::int32_t classType, std::uint8_t sex) {
    const auto kit = std::ranges::find(kStrollerKits, name, &StrollerKit::name);
    if (kit == kStrollerKits.end()) return std::nullopt;
    // Nobody trades with a simulated player, so its pieces need no serials of the world's.
    std::optional<Containers> outfit(
        std::in_place, 0, 0, [serial = std::int64_t{0}]() mutable { return ++serial; },
        [] {
            // These pieces are dated by the system clock, in whole seconds, and not by
            // WallClockNow.
            return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
                .count();
        });
    // The kits list no hair, so it is taken from the starter look for the class and sex.
    outfit->Dress(StarterLook(classType, sex, tagEquipDisplay::EAE_Hair));
    for (const std::int32_t tmpl : kit->worn) {
        // Passes over the zeros that fill up a short list.
        if (tmpl != 0) outfit->Dress(tmpl);
    }
    return outfit;
}

// Carries out a command and returns the text to answer with. No value means that the words are no
// command of this group, which includes a known verb with the wrong number of words. There must be
// at least one word.
std::optional<std::string> World::ProgressCommand(Player& player, const std::vector<std::string>& words) {
    const std::string& verb = words[0];
    if (verb == "titles" && words.size() == 1) {
        ExpireTitles(player);
        if (player.titles.empty()) return "no titles";
        std::string list;
        for (const TitleRecord& title : player.titles) {
            if (!list.empty()) list += ", ";
            list += sulo::Format("{0} {1}", title.titleId, TitleName(title.titleId));
            if (title.slot >= 0) list += sulo::Format(" (worn in {0})", title.slot);
        }
        return list;
    }
    if (verb == "title" && words.size() == 2) {
        const auto id = Parse<std::int32_t>(words[1]);
        if (!id || !RoleTitle::Find(*id)) return "no title has the id " + words[1];
        // The id is known to be in the table by now, so a refusal can only mean that the role has
        // the title already.
        if (!GrantTitle(player, *id)) return "already has the title " + TitleName(*id);
        return "gained the title " + TitleName(*id);
    }
    if (verb == "untitle" && words.size() == 2) {
        const auto id = Parse<std::int32_t>(words[1]);
        // A word that is no number ends up at the same place as a title that is not owned, and one
        // answer serves both.
        const auto owned = id ? std::ranges::find(player.titles, *id, &TitleRecord::titleId) : player.titles.end();
        if (owned == player.titles.end()) return "has no title " + words[1];
        // Copied because erasing makes the iterator invalid, while the id and slot are still to be
        // told.
        const TitleRecord lost = *owned;
        player.titles.erase(owned);
        mStore.SetTitles(player.role.id, player.titles);
        player.link->Send(Messages::Alone(title::NET_SIS_delete_title{lost.titleId}));
        if (lost.slot >= 0) TellWornTitle(player, static_cast<std::size_t>(lost.slot), 0);
        return "lost the title " + TitleName(lost.titleId);
    }
    if ((verb == "proficiency" || verb == "skilllevel") && words.size() == 3) {
        const auto skillId = Parse<std::int32_t>(words[1]);
        const auto value = Parse<std::int32_t>(words[2]);
        SkillRecord* skill = skillId ? FindSkill(player.skills, *skillId) : nullptr;
        if (!skill) return "knows no skill " + words[1];
        if (!value || *value < 0) return "the value is a whole number of 0 or more";
        // The change is tried on a copy, so that a level which turns out not to exist leaves the
        // role's skill as it was.
        SkillRecord changed = *skill;
        if (verb == "proficiency") {
            const auto* tmpl = Skills::TemplateOf(changed);
            // Held to what the template of the current level allows: where that is 300, asking for
            // 500 gives 300.
            changed.proficiency = tmpl ? std::min(*value, tmpl->proficiency) : 0;
        } else {
            changed.level = *value;
            changed.proficiency = 0;
            // A level exists when it has a template, which is looked up with the level just set.
            if (!Skills::TemplateOf(changed)) return sulo::Format("the skill {0} has no level {1}", *skillId, *value);
        }
        *skill = changed;
        SaveSkills(player);
        player.link->Send(
            Messages::Alone(NET_SIS_update_skill{Skills::ToMessage(*skill, player.autoUse.contains(skill->skillId))}));
        return sulo::Format("skill {0} at level {1} with {2} proficiency", skill->skillId, skill->level,
                            skill->proficiency);
    }
    if (verb == "learn" && words.size() == 2) {
        const auto skillId = Parse<std::int32_t>(words[1]);
        // The bound keeps the key below within 32 bits: 9,999,999 * 100 + 1 is 999,999,901.
        if (!skillId || *skillId <= 0 || *skillId > kLargestSkillId) {
            return sulo::Format("a skill id is a whole number from 1 to {0}", kLargestSkillId);
        }
        Replies told;
        // Goes the same way as ordinary learning, so the limits of class and level hold for the
        // command too.
        const std::int32_t refusal = LearnSkill(player, *skillId * kLevelStep + 1, told);
        if (refusal != 0) return sulo::Format("cannot learn the skill {0}: refusal {1}", *skillId, refusal);
        player.link->Send(std::move(told));
        return sulo::Format("learnt the skill {0}", *skillId);
    }
    if (verb == "forget" && words.size() == 2) {
        const auto skillId = Parse<std::int32_t>(words[1]);
        const auto known =
            skillId ? std::ranges::find(player.skills, *skillId, &SkillRecord::skillId) : player.skills.end();
        if (known == player.skills.end()) return "knows no skill " + words[1];
        player.skills.erase(known);
        SaveSkills(player);
        // Uses the parsed id, since the record is gone from the list by now.
        player.link->Send(Messages::Alone(NET_SIS_remove_skill{*skillId}));
        return sulo::Format("forgot the skill {0}", *skillId);
    }
    return std::nullopt;
}

}  // namespace sandbox
