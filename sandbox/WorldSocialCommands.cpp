// A game master's commands of the social lists and marriage: each sets a state up as the requests would, and tells the
// clients concerned.
#include <set>
#include <string>
#include <vector>

#include "sandbox/CommandWords.h"
#include "sandbox/Messages.h"
#include "sandbox/World.h"
#include "sulo.CoreModule/Format.h"

namespace sandbox {

using namespace nolt;
using namespace nolt::social;

// Carries out one typed command about friends, blocked roles, enemies, sworn brothers, mentorship
// or marriage for the player, and answers with a line of text. The words are checked in stages:
// the verb, then the verbs that stand alone, then the word count, then the other role, so each
// later branch can rely on a valid otherId. Ties are read from mSocial and changed there directly
// or through World methods such as Befriend, Block and Wed. A nullopt means that the first word is
// none of these verbs; a refused command still gets a text.
std::optional<std::string> World::SocialCommand(Player& player, const std::vector<std::string>& words) {
    static const std::set<std::string, std::less<>> kVerbs{
        "friend",     "unfriend", "block",    "unblock", "enemy",   "unenemy", "brother", "unbrother", "master",
        "apprentice", "break",    "graduate", "marry",   "divorce", "propose", "online",  "social"};
    if (words.empty() || !kVerbs.contains(words[0])) return std::nullopt;
    const std::string& verb = words[0];
    const std::int32_t roleId = player.role.id;
    const std::string& me = player.role.name;
    // Looks among the players, then the simulated residents, then the store, so a role that is in
    // neither map still gets its name. An id found nowhere is shown as its number.
    const auto nameOf = [this](std::int32_t id) {
        if (const auto found = mPlayers.find(id); found != mPlayers.end()) return found->second.role.name;
        if (const auto found = mResidents.find(id); found != mResidents.end()) return found->second.name;
        const auto role = mStore.FindRole(id);
        return role ? role->name : std::to_string(id);
    };

    if (verb == "divorce" && words.size() == 1) {
        // The spouse is read before Part, because the answer still needs the name once the tie is
        // gone.
        const auto spouse = mSocial->SpouseOf(roleId);
        if (!spouse) return me + " is not married";
        Part(roleId, *spouse);
        return me + " and " + nameOf(*spouse) + " are divorced";
    }
    if (verb == "unbrother" && words.size() == 1) {
        // The members are copied before Forswear changes the brotherhood. Read afterwards, the
        // list could not tell whom the role has just left, and those brothers would keep an old
        // state on their clients.
        const auto members = mSocial->BrotherhoodOf(roleId);
        if (!mSocial->Forswear(roleId)) return me + " has sworn with nobody";
        for (const Oath& oath : members) SendTo(oath.roleId, BrotherhoodState(oath.roleId));
        return me + " has left the brotherhood";
    }
    if (verb == "social" && words.size() == 1) {
        const auto names = [&](const std::vector<std::int32_t>& ids) {
            std::string text;
            for (const std::int32_t id : ids) text += (text.empty() ? "" : ", ") + nameOf(id);
            return text.empty() ? std::string("-") : text;
        };
        const auto listed = [&](Tie tie) {
            std::vector<std::int32_t> ids;
            for (const SocialEntry& entry : mSocial->List(roleId, tie)) ids.push_back(entry.otherId);
            return names(ids);
        };
        std::vector<std::int32_t> brothers;
        // The brotherhood's list can hold the role itself, which is left out of its own summary.
        for (const Oath& oath : mSocial->BrotherhoodOf(roleId)) {
            if (oath.roleId != roleId) brothers.push_back(oath.roleId);
        }
        const auto master = mSocial->MasterOf(roleId);
        const auto spouse = mSocial->SpouseOf(roleId);
        return sulo::Format(
            "friends {0}; blocked {1}; enemies {2}; master {3}; apprentices {4}; brothers {5}; "
            "spouse {6}",
            listed(Tie::friendOf), listed(Tie::blocked), listed(Tie::enemy), master ? nameOf(*master) : "-",
            names(mSocial->ApprenticesOf(roleId)), names(brothers), spouse ? nameOf(*spouse) : "-");
    }

    // Reached by these three verbs only when extra words follow them, since each has returned
    // above when it stands alone.
    if (verb == "divorce" || verb == "unbrother" || verb == "social") return "usage: " + verb;
    // How many words each verb takes, with its own.
    const auto [fewest, most, usage] = verb == "enemy"    ? std::tuple{2U, 4U, " NAME [KILLS DEATHS]"}
                                       : verb == "online" ? std::tuple{3U, 3U, " NAME 0|1"}
                                       : verb == "friend" ? std::tuple{2U, 3U, " NAME [FRIENDSHIP]"}
                                                          : std::tuple{2U, 2U, " NAME"};
    if (words.size() < fewest || words.size() > most) return "usage: " + verb + usage;
    // The other role: a player online or a simulated player, by name or id.
    const auto other = FindByName(words[1]);
    // A name can resolve to something that is neither a player online nor a simulated player, and
    // that counts as not found here.
    if (!other || !(mPlayers.contains(*other) || IsStroller(*other))) return "no role is called " + words[1];
    const std::int32_t otherId = *other;
    const std::string them = nameOf(otherId);
    // The online verb is let through because it makes no tie; a player who names itself gets that
    // branch's own refusal.
    if (otherId == roleId && verb != "online") return "a role has no tie to itself";

    if (verb == "friend") {
        // A missing number means 0, while an unreadable one gives nullopt and is refused together
        // with values out of range.
        const auto friendship = words.size() == 3 ? Parse<std::int32_t>(words[2]) : std::optional(0);
        if (!friendship || *friendship < 0 || *friendship > kMostFriendship) {
            return sulo::Format("friendship is 0 to {0}", kMostFriendship);
        }
        // Friendship is stored as two entries, one for each direction, and counts as whole only
        // when both are there.
        const bool wereFriends =
            mSocial->Has(roleId, Tie::friendOf, otherId) && mSocial->Has(otherId, Tie::friendOf, roleId);
        // With a number given, the command goes on for existing friends too, and so can change
        // their friendship.
        if (wereFriends && words.size() == 2) return me + " and " + them + " are friends already";
        // A refusal for being friends already is no obstacle: it also comes up when only a new
        // value is to be set, or when one direction is missing.
        if (const std::int32_t refusal = mSocial->CanAdd(roleId, Tie::friendOf, otherId);
            refusal != 0 && refusal != SocialRefusal::kAlreadyFriend) {
            return sulo::Format("refused: E_Social_{0}", refusal);
        }
        Befriend(roleId, otherId);
        for (const auto& [a, b] : {std::pair{roleId, otherId}, std::pair{otherId, roleId}}) {
            // Put needs the entries that Befriend has left behind, so the value can be set only
            // after it. Both directions get the same value.
            if (auto entry = mSocial->Find(a, Tie::friendOf, b)) {
                entry->value = *friendship;
                mSocial->Put(*entry);
            }
        }
        return sulo::Format("{0} and {1} are friends, with friendship {2}", me, them, *friendship);
    }
    if (verb == "unfriend") {
        // One direction is enough to go on, so a one-sided friendship can be cleared as well.
        const bool had = mSocial->Has(roleId, Tie::friendOf, otherId) || mSocial->Has(otherId, Tie::friendOf, roleId);
        if (!had) return me + " and " + them + " are not friends";
        for (const auto& [a, b] : {std::pair{roleId, otherId}, std::pair{otherId, roleId}}) {
            // Each side is told only if an entry of its own was removed, and the packet names the
            // other role.
            if (mSocial->Remove(a, Tie::friendOf, b)) SendTo(a, Messages::Alone(NET_SIS_role_cancel_friend{b, 0, 0}));
        }
        return me + " and " + them + " are friends no more";
    }
    if (verb == "block" || verb == "unblock") {
        const bool block = verb == "block";
        // Both cases of no change end here: blocking a blocked role and unblocking one that is not
        // blocked.
        if (block == IsBlocked(roleId, otherId)) return them + (block ? " is blocked already" : " is not blocked");
        if (block) {
            Block(roleId, NET_SIC_move_to_black_list{otherId});
        } else {
            Unblock(roleId, NET_SIC_delete_black_list{otherId});
        }
        // Block hands back no result here, so the list is read again to see whether the change
        // took place.
        if (block != IsBlocked(roleId, otherId)) return sulo::Format("refused: the black list of {0} is full", me);
        return me + (block ? " has blocked " : " has unblocked ") + them;
    }
    if (verb == "enemy") {
        // Either count may be left out and is then 0: "enemy NAME 5" records 5 kills and 0 deaths.
        const auto kills = words.size() > 2 ? Parse<std::int32_t>(words[2]) : std::optional(0);
        const auto deaths = words.size() > 3 ? Parse<std::int32_t>(words[3]) : std::optional(0);
        if (!kills || !deaths || *kills < 0 || *deaths < 0) return "kills and deaths are counts";
        // An enemy already listed takes no new place, so the check for room is made for new
        // entries only. For an existing one the counts are replaced, not added to, and TellEnemy
        // learns which case it is.
        const auto existing = mSocial->Find(roleId, Tie::enemy, otherId);
        if (!existing && mSocial->CanAdd(roleId, Tie::enemy, otherId) != 0) {
            return sulo::Format("refused: the enemy list of {0} is full", me);
        }
        const SocialEntry entry{roleId, Tie::enemy, otherId, *kills, *deaths};
        mSocial->Put(entry);
        TellEnemy(entry, existing.has_value());
        return sulo::Format("{0} is an enemy of {1}: {2} kills, {3} deaths", them, me, *kills, *deaths);
    }
    if (verb == "unenemy") {
        if (!mSocial->Has(roleId, Tie::enemy, otherId)) return them + " is not an enemy of " + me;
        DeleteEnemy(roleId, NET_SIC_delete_enemy_list{otherId, 0});
        return them + " is an enemy of " + me + " no more";
    }
    if (verb == "brother") {
        // The other role's brotherhood is noted before the oath, because Swear may take it out of
        // that one. Those former brothers are then sent their state anew.
        const auto former = mSocial->BrotherhoodOf(otherId);
        if (!mSocial->Swear(roleId, otherId)) return me + " and " + them + " are sworn brothers already";
        for (const Oath& oath : former) SendTo(oath.roleId, BrotherhoodState(oath.roleId));
        // Sworn brothers are friends, which shows who of them is online.
        for (const Oath& oath : mSocial->BrotherhoodOf(roleId)) {
            if (oath.roleId != otherId) Befriend(oath.roleId, otherId);
        }
        SendBrotherhood(roleId);
        return me + " and " + them + " are sworn brothers";
    }
    if (verb == "master" || verb == "apprentice") {
        const bool isMaster = verb == "master";
        // Both verbs lead to the same call with the roles swapped: "master NAME" makes the other
        // role the teacher, "apprentice NAME" the player.
        const std::int32_t masterId = isMaster ? otherId : roleId;
        const std::int32_t apprenticeId = isMaster ? roleId : otherId;
        if (!Teach(masterId, apprenticeId))
            return "refused: " + nameOf(apprenticeId) + " has a master or teaches " + nameOf(masterId);
        return nameOf(masterId) + " is the master of " + nameOf(apprenticeId);
    }
    if (verb == "break") {
        if (!BreakMentorship(roleId, otherId)) return me + " and " + them + " are neither master nor apprentice";
        return me + " and " + them + " have parted";
    }
    if (verb == "graduate") {
        if (!Graduate(roleId, otherId)) return them + " is not an apprentice of " + me;
        return them + " has graduated";
    }
    if (verb == "marry" || verb == "propose") {
        // Marriage and proposal share these checks, so neither goes ahead while one of the two has
        // a spouse.
        if (mSocial->SpouseOf(roleId)) return me + " is married already";
        if (mSocial->SpouseOf(otherId)) return them + " is married already";
        if (verb == "marry") {
            Wed(roleId, otherId);
            return me + " and " + them + " are married";
        }
        // The other asks the role, which answers in its question box.
        std::erase_if(mProposals, [&](const Proposal& p) { return p.proposerId == otherId; });
        // With its earlier proposals erased, this is the other role's only one on the list. The
        // order matters: the proposer comes first, then the role that is asked.
        mProposals.push_back({otherId, roleId, mOptions.now()});
        const auto asked = Messages::Alone(marry::NET_SIS_propose_to_both{otherId, 0});
        SendTo(otherId, asked);
        SendTo(roleId, asked);
        return them + " proposes to " + me;
    }
    // online NAME 0|1: a simulated player comes or goes for the lists of those who list it.
    const auto online = words.size() == 3 ? Parse<std::int32_t>(words[2]) : std::nullopt;
    if (!online || (*online != 0 && *online != 1)) return "usage: online NAME 0|1";
    if (!IsStroller(otherId)) return them + " is a player, who comes and goes with its client";
    // True when nothing would change. For "online NAME 1" and a role not in the offline set, true
    // differs from false, so it is online already; if the set holds it, both are true and the
    // command goes on.
    if ((*online == 1) != mOfflineStrollers.contains(otherId)) {
        return them + (*online == 1 ? " is online already" : " is offline already");
    }
    if (*online == 1) {
        mOfflineStrollers.erase(otherId);
    } else {
        mOfflineStrollers.insert(otherId);
    }
    const auto listed = Listed(otherId);
    // The watchers are those who list this role, not those whom it lists itself.
    for (const std::int32_t watcher : mSocial->WatchersOf(otherId)) {
        if (*online == 1) {
            SendTo(watcher, Messages::Alone(NET_SIS_login_to_relation{otherId}));
        } else {
            SendTo(watcher, Messages::Alone(NET_SIS_logout_to_relation{otherId, 0, listed->level}));
        }
    }
    return them + (*online == 1 ? " is online" : " is offline");
}

}  // namespace sandbox
