/*
 * Holds the player's options, counts their changes and exchanges them with the server as one
 * binary block. The described member list drives the version hash, the block's layout and the
 * reading of the JSON defaults. RequestFromServer asks for the block, and Setup decodes it, or
 * falls back to Init, and then applies the result to the world. The Change methods raise
 * currDataVersion, and RequestSaveToServer sends the block while that counter differs from
 * saveDataVersion. Only the object from Instance touches the camera, shadows, sound and scene.
 */
#include "gameCore/state/PlayerSetting.h"

#include <algorithm>

#include <boost/describe/class.hpp>
#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>
#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/platform/Device.h"
#include "gameConfigs/ItemTmpl.h"
#include "gameConfigs/SkillShow.h"
#include "gameCore/app/NetManager.h"
#include "gameCore/world/GameAudioManager.h"
#include "gameCore/world/GameScene.h"
#include "gameCore/world/GameWorldUI.h"
#include "gameCore/world/ProjectorShadow.h"
#include "gameCore/world/SVR2DCamera.h"
#include "gameProtocal/session/Settings.h"
#include "sulo.CoreModule/ByteBuffer.h"
#include "sulo.CoreModule/ByteReader.h"
#include "sulo.CoreModule/Error.h"
#include "sulo.CoreModule/Format.h"
#include "sulo.CoreModule/Utils.h"

namespace game {

// The order here is the order of bytes in the block. Adding, removing, renaming or retyping a
// field changes the class version, and older blocks are then refused. Reordering does not, because
// the version text is sorted, so a new order would read older blocks into the wrong fields.
BOOST_DESCRIBE_STRUCT(PlayerSetting, (),
                      (currDataVersion, saveDataVersion, skillConfig, autoUseHpItem, autoUseHp2Item, autoUseMpItem,
                       autoUseMp2Item, autoUseTpItem, autoUseRpItem, blockMapChannelChat, isOpenAutoAttack,
                       hideOtherEffect, hideOtherPlayer, realTimeShadowLevel, fov, freeCamera, musicEffectVolume,
                       audioEffectVolume, costConfirmWorldChat, isOpenClickMove, isShowSimpleAvatar,
                       enabledRecycleTypes, enabledAutoRecycle, variables))

namespace {

using SkillBar = std::array<std::int32_t, PlayerSetting::MAX_SKILL_CFG_NUM>;
using Members = boost::describe::describe_members<PlayerSetting, boost::describe::mod_public>;

constexpr std::uint8_t kDesktopShadowLevel = 3;

/// The names that the version text gives the fields' types.
template <class T>
constexpr std::string_view TypeName() {
    // These names go into the hashed version text, so changing one makes Decode refuse the blocks
    // saved before. A field of a new type needs a name here and a branch in Encode, Decode and
    // ReadJson.
    if constexpr (std::is_same_v<T, bool>)
        return "Boolean";
    else if constexpr (std::is_same_v<T, std::uint8_t>)
        return "Byte";
    else if constexpr (std::is_same_v<T, std::int32_t>)
        return "Int32";
    else if constexpr (std::is_same_v<T, SkillBar>)
        return "Int32[]";
    else if constexpr (std::is_same_v<T, std::vector<std::int32_t>>)
        return "List`1";
    else if constexpr (std::is_same_v<T, PlayerSetting::Variables>)
        return "Dictionary`2";
    else
        static_assert(sizeof(T) == 0, "a field of a type that the block cannot hold");
}

/// Every field that the block stores, in its order: all but the two counters. `visit` is given the member pointer.
template <class Visit>
void ForEachStored(Visit visit) {
    boost::mp11::mp_for_each<Members>([&](auto member) {
        using Member = decltype(member);
        constexpr std::string_view kName = Member::name;
        if constexpr (kName != "currDataVersion" && kName != "saveDataVersion") visit(Member::pointer);
    });
}

/// An Int16 count from the block, which must be followed by that many elements of the size.
std::size_t ReadCount(sulo::ByteReader& reader, std::size_t elementBytes) {
    // Checked before the caller clears or fills its list: a count of 3 with elements of 4 bytes
    // needs 12 bytes, and 11 are refused. The exception ends in Decode, which returns false.
    const std::int16_t count = reader.ReadInt16();
    if (count < 0 || reader.Available() < static_cast<std::size_t>(count) * elementBytes) {
        throw sulo::Error(sulo::ErrorKind::Data, "The settings block is shorter than its lists");
    }
    return static_cast<std::size_t>(count);
}

// Keeps each key once. An existing key keeps its place and a new one goes to the end, which is
// also the order in which Encode writes them.
void Store(PlayerSetting::Variables& variables, std::int32_t key, std::int32_t value) {
    const auto found = std::ranges::find(variables, key, &PlayerSetting::Variables::value_type::first);
    if (found != variables.end()) {
        found->second = value;
    } else {
        variables.emplace_back(key, value);
    }
}

/// A recycle type is on the list once, or one removal would leave it switched on.
void AddOnce(std::vector<std::int32_t>& recycleTypes, std::int32_t recycleType) {
    if (std::ranges::find(recycleTypes, recycleType) == recycleTypes.end()) recycleTypes.push_back(recycleType);
}

[[noreturn]] void WrongValue(std::string_view field, const nlohmann::json& value) {
    throw sulo::Error(sulo::ErrorKind::Data,
                      sulo::Format("The default setting {0} cannot be {1}", field, value.dump()));
}

template <class Integer>
Integer IntegerFrom(std::string_view field, const nlohmann::json& value) {
    // A fraction such as 3.0 is refused even though its value is whole. The range check then turns
    // away 300 for a byte field, where a plain cast would quietly make it 44.
    if (!value.is_number_integer()) WrongValue(field, value);
    const auto number = value.get<std::int64_t>();
    if (number < std::numeric_limits<Integer>::min() || number > std::numeric_limits<Integer>::max()) {
        WrongValue(field, value);
    }
    return static_cast<Integer>(number);
}

template <class T>
void ReadJson(std::string_view field, const nlohmann::json& value, T& target) {
    if constexpr (std::is_same_v<T, bool>) {
        if (!value.is_boolean()) WrongValue(field, value);
        target = value.get<bool>();
    } else if constexpr (std::is_integral_v<T>) {
        target = IntegerFrom<T>(field, value);
    } else if constexpr (std::is_same_v<T, SkillBar>) {
        if (!value.is_array() || value.size() > target.size()) WrongValue(field, value);
        // A shorter array fills the bar from the left and leaves the rest empty: [5, 7] sets the
        // first two slots and puts 0 in the others.
        target.fill(0);
        for (std::size_t i = 0; i < value.size(); ++i) target[i] = IntegerFrom<std::int32_t>(field, value[i]);
    } else if constexpr (std::is_same_v<T, std::vector<std::int32_t>>) {
        if (!value.is_array()) WrongValue(field, value);
        target.clear();
        for (const auto& element : value) AddOnce(target, IntegerFrom<std::int32_t>(field, element));
    } else {
        // The variables are an object of decimal keys.
        if (!value.is_object()) WrongValue(field, value);
        target.clear();
        for (const auto& [key, element] : value.items()) {
            // JSON keys are text, so the key is parsed as a JSON value of its own: "12" gives the
            // number 12, while "abc" gives a discarded value, which IntegerFrom refuses like any
            // other that is not an integer.
            const auto number = nlohmann::json::parse(key, nullptr, false);
            Store(target, IntegerFrom<std::int32_t>(field, number), IntegerFrom<std::int32_t>(field, element));
        }
    }
}

// Counts only a real change, so choosing the present value again causes no save. The result tells
// the caller whether the world needs an update.
template <class T>
bool ChangeValue(std::int32_t& counter, T& field, T value) {
    if (field == value) return false;
    field = value;
    ++counter;
    return true;
}

}  // namespace

PlayerSetting& PlayerSetting::Instance() {
    static PlayerSetting instance;
    return instance;
}

// A second object beside Instance. The Apply methods compare addresses, so changes made to this
// one never reach the running scene.
PlayerSetting& PlayerSetting::DefaultPlayerSetting() {
    static PlayerSetting defaults;
    return defaults;
}

std::string PlayerSetting::ClassVersionText() {
    std::vector<std::pair<std::string_view, std::string_view>> fields;
    boost::mp11::mp_for_each<Members>([&](auto member) {
        using Field = std::remove_cvref_t<decltype(std::declval<PlayerSetting&>().*member.pointer)>;
        fields.emplace_back(member.name, TypeName<Field>());
    });
    // Sorted by name, so the text does not depend on the order of declaration. It begins
    // "PlayerSetting#Byte#audioEffectVolume#Byte#autoUseHp2Item#" and includes the two counters,
    // although the block leaves them out.
    std::ranges::sort(fields);
    std::string text = "PlayerSetting#";
    for (const auto& [name, type] : fields) text.append(type).append("#").append(name).append("#");
    return text;
}

std::string PlayerSetting::ComputeClassVersion() {
    return sulo::Utils::CalculateMD5(ClassVersionText());
}

const std::string& PlayerSetting::ClassVersion() {
    static const std::string version = ComputeClassVersion();
    return version;
}

PlayerSetting::PlayerSetting() {
    const auto* device = engine::Device::TryInstance();
    // Only Windows gets the higher level; on other platforms, or without a device object, the
    // field keeps its initial value.
    if (device && device->GetPlatform() == engine::Platform::Windows) realTimeShadowLevel = kDesktopShadowLevel;
}

void PlayerSetting::ChangeAutoUseHpItem(std::uint8_t value) {
    ChangeValue(currDataVersion, autoUseHpItem, value);
}

void PlayerSetting::ChangeAutoUseHp2Item(std::uint8_t value) {
    ChangeValue(currDataVersion, autoUseHp2Item, value);
}

void PlayerSetting::ChangeAutoUseMpItem(std::uint8_t value) {
    ChangeValue(currDataVersion, autoUseMpItem, value);
}

void PlayerSetting::ChangeAutoUseMp2Item(std::uint8_t value) {
    ChangeValue(currDataVersion, autoUseMp2Item, value);
}

void PlayerSetting::ChangeAutoUseRpItem(std::uint8_t value) {
    ChangeValue(currDataVersion, autoUseRpItem, value);
}

void PlayerSetting::ChangeAutoUseTpItem(std::uint8_t value) {
    ChangeValue(currDataVersion, autoUseTpItem, value);
}

void PlayerSetting::ChangeMusicEffectVolume(std::uint8_t value) {
    ChangeValue(currDataVersion, musicEffectVolume, value);
}

void PlayerSetting::ChangeAudioEffectVolume(std::uint8_t value) {
    if (ChangeValue(currDataVersion, audioEffectVolume, value)) ApplySound();
}

void PlayerSetting::ChangeFov(std::uint8_t value) {
    if (ChangeValue(currDataVersion, fov, value)) ApplyCamera();
}

void PlayerSetting::ChangeFreeCamera(bool isFree) {
    if (ChangeValue(currDataVersion, freeCamera, isFree)) ApplyCamera();
}

void PlayerSetting::ChangeHideOtherEffect(bool value) {
    ChangeValue(currDataVersion, hideOtherEffect, value);
}

void PlayerSetting::ChangeCostConfirmWorldChat(std::uint8_t nv) {
    // Sent to the server at once, while most of the setters only count the change and leave the
    // sending to a later call.
    if (ChangeValue(currDataVersion, costConfirmWorldChat, nv)) RequestSaveToServer();
}

void PlayerSetting::ChangeIsOpenAutoAttack(bool value) {
    ChangeValue(currDataVersion, isOpenAutoAttack, value);
}

void PlayerSetting::ChangeIsOpenClickMove(bool value) {
    ChangeValue(currDataVersion, isOpenClickMove, value);
}

void PlayerSetting::ChangeShowSimpleAvatar(bool value) {
    if (isShowSimpleAvatar == value) return;
    isShowSimpleAvatar = value;
    ++currDataVersion;
    // For any other object the scene is left null, so the value is stored and counted but nothing
    // on screen reacts.
    GameScene* scene = this == &Instance() ? GameScene::Current() : nullptr;
    if (scene) scene->OnShowSimpleAvatarChanged();
}

void PlayerSetting::ChangeShadowLevel(std::uint8_t value) {
    if (realTimeShadowLevel == value) return;
    realTimeShadowLevel = value;
    ApplyShadows();
    ++currDataVersion;
}

void PlayerSetting::ChangeHideOtherPlayer(bool value) {
    if (hideOtherPlayer == value) return;
    hideOtherPlayer = value;
    ++currDataVersion;
    GameScene* scene = this == &Instance() ? GameScene::Current() : nullptr;
    if (scene) scene->OnHideOtherPlayerChanged();
}

void PlayerSetting::ApplyCamera() const {
    if (this != &Instance()) return;
    const GameScene* scene = GameScene::Current();
    SVR2DCamera* camera = scene ? scene->mSceneCamera() : nullptr;
    if (!camera) return;
    camera->ChangeDistanceByPercent(static_cast<float>(fov) * kShareOfPercent);
    camera->SetFreeCamera(freeCamera);
}

void PlayerSetting::ApplyShadows() const {
    if (this != &Instance()) return;
    // Level 0 switches the projector shadow off and the terrain's instanced drawing on; any other
    // level does the reverse.
    if (ProjectorShadow::Existing()) ProjectorShadow::ActiveInstance(realTimeShadowLevel != 0);
    if (GameScene* scene = GameScene::Current()) scene->EnableTerrainDrawMeshInstanced(realTimeShadowLevel == 0);
}

void PlayerSetting::ApplySound() const {
    if (this != &Instance()) return;
    if (!GameAudioManager::HadInstance()) return;
    GameAudioManager::Instance().SetAudioEffectVolume(audioEffectVolume);
}

// Pushes the settings out in one go after a load, since Decode and Init write the fields without
// going through the Change methods.
void PlayerSetting::ApplyToWorld() const {
    if (this != &Instance()) return;
    ApplyCamera();
    ApplyShadows();
    ApplySound();
    if (GameScene* scene = GameScene::Current()) {
        scene->OnHideOtherPlayerChanged();
        scene->OnShowSimpleAvatarChanged();
    }
}

void PlayerSetting::ChangeEnabledAutoRecycle(bool value) {
    ChangeValue(currDataVersion, enabledAutoRecycle, value);
}

void PlayerSetting::AddRecycleType(std::int32_t recycleType) {
    // Unknown types and repeats are turned away before anything is counted, so the interface hears
    // only of real additions.
    if (!data::config::ItemTmpl::IsRecycleType(recycleType) || ExistRecycleType(recycleType)) return;
    enabledRecycleTypes.push_back(recycleType);
    AddCurrentDataVersion();
    if (GameWorldUI* ui = GameWorldUI::Installed()) ui->OnAutoRecycleTypeAdded(recycleType);
}

void PlayerSetting::RemoveRecycleType(std::int32_t recycleType) {
    // Not limited to valid recycle types, so a stray type that came with an old block can still be
    // taken off the list.
    const auto found = std::ranges::find(enabledRecycleTypes, recycleType);
    if (found == enabledRecycleTypes.end()) return;
    enabledRecycleTypes.erase(found);
    AddCurrentDataVersion();
    if (GameWorldUI* ui = GameWorldUI::Installed()) ui->OnAutoRecycleTypeRemoved(recycleType);
}

bool PlayerSetting::ExistRecycleType(std::int32_t recycleType) const {
    // A block saved with type 0 in it must not mark every item without a type.
    return data::config::ItemTmpl::IsRecycleType(recycleType) &&
           std::ranges::find(enabledRecycleTypes, recycleType) != enabledRecycleTypes.end();
}

std::int32_t PlayerSetting::GetVariable(std::int32_t key, std::int32_t defaultValue) const {
    const auto found = std::ranges::find(variables, key, &Variables::value_type::first);
    return found != variables.end() ? found->second : defaultValue;
}

void PlayerSetting::SetVariable(std::int32_t key, std::int32_t value) {
    Store(variables, key, value);
    // Counted even when the value is the same as before, unlike the settings that go through
    // ChangeValue.
    AddCurrentDataVersion();
}

bool PlayerSetting::FitsOnSkillBar(std::int32_t skillId) {
    // A skill without a key or without a row in the show table does not fit, so an unknown id
    // never stays on the bar.
    const auto key = data::config::SkillShow::Key(skillId);
    const auto* show = key ? data::config::SkillShow::Find(*key) : nullptr;
    return show && show->CanGoOnSkillBar();
}

std::array<std::int32_t, PlayerSetting::MAX_SKILL_CFG_NUM>& PlayerSetting::GetSkillConfig(
    std::span<const std::int32_t> learnedSkills) {
    // A zero in the first slot is taken to mean that the bar has not been filled yet. The caller
    // gets the array itself, and what it writes there directly is not counted as a change.
    if (skillConfig[0] == 0) InitSkillConfig(learnedSkills);
    return skillConfig;
}

void PlayerSetting::InitSkillConfig(std::span<const std::int32_t> learnedSkills) {
    std::size_t slot = 0;
    for (const std::int32_t skillId : learnedSkills) {
        if (slot == skillConfig.size()) break;
        // The slot advances only for a skill that fits, so the bar fills without gaps. Skills
        // beyond its length are left out.
        if (FitsOnSkillBar(skillId)) skillConfig[slot++] = skillId;
    }
    AddCurrentDataVersion();
}

bool PlayerSetting::AutoInsertSkill(std::int32_t skillDataId) {
    if (!FitsOnSkillBar(skillDataId)) return false;
    // 0 marks a free slot, and the leftmost one is used. With a full bar nothing changes and
    // nothing is sent.
    const auto empty = std::ranges::find(skillConfig, 0);
    if (empty == skillConfig.end()) return false;
    *empty = skillDataId;
    AddCurrentDataVersion();
    RequestSaveToServer();
    return true;
}

void PlayerSetting::ClearSkillConfig(std::int32_t skillDataId) {
    std::ranges::replace(skillConfig, skillDataId, 0);
    AddCurrentDataVersion();
}

bool PlayerSetting::SetSkillConfig(std::uint8_t pos, std::int32_t skillDataId) {
    if (pos >= skillConfig.size()) return false;
    // Removed from its old slot first, so a skill is never on the bar twice. A bar that begins 11,
    // 12, 0 becomes 0, 12, 11 when skill 11 is put at position 2. Whatever was in the target slot
    // is overwritten, not swapped.
    ClearSkillConfig(skillDataId);
    skillConfig[pos] = skillDataId;
    AddCurrentDataVersion();
    return true;
}

// Empties the slots whose skill no longer fits, without closing the gaps, so the other skills keep
// their positions. However many are emptied, it counts as one change.
void PlayerSetting::ModifySkillConfig() {
    bool isCleared = false;
    for (std::int32_t& skillId : skillConfig) {
        if (skillId == 0 || FitsOnSkillBar(skillId)) continue;
        skillId = 0;
        isCleared = true;
    }
    if (isCleared) AddCurrentDataVersion();
}

sulo::Bytes PlayerSetting::Encode() const {
    sulo::ByteBuffer buffer;
    // Two bytes held free for the total length, which is known only at the end. After them come
    // the version's length, the version text and the fields in described order.
    buffer.WriteInt16(0);
    const std::string& version = ClassVersion();
    buffer.WriteInt16(static_cast<std::int32_t>(version.size()));
    buffer.Write(sulo::AsBytes(version));
    ForEachStored([&](auto pointer) {
        const auto& field = this->*pointer;
        using T = std::remove_cvref_t<decltype(field)>;
        if constexpr (std::is_same_v<T, bool>) {
            buffer.WriteByte(field ? 1 : 0);
        } else if constexpr (std::is_same_v<T, std::uint8_t>) {
            buffer.WriteByte(field);
        } else if constexpr (std::is_same_v<T, SkillBar>) {
            for (const std::int32_t skillId : field) buffer.WriteInt32(skillId);
        } else if constexpr (std::is_same_v<T, std::vector<std::int32_t>>) {
            // Lists carry their count in front, which ReadCount takes back; the skill bar has a
            // fixed size and needs none.
            buffer.WriteInt16(static_cast<std::int32_t>(field.size()));
            for (const std::int32_t type : field) buffer.WriteInt32(type);
        } else {
            buffer.WriteInt16(static_cast<std::int32_t>(field.size()));
            for (const auto& [key, value] : field) {
                buffer.WriteInt32(key);
                buffer.WriteInt32(value);
            }
        }
    });
    sulo::Bytes block(buffer.GetAllReadBuff().begin(), buffer.GetAllReadBuff().end());
    // The length counts itself; a block too long for it is never sent, and its length is checked before that.
    const auto length = static_cast<std::uint16_t>(block.size());
    // Low byte first: a block of 300 bytes, 0x012C, begins with 2C 01.
    block[0] = static_cast<std::uint8_t>(length & 0xFF);
    block[1] = static_cast<std::uint8_t>(length >> 8);
    return block;
}

bool PlayerSetting::Decode(sulo::ByteView data) {
    try {
        sulo::ByteReader reader(data);
        // The length is only tested for zero, which means that there is no saved block.
        if (reader.ReadInt16() == 0) return false;
        const auto versionBytes = static_cast<std::uint16_t>(reader.ReadInt16());
        // Compared before any field is touched, because the fields carry no names or types and
        // another layout could not be told apart. A failure further on leaves some fields already
        // overwritten, so the caller has to reset them, as Setup does with Init.
        if (sulo::AsText(reader.ReadBytes(versionBytes)) != ClassVersion()) return false;
        ForEachStored([&](auto pointer) {
            auto& field = this->*pointer;
            using T = std::remove_cvref_t<decltype(field)>;
            if constexpr (std::is_same_v<T, bool>) {
                field = reader.ReadByte() != 0;
            } else if constexpr (std::is_same_v<T, std::uint8_t>) {
                field = reader.ReadByte();
            } else if constexpr (std::is_same_v<T, SkillBar>) {
                for (std::int32_t& skillId : field) skillId = reader.ReadInt32();
            } else if constexpr (std::is_same_v<T, std::vector<std::int32_t>>) {
                // The stored list replaces the defaults: a type that the player removed must not come back.
                const std::size_t count = ReadCount(reader, sizeof(std::int32_t));
                field.clear();
                for (std::size_t i = 0; i < count; ++i) AddOnce(field, reader.ReadInt32());
            } else {
                const std::size_t count = ReadCount(reader, 2 * sizeof(std::int32_t));
                // The variables are not cleared first, so stored values replace those with the
                // same key and other keys keep what they had.
                for (std::size_t i = 0; i < count; ++i) {
                    // Read into a local of its own, because C++ does not fix the order in which
                    // arguments are evaluated, and two reads in one call could swap key and value.
                    const std::int32_t key = reader.ReadInt32();
                    Store(field, key, reader.ReadInt32());
                }
            }
        });
    } catch (const std::exception&) {
        return false;
    }
    // Reset before the skill bar is cleaned, so that a slot emptied there still counts as an
    // unsaved change.
    currDataVersion = 0;
    saveDataVersion = 0;
    ModifySkillConfig();
    return true;
}

void PlayerSetting::LoadConfig(std::string_view text) {
    if (text.empty()) return;
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        throw sulo::Error(sulo::ErrorKind::Data, "The default settings are no JSON object");
    }
    // Read into a copy, so a wrong value throws before this object has changed at all. Fields that
    // the JSON does not name keep their present values.
    PlayerSetting loaded = *this;
    boost::mp11::mp_for_each<Members>([&](auto member) {
        const auto found = json.find(member.name);
        if (found != json.end()) ReadJson(member.name, *found, loaded.*member.pointer);
    });
    *this = std::move(loaded);
}

void PlayerSetting::SetByOther(const PlayerSetting& other) {
    // The counters stay as they are, so taking over another object's settings does not by itself
    // lead to a save.
    ForEachStored([&](auto pointer) { this->*pointer = other.*pointer; });
}

void PlayerSetting::RequestFromServer() {
    // Runs before the request goes out, so that it cannot wipe the settings which the answer
    // brings through Setup.
    Init();
    NetManager::Send(nolt::NET_C2S_Get_Operation_Data{});
}

void PlayerSetting::RequestSaveToServer() {
    // Equal counters mean that nothing is unsaved.
    if (currDataVersion == saveDataVersion) return;
    sulo::Bytes block = Encode();
    // The block's length field has 16 bits, so a block beyond the limit is logged and dropped
    // here. The counters still differ afterwards, and the next call tries again.
    if (block.size() > kMostBlockBytes) {
        engine::Log::Error("RequestSaveToServer failed! _data.length = {0}", block.size());
        return;
    }
    if (!NetManager::Send(nolt::NET_C2S_Set_Operation_Data{.data = std::move(block)})) return;
    // Reached only when the send succeeded; a failed one leaves the changes marked as unsaved.
    // After three changes the counters may stand at 3 and 0, and this brings the first back to 0.
    currDataVersion = saveDataVersion;
}

void PlayerSetting::Setup(const nolt::NET_S2C_Get_Operation_Data& servData) {
    // A missing, outdated or broken block is no error for the player: it ends in Init.
    if (Decode(servData.data)) {
        engine::Log::Info("Decode PlayerSetting!");
    } else {
        Init();
    }
    // The block may come after the map: what the world took from the defaults follows the role's settings.
    ApplyToWorld();
}

}  // namespace game
