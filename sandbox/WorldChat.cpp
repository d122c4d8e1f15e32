// Chat in the world: who reads a line, the items linked in it, the world channel's price, and the simulated players'
// remarks and answers.
#include <algorithm>

#include "gameProtocal/role/Money.h"
#include "sandbox/Chat.h"
#include "sandbox/CommandWords.h"
#include "sandbox/CrossServer.h"
#include "sandbox/ItemRules.h"
#include "sandbox/Messages.h"
#include "sandbox/World.h"
#include "sulo.CoreModule/Format.h"
#include "sulo.CoreModule/Logger.h"
#include "sulo.CoreModule/Unicode.h"

namespace sandbox {
namespace {

using namespace nolt;

// How often a simulated player of the town says something, and how long one takes to answer a whisper.
constexpr std::chrono::seconds kShortestSilence{25};
// After each remark the next silence is drawn in whole seconds between these two bounds, both
// included. One draw serves the whole town, not each simulated player.
constexpr std::chrono::seconds kLongestSilence{60};
// Answers are looked at only in TickChat, so one goes out on the first tick at least this long
// after the whisper.
constexpr std::chrono::milliseconds kAnswerDelay{1'500};
// One remark in this many goes to the whole world; the others to those around.
constexpr std::uint32_t kWorldRemarkShare = 4;
// The answers of a simulated player to a whisper.
constexpr std::array<std::string_view, 4> kAnswers{
    "Sorry, busy hunting. Try later!",
    "Hm? Oh, hello there.",
    "Ask Elder Maren, she knows more than me.",
    "好的,等我一下。",
};

// Message text is a vector of UTF-16 units, so a character beyond the basic plane takes two
// entries.
std::vector<char16_t> Utf16Of(std::string_view text) {
    const std::u16string units = sulo::ToUtf16(text);
    return {units.begin(), units.end()};
}

}  // namespace

// Which of the arguments count depends on the channel: the place for nearby, the IDs for team and
// guild, the map for area. A channel that isn't listed, such as a whisper, yields no readers. The
// pointers lead into mPlayers, so use them before a role can leave it.
std::vector<const World::Player*> World::ReadersOf(std::uint8_t channel, std::int32_t mapId, Point at,
                                                   std::int32_t teamId, std::int32_t guildId) {
    // Read once, so that every distance is measured at the same moment.
    const Clock::time_point now = mOptions.now();
    std::vector<const Player*> readers;
    for (const auto& [id, player] : mPlayers) {
        bool reads = false;
        switch (channel) {
            case Chat::kNearby:
                reads =
                    player.inView && player.mapId == mapId && Distance(player.motion.At(now), at) <= Chat::kNearbyReach;
                break;
            // Zero stands for no team, so without the first test all roles without a team would
            // read one another. The guild case guards its zero likewise.
            case Chat::kTeam: reads = teamId != 0 && mTeams.TeamIdOf(id) == teamId; break;
            case Chat::kGuild: reads = guildId != 0 && player.guildId == guildId; break;
            case Chat::kArea: reads = player.mapId == mapId; break;
            case Chat::kWorld:
            case Chat::kHorn: reads = true; break;
            default: break;
        }
        if (reads) readers.push_back(&player);
    }
    return readers;
}

// Builds the packets once and sends the same ones to each reader. Nothing is filtered here:
// blocks, range and price are the callers' business.
void World::Deliver(const NET_SIS_role_char& line, const std::vector<const Player*>& readers,
                    const NET_SIS_chat_item& linked) {
    Replies packets;
    // The items go ahead of the line that links them, so a client has them when the text arrives.
    // A line without links sends no item packet.
    if (!linked.byData.empty() || !linked.byEquip.empty()) Messages::Reply(packets, linked);
    Messages::Reply(packets, line);
    for (const Player* reader : readers) reader->link->Send(packets);
}

// Every refusal returns before silver is taken, an item is looked up or anyone else hears of the
// line. Only then come the price, the links, the delivery and, for a whisper, friendship and the
// answer.
void World::Chat(std::int32_t roleId, const NET_SIC_role_char& request, bool isGameMaster) {
    const auto found = mPlayers.find(roleId);
    if (found == mPlayers.end()) return;
    Player& sender = found->second;
    NET_SIS_role_char line{};
    line.byChannel = request.byChannel;
    // A refusal goes to the sender alone and carries the channel and the code, but no text.
    const auto refuse = [&](std::int32_t code) {
        line.dw_error_code = code;
        sender.link->Send(Messages::Alone(line));
    };
    if (const auto refusal = Chat::Refusal(request)) return refuse(*refusal);

    const Point at = sender.motion.At(mOptions.now());
    std::vector<const Player*> readers;
    const Resident* whispered = nullptr;
    if (request.byChannel == Chat::kPrivate) {
        if (request.dwDestRoleID == roleId) return refuse(Chat::kToYourself);
        const auto receiver = mPlayers.find(request.dwDestRoleID);
        const auto resident = mResidents.find(request.dwDestRoleID);
        // A real role is looked for first. A whisper to a simulated player leaves readers empty
        // and is remembered in whispered, to be answered later.
        if (receiver != mPlayers.end()) {
            // A whisper from a role that the receiver has blocked reaches the sender alone.
            if (!IsBlocked(receiver->first, roleId)) readers.push_back(&receiver->second);
        } else if (resident != mResidents.end() && resident->second.isRole) {
            whispered = &resident->second;
        } else {
            return refuse(Chat::kReceiverOffline);
        }
        line.dwDestRoleID = request.dwDestRoleID;
    } else {
        const std::int32_t teamId = mTeams.TeamIdOf(roleId);
        if (request.byChannel == Chat::kTeam && teamId == 0) return refuse(Chat::kNoTeam);
        if (request.byChannel == Chat::kGuild && sender.guildId == 0) return refuse(Chat::kNoGuild);
        // This only checks the price. It is taken further down, once no refusal can follow.
        if (request.byChannel == Chat::kWorld && sender.silver < Chat::kWorldChatCost) {
            return refuse(Chat::kTooLittleSilver);
        }
        readers = ReadersOf(request.byChannel, sender.mapId, at, teamId, sender.guildId);
    }
    // The sender reads its own line, whether or not its channel reaches where it stands.
    if (std::ranges::find(readers, &sender) == readers.end()) readers.push_back(&sender);

    if (request.byChannel == Chat::kWorld) {
        sender.silver -= Chat::kWorldChatCost;
        // The message holds the new balance and the change: at a price of 100, a sender with 250
        // silver is told 150 and -100.
        sender.link->Send(Messages::Alone(NET_SIS_bag_silver{sender.silver, -Chat::kWorldChatCost, 0}));
        SaveItems(sender);
    }
    // Only the sender's own items can be shown; a serial of anything else is passed over.
    NET_SIS_chat_item linked{};
    for (const std::int64_t serial : Chat::LinkedSerials(request.m_itemList)) {
        // The search stops at the first container that holds the serial, so a linked item is
        // listed once for each time it was asked for.
        for (const std::int32_t container : {ItemRules::kBag, ItemRules::kWare, ItemRules::kWorn}) {
            const StoredItem* stored = sender.bag->Find(container, serial);
            if (!stored) continue;
            // Equipment travels in a list of its own, because its extra record has to go with the
            // item.
            if (stored->equip) {
                linked.byEquip.push_back({stored->item, *stored->equip});
            } else {
                linked.byData.push_back(stored->item);
            }
            break;
        }
    }
    line.dwSrcRoleID = roleId;
    line.byAutoReply = request.byAutoReply;
    line.bGM = isGameMaster ? 1 : 0;
    line.bySex = sender.role.sex;
    line.n64SenderId = roleId;
    // On the cross server, where the roles of every realm meet, a line names the server that its sender comes from.
    if (CrossServer::RealmOfMap(sender.mapId) == CrossServer::Realm::cross) line.dwWorldId = sender.role.serverId;
    line.szMsg = request.szMsg;
    Deliver(line, readers, linked);
    // A blocked sender still sees its own whisper, but gains no friendship by it.
    if (request.byChannel == Chat::kPrivate && !IsBlocked(request.dwDestRoleID, roleId)) {
        RaiseFriendship(roleId, request.dwDestRoleID);
    }
    // IDs are kept rather than pointers, since either side may be gone when the answer falls due.
    if (whispered) mPendingAnswers.push_back({mOptions.now() + kAnswerDelay, whispered->id, roleId});
}

void World::TickChat(Clock::time_point now) {
    // Returning true drops the entry, whether it was answered or one of the two has left. Only an
    // answer that isn't due yet stays.
    std::erase_if(mPendingAnswers, [&](const PendingAnswer& answer) {
        if (now < answer.at) return false;
        const auto speaker = mResidents.find(answer.speakerId);
        const auto reader = mPlayers.find(answer.roleId);
        if (speaker == mResidents.end() || reader == mPlayers.end()) return true;
        NET_SIS_role_char line{};
        line.dwSrcRoleID = speaker->second.id;
        line.dwDestRoleID = answer.roleId;
        line.byChannel = Chat::kPrivate;
        line.bySex = speaker->second.sex;
        line.n64SenderId = speaker->second.id;
        line.szMsg = Utf16Of(kAnswers[static_cast<std::size_t>(mRandom() % kAnswers.size())]);
        Deliver(line, {&reader->second}, {});
        return true;
    });

    // A default time point means that no remark is planned yet, so the first comes no sooner than
    // the shortest silence after the first tick.
    if (mNextRemark == Clock::time_point{}) mNextRemark = now + kShortestSilence;
    if (now < mNextRemark) return;
    std::uniform_int_distribution<long> silence(kShortestSilence.count(), kLongestSilence.count());
    // The next remark is planned before anyone is known to speak or listen. With no player online
    // the turn simply lapses, and none pile up for the first who comes in.
    mNextRemark = now + std::chrono::seconds(silence(mRandom));
    std::vector<const Resident*> speakers;
    for (const auto& [id, resident] : mResidents) {
        if (resident.strolls) speakers.push_back(&resident);
    }
    if (speakers.empty() || mPlayers.empty()) return;
    const Resident& speaker = *speakers[mRandom() % speakers.size()];
    const std::uint8_t channel = mRandom() % kWorldRemarkShare == 0 ? Chat::kWorld : Chat::kNearby;
    NET_SIS_role_char line{};
    line.dwSrcRoleID = speaker.id;
    line.byChannel = channel;
    line.bySex = speaker.sex;
    line.n64SenderId = speaker.id;
    line.szMsg = Utf16Of(Chat::Remark(channel, static_cast<std::uint32_t>(mRandom())));
    // Remarks go to the nearby or the world channel only, so the team and guild arguments play no
    // part.
    Deliver(line, ReadersOf(channel, speaker.mapId, speaker.motion.At(now), 0, speaker.guildId), {});
}

// Tries the words as one of the talk commands and returns the text to show. No value means that
// none matched, which includes a known verb with too few words. The list must hold at least the
// verb.
std::optional<std::string> World::TalkCommand(Player& player, const std::vector<std::string>& words) {
    const std::string& verb = words[0];
    if (verb == "guild" && words.size() == 2) {
        const auto guildId = Parse<std::int32_t>(words[1]);
        if (!guildId || *guildId < 0) return "guild ID, or 0 for none";
        player.guildId = *guildId;
        return *guildId == 0 ? player.role.name + " is in no guild"
                             : sulo::Format("{0} is in the guild {1}", player.role.name, *guildId);
    }
    if (verb == "announce" && words.size() >= 2) {
        // Every role online reads it scroll by.
        std::string text;
        // Joins the words with single spaces and none in front: "announce", "Server", "closes"
        // gives "Server closes".
        for (std::size_t i = 1; i < words.size(); ++i) text += (i > 1 ? " " : "") + words[i];
        for (const auto& [id, reader] : mPlayers) reader.link->Send(Messages::Alone(Chat::Announcement(text)));
        return "announced";
    }
    if (verb == "say" && words.size() >= 3) {
        // A simulated player says the rest of the words on the channel.
        const auto id = FindByName(words[1]);
        const auto speaker = id ? mResidents.find(*id) : mResidents.end();
        // A real player's name is turned down too: the command can't put words in a role's mouth.
        if (speaker == mResidents.end() || !speaker->second.isRole) return "no simulated player is called " + words[1];
        std::string text;
        for (std::size_t i = 2; i < words.size(); ++i) text += (i > 2 ? " " : "") + words[i];
        NET_SIS_role_char line{};
        line.dwSrcRoleID = speaker->second.id;
        line.byChannel = Chat::kNearby;
        line.bySex = speaker->second.sex;
        line.n64SenderId = speaker->second.id;
        line.szMsg = Utf16Of(text);
        const Clock::time_point now = mOptions.now();
        // The line reaches those near the speaker's present place. The command reports success
        // even if nobody stands there.
        Deliver(line, ReadersOf(Chat::kNearby, speaker->second.mapId, speaker->second.motion.At(now), 0, 0), {});
        return speaker->second.name + " says it";
    }
    return std::nullopt;
}

}  // namespace sandbox
