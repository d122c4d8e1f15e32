#include "gameBase/ABManager.h"
#include "gameBase/ABObjectPool.h"
#include "gameBase/BundleShelf.h"
#include "gameConfigs/ItemTmpl.h"
#include "gameCore/views/items/UIRoleAvatar.h"
#include "gameProtocal/team/Members.h"
#include "sulo.CoreModule/Format.h"

namespace game {
namespace {

using data::config::ItemTmpl;
using testing::ElementsAre;

constexpr std::int32_t kManBody = 1001;
constexpr std::int32_t kWomanBody = 2001;
constexpr std::int32_t kPlate = 1002;
constexpr std::int32_t kRobe = 1003;
constexpr std::int32_t kSword = 1301;
constexpr std::int32_t kHair = 1101;
constexpr std::int32_t kWings = 1601;

constexpr std::int32_t kPlateItem = 9000001;
constexpr std::int32_t kSwordItem = 9000002;
constexpr std::int32_t kWingsItem = 9000003;

constexpr std::string_view kItems = R"({"data": [
    {"id": 9000001, "resourceId": 1002},
    {"id": 9000002, "resourceId": 1301},
    {"id": 9000003, "resourceId": 1601},
    {"id": 9000004, "resourceId": 0}
]})";

nolt::tagAvatarEquipBase Wearing(std::initializer_list<nolt::tagEquipDisplay> displays) {
    // Record i names position i, as the server fills them.
    nolt::tagAvatarEquipBase equip;
    for (std::size_t pos = 0; pos < equip.AvatarEquip.size(); ++pos) {
        equip.AvatarEquip[pos].byDisplayPos = static_cast<std::uint8_t>(pos);
    }
    for (const auto& display : displays) equip.AvatarEquip.at(display.byDisplayPos) = display;
    return equip;
}

/// Paper doll parts shipped in the package, each a template named after its id.
class UIRoleAvatarTest : public gamebase::BundleShelf {
protected:
    UIRoleAvatarTest() {
        std::vector<std::string> names;
        for (const std::int32_t id : {kManBody, kWomanBody, kPlate, kRobe, kSword, kHair, kWings}) {
            names.push_back(sulo::Format("uiavatar/{0}", id));
            Define(names.back(), {}, {TemplateNamed(std::to_string(id))});
        }
        ShipToGame(names);
        ItemTmpl::AddConfigsByJson(kItems);
    }

    ~UIRoleAvatarTest() override { ItemTmpl::ClearConfigs(); }

    void Arrive() {
        FramesUntilLoaded();
        Frames();
    }

    /// The names of the children of the doll, in their order.
    std::vector<std::string> Shown() const { return LiveChildNames(avatar.GetNode()); }

    gamebase::ABManager& bundles = gamebase::ABManager::Instance();
    UIRoleAvatar& avatar = AddRoot("doll").AddComponent<UIRoleAvatar>();
};

TEST_F(UIRoleAvatarTest, DressesFromTheDisplayRecordsWithThePlainBodyOfTheSexWhereNothingIsWorn) {
    avatar.Setup(1, Wearing({{.dw_data_id = kSwordItem, .byDisplayPos = 2}}));
    Arrive();
    EXPECT_THAT(Shown(), ElementsAre("1001", "1301"));
    EXPECT_EQ(avatar.Sex(), 1);

    // A woman in plate: the plate is her body; a template without a part and an unknown one show nothing.
    avatar.Setup(0, Wearing({{.dw_data_id = kPlateItem, .byDisplayPos = 0},
                             {.dw_data_id = 9000004, .byDisplayPos = 3},
                             {.dw_data_id = 12345, .byDisplayPos = 4}}));
    Arrive();
    EXPECT_THAT(Shown(), ElementsAre("1002"));
    avatar.Setup(0, Wearing({{.dw_data_id = 12345, .byDisplayPos = 0}}));
    Arrive();
    EXPECT_THAT(Shown(), ElementsAre("2001"));

    // The same look again starts nothing.
    avatar.Setup(0, Wearing({}));
    EXPECT_EQ(bundles.LoadingTaskCount(), 0U);
    EXPECT_FALSE(avatar.UpdateOnceReplacement());
    EXPECT_THAT(Shown(), ElementsAre("2001"));
}

TEST_F(UIRoleAvatarTest, PartsLieBackToFrontWhateverTheOrderTheyArriveIn) {
    // The weapon comes after the body; the wings, which lie behind everything, come last.
    avatar.Setup(0, kPlate);
    avatar.UpdateAllReplacement();
    Arrive();
    avatar.Setup(2, kSword);
    avatar.Setup(3, kHair);
    avatar.UpdateAllReplacement();
    Arrive();
    EXPECT_THAT(Shown(), ElementsAre("1002", "1101", "1301"));
    avatar.Setup(1, kWings);
    avatar.UpdateAllReplacement();
    Arrive();
    EXPECT_THAT(Shown(), ElementsAre("1601", "1002", "1101", "1301"));

    // A child that is no part counts for nothing: a new body goes just before the hair, after that child.
    auto& label = avatar.GetNode().AddChild<engine::Node>("name");
    label.SetSiblingIndex(2);
    avatar.Setup(0, kRobe);
    avatar.UpdateAllReplacement();
    Arrive();
    EXPECT_THAT(Shown(), ElementsAre("1601", "name", "1003", "1101", "1301"));
    EXPECT_EQ(avatar.GetReplacementObjectPos(&label), -1);
    EXPECT_EQ(avatar.GetReplacementObjectPos(avatar.ReplacementObject(2)), 2);
}

TEST_F(UIRoleAvatarTest, OnlyTheLatestRequestOfAPositionIsAttachedWhenPartsArriveLate) {
    // Each case wishes ids one after the other before anything has arrived; none was loaded before, which would come
    // at once.
    const std::vector<std::vector<std::int32_t>> cases{
        {kPlate, kRobe}, {kSword, kHair, kSword}, {kWings, 0, kWings}, {kManBody, kWomanBody, kManBody, kWomanBody}};
    for (const auto& wishes : cases) {
        SCOPED_TRACE(testing::PrintToString(wishes));
        for (const std::int32_t wish : wishes) {
            avatar.Setup(0, wish);
            avatar.TryUpdateReplacement(0);
        }
        Arrive();
        EXPECT_THAT(Shown(), ElementsAre(std::to_string(wishes.back())));
        EXPECT_EQ(avatar.CurrentReplacement(0), wishes.back());
        avatar.ClearAll();
        Frames();
        EXPECT_TRUE(Shown().empty());
    }
}

TEST_F(UIRoleAvatarTest, AMissingPartOrABadPositionLeavesTheDollAsItWas) {
    avatar.Setup(4, 4242);
    EXPECT_TRUE(avatar.TryUpdateReplacement(4));
    Arrive();
    EXPECT_FALSE(TakeErrors().empty());
    EXPECT_EQ(avatar.CurrentReplacement(4), 4242);
    EXPECT_EQ(avatar.ReplacementObject(4), nullptr);
    // Not asked again until the wish changes.
    EXPECT_FALSE(avatar.TryUpdateReplacement(4));
    EXPECT_FALSE(avatar.TryUpdateReplacement(8));

    for (const int pos : {-1, 8}) {
        avatar.Setup(pos, kSword);
        const auto errors = TakeErrors();
        ASSERT_EQ(errors.size(), 1U);
        EXPECT_THAT(errors[0], testing::HasSubstr(sulo::Format("UIRoleAvatar setup error! pos = {0}", pos)));
    }
    for (int pos = 0; pos < 8; ++pos) EXPECT_EQ(avatar.RemoteReplacement(pos), pos == 4 ? 4242 : 0);
}

TEST_F(UIRoleAvatarTest, ATeamMemberIsDressedByItemTemplatesAndChangesOnePositionAFrame) {
    nolt::team::NET_SIS_role_state_to_team member;
    member.bySex = 0;
    member.dwEquipTypeID = {0, kWingsItem, kSwordItem, 0, 0, 0, 0, 0};
    avatar.Setup(member);
    Arrive();
    EXPECT_THAT(Shown(), ElementsAre("1601", "2001", "1301"));

    // One start a call: the body, then the weapon; the wings stay.
    member.bySex = 1;
    member.dwEquipTypeID = {kPlateItem, kWingsItem, 0, 0, 0, 0, 0, 0};
    for (std::size_t pos = 0; pos < member.dwEquipTypeID.size(); ++pos) {
        avatar.Setup(static_cast<int>(pos), ItemTmpl::Find(member.dwEquipTypeID[pos]));
    }
    EXPECT_TRUE(avatar.UpdateOnceReplacement());
    EXPECT_EQ(avatar.CurrentReplacement(0), kPlate);
    EXPECT_EQ(avatar.CurrentReplacement(2), kSword);
    EXPECT_TRUE(avatar.UpdateOnceReplacement());
    EXPECT_EQ(avatar.CurrentReplacement(2), 0);
    EXPECT_FALSE(avatar.UpdateOnceReplacement());
    Arrive();
    EXPECT_THAT(Shown(), ElementsAre("1601", "1002"));
}

TEST_F(UIRoleAvatarTest, APartThatArrivesAfterItsDollIsGoneReturnsToThePool) {
    avatar.Setup(1, Wearing({{.dw_data_id = kSwordItem, .byDisplayPos = 2}}));
    avatar.GetNode().Destroy();
    Arrive();
    EXPECT_TRUE(TakeErrors().empty());
    // Both parts wait in the pool, so that the next doll takes them at once.
    auto& next = AddRoot("next").AddComponent<UIRoleAvatar>();
    next.Setup(1, Wearing({{.dw_data_id = kSwordItem, .byDisplayPos = 2}}));
    EXPECT_NE(next.ReplacementObject(0), nullptr);
    EXPECT_NE(next.ReplacementObject(2), nullptr);
}

}  // namespace
}  // namespace game
