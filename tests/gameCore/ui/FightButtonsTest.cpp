/*
 * Checks the button that switches the pets between fighting and resting. Its visibility and
 * picture follow the cached pet data when the root is told to refresh, and a click asks the server
 * for the opposite of the cached state. The requests are read at the server's end of a loopback
 * channel.
 */
#include "engine/assets/Template.h"
#include "engine/ui/Button.h"
#include "gameBase/UIKit/StateImage.h"
#include "gameCore/state/DataCache.h"
#include "gameCore/support/GameChannelTest.h"
#include "gameCore/ui/GameUI.h"
#include "gameProtocal/pet/Pets.h"

namespace game {
namespace {

constexpr std::string_view kRoot = R"({
  "components": [{ "component": "GameUI", "fields": { "btnPetStatus": "$pet" } }],
  "children": [{ "id": "pet", "name": "pet", "rect": {},
                 "components": [{ "component": "Image" }, { "component": "Button" }, { "component": "StateImage" }] }]
})";

/// The interface root with the pets' switch, over the game channel.
class FightButtonsTest : public test::GameChannelTest {
protected:
    FightButtonsTest() {
        // The cache is shared by the whole process, so pets of an earlier test would show the
        // button too soon. The destructor clears it again for later tests.
        DataCache::ClearInstance();
        ConnectChannel();
        GameUI::CreateInstance(engine::Template("gameui", kRoot));
        RunFrames();
        EXPECT_THAT(TakeErrors(), testing::ElementsAre("HotFix.Current is null!"));
        root = GameUI::Instance();
    }

    ~FightButtonsTest() override {
        GameUI::DestoryInstance();
        DataCache::ClearInstance();
    }

    const engine::Node& Pet() const { return root->btnPetStatus->GetNode(); }

    GameUI* root = nullptr;
};

TEST_F(FightButtonsTest, ThePetSwitchHidesWithoutPetsAndAsksForTheOtherStateOfThePets) {
    EXPECT_FALSE(Pet().IsShown());
    // Without pets this click must send nothing. A stray request would be the first one read below
    // and push the expected ones back by one.
    root->OnPetStatusClicked();

    nolt::pet::NET_SIS_init_all_pet_info pets;
    pets.sInfo.push_back({.dwPetId = 7});
    DataCache::Instance().InitPetList(pets);
    root->RefreshPetStatusBtn();
    EXPECT_TRUE(Pet().IsShown());
    // Before the first word on the pets they count as fighting.
    EXPECT_EQ(Pet().GetComponent<gamebase::StateImage>()->CurrentState(), 1);
    root->OnPetStatusClicked();
    // The click before this asked for sleep from the starting state 1. With state 2 in the cache,
    // the same click has to ask for fighting.
    DataCache::Instance().SetPetStatus(2);
    root->OnPetStatusClicked();
    // Both requests are queued by now; the frames let the channel send them before the reads.
    RunFrames(2);
    const auto first = Read<nolt::pet::NET_SIC_pet_start_fighting>();
    const auto second = Read<nolt::pet::NET_SIC_pet_start_fighting>();
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->eState, nolt::pet::NET_SIC_pet_start_fighting::EPFT_Sleep);
    EXPECT_EQ(second->eState, nolt::pet::NET_SIC_pet_start_fighting::EPFT_Fight);
}

}  // namespace
}  // namespace game
