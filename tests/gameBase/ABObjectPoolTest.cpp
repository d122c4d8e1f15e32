/*
 * Checks the pool that hands out instances of the templates in bundles and takes them back for
 * reuse. The first Load for a bundle goes through ABManager, so the fixture puts the shipped
 * manifest to use beforehand; once the bundle has come, a cache node holds its templates and idle
 * instances, and later loads are answered before Load returns. TryRecycle hides an instance under
 * its cache node, and a matching request takes it out again. A cache node carries a rule whose
 * size and priority decide how many idle instances stay and whether a clean-up removes the node.
 */
#include "engine/scene/World.h"
#include "gameBase/ABObject.h"
#include "gameBase/ABObjectPool.h"
#include "gameBase/BundleShelf.h"

namespace gamebase {
namespace {

using Priority = ABObjectCacheRule::Priority;
using testing::ElementsAre;
using testing::IsEmpty;

class Requester : public engine::Object {};

class ABObjectPoolTest : public BundleShelf {
protected:
    ABObjectPoolTest() {
        // With case ignored, M1 begins m1001 and m1001 begins m1001_red, so one requested name can
        // fit several templates.
        Define("units/m1001", {}, {TemplateNamed("m1001"), TemplateNamed("m1001_red"), TemplateNamed("M1")});
        Define("units/boss1", {}, {TemplateNamed("boss1")});
        Define("effects/e1", {}, {TemplateNamed("e1")});
        Define("items/1001", {}, {TemplateNamed("1001")});
        Ship({"units/m1001", "units/boss1", "effects/e1", "items/1001"});
        ABManager::Instance().TryInitLoader();
        ABManager::Instance().TryUseStreamingAssetsManifest();
    }

    ABObjectPool::ObjectHandler Into(engine::Node*& got, Requester& owner) {
        // The handler writes through the reference, so the variable has to live until the handler
        // is called or its owner is gone.
        return Bind(&owner, [&got](engine::Node* go, const std::any&) { got = go; });
    }

    /// An instance, after the bundle's load when that is needed.
    engine::Node* Get(std::string_view abName, std::string_view prefabName) {
        engine::Node* got = nullptr;
        bool heard = false;
        pool.Load(abName, prefabName, Bind(&requester, [&](engine::Node* go, const std::any&) {
                      got = go;
                      heard = true;
                  }));
        // The flag is kept apart from the result because null is a valid answer. Up to ten frames
        // give the bundle time to load; when the pool already has it, the loop runs no frame.
        for (int frame = 0; frame < 10 && !heard; ++frame) Frames();
        EXPECT_TRUE(heard);
        return got;
    }

    Requester requester;
    ABObjectPool& pool = ABObjectPool::Instance();
};

TEST_F(ABObjectPoolTest, TheFirstRequestWaitsForTheBundleAndLaterOnesAreServedAtOnce) {
    engine::Node* got = nullptr;
    // No template is named, so the last part of the bundle's name is used: units/m1001 gives
    // m1001.
    pool.Load("units/m1001", Into(got, requester));
    EXPECT_EQ(got, nullptr);
    Frames(2);
    ASSERT_NE(got, nullptr);
    EXPECT_EQ(got->Name(), "m1001");
    EXPECT_EQ(got->Parent(), nullptr);
    EXPECT_EQ(got->GetScene(), &world.CurrentScene());
    EXPECT_EQ(got->GetComponent<ABObject>()->abName(), "units/m1001");
    ASSERT_NE(pool.GetCacheNode("units/m1001"), nullptr);
    EXPECT_EQ(pool.GetCacheNode("units/m1001")->PrefabCount(), 3U);
    EXPECT_EQ(pool.CacheRoot()->Parent(), &pool.GetNode());
    EXPECT_FALSE(pool.CacheRoot()->IsShown());

    engine::Node* second = nullptr;
    pool.Load("units/m1001", "m1001", Into(second, requester));
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, got);

    // A bundle that the manifest does not list gives null before Load returns.
    engine::Node* none = &pool.GetNode();
    pool.Load("units/none", "x", Into(none, requester));
    EXPECT_EQ(none, nullptr);
    EXPECT_THAT(TakeErrors(), ElementsAre("load units/none failed!"));
    EXPECT_EQ(pool.GetCacheNode("units/none"), nullptr);
}

TEST_F(ABObjectPoolTest, AnInstanceIsReusedOnlyForTheNameItWasAskedFor) {
    engine::Node* first = Get("units/m1001", "m1001");
    const engine::Ref held = first;
    ASSERT_TRUE(pool.TryRecycle(first));
    // Recycling expires the references that the last user held, while the raw pointer still
    // reaches the same node.
    EXPECT_FALSE(held);
    EXPECT_FALSE(first->IsShownInTree());
    EXPECT_EQ(pool.GetCacheNode("units/m1001")->IdleCount(), 1U);

    EXPECT_EQ(Get("units/m1001", "x1001"), nullptr);
    EXPECT_THAT(TakeErrors(), ElementsAre("can't find prefab[x1001] in assetBundle[units/m1001]"));
    // All three templates begin this name, and m1001_red is taken even though M1 is defined after
    // it. The node bears the template's name, but its ABObject keeps the name asked for.
    engine::Node* red = Get("units/m1001", "M1001_RED_2");
    ASSERT_NE(red, nullptr);
    EXPECT_NE(red, first);
    EXPECT_EQ(red->Name(), "m1001_red");
    EXPECT_EQ(red->GetComponent<ABObject>()->prefabName(), "M1001_RED_2");
    // The last template that begins the name wins, whatever its case.
    EXPECT_EQ(Get("units/m1001", "m1x")->Name(), "M1");

    // The requests in between did not take the idle instance, as they asked for other names.
    engine::Node* again = Get("units/m1001", "m1001");
    EXPECT_EQ(again, first);
    EXPECT_TRUE(again->IsShownInTree());
    EXPECT_EQ(again->GetScene(), &world.CurrentScene());
    EXPECT_EQ(again->Parent(), nullptr);
}

TEST_F(ABObjectPoolTest, ANodeKeepsAsManyIdleInstancesAsItsRuleAllows) {
    std::vector<engine::Node*> made;
    // Six are in use at once, so six distinct instances exist. The default size is 5: the sixth
    // given back finds no room and is destroyed.
    for (int index = 0; index < 6; ++index) made.push_back(Get("units/m1001", "m1001"));
    EXPECT_EQ(pool.GetCacheNode("units/m1001")->Rule().cacheSize, ABObjectCacheRule::Default.cacheSize);
    for (engine::Node* go : made) pool.TryRecycleOrDestory(go);
    EXPECT_EQ(pool.GetCacheNode("units/m1001")->IdleCount(), 5U);
    EXPECT_TRUE(made.back()->IsAboutToBeDestroyed());

    // Given back twice: logged, and nothing changes.
    EXPECT_TRUE(pool.TryRecycle(made.front()));
    EXPECT_THAT(TakeErrors(), ElementsAre("duplicate recycle : units/m1001"));
    EXPECT_EQ(pool.GetCacheNode("units/m1001")->IdleCount(), 5U);

    // What the pool did not make is destroyed.
    auto& stranger = AddRoot("stranger");
    // TryRecycle reports what it does not take, and TryRecycleOrDestory destroys that. Null passes
    // through both.
    EXPECT_FALSE(pool.TryRecycle(&stranger));
    pool.TryRecycleOrDestory(&stranger);
    EXPECT_TRUE(stranger.IsAboutToBeDestroyed());
    EXPECT_FALSE(pool.TryRecycle(nullptr));
    pool.TryRecycleOrDestory(nullptr);
}

TEST_F(ABObjectPoolTest, RulesComeFromTheConfigurationAndTheFirstMatchWins) {
    auto& setting = pool.cacheSetting();
    EXPECT_EQ(setting.GetRule("units/boss1").cacheSize, 5);
    // units/boss1 fits the first two rules and gets the first, with size 20, though the second is
    // the closer match. Both bad/ entries are logged and dropped, one for its priority 7 and one
    // for its size 70000, which leaves 4 of 6. A missing cacheSize counts as 0, as for items/.
    setting.LoadConfig(R"({"rules": [
        {"abNameMatch": "units/", "priority": 10000, "cacheSize": 20},
        {"abNameMatch": "units/boss", "priority": 100, "cacheSize": 1},
        {"abNameMatch": "effects/", "priority": 1000, "cacheSize": 0},
        {"abNameMatch": "bad/", "priority": 7, "cacheSize": 1},
        {"abNameMatch": "bad/", "cacheSize": 70000},
        {"abNameMatch": "items/"}
    ]})");
    EXPECT_EQ(TakeErrors().size(), 2U);
    ASSERT_TRUE(setting.rules);
    EXPECT_EQ(setting.rules->size(), 4U);
    EXPECT_EQ(setting.GetRule("units/boss1").priority, Priority::High);
    EXPECT_EQ(setting.GetRule("units/boss1").cacheSize, 20);
    EXPECT_EQ(setting.GetRule("items/1").cacheSize, 0);
    EXPECT_EQ(setting.GetRule("bad/1").abNameMatch, "");

    setting.LoadConfig("");
    setting.LoadConfig("{}");
    EXPECT_EQ(setting.rules->size(), 4U);
    setting.LoadConfig("not json");
    EXPECT_EQ(TakeErrors().size(), 1U);
    EXPECT_EQ(setting.rules->size(), 4U);

    // A node keeps the rule it was made with; with size 0 every instance given back is destroyed.
    engine::Node* effect = Get("effects/e1", "e1");
    setting.LoadConfig(R"({"rules": []})");
    EXPECT_EQ(pool.GetCacheNode("effects/e1")->Rule().cacheSize, 0);
    EXPECT_FALSE(pool.TryRecycle(effect));
    pool.TryRecycleOrDestory(effect);
    EXPECT_TRUE(effect->IsAboutToBeDestroyed());
}

TEST_F(ABObjectPoolTest, CleanUpsKeepOnlyTheNodesAboveTheirPriority) {
    pool.cacheSetting().LoadConfig(R"({"rules": [
        {"abNameMatch": "units/", "priority": 10000, "cacheSize": 1},
        {"abNameMatch": "effects/", "priority": 1000, "cacheSize": 1}
    ]})");
    std::vector<engine::Node*> units{Get("units/m1001", "m1001"), Get("units/m1001", "m1001")};
    engine::Node* effect = Get("effects/e1", "e1");
    engine::Node* item = Get("items/1001", "1001");
    // The configured size is 1. Init gives the existing node a new rule of size 2, so both units
    // can be taken back.
    pool.GetCacheNode("units/m1001")->Init("units/m1001", {"units/", Priority::High, 2}, {});
    for (engine::Node* go : units) ASSERT_TRUE(pool.TryRecycle(go));
    ASSERT_TRUE(pool.TryRecycle(effect));

    pool.DefaultCleanCache();
    EXPECT_EQ(pool.GetCacheNode("items/1001"), nullptr);
    EXPECT_NE(pool.GetCacheNode("effects/e1"), nullptr);
    // Trimmed to the size of its rule as it stands now.
    EXPECT_EQ(pool.GetCacheNode("units/m1001")->IdleCount(), 2U);

    // The given priority goes too: effects/ is removed at Medium, and units/ stays because High is
    // above it. items/1001, which fits no rule, already went in the default clean-up.
    pool.OptimizeCache(Priority::Medium);
    EXPECT_EQ(pool.GetCacheNode("effects/e1"), nullptr);
    EXPECT_NE(pool.GetCacheNode("units/m1001"), nullptr);
    // Destroyed nodes leave the tree during a frame, so the child count is checked after one.
    Frames();
    EXPECT_EQ(pool.CacheNodeCount(), 1U);
    EXPECT_EQ(pool.CacheRoot()->ChildCount(), 1U);

    // An instance in use when its node went is destroyed when it comes back.
    pool.TryRecycleOrDestory(item);
    EXPECT_TRUE(item->IsAboutToBeDestroyed());

    pool.CleanCache();
    EXPECT_EQ(pool.CacheNodeCount(), 0U);
    Frames();
    EXPECT_EQ(pool.CacheRoot()->ChildCount(), 0U);
}

TEST_F(ABObjectPoolTest, AnInstanceWhoseRequesterIsGoneGoesBackToThePool) {
    {
        Requester gone;
        engine::Node* got = nullptr;
        pool.Load("units/m1001", "m1001", Into(got, gone));
    }
    // Without a callback the bundle is still loaded and the instance goes to the pool idle. With
    // the one for the lost owner that makes 2.
    pool.Load("units/m1001", "m1001_red", std::unique_ptr<ABObjectPool::ILoadObjectCallback>());
    Frames(2);
    ASSERT_NE(pool.GetCacheNode("units/m1001"), nullptr);
    EXPECT_EQ(pool.GetCacheNode("units/m1001")->IdleCount(), 2U);
    EXPECT_THAT(world.CurrentScene().Roots(), IsEmpty());

    // Served at once from an existing node, the same holds.
    {
        Requester gone;
        engine::Node* got = nullptr;
        auto handler = Into(got, gone);
        // Makes the owner count as gone although the object still exists. The idle instance that
        // would have served it is back in the pool when Load returns, so the count stays 2.
        gone.ExpireRefs();
        pool.Load("units/m1001", "m1001", std::move(handler));
        EXPECT_EQ(got, nullptr);
    }
    EXPECT_EQ(pool.GetCacheNode("units/m1001")->IdleCount(), 2U);
}

TEST_F(ABObjectPoolTest, AnInstanceAboutToBeDestroyedIsNeverHandedOut) {
    engine::Node* first = Get("units/m1001", "m1001");
    ASSERT_TRUE(pool.TryRecycle(first));
    // The idle count drops at once, while the instance itself is destroyed later. It must not be
    // handed out in between, hence the comparison below.
    pool.GetCacheNode("units/m1001")->ClearCache(0);
    EXPECT_EQ(pool.GetCacheNode("units/m1001")->IdleCount(), 0U);

    engine::Node* second = Get("units/m1001", "m1001");
    EXPECT_NE(second, first);
    // An instance already marked for destruction is not taken back, so the cache node ends up with
    // no children.
    second->Destroy();
    EXPECT_FALSE(pool.TryRecycle(second));
    Frames();
    EXPECT_EQ(pool.CacheRoot()->Child(0).ChildCount(), 0U);

    // A node about to go serves nobody, and a new one takes its place.
    pool.CleanCache();
    EXPECT_EQ(pool.GetCacheNode("units/m1001"), nullptr);
    EXPECT_NE(Get("units/m1001", "m1001"), nullptr);
    EXPECT_NE(pool.GetCacheNode("units/m1001"), nullptr);
}

TEST_F(ABObjectPoolTest, ASecondPoolDestroysItselfAndADuplicateNodeIsRefused) {
    AddRoot("second").AddComponent<ABObjectPool>();
    EXPECT_THAT(TakeErrors(), ElementsAre("ABPool is Singleton!"));
    Frames();
    EXPECT_THAT(world.CurrentScene().Roots(), IsEmpty());
    EXPECT_EQ(&ABObjectPool::Instance(), &pool);

    EXPECT_NE(pool.AddCacheNode("units/x", {}), nullptr);
    EXPECT_EQ(pool.AddCacheNode("units/x", {}), nullptr);
    EXPECT_THAT(TakeErrors(), ElementsAre("AddCacheNode [units/x] , error duplicate add!"));
}

}  // namespace
}  // namespace gamebase
