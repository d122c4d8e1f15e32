/*
 * Builds the small world in which the NPC and quest view tests run, and gives them short ways to
 * drive and read it. The constructor fills the static config tables, the text table and the player
 * state in DataCache, connects the channel, and then creates the interface from one JSON template.
 * The destructor undoes this, because those tables and singletons outlive a single test. Tests
 * change the state through SetRole and SetQuests, then look at the views through helpers that
 * search by node path from two roots: the interface, and the shell that holds the message box and
 * the tip.
 */
#include "gameCore/views/items/NpcViewsFixture.h"

#include <stdexcept>

#include "engine/assets/Template.h"
#include "engine/ui/Label.h"
#include "gameBase/UIKit/CustomListView.h"
#include "gameConfigs/ItemTmpl.h"
#include "gameConfigs/MonsterTmpl.h"
#include "gameConfigs/NpcFunction.h"
#include "gameConfigs/QuestTmpl.h"
#include "gameCore/app/Constants.h"
#include "gameCore/app/StringConfig.h"
#include "gameCore/state/DataCache.h"
#include "gameCore/ui/MessageBoxView.h"
#include "gameCore/ui/ShellFixture.h"
#include "gameProtocal/role/Attributes.h"

namespace game::test {

namespace {

// Two naming schemes meet here. A "$x" in a field points to the node whose "id" is x, while Find
// walks the "name" values, as in "views/NpcDialogView". That is why the two title nodes share a
// name but have the ids "title" and "questTitle". Renaming a node breaks the path helpers;
// changing an id breaks the field that refers to it. The three views start hidden, and the 40 high
// "row" is the height that the panel test takes as its lower bound.
constexpr std::string_view kRoot = R"({
  "components": [{ "component": "GameUI", "fields": { "viewManager": "$views", "questPanel": "$panel" } }],
  "children": [
    { "id": "panel", "name": "questPanel", "rect": { "sizeDelta": [300, 200] },
      "components": [{ "component": "Animator" }, { "component": "QuestPanel", "fields": { "questList": "$rows" } }],
      "children": [
        { "id": "rows", "name": "rows", "rect": { "anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0, 1], "sizeDelta": [0, 0] },
          "components": [{ "component": "QuestPanelListView", "fields": { "autoResetPivot": false } }],
          "children": [
            { "name": "row", "rect": { "sizeDelta": [300, 40] },
              "components": [{ "component": "QuestPanelListViewItem", "fields": { "questDesc": "$summary" } }],
              "children": [{ "id": "summary", "name": "summary", "rect": { "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-20, -10] },
                             "components": [{ "component": "Label" }] }] }
          ] }
      ] },
    { "id": "views", "name": "views", "rect": { "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0] },
      "components": [{ "component": "GameViewManager", "fields": { "viewRoot": "$views" } }],
      "children": [
        { "name": "NpcDialogView", "shown": false, "rect": { "sizeDelta": [800, 500] },
          "components": [{ "component": "NpcDialogView", "fields": {
            "title": "$title", "dialogText": "$words", "functionsArea": "$area", "functions": "$list" } }],
          "children": [
            { "id": "title", "name": "title", "rect": {}, "components": [{ "component": "Label" }] },
            { "id": "words", "name": "words", "rect": {}, "components": [{ "component": "Label" }] },
            { "id": "area", "name": "area", "rect": { "sizeDelta": [800, 600] },
              "children": [
                { "id": "list", "name": "list", "rect": { "anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0, 1], "sizeDelta": [0, 0] },
                  "components": [{ "component": "CustomListView", "fields": { "autoResetPivot": false } }],
                  "children": [
                    { "name": "button", "rect": { "sizeDelta": [800, 50] },
                      "components": [{ "component": "NpcFunctionItem", "fields": { "functionDesc": "$caption", "questMark": "$mark" } }],
                      "children": [
                        { "id": "caption", "name": "caption", "rect": {}, "components": [{ "component": "Label" }] },
                        { "id": "mark", "name": "mark", "rect": {} }
                      ] }
                  ] }
              ] }
          ] },
        { "name": "NpcQuestDetailView", "shown": false, "rect": { "sizeDelta": [800, 500] },
          "components": [{ "component": "NpcQuestDetailView", "fields": {
            "title": "$questTitle", "questText": "$story", "awardDesc": "$reward",
            "itemAwards": ["$award1", "$award2", "$award3", "$award4"], "acceptButton": "$accept", "completeButton": "$complete" } }],
          "children": [
            { "id": "questTitle", "name": "title", "rect": {}, "components": [{ "component": "Label" }] },
            { "id": "story", "name": "story", "rect": { "sizeDelta": [400, 10] }, "components": [{ "component": "Label" }] },
            { "id": "reward", "name": "reward", "rect": {}, "components": [{ "component": "Label" }] },
            { "id": "award1", "name": "award1", "rect": {}, "components": [{ "component": "Image" }, { "component": "ItemTmplImage" }] },
            { "id": "award2", "name": "award2", "rect": {}, "components": [{ "component": "Image" }, { "component": "ItemTmplImage" }] },
            { "id": "award3", "name": "award3", "rect": {}, "components": [{ "component": "Image" }, { "component": "ItemTmplImage" }] },
            { "id": "award4", "name": "award4", "rect": {}, "components": [{ "component": "Image" }, { "component": "ItemTmplImage" }] },
            { "id": "accept", "name": "accept", "rect": {} },
            { "id": "complete", "name": "complete", "rect": {} }
          ] },
        { "name": "QuestBookView", "shown": false, "rect": {}, "components": [{ "component": "GameView" }] }
      ] }
  ]
})";

// The elder's list carries the awkward cases: 99 has no row in kFunctions, 11 appears twice, and
// 12 to 14 have class or level conditions. The hermit has no functionList key at all, which
// differs from a list whose entries are all filtered out.
constexpr std::string_view kNpcs = R"({"data": [
    {"id": 500, "name": "Elder Maren", "dialogue": "Welcome, traveller.", "type": 3, "functionList": [11, 12, 13, 99, 11, 14]},
    {"id": 501, "name": "Guard Tor", "dialogue": "Halt.", "type": 3, "functionList": [20]},
    {"id": 502, "name": "Hermit", "dialogue": "Leave me be.", "type": 3}
]})";

// The conditions sit on both sides of the fixture's role, which has level 10 and class 1: row 12
// asks for exactly level 10 and class 1, row 13 for class 2, and row 14 for level 11, one too
// high. Row 20 names the rows 21 and 22 in its parameter, so those ids must stay in step with it.
constexpr std::string_view kFunctions = R"({"data": [
    {"id": 11, "describe": "Trade", "functionListType": 1, "parameter": "ShopView:3"},
    {"id": 12, "describe": "Warriors only", "functionListType": 7, "needLv": 10, "needProfessional": 1},
    {"id": 13, "describe": "Mages only", "functionListType": 7, "needProfessional": 2},
    {"id": 14, "describe": "Veterans", "functionListType": 7, "needLv": 11},
    {"id": 20, "describe": "More", "functionListType": 5, "parameter": "21;22", "parameter2": "What else?"},
    {"id": 21, "describe": "Back", "functionListType": 6},
    {"id": 22, "describe": "Mend all", "functionListType": 3, "parameter": "0", "parameter2": "-1"}
]})";

// Rewards: a sword for warriors, a staff for mages, a ring for men and a charm for either sex that comes in none.
constexpr std::string_view kQuests = R"({"data": [
    {"id": 101, "questTitle": "Wolves at the gate", "questLv": 1, "receiveNpcId": 500, "CompleteNpcId": 501,
     "npcDesc0": "Wolves!", "npcDesc1": "Still wolves.", "npcDesc2": "Well done.", "reward": "Silver and steel",
     "monsterId": [3001], "monsterNumber": [5], "questView": "QuestBookView",
     "rewardItem1": 2002, "rewardItemNum1": 1, "rewardProfessional1": 2, "rewardSex1": 7,
     "rewardItem2": 2001, "rewardItemNum2": 1, "rewardProfessional2": 1, "rewardSex2": 7,
     "rewardItem3": 2003, "rewardItemNum3": 2, "rewardProfessional3": 0, "rewardSex3": 1,
     "rewardItem4": 2004, "rewardItemNum4": 0, "rewardProfessional4": 0, "rewardSex4": 7},
    {"id": 102, "questTitle": "A letter", "questLv": 1, "receiveNpcId": 500, "CompleteNpcId": 500,
     "npcDesc0": "Take this.", "npcDesc1": "Hurry.", "npcDesc2": "Thank you."},
    {"id": 103, "questTitle": "The deep cave", "questLv": 12, "receiveNpcId": 500, "CompleteNpcId": 500,
     "npcDesc0": "Not yet."},
    {"id": 104, "questTitle": "The hermit's herbs", "questLv": 1, "frontTask": 102, "receiveNpcId": 502, "CompleteNpcId": 502}
]})";

// Items 2001 to 2004 are the rewards that quest 101 refers to by id. The last row has no name but
// carries the equipment and mending values.
constexpr std::string_view kItems = R"({"data": [
    {"id": 2001, "name": "Sword"}, {"id": 2002, "name": "Staff"}, {"id": 2003, "name": "Ring"}, {"id": 2004, "name": "Charm"},
    {"id": 9000003, "equip_position": 3, "newnessToUse": 10, "durabilityCostMoney": [100, 300]}
]})";

// One "key:text" entry per line, with {0} as the place for an amount. Tests compare tips with
// these words literally, so a changed text needs the same change in the expectations.
constexpr std::string_view kTexts =
    "OK:OK\nCancel:Cancel\n"
    "E_Client_411:Mending costs {0} silver.\nE_Client_412:Nothing needs mending.\n"
    "E_Compose_3:Not enough silver.\n"
    "E_Marry_4:Divorce?\nE_Marry_5:You are not married.\n"
    "E_QuestC_4:Not yet.\nE_QuestC_5:Not finished.\nE_QuestC_8:Another quest first.\nE_QuestC_10:Done already.\n";

}  // namespace

// The order matters. The cache is cleared before anything writes to it, and the tables, the texts
// and the role are in place before the interface exists, so views that read them while being
// created find complete data.
NpcViewsFixture::NpcViewsFixture() {
    DataCache::ClearInstance();
    // Question, Answer, AsksPlayer and TipText all search from this node, not from the interface
    // root.
    shell = &MakeShell().GetNode();
    StringConfig::LoadFromFile(kTexts);
    data::config::MonsterTmpl::AddConfigsByJson(kNpcs);
    data::config::NpcFunction::AddConfigsByJson(kFunctions);
    data::config::QuestTmpl::AddConfigsByJson(kQuests);
    data::config::ItemTmpl::AddConfigsByJson(kItems);
    // Writes into DataCache, so it has to follow the ClearInstance call above; the other way round
    // the role would be lost.
    SetRole(kLevel);
    ConnectChannel();
    GameUI::CreateInstance(engine::Template("gameui", kRoot));
    root = GameUI::Instance();
    RunFrames();
    // The result is dropped on purpose: errors logged during the setup should not turn up when a
    // test reads its own.
    TakeErrors();
}

// The interface goes first, while the cache and the tables that its views read still exist. After
// that the static data is emptied, so that the next test does not find rows or player state from
// this one.
NpcViewsFixture::~NpcViewsFixture() {
    GameUI::DestoryInstance();
    DataCache::ClearInstance();
    data::config::MonsterTmpl::ClearConfigs();
    data::config::NpcFunction::ClearConfigs();
    data::config::QuestTmpl::ClearConfigs();
    data::config::ItemTmpl::ClearConfigs();
    StringConfig::Clear();
}

// Stores a whole new attribute record instead of changing the present one, so a level or spouse
// from an earlier call does not linger: SetRole(12) also sets the spouse back to 0. Class and sex
// stay the same for every call.
void NpcViewsFixture::SetRole(std::int32_t level, std::int32_t spouse) {
    nolt::NET_SIS_get_role_init_state_att att;
    // One zero per attribute up to ERA_End, so a lookup by attribute index below that stays inside
    // the list.
    att.nAtt.assign(Constants::ERA_End, 0);
    att.nLevel = level;
    att.eClassType = kWarrior;
    // This value decides rewards: the ring of quest 101 has rewardSex3 1 and fits, while a reward
    // for sex 0 does not.
    att.Avatar.bySex = 1;
    att.dwSpouseID = spouse;
    DataCache::Instance().InitPlayerRoleAttData(att);
}

// Each call hands over both lists, so it describes the complete quest state; pass an empty list
// for none. The tests rely on this replacing what an earlier call set.
void NpcViewsFixture::SetQuests(std::vector<std::int16_t> completed,
                                std::vector<nolt::quest::tagIncompleteQuestMsgInfo> running) {
    DataCache& model = DataCache::Instance();
    model.InitPlayerQuestCompleteList({.completeQuest = std::move(completed)});
    model.InitPlayerQuestList({.incompleteQuest = std::move(running)});
}

// The node is there while the view is closed too, so a test can ask a closed view for its state.
NpcDialogView& NpcViewsFixture::Dialog() const {
    return *Find("views/NpcDialogView").GetComponent<NpcDialogView>();
}

NpcQuestDetailView& NpcViewsFixture::Detail() const {
    return *Find("views/NpcQuestDetailView").GetComponent<NpcQuestDetailView>();
}

QuestPanel& NpcViewsFixture::Panel() const {
    return *Find("questPanel").GetComponent<QuestPanel>();
}

// Lays the list out first, so the count and the captions reflect the present data without waiting
// for a frame.
std::vector<std::string> NpcViewsFixture::Buttons() const {
    gamebase::CustomListView& list = *Dialog().mFunctions;
    list.LayOutNow();
    std::vector<std::string> captions;
    for (int i = 0; i < list.ItemCount(); ++i) captions.push_back(Button(i).functionDesc->Text());
    return captions;
}

// An index without a control throws with the index in its message, so a missing button fails the
// test with a reason instead of a null dereference.
NpcFunctionItem& NpcViewsFixture::Button(int index) const {
    gamebase::CustomListView& list = *Dialog().mFunctions;
    list.LayOutNow();
    engine::Node* control = list.GetItemControl(index);
    if (!control) throw std::out_of_range("no button " + std::to_string(index));
    return *control->GetComponent<NpcFunctionItem>();
}

// Paths start below the interface root. An unknown path throws with the path as its message, which
// keeps the callers free of null checks.
engine::Node& NpcViewsFixture::Find(std::string_view path) const {
    engine::Node* node = root->GetNode().Find(path);
    if (!node) throw std::invalid_argument(std::string(path));
    return *node;
}

bool NpcViewsFixture::AsksPlayer() const {
    return shell->Find("messageBox")->IsShown();
}

// Reads the label whether or not the box shows, so check AsksPlayer first to know that the
// question is a current one.
std::string NpcViewsFixture::Question() const {
    return shell->Find("messageBox/Content")->GetComponent<engine::Label>()->Text();
}

// Calls the box's handlers directly, without a simulated tap or a check that the box is showing.
void NpcViewsFixture::Answer(bool ok) {
    auto* box = shell->Find("messageBox")->GetComponent<MessageBoxView>();
    if (ok) {
        box->OnOkClicked();
    } else {
        box->OnCancellicked();
    }
}

// The label is read only while the tip shows, so text left over from an earlier tip is not taken
// for a new one.
std::string NpcViewsFixture::TipText() const {
    const engine::Node* tip = shell->Find("tip");
    return tip->IsShown() ? shell->Find("tip/text")->GetComponent<engine::Label>()->Text() : std::string();
}

// Waiting for silence would be slow and uncertain, so this sends a marker and reads the next
// message. Anything the client sent before comes out first, and then either the type or the id
// differs. The marker's NPC id, -77, belongs to no row in kNpcs, so a real accept request, say for
// NPC 500, is not mistaken for it. When the answer is true, the marker has been consumed as well.
bool NpcViewsFixture::NothingSent() {
    NetManager::Send(nolt::quest::NET_SIC_npc_accept_quest{.dwNPCID = -77});
    const auto marker = Read<nolt::quest::NET_SIC_npc_accept_quest>();
    return marker && marker->dwNPCID == -77;
}

}  // namespace game::test
