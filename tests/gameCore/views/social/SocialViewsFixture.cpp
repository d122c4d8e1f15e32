/*
 * Builds the scene for the social tests from a JSON template and answers their questions about
 * what the player sees. List, Page and Slot write the repeated parts, and Root joins them into one
 * document for GameUI. The constructor fills the global data, strings and script module before it
 * creates the scene, and the destructor clears them again, so that tests do not share state. Lists
 * and menus are looked up below root, tips and questions below shell.
 */
#include "gameCore/views/social/SocialViewsFixture.h"

#include "engine/assets/Template.h"
#include "engine/scene/Node.h"
#include "engine/ui/Label.h"
#include "gameCore/app/Constants.h"
#include "gameCore/app/StringConfig.h"
#include "gameCore/ui/MenuPopup.h"
#include "gameCore/ui/ShellFixture.h"
#include "sulo.CoreModule/Format.h"

namespace game::test {
namespace {

constexpr int kSlotCount = 3;

/// A list of one row of that component, whose labels are named name, prof, lev, sex and the own columns given; the
/// fields are the own columns' fields, each set to the node of that name.
std::string List(std::string_view id, std::string_view component, std::vector<std::string_view> ownColumns) {
    // A value that starts with $ refers to a node by its id. The list's id is the prefix because
    // the lists use the same label names: roleName in friendList points at "$friendList-name".
    std::string fields = sulo::Format(
        R"("roleName": "${0}-name", "roleProf": "${0}-prof", "roleLev": "${0}-lev", "roleSex": "${0}-sex")", id);
    std::string labels;
    const auto label = [&labels, id](std::string_view name, std::string_view extra = "") {
        // Each label starts with a comma and a space, and substr(2) below cuts the first pair. The
        // JSON braces are not escaped, so the text relies on Format replacing just the numbered
        // places.
        labels += sulo::Format(
            R"(, { "id": "{0}-{1}", "name": "{1}", "rect": {}, "components": [{ "component": "Label" }{2}] })", id,
            name, extra);
    };
    label("name", R"(, { "component": "PooledNameLabel" })");
    for (std::string_view column : {"prof", "lev", "sex"}) label(column);
    for (std::string_view column : ownColumns) {
        fields += sulo::Format(R"(, "{1}": "${0}-{1}")", id, column);
        label(column);
    }
    return sulo::Format(
        R"({ "id": "{0}", "name": "{0}", "rect": { "sizeDelta": [900, 300] }, "components": [{ "component": "CustomListView", "fields": { "autoResetPivot": false } }],
        "children": [{ "name": "row", "rect": { "sizeDelta": [900, 50] },
          "components": [{ "component": "Image" }, { "component": "SelectableImage" }, { "component": "{1}", "fields": { {2} } }],
          "children": [{3}] }] })",
        id, component, fields, labels.substr(2));
}

// Puts the node of the empty note in front of the given children. Neither fields nor children may
// be empty, since a comma is written beside each.
std::string Page(std::string_view name, std::string_view component, std::string_view fields,
                 std::string_view children) {
    return sulo::Format(
        R"({ "name": "{0}", "rect": {}, "components": [{ "component": "{1}", "fields": { {2}, "emptyNote": "${0}-none" } }],
        "children": [{ "id": "{0}-none", "name": "none", "rect": {} }, {3}] })",
        name, component, fields, children);
}

// The index is part of the ids because the slots share one document. The glow starts hidden, so a
// slot is unmarked until it is chosen.
std::string Slot(int index) {
    return sulo::Format(R"({ "name": "slot{0}", "rect": { "sizeDelta": [200, 100] },
        "components": [{ "component": "Image" }, { "component": "FriendRecommendItem", "fields": {
          "itemIcon": "$face{0}", "profImage": "$mark{0}", "nameText": "$name{0}", "levText": "$lev{0}", "selectShow": "$glow{0}" } }],
        "children": [
          { "id": "face{0}", "name": "face", "rect": {}, "components": [{ "component": "Image" }, { "component": "IconImage", "fields": { "iconType": "head" } }] },
          { "id": "mark{0}", "name": "mark", "rect": {}, "components": [{ "component": "Image" }, { "component": "StateImage" }] },
          { "id": "name{0}", "name": "name", "rect": {}, "components": [{ "component": "Label" }] },
          { "id": "lev{0}", "name": "lev", "rect": {}, "components": [{ "component": "Label" }] },
          { "id": "glow{0}", "name": "glow", "shown": false, "rect": {} }
        ] })",
                        index);
}

std::string Root() {
    std::string slots;
    for (int i = 0; i < kSlotCount; ++i) slots += (i ? ", " : "") + Slot(i);
    // The node names make up the paths that the tests use, such as pages/friends/friendList. The
    // count labels end in a comma because a list follows them.
    const std::string pages =
        Page("friends", "FriendPage", R"("friendNumText": "$friendCount", "friendList": "$friendList")",
             R"({ "id": "friendCount", "name": "count", "rect": {}, "components": [{ "component": "Label" }] }, )" +
                 List("friendList", "FriendListItem", {"rfrival"})) +
        ", " + Page("blacks", "BlackPage", R"("blackList": "$blackList")", List("blackList", "BlackListItem", {})) +
        ", " +
        Page("foes", "FoePage", R"("foeList": "$foeList")",
             List("foeList", "FoeListItem", {"killedTimes", "beKilledTimes"})) +
        ", " +
        Page("brothers", "BrotherPage", R"("BrotherNumText": "$brotherCount", "BrotherList": "$brotherList")",
             R"({ "id": "brotherCount", "name": "count", "rect": {}, "components": [{ "component": "Label" }] }, )" +
                 List("brotherList", "BrotherListItem", {"brotherDesc", "brotherhood"})) +
        ", " +
        Page("couple", "CouplePage", R"("coupleList": "$coupleList")",
             List("coupleList", "CoupleListItem", {"roleRel", "rfrival"})) +
        ", " +
        Page("mentors", "MentorPage", R"("mentorList": "$mentorList")",
             List("mentorList", "MentorListItem", {"roleRel"}));
    // The pages stand beside the views and not below SocialView, so their rows can be checked
    // while that view is closed.
    return sulo::Format(R"({
  "components": [{ "component": "GameUI", "fields": { "viewManager": "$views", "confirmBoxManager": "$boxes", "menuPopup": "$menu" } }],
  "children": [
    { "id": "views", "name": "views", "rect": {}, "components": [{ "component": "GameViewManager", "fields": { "viewRoot": "$views" } }],
      "children": [
        { "name": "ChatView", "shown": false, "rect": {}, "components": [{ "component": "ChatView" }] },
        { "name": "SocialView", "shown": false, "rect": {}, "components": [{ "component": "SocialView" }] }
      ] },
    { "name": "pages", "rect": {}, "children": [{0}] },
    { "id": "boxes", "name": "boxes", "shown": false, "rect": {}, "components": [{ "component": "GameConfirmBoxManager" }],
      "children": [
        { "name": "FriendRecommendView", "shown": false, "rect": {}, "components": [{ "component": "FriendRecommendView" }], "children": [{1}] }
      ] },
    { "id": "menu", "name": "menu", "shown": false, "rect": {},
      "components": [{ "component": "MenuPopup", "fields": { "popupPanel": "$panel" } }],
      "children": [{ "id": "panel", "name": "panel", "rect": {}, "components": [{ "component": "GridLayout" }],
        "children": [{ "name": "entry", "rect": {}, "components": [{ "component": "Image" }, { "component": "Button" }],
          "children": [{ "name": "caption", "rect": {}, "components": [{ "component": "Label" }] }] }] }] }
  ]
})",
                        pages, slots);
}

}  // namespace

// Logs a call as its name and arguments, for example "KickBrotherRole 12". The pointer form of
// any_cast gives null on another type instead of throwing, so an argument that is not exactly an
// int32_t is logged as "?".
std::any ScriptCalls::InvokeMainMethod(std::string_view methodName, HotFix::Args args) {
    std::string call(methodName);
    for (const std::any& arg : args) {
        const auto* number = std::any_cast<std::int32_t>(&arg);
        call += " " + (number ? std::to_string(*number) : std::string("?"));
    }
    calls.push_back(std::move(call));
    return {};
}

SocialViewsFixture::SocialViewsFixture() {
    DataCache::ClearInstance();
    shell = &MakeShell().GetNode();
    StringConfig::LoadFromFile("OK:OK\nE_Social_7:Too many friends\nE_Script_3:No kick without the module.\n");
    ConnectChannel();
    // The creator hands out a member of this fixture, so the destructor has to unset it before the
    // fixture is gone.
    HotFix::SetHotFixCreator([this] { return engine::Ref<HotFix::IHotFixImpl>(&script); });
    nolt::NET_SIS_get_role_init_state_att att;
    att.dwRoleId = kPlayer;
    att.nAtt.assign(Constants::ERA_End, 0);
    att.nBrotherhood = kOwnBrotherhood;
    att.dwSpouseID = kSpouse;
    // The role data, with the spouse's id, has to be in the cache before GameUI is created,
    // because the couple page draws before its first frame.
    DataCache::Instance().InitPlayerRoleAttData(std::move(att));
    GameUI::CreateInstance(engine::Template("gameui", Root()));
    root = GameUI::Instance();
    RunFrames(2);
    // Calls made while the scene starts up are dropped, so that a test's log holds only its own.
    script.calls.clear();
    TakeErrors();
}

// The scene goes first, while the data, strings and script module that it may use still exist.
SocialViewsFixture::~SocialViewsFixture() {
    GameUI::DestoryInstance();
    HotFix::SetHotFixCreator(nullptr);
    DataCache::ClearInstance();
    StringConfig::Clear();
}

std::shared_ptr<nolt::social::tagFriendInfo> SocialViewsFixture::Friend(std::int32_t id, bool online,
                                                                        std::int32_t value) {
    return std::make_shared<nolt::social::tagFriendInfo>(nolt::social::tagFriendInfo{
        .dwFriendID = id, .dwFriVal = value, .nLevel = 12, .eClassType = 2, .bySex = 1, .bOnline = online});
}

// Copies the records, so later changes to them do not reach the cache. A new load replaces the
// earlier list: 3 friends followed by 51 make 51.
void SocialViewsFixture::LoadFriends(std::vector<std::shared_ptr<nolt::social::tagFriendInfo>> friends) {
    nolt::social::NET_SIS_send_friend_list list;
    for (const auto& each : friends) list.FriendInfo.push_back(*each);
    DataCache::Instance().InitPlayerFriendList(std::move(list));
}

// Throws with the path as its message, so a wrong path is reported by name instead of ending in a
// null dereference.
engine::Node& SocialViewsFixture::Find(std::string_view path) const {
    engine::Node* node = root->GetNode().Find(path);
    if (!node) throw std::out_of_range(std::string(path));
    return *node;
}

std::string SocialViewsFixture::TextOf(std::string_view path) const {
    return Get<engine::Label>(path).Text();
}

// A hidden popup counts as having no entries, whatever names it still holds.
std::vector<std::string> SocialViewsFixture::MenuShown() const {
    if (!root->menuPopup->GetNode().IsShown()) return {};
    return root->menuPopup->MenusName();
}

bool SocialViewsFixture::AsksPlayer() const {
    return shell->Find("messageBox")->IsShown();
}

// Reads the text whether or not the box is shown, so it means something only while AsksPlayer is
// true.
std::string SocialViewsFixture::Question() const {
    return shell->Find("messageBox/Content")->GetComponent<engine::Label>()->Text();
}

std::string SocialViewsFixture::TipText() const {
    const engine::Node* tip = shell->Find("tip");
    return tip->IsShown() ? shell->Find("tip/text")->GetComponent<engine::Label>()->Text() : std::string();
}

}  // namespace game::test
