/*
 * Builds a role's picture from layered parts, one for each display position. The Setup overloads
 * record the wanted part ids; the update methods compare them with the current ids, release what
 * differs and request the new parts from the shared pool. Answers come in through
 * OnReplacementObjectLoadOk, which accepts only the position's latest request. Sibling order
 * decides the drawing order, so each part is inserted by rank, whatever order the loads finish in.
 */
#include "gameCore/views/items/UIRoleAvatar.h"

#include <algorithm>
#include <string>

#include "engine/base/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "gameConfigs/ItemTmpl.h"
#include "gameProtocal/team/Members.h"
#include "sulo.CoreModule/Format.h"

namespace game {

DAVO_COMPONENT(UIRoleAvatar, engine::Component);

namespace {

constexpr std::string_view kPartBundle = "uiavatar/{0}";
constexpr std::uint8_t kBodyPos = nolt::tagEquipDisplay::EAE_Upper;

/// The place of a position in the drawing order; beyond the table for none.
std::size_t OrderOf(int pos) {
    // For a position not in the table, find gives the end, so the result is the table's size and
    // ranks after every listed position.
    const auto& order = UIRoleAvatar::kShowDisplayOrderConfig;
    return static_cast<std::size_t>(std::ranges::find(order, pos) - order.begin());
}

}  // namespace

void UIRoleAvatar::OnCreated() {
    mTrans = &GetNode();
}

engine::Node& UIRoleAvatar::Trans() {
    if (!mTrans) mTrans = &GetNode();
    return *mTrans;
}

void UIRoleAvatar::Setup(std::uint8_t sex, const nolt::tagAvatarEquipBase& avatarEquipBase) {
    this->sex = sex;
    // The equipment names its own positions, so one it leaves out would otherwise keep the part
    // wanted before.
    ClearRemoteData();
    Setup(avatarEquipBase);
    UpdateAllReplacement();
}

void UIRoleAvatar::Setup(const nolt::team::NET_SIS_role_state_to_team& data) {
    sex = data.bySex;
    // The index is the position itself: the third id belongs to position 2.
    for (std::size_t pos = 0; pos < data.dwEquipTypeID.size(); ++pos) {
        Setup(static_cast<int>(pos), data::config::ItemTmpl::Find(data.dwEquipTypeID[pos]));
    }
    UpdateAllReplacement();
}

void UIRoleAvatar::Setup(const nolt::tagAvatarEquipBase& ae) {
    for (const nolt::tagEquipDisplay& display : ae.AvatarEquip) Setup(display);
}

void UIRoleAvatar::Setup(const nolt::tagEquipDisplay& ae) {
    Setup(ae.byDisplayPos, data::config::ItemTmpl::Find(ae.dw_data_id));
}

void UIRoleAvatar::Setup(int pos, const data::config::ItemTmpl* itemTmpl) {
    Setup(pos, PartOf(pos, itemTmpl));
}

std::int32_t UIRoleAvatar::PartOf(int pos, const data::config::ItemTmpl* itemTmpl) const {
    const std::int32_t id = itemTmpl ? itemTmpl->resourceId : 0;
    // An id of 0 means no part, but the body position falls back to the default body, so taking
    // off the item does not leave it empty.
    if (id == 0 && pos == kBodyPos) return DefaultBody();
    return id;
}

// Only records the wish; the picture changes when an update method runs. A position out of range
// is logged and dropped before it can index the array.
void UIRoleAvatar::Setup(int pos, std::int32_t replacementId) {
    if (pos < 0 || pos >= static_cast<int>(kPositions)) {
        engine::Log::Error("UIRoleAvatar setup error! pos = {0}", pos);
        return;
    }
    remoteReplacementData[static_cast<std::size_t>(pos)] = replacementId;
}

void UIRoleAvatar::UpdateAllReplacement() {
    for (std::uint8_t pos = 0; pos < kPositions; ++pos) TryUpdateReplacement(pos);
}

// Stops at the first change, so the work can be spread over several calls. If positions 1 and 4
// differ, the first call handles 1, the second 4, and the third returns false.
bool UIRoleAvatar::UpdateOnceReplacement() {
    for (std::uint8_t pos = 0; pos < kPositions; ++pos) {
        if (TryUpdateReplacement(pos)) return true;
    }
    return false;
}

bool UIRoleAvatar::TryUpdateReplacement(std::uint8_t pos) {
    if (pos >= kPositions) return false;
    const std::int32_t wanted = remoteReplacementData[pos];
    if (currentReplacementData[pos] == wanted) return false;
    // Must come before the new id is stored, because it resets the current id to 0 and the answer
    // to the load would then be turned away.
    ReleaseReplacement(pos);
    currentReplacementData[pos] = wanted;
    if (wanted == 0) return true;

    // Raised before the load starts, so the number the callback carries is already the position's
    // latest.
    ++mRequests[pos];
    const std::string name = std::to_string(wanted);
    gamebase::ABObjectPool::Instance().Load(sulo::Format(kPartBundle, wanted), name,
                                            LoadObjectCallback::Acquire(*this, pos, wanted, mRequests[pos]));
    return true;
}

void UIRoleAvatar::ClearAll() {
    ClearRemoteData();
    ReleaseAll();
}

void UIRoleAvatar::ReleaseAll() {
    for (int pos = static_cast<int>(kPositions) - 1; pos >= 0; --pos) ReleaseReplacement(pos);
}

void UIRoleAvatar::ReleaseReplacement(int pos) {
    const auto at = static_cast<std::size_t>(pos);
    if (engine::Node* object = replacementObjects.at(at).Get()) {
        gamebase::ABObjectPool::Instance().TryRecycleOrDestory(object);
    }
    replacementObjects[at] = nullptr;
    // This also turns away a part still loading: its request carries an id other than 0 and no
    // longer matches.
    currentReplacementData[at] = 0;
}

void UIRoleAvatar::OnReplacementObjectLoadOk(engine::Node* go, const LoadObjectCallback& request) {
    if (!go) return;
    const std::uint8_t pos = request.replacementPos;
    // Only the latest request of the position may fill it: when a wish goes away and comes back while its part
    // loads, the earlier request for the same id answers too.
    if (pos >= kPositions || currentReplacementData[pos] != request.replacementId ||
        mRequests[pos] != request.request) {
        gamebase::ABObjectPool::Instance().TryRecycleOrDestory(go);
        return;
    }
    engine::Node& trans = Trans();
    go->SetLayer(trans.GetLayer());
    go->SetLocalPosition(engine::Vec3(0));
    go->SetLocalRotation(engine::kNoRotation);
    go->SetLocalScale(engine::Vec3(1));
    // Keeping the local values makes the position, rotation and scale set above count relative to
    // the avatar's node.
    go->SetParent(&trans, engine::Keep::Local);
    replacementObjects[pos] = go;
    go->SetSiblingIndex(static_cast<std::size_t>(GetReplacementObjectSiblingIndex(pos)));
}

// Finds the first child that ranks higher and takes its place; children that are not parts are
// skipped. With ranks 0, 3 and 5 present, a part of rank 4 gets index 2. If none ranks higher, the
// number of children is returned and the part goes last.
int UIRoleAvatar::GetReplacementObjectSiblingIndex(int pos) const {
    const std::size_t rank = OrderOf(pos);
    const engine::Node& trans = mTrans ? *mTrans : GetNode();
    const auto children = trans.Children();
    for (std::size_t index = 0; index < children.size(); ++index) {
        const int other = GetReplacementObjectPos(children[index].get());
        if (other < 0) continue;
        if (rank < OrderOf(other)) return static_cast<int>(index);
    }
    return static_cast<int>(children.size());
}

int UIRoleAvatar::GetReplacementObjectPos(const engine::Node* go) const {
    if (!go) return -1;
    for (int pos = static_cast<int>(kPositions) - 1; pos >= 0; --pos) {
        if (replacementObjects[static_cast<std::size_t>(pos)].Get() == go) return pos;
    }
    return -1;
}

engine::Node* UIRoleAvatar::ReplacementObject(int pos) const {
    return replacementObjects.at(static_cast<std::size_t>(pos)).Get();
}

}  // namespace game
