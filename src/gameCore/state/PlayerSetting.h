#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "sulo.CoreModule/Bytes.h"

namespace nolt {
struct NET_S2C_Get_Operation_Data;
}

namespace game {

/// The settings that follow a role from device to device: the skill bar, the thresholds of the automatic item use,
/// display, camera and sound, the automatically recycled item types and free variables. The game server keeps them
/// as one block whose version text is a digest of this class's field list, so that a block of another field list is
/// ignored. Everybody reads the fields directly and changes them through the change operations, which count the
/// changes still to be saved.
class PlayerSetting {
public:
    static constexpr std::size_t MAX_SKILL_CFG_NUM = 16;
    /// A longer block is never sent.
    static constexpr std::size_t kMostBlockBytes = 6144;
    static constexpr float kShareOfPercent = 0.01F;

    /// The variables in the order in which their keys first came.
    using Variables = std::vector<std::pair<std::int32_t, std::int32_t>>;

    /// The current role's.
    static PlayerSetting& Instance();
    /// What a role starts with, as the configuration file "DefaultPlayerSetting" sets it.
    static PlayerSetting& DefaultPlayerSetting();

    /// ComputeClassVersion's, kept from the first use.
    static const std::string& ClassVersion();
    /// 32 lower-case hex digits: the MD5 of ClassVersionText.
    static std::string ComputeClassVersion();
    /// "PlayerSetting#" and then, for each field by name, its type's name, "#", its name and "#".
    static std::string ClassVersionText();

    PlayerSetting();

    // Each of these stores a new value and counts a change; the same value changes nothing. Those of the camera, the
    // shadows, the sounds, other players and simple avatars take effect in the running world at once.

    void ChangeAutoUseHpItem(std::uint8_t value);
    void ChangeAutoUseHp2Item(std::uint8_t value);
    void ChangeAutoUseMpItem(std::uint8_t value);
    void ChangeAutoUseMp2Item(std::uint8_t value);
    void ChangeAutoUseRpItem(std::uint8_t value);
    void ChangeAutoUseTpItem(std::uint8_t value);
    void ChangeMusicEffectVolume(std::uint8_t value);
    void ChangeAudioEffectVolume(std::uint8_t value);
    void ChangeFov(std::uint8_t value);
    void ChangeFreeCamera(bool isFree);
    void ChangeHideOtherEffect(bool value);
    /// Saves at once.
    void ChangeCostConfirmWorldChat(std::uint8_t nv);
    void ChangeIsOpenAutoAttack(bool value);
    void ChangeIsOpenClickMove(bool value);
    void ChangeShowSimpleAvatar(bool value);
    void ChangeShadowLevel(std::uint8_t value);
    void ChangeHideOtherPlayer(bool value);
    void ChangeEnabledAutoRecycle(bool value);

    void AddCurrentDataVersion() { ++currDataVersion; }

    /// A threshold of the automatic item use, held in whole percents, as a share from 0 to 1.
    static float ThresholdShare(std::uint8_t percent) { return static_cast<float>(percent) * kShareOfPercent; }

    /// Each type once.
    void AddRecycleType(std::int32_t recycleType);
    void RemoveRecycleType(std::int32_t recycleType);
    bool ExistRecycleType(std::int32_t recycleType) const;

    std::int32_t GetVariable(std::int32_t key, std::int32_t defaultValue) const;
    /// Counts a change even when the value is the one stored.
    void SetVariable(std::int32_t key, std::int32_t value);

    // The skill bar holds skill ids. A skill fits on it when the skill display table has its row and it is no
    // passive one. `learnedSkills` are the role's learned skills in their list's order.

    /// With slot 0 empty, fills the bar first.
    std::array<std::int32_t, MAX_SKILL_CFG_NUM>& GetSkillConfig(std::span<const std::int32_t> learnedSkills);
    /// Puts the fitting learned skills, at most 16, into the slots from 0 on.
    void InitSkillConfig(std::span<const std::int32_t> learnedSkills);
    /// Puts a newly learned skill into the first empty slot and saves; false when it does not fit or no slot is free.
    bool AutoInsertSkill(std::int32_t skillDataId);
    /// Empties every slot that holds it.
    void ClearSkillConfig(std::int32_t skillDataId);
    /// Moves the skill to that slot; false for a slot past the bar.
    bool SetSkillConfig(std::uint8_t pos, std::int32_t skillDataId);
    /// Empties the slots of skills that do not fit.
    void ModifySkillConfig();

    /// The stored block.
    sulo::Bytes Encode() const;
    /// True when a whole block of this version was read. A failure after the version leaves what was read so far.
    bool Decode(sulo::ByteView data);

    /// The fields that the JSON object names take its values; an empty text changes nothing. A value of the wrong
    /// kind raises a data Error that names the field, and then nothing changes.
    void LoadConfig(std::string_view text);
    /// Everything but the counters.
    void SetByOther(const PlayerSetting& other);
    /// The defaults.
    void Init() { SetByOther(DefaultPlayerSetting()); }

    /// Takes the defaults and asks the game server for the role's block.
    void RequestFromServer();
    /// The server's block, or the defaults when it is empty, of another version or unreadable.
    void Setup(const nolt::NET_S2C_Get_Operation_Data& servData);
    /// Sends the block when changes are pending and a game channel is open; otherwise they stay pending.
    void RequestSaveToServer();

    std::int32_t currDataVersion = 0;
    std::int32_t saveDataVersion = 0;
    std::array<std::int32_t, MAX_SKILL_CFG_NUM> skillConfig{};
    std::uint8_t autoUseHpItem = 50;
    std::uint8_t autoUseHp2Item = 30;
    std::uint8_t autoUseMpItem = 50;
    std::uint8_t autoUseMp2Item = 30;
    std::uint8_t autoUseTpItem = 0;
    std::uint8_t autoUseRpItem = 0;
    bool blockMapChannelChat = false;
    bool isOpenAutoAttack = true;
    bool hideOtherEffect = false;
    bool hideOtherPlayer = false;
    /// 0 for no projected shadows; 3 on the desktop player.
    std::uint8_t realTimeShadowLevel = 0;
    /// The camera's distance in percent.
    std::uint8_t fov = 35;
    bool freeCamera = false;
    std::uint8_t musicEffectVolume = 60;
    std::uint8_t audioEffectVolume = 60;
    /// Non-zero: a world chat message is confirmed first.
    std::uint8_t costConfirmWorldChat = 1;
    bool isOpenClickMove = true;
    bool isShowSimpleAvatar = false;
    std::vector<std::int32_t> enabledRecycleTypes;
    bool enabledAutoRecycle = false;
    Variables variables;

private:
    static bool FitsOnSkillBar(std::int32_t skillId);

    // What the settings change in the running world, for the settings' own instance: the current map's camera, the
    // shadows and the sounds.
    void ApplyCamera() const;
    void ApplyShadows() const;
    void ApplySound() const;
    /// Everything above, and the current map's units look again.
    void ApplyToWorld() const;
};

}  // namespace game
