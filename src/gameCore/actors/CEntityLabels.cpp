/*
 * Composes the text over a unit's head, runs its stall plate and sorts the unit into kinds for the
 * health bar, the small map and automatic targeting. The three name requests compare DataPool's
 * answer with the stored one, and only a change marks the name text dirty. SetupHeadInfoText then
 * rebuilds just the strings that are dirty or missing and hands both to the label. Label and plate
 * are borrowed objects: the Show methods take one if none is held, and the Hide methods give it
 * back and drop the reference.
 */
#include <array>

#include "engine/text/Markup.h"
#include "gameBase/CTools.h"
#include "gameConfigs/MonsterTmpl.h"
#include "gameConfigs/RoleTitle.h"
#include "gameCore/actors/CEntity.h"
#include "gameCore/app/Constants.h"
#include "gameCore/app/CustomServerlistData.h"
#include "gameCore/app/GAMECFG.h"
#include "gameCore/state/DataCache.h"
#include "gameCore/state/DataPool.h"
#include "gameCore/world/GameScene.h"
#include "gameCore/world/HeadText.h"
#include "gameCore/world/HeadTextPool.h"

namespace game {
namespace {

constexpr std::size_t kNameTextCapacity = 64;
constexpr std::int32_t kGuildLeader = 1;
constexpr std::int32_t kGuildDeputy = 2;

// The single slot behind Install and Installed. As a local static it is made on the first call, so
// it does not depend on the order in which globals are initialised. Until something is installed
// it is null, and callers must check.
engine::Ref<CEntity::IStallInfoPanel>& stallInfoPanel() {
    static engine::Ref<CEntity::IStallInfoPanel> panel;
    return panel;
}

/// Stores a name from a cache; true when it changed.
bool TakeName(std::optional<std::string>& stored, std::optional<std::string> answer) {
    // Compares the optionals themselves, so no name and an empty name count as different, and an
    // answer without a name replaces a stored one.
    if (stored == answer) return false;
    stored = std::move(answer);
    return true;
}

// The returned text opens a colour tag and leaves it open, so the guild name appended after it
// takes the same colour. The castle mark stands inside the tag and is coloured too.
std::string_view GuildColour(bool isEnemy, bool holdsCastle) {
    if (isEnemy) return holdsCastle ? "<color=#FF0000>(沙)" : "<color=#FF0000>";
    return holdsCastle ? "<color=#7333FF>(沙)" : "<color=#00FFFF>";
}

}  // namespace

CEntity::IStallInfoPanel* CEntity::IStallInfoPanel::Installed() {
    return stallInfoPanel().Get();
}

void CEntity::IStallInfoPanel::Install(engine::Ref<IStallInfoPanel> panel) {
    stallInfoPanel() = std::move(panel);
}

// Names from the caches

void CEntity::TrySetupActorName() {
    if (TakeName(actorName, DataPool::Instance().RequestRoleName(uid))) SetHeadInfoNameDirty();
}

void CEntity::TrySetupGuildName() {
    if (TakeName(guildName, DataPool::Instance().RequestGuildName(guildId))) SetHeadInfoNameDirty();
}

void CEntity::TrySetupSpouseName() {
    if (TakeName(spouseName, DataPool::Instance().RequestRoleName(spouseId))) SetHeadInfoNameDirty();
}

// The head label

void CEntity::ShowHeadInfo() {
    if (headInfo) return;
    HeadTextPool* pool = HeadTextPool::Instance();
    if (!pool) return;
    // Dropping both strings makes SetupHeadInfoText compose them anew, even when neither dirty
    // flag is set.
    headInfoNameStr.reset();
    headInfoTittleStr.reset();
    HeadText* label = pool->Aquire();
    if (!label) return;
    // Has to be set before SetupHeadInfoText, which returns at once while there is no label.
    headInfo = label;
    label->InitPosition(GetHeadInfoPosition());
    SetupHeadInfoText();
}

void CEntity::HideHeadInfo() {
    if (!headInfo) return;
    headInfoNameStr.reset();
    headInfoTittleStr.reset();
    // The pool may be gone already; the reference is dropped either way.
    if (HeadTextPool* pool = HeadTextPool::Instance()) pool->Recycle(headInfo.Get());
    headInfo = nullptr;
}

void CEntity::SetupHeadInfoText() {
    if (!headInfo) return;
    // The label stays but shows nothing until the name is known. The dirty flags are left as they
    // are, so the texts are still composed once it comes.
    if (!actorName) {
        headInfo->Show(std::string_view(), std::string_view());
        return;
    }
    if (isHeadInfoNameDirty || !headInfoNameStr) {
        headInfoNameStr = GetHeadNameText();
        isHeadInfoNameDirty = false;
    }
    if (isHeadInfoTittleDirty || !headInfoTittleStr) {
        headInfoTittleStr = GetHeadTittleText();
        isHeadInfoTittleDirty = false;
    }
    headInfo->Show(*headInfoNameStr, *headInfoTittleStr);
}

// A role gets up to three lines: guild, spouse, own name. The server prefix has no line of its own
// and stands before whichever comes first, as in "[server]guild", a line break, then the name.
// Names read from data pass through LiteralMarkup, while the tags written here are appended raw.
std::string CEntity::GetHeadNameText() const {
    std::string text;
    text.reserve(kNameTextCapacity);
    if (!IsRoleActor()) {
        text += "<color=#";
        gamebase::Util::CTools::AppendHexColor(text, static_cast<std::uint32_t>(monsterNameColor));
        text += ">";
        text += engine::LiteralMarkup(actorName.value_or(std::string()));
        // The owner is looked up among the units of the scene; when it is not there or has no name
        // yet, the creature shows its own name alone.
        const CEntity* host = IsNoId(monsterHost) ? nullptr : FindSceneUnit(monsterHost);
        if (host && host->actorName && !host->actorName->empty()) {
            // Closes the creature's colour first, so that the owner's line does not inherit it.
            text += "</color>\n(";
            text += engine::LiteralMarkup(*host->actorName);
            text += ")";
        }
        return text;
    }

    // Zero means no server prefix. A server that the list does not know adds none either.
    if (crossServId != 0) {
        if (const auto servers = CustomServerlistData::Instance()) {
            if (const auto server = servers->TryGetServerName(crossServId)) {
                text += "[";
                text += engine::LiteralMarkup(*server);
                text += "]";
            }
        }
    }
    if (guildName) {
        const DataCache& cache = DataCache::Instance();
        // Enmity decides the colour and the castle only adds its mark, so an enemy guild that
        // holds the castle is red with the mark.
        text += GuildColour(cache.IsPlayerEnemyGuild(guildId), guildId == cache.currentQRZGuildId());
        text += engine::LiteralMarkup(*guildName);
        // Only these two ranks are written out. The test also limits the index into GUILD_TAG_NAME
        // to 1 or 2.
        if (guildTag == kGuildLeader || guildTag == kGuildDeputy) {
            text += "<color=#00F000>(";
            text += Constants::GUILD_TAG_NAME.at(static_cast<std::size_t>(guildTag));
            text += ")";
        }
        text += "\n";
    }
    if (spouseName) {
        text += "<color=#ffffff>";
        text += engine::LiteralMarkup(*spouseName);
        // The name is the spouse's but the sex is this unit's own: a man reads as the husband of
        // the one named. Every value other than ES_Woman takes that wording.
        text += sex != Constants::ES_Woman ? "的丈夫\n" : "的妻子\n";
    }
    // The first match wins: red, grey, yellow, white. If the red limit were 200, a value of 250
    // would be red even with the grey bit set, 50 would be grey with the bit and yellow without
    // it, and 0 without the bit white.
    if (pkValue >= GAMECFG::Instance().redNamePKValue) {
        text += "<color=#FF0000>";
    } else if (n64RoleState & Constants::ERS_IsGrayName) {
        text += "<color=#808080>";
    } else if (pkValue >= 1) {
        text += "<color=#ffd200>";
    } else {
        text += "<color=#ffffff>";
    }
    text += engine::LiteralMarkup(actorName.value_or(std::string()));
    // A teammate's mark. Its picture holds the gap that keeps it off the last letter.
    if (!IsNoId(teamId) && teamId == DataCache::Instance().playerTeamId()) text += "<sprite=0>";
    return text;
}

// Takes up to three title ids, drops the losers among those that share a line, sorts the rest by
// posShow and joins them with line breaks.
std::string CEntity::GetHeadTittleText() const {
    using data::config::RoleTitle;
    if (!IsRoleActor()) return {};
    std::array<const RoleTitle*, 3> titles{};
    bool any = false;
    const std::array<std::int32_t, 3> slots{tittleId, tittleId1, tittleId2};
    for (std::size_t i = 0; i < slots.size(); ++i) {
        // Zero and negative ids are empty slots. An id without a template leaves a null too, and
        // the steps below skip it.
        if (slots[i] <= 0) continue;
        any = true;
        titles[i] = RoleTitle::Find(slots[i]);
    }
    if (!any) return {};

    // Of titles on one line only the most important shows (the later on a tie); lines go top down.
    const auto compare = [&](std::size_t a, std::size_t b) {
        // Either slot may be empty from the start or emptied by an earlier comparison.
        if (!titles[a] || !titles[b]) return;
        if (titles[a]->posShow == titles[b]->posShow) {
            if (titles[a]->priorityShow > titles[b]->priorityShow) {
                titles[b] = nullptr;
            } else {
                // Equal priorities end here as well, which is why the later slot wins a tie.
                titles[a] = nullptr;
            }
        } else if (titles[a]->posShow > titles[b]->posShow) {
            std::swap(titles[a], titles[b]);
        }
    };
    // These three calls in this order sort three slots. With posShow 3, 1, 2 the first gives 1, 3,
    // 2, the second changes nothing and the third gives 1, 2, 3. A slot emptied on the way stays
    // null and is passed over when the text is joined.
    compare(0, 1);
    compare(0, 2);
    compare(1, 2);

    std::string text;
    for (const RoleTitle* title : titles) {
        if (!title) continue;
        // The break goes before every title but the first, so the text does not end in an empty
        // line.
        if (!text.empty()) text += "\n";
        text += engine::LiteralMarkup(title->name);
    }
    return text;
}

// The stall plate

void CEntity::ShowStallInfo() {
    if (stallInfo) return;
    IStallInfoPanel* panel = IStallInfoPanel::Installed();
    if (!panel) return;
    stallInfo = panel->Aquire(*this);
    // The panel may have no plate to give. The name may still be unknown here; SetStallName can
    // fill it in later.
    if (stallInfo) stallInfo->SetStallName(DataPool::Instance().RequestStallName(uid));
}

void CEntity::HideStallInfo() {
    if (!stallInfo) return;
    // The plate goes back through the panel installed now; with none installed only the reference
    // is dropped.
    if (IStallInfoPanel* panel = IStallInfoPanel::Installed()) panel->Recycle(*stallInfo);
    stallInfo = nullptr;
}

void CEntity::SetStallName(const std::optional<std::string>& stallName) {
    // Without a plate the name is not kept; ShowStallInfo asks DataPool for it again.
    if (stallInfo) stallInfo->SetStallName(stallName);
}

// Kinds

CEntity::ShowHpBarType CEntity::GetShowTypeHpBar() const {
    const CPlayerEntity* player = ScenePlayer();
    // With no player in the scene there is nobody to be an enemy of, so the bar is the friendly
    // one.
    if (IsPlayerActor() || !player) return ShowHpBarType::Friend;
    return IsCanbeEnemyOfPlayer() ? ShowHpBarType::Enemy : ShowHpBarType::Friend;
}

std::int8_t CEntity::GetShowTypeInSmallMap() const {
    if (!mScene || Dead()) return kSmallMapNone;
    if (IsMonster()) {
        // A creature without a template cannot be sorted and stays off the map, as skill bodies
        // do.
        if (!monsterTmpl || monsterTmpl->type2 == Constants::kMonsterType2SkillBody) return kSmallMapNone;
        if (monsterTmpl->type == Constants::kMonsterType1Npc) return kSmallMapNpc;
        const CEntity* player = PlayerUnit();
        // The pointer is tested first, so without a player each remaining creature counts as an
        // ordinary one.
        return player && monsterHost == player->uid ? kSmallMapOwnPet : kSmallMapCreature;
    }
    if (IsPlayerActor()) return kSmallMapPlayer;
    if (IsOtherRoleActor()) {
        if (!ScenePlayer()) return kSmallMapOtherRole;
        // Asked before enmity: a teammate whom the player could also attack is still drawn as a
        // teammate.
        if (IsTeammateOfPlayer()) return kSmallMapTeammate;
        return IsCanbeEnemyOfPlayer() ? kSmallMapEnemyRole : kSmallMapOtherRole;
    }
    return kSmallMapNone;
}

bool CEntity::IsCanbePlayerAutoSelectEnemy() const {
    if (IsOtherRoleActor()) return true;
    // Relies on the numeric order of the type2 constants: the ore value and everything above it is
    // left out.
    return IsMonster() && monsterTmpl && monsterTmpl->type2 < Constants::kMonsterType2Ore;
}

}  // namespace game
