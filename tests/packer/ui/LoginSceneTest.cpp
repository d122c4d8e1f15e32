/*
 * Loads the login scene from freshly packed bundles and checks its panels by walking through them
 * as a player would: notices, sign-in, server list, role creation and role selection. The bundles
 * are packed once and shared, while the fixture sets up its own package folder, manifest and game
 * singletons before it loads the scene. A test shows a page through the scene's own views, lets
 * frames pass until it has settled, and hands it to ExpectTidy. Where the layers of a figure
 * matter, Arrive runs first, as they load while frames pass.
 */
#include <map>

#include "engine/assets/AssetLibrary.h"
#include "engine/assets/Bundle.h"
#include "engine/assets/BundleWriter.h"
#include "engine/assets/Manifest.h"
#include "engine/platform/Device.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/support/UiTest.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "gameBase/ABConfigPath.h"
#include "gameBase/ABManager.h"
#include "gameBase/UIKit/TabView.h"
#include "gameConfigs/ItemTmpl.h"
#include "gameCore/actors/GameAvatar.h"
#include "gameCore/app/CustomServerlistData.h"
#include "gameCore/app/NetManager.h"
#include "gameCore/views/login/AccountView.h"
#include "gameCore/views/login/CreatRoleView.h"
#include "gameCore/views/login/LoginNoticeView.h"
#include "gameCore/views/login/LoginRoleView.h"
#include "gameCore/views/login/LoginScene.h"
#include "gameCore/views/login/SelectRoleView.h"
#include "gameCore/views/login/ServerListView.h"
#include "packer/art/ArtPlans.h"
#include "packer/ui/InterfacePlans.h"
#include "sulo.CoreModule/Files.h"
#include "support/TempFolder.h"

namespace packer {
namespace {

using namespace engine;

/// The server list as the sandbox sends it, with a long notice.
constexpr std::string_view kServers = R"({
  "recommendServer": "Ashford",
  "zones": [
    { "name": "Ember Coast", "host": "127.0.0.1:1", "servs": [
      { "name": "Ashford", "status": 1, "minSupportVersion": "1.0.0", "maxSupportVersion": "1.9.9" },
      { "name": "Thornwall", "status": 2, "minSupportVersion": "1.0.0", "maxSupportVersion": "1.9.9" } ] },
    { "name": "Frost Reach", "host": "127.0.0.1:1", "servs": [
      { "name": "Icemoor", "status": 3, "minSupportVersion": "1.0.0", "maxSupportVersion": "1.9.9" } ] }
  ],
  "noticeData": [
    { "tittle": "Welcome to Davo", "content": "The roads are open again. <color=#DDB96E>Double experience</color> until the new moon." },
    { "tittle": "Server upkeep", "content": "Icemoor rests every Tuesday morning for an hour." }
  ]
})";

/// What the scene needs of the packed content, packed once for all tests: the interface, the backgrounds, the class
/// marks and every layer of the creation page's looks.
const std::map<std::string, sulo::Bytes>& Packed() {
    // The static is filled on the first call and lives until the process ends, so later tests get
    // the same bytes without packing again.
    static const std::map<std::string, sulo::Bytes> packed = [] {
        std::vector<BundlePlan> plans = PlanInterface(DAVO_CONTENT_DIR);
        for (BundlePlan& plan : PlanArt(DAVO_CONTENT_DIR, DAVO_ART_DIR)) {
            // Judged before the move below, after which the name could no longer be relied on. The
            // art plans are cut down to these groups, while the interface's are all kept.
            const bool isWanted =
                plan.name.starts_with("units/") || plan.name.starts_with("ui/bg/") || plan.name == "global/icons/skill";
            if (isWanted) plans.push_back(std::move(plan));
        }
        std::map<std::string, sulo::Bytes> bundles;
        for (const BundlePlan& plan : plans) {
            BundleWriter writer(plan.name);
            plan.build(writer);
            bundles.emplace(plan.name, writer.Write());
        }
        return bundles;
    }();
    return packed;
}

/// The login scene as the game loads it, on a screen of 1280x720 or wider. The figures' layers come through the
/// game's bundle manager from the package; the other bundles are open from the start.
class LoginSceneLayout : public test::UiTest {
protected:
    explicit LoginSceneLayout(IVec2 size = Screen::kDefaultSize)
        : UiTest(size),
          device(
              {.platform = Platform::Android, .dataFolder = folder / "data", .programFile = folder / "bin" / "davo"}) {
        gamebase::ABConfigPath::Init(device.DataFolder() / "ab" / "android", "android", "android");
        std::vector<Manifest::Entry> shipped;
        const auto shippedFolder = Device::OpenablePath(gamebase::ABConfigPath::GetStreamingABFileDirectory());
        for (const auto& [name, bytes] : Packed()) {
            if (name.starts_with("units/")) {
                // A file of the package is named by the hash of its bytes, and the manifest entry
                // ties the bundle's name to that hash; both have to be taken from the same bytes,
                // or the figures' layers would not be found.
                sulo::WriteFile(shippedFolder / Manifest::HashOf(bytes), bytes);
                shipped.push_back({name, Manifest::HashOf(bytes), {}});
            } else {
                bundles.push_back(Bundle::Open(bytes));
            }
        }
        sulo::WriteFile(Device::OpenablePath(gamebase::ABConfigPath::GetStreamingManifestPath()),
                        BundleWriter("android").AddManifest(Manifest(std::move(shipped))).Write());
        gamebase::ABManager::Instance().TryInitLoader();
        gamebase::ABManager::Instance().TryUseStreamingAssetsManifest();
        game::NetManager::InitInstance();
        game::GameAvatar::LoadConfig();
        // The version 1.0.1 lies within 1.0.0 to 1.9.9, the range that each server in the list
        // supports.
        game::CustomServerlistData::InitInstanceByJson(kServers, "1.0.1");

        bool isLoaded = false;
        // The callback writes to a local by reference, so the constructor must not be left before
        // RunUntil has seen the flag. A null scene leaves it false.
        library.LoadScene("login", Unowned([&](Scene* scene) { isLoaded = scene != nullptr; }));
        RunUntil([&] { return isLoaded; });
        RunFrames(2);
    }

    // Runs before the members go, so the static paths are dropped while the folder that they point
    // into still exists.
    ~LoginSceneLayout() override { gamebase::ABConfigPath::Reset(); }

    // Counts on the canvas being the second root of the login scene; another root put before it
    // would break the lookups that start here.
    Node& Canvas() { return *world.CurrentScene().Roots()[1]; }
    game::LoginScene& Login() { return *Canvas().GetComponent<game::LoginScene>(); }
    /// The node of that name anywhere in the scene.
    RectNode& Part(std::string_view name) {
        // Hidden nodes are searched too, since the tests reach for pages that are not shown yet. A
        // name that occurs in several places, such as mark in the role slots, has to be sought
        // below its own parent instead.
        Node* node = Canvas().FindInSubtree(Hidden::Include, [&](const Node& each) { return each.Name() == name; });
        if (!RectNode::From(node)) throw std::invalid_argument(std::string(name));
        return *RectNode::From(node);
    }

    /// Frames until the figures' layers have arrived.
    void Arrive() {
        // Ends as soon as no task is left, or after 20 frames, so a layer that never arrives fails
        // the checks that follow instead of hanging the test.
        for (int frame = 0; frame < 20 && gamebase::ABManager::Instance().LoadingTaskCount() > 0; ++frame) {
            library.FinishRequests();
            RunFrames();
        }
        RunFrames(2);
    }

    /// Every button and field that shows lies on the screen, is large enough for a finger, and none covers another
    /// of the same panel; every label's text fits its box.
    void ExpectTidy(Node& panel) const {
        const Rect whole = Rect::FromCorners(Vec2(0), Vec2(screen.Size()));
        std::vector<std::pair<std::string, Rect>> controls;
        std::vector<Control*> found;
        panel.GetComponentsInChildren(found, Hidden::Skip);
        for (const Control* control : found) {
            const Rect area = ScreenRectOf(control->GetRectNode());
            const std::string name = control->GetNode().Path();
            EXPECT_TRUE(whole.Contains(area.Min()) && whole.Contains(area.Max())) << name;
            constexpr float kTouch = 44;
            // The shorter side decides, with half a pixel of leeway: at least 43.5 on a screen 720
            // high, and 65.5 on one 1080 high, where Scale gives 1.5.
            EXPECT_GE(std::min(area.Size().x, area.Size().y), kTouch * Scale() - 0.5F) << name;
            for (const auto& [other, otherArea] : controls)
                EXPECT_FALSE(area.Overlaps(otherArea)) << name << " " << other;
            controls.emplace_back(name, area);
        }
        // A glyph's edge may stand out a pixel, where nothing cuts it off.
        constexpr float kSlack = 2;
        std::vector<Label*> labels;
        panel.GetComponentsInChildren(labels, Hidden::Skip);
        for (const Label* label : labels) {
            if (label->Text().empty()) continue;
            const Rect box = label->GetRect();
            const std::string name = label->GetNode().Path();
            // The height is that of the text when set to the box's width, so a caption that needs
            // one more line than there is room for fails here.
            EXPECT_LE(label->Layout().PreferredHeight(box.width), box.height + kSlack) << name << ": " << label->Text();
            // A label that does not wrap may run past its box sideways; only its height is held to
            // it.
            if (!label->Style().wrap) continue;
            EXPECT_LE(label->Layout().Bounds().width, box.width + kSlack) << name << ": " << label->Text();
        }
    }

    // Takes the height alone, so the default screen and the wide one, both 720 high, give 1.
    float Scale() const { return static_cast<float>(screen.Size().y) / 720; }

    // Must stand before device, which is built from paths within it, as members are initialised in
    // the order of their declaration.
    test::TempFolder folder;
    Device device;
    AssetLibrary library;
    std::vector<std::unique_ptr<Bundle>> bundles;
};

/// On a phone of 20:9, which the canvas fills by its height.
class LoginSceneWide : public LoginSceneLayout {
protected:
    LoginSceneWide() : LoginSceneLayout({1600, 720}) {}
};

TEST_F(LoginSceneLayout, OpensOnTheNoticesAndTheSignInOverTheChosenServer) {
    EXPECT_TRUE(Part("notices").IsShownInTree());
    EXPECT_TRUE(Part("loginPanel").IsShownInTree());
    EXPECT_EQ(Part("selectServer").GetComponent<Label>()->Text(), "Ashford");
    EXPECT_EQ(Part("selectZone").GetComponent<Label>()->Text(), "Ember Coast");
    ExpectTidy(Part("notices"));
    Screenshot("login-notices-own");

    Part("notices").GetComponent<game::LoginNoticeView>()->HideView();
    RunFrames();
    ExpectTidy(Part("accountView"));
    Screenshot("login-own");
    Part("accountView").GetComponent<game::AccountView>()->ShowRegisterPanel();
    RunFrames();
    ExpectTidy(Part("accountView"));

    Login().HideCustomAccountView();
    Login().ShowServerListView();
    RunFrames(2);
    // Two calls, as overlaps are looked for only within one panel.
    ExpectTidy(Part("mainPanel"));
    ExpectTidy(Part("serverList"));
    Screenshot("login-servers-own");
}

TEST_F(LoginSceneLayout, DressesTheCreationPreviewForEveryClassAndSex) {
    Part("notices").SetShown(false);
    Login().HideCustomAccountView();
    Login().ShowRoleView();
    auto& roles = *Part("roleView").GetComponent<game::LoginRoleView>();
    roles.ShowCreateRole();
    RunFrames(2);
    auto& create = *Part("createPage").GetComponent<game::CreatRoleView>();
    for (int prof = 0; prof < 4; ++prof) {
        for (int sexTab = 0; sexTab < 2; ++sexTab) {
            SCOPED_TRACE(testing::Message() << "class tab " << prof << ", sex tab " << sexTab);
            create.profSelector->SetSelectedIndex(prof);
            create.sexSelector->SetSelectedIndex(sexTab);
            Arrive();
            const game::GameAvatar& figure = *create.avatar;
            // The tabs count from 0 and the classes from 1, and the sex tab runs against the sex
            // value: tabs 0 and 0 ask for class 1 and sex 1, tabs 3 and 1 for class 4 and sex 0.
            const auto* look = create.GetAvatarShow(prof + 1, sexTab == 1 ? 0 : 1);
            ASSERT_NE(look, nullptr);
            for (std::size_t pos = 0; pos < look->replacements.size(); ++pos) {
                // The check runs both ways: a position with a value must have its object, and one
                // with 0 must have none, so a layer left over from the look before is caught.
                const bool isWorn = look->replacements[pos] != 0;
                EXPECT_EQ(figure.ReplacementObject(static_cast<int>(pos)) != nullptr, isWorn) << pos;
            }
            EXPECT_NE(figure.BodyRenderer(), nullptr);
        }
    }
    create.profSelector->SetSelectedIndex(1);
    create.sexSelector->SetSelectedIndex(1);
    Arrive();
    ExpectTidy(Part("createPage"));
    Screenshot("role-create-own");
}

TEST_F(LoginSceneLayout, ShowsTheAccountsRolesInTheirSlots) {
    Part("notices").SetShown(false);
    Login().HideCustomAccountView();
    Login().ShowRoleView();
    RunFrames();
    // A new warrior as the sandbox dresses him: armour, sword and hair, which draws the head.
    nolt::tagSimRole role{};
    std::ranges::copy(std::u16string_view(u"Borin the Bold"), role.szRoleName.begin());
    role.eClassType = 1;
    role.Avatar.bySex = 1;
    role.byLevel = 1;
    auto& look = role.AvatarEquip.sAvatarEquipBase.AvatarEquip;
    for (std::size_t pos = 0; pos < look.size(); ++pos) look[pos].byDisplayPos = static_cast<std::uint8_t>(pos);
    look[nolt::tagEquipDisplay::EAE_Upper].dw_data_id = 9'200'101;
    look[nolt::tagEquipDisplay::EAE_RWeapon].dw_data_id = 9'100'101;
    look[nolt::tagEquipDisplay::EAE_Hair].dw_data_id = 9'600'001;
    nolt::NET_SIS_enum_role roles{};
    // push_back takes a copy, and look refers into role, so every change to the role has to be
    // made before this.
    roles.bySimpleInfo.push_back(role);
    // Loaded before Init, as the role's gear is given by item ids, and cleared only after Arrive,
    // when the figure is dressed; the tables are static and would otherwise stay for later tests.
    game::data::config::ItemTmpl::LoadConfigs(std::filesystem::path(DAVO_CONTENT_DIR) / "tables");
    Part("selectPage").GetComponent<game::SelectRoleView>()->Init(roles);
    Part("roleView").GetComponent<game::LoginRoleView>()->ShowSelectRole();
    Arrive();
    game::data::config::ItemTmpl::ClearConfigs();
    ExpectTidy(Part("selectPage"));
    EXPECT_NE(Part("selectFigure")
                  .GetComponent<game::GameAvatar>()
                  ->ReplacementObject(game::GameAvatar::kAvatarReplacementPos_Hair),
              nullptr);
    // The empty slots show the plus that leads to the creation page.
    for (const char* empty : {"roleSlot2", "roleSlot3"}) {
        // Only one role was given, so these slots are free. A mark that is hidden is not found,
        // and the assertion on its image then names the slot.
        const Node* mark =
            Part(empty).FindInSubtree(Hidden::Skip, [](const Node& each) { return each.Name() == "mark"; });
        const auto* image = mark ? mark->GetComponent<Image>() : nullptr;
        ASSERT_NE(image, nullptr) << empty;
        EXPECT_TRUE(image->IsEnabled()) << empty;
        ASSERT_NE(image->GetSprite(), nullptr) << empty;
        EXPECT_EQ(image->GetSprite()->Name(), "plus") << empty;
    }
    Screenshot("role-select-own");
}

TEST_F(LoginSceneWide, KeepsEveryPanelOnTheScreen) {
    ExpectTidy(Part("notices"));
    Part("notices").SetShown(false);
    RunFrames();
    ExpectTidy(Part("accountView"));
    Login().HideCustomAccountView();
    RunFrames();
    ExpectTidy(Part("mainPanel"));
    Login().ShowRoleView();
    RunFrames(2);
    ExpectTidy(Part("selectPage"));
    Part("roleView").GetComponent<game::LoginRoleView>()->ShowCreateRole();
    RunFrames(2);
    ExpectTidy(Part("createPage"));
    Screenshot("role-create-wide-own");
}

}  // namespace
}  // namespace packer
