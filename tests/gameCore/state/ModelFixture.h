/*
 * Records what the role's model tells its surroundings, so that a test can compare plain lines of
 * text with what it expects. List events of the DataCache reach a diary, and its calls to the
 * interface and to the script reach two more recorders; the test fixture owns all three. The diary
 * hands its lines over and starts again empty, while the other two keep theirs for the whole test.
 * The fixture installs the recorders in global places, so its constructor and destructor must run
 * their steps in the order given.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Object.h"
#include "engine/support/WorldTest.h"
#include "gameCore/app/GAMECFG.h"
#include "gameCore/app/HotFix.h"
#include "gameCore/state/DataCache.h"
#include "gameCore/support/QuietWorldUI.h"
#include "gameCore/world/GameWorldUI.h"
#include "sulo.CoreModule/Format.h"

namespace game::test {

/// Writes down, as lines of text, what every listener of the role's model hears.
class ModelDiary final : public engine::Object,
                         public DataCache::ItemListener,
                         public DataCache::BuffListener,
                         public DataCache::IStallListener,
                         public DataCache::SkillListener,
                         public DataCache::TitleListener {
public:
    void OnItemsDataInited() override { Note("items"); }
    void OnItemContainerUpdated(std::int32_t icType) override { Note(sulo::Format("container {0}", icType)); }
    // The container comes before the position: position 4 of container 1 gives "item 1/4", while
    // an update of the whole container gives "container 1".
    void OnItemChanged(std::int32_t icType, std::int32_t itemPos) override {
        Note(sulo::Format("item {0}/{1}", icType, itemPos));
    }
    void OnBagWeightChanged() override { Note("bag weight"); }
    void OnBuffListDataInited() override { Note("buffs"); }
    void OnBuffListUpdated() override { Note("buff list"); }
    void OnBuffChanged(std::int32_t buffId) override { Note(sulo::Format("buff {0}", buffId)); }
    void OnStallListChanged() override { Note("stall"); }
    // Keeps both ids, old before new: position 2 going from id 0 to id 55 gives "stall 2 0>55".
    void OnStallItemChanged(std::int32_t itemStallPos, std::int64_t oldItemId, std::int64_t newItemId) override {
        Note(sulo::Format("stall {0} {1}>{2}", itemStallPos, oldItemId, newItemId));
    }
    void OnStallStateChanged() override { Note("stall state"); }
    void OnSkillListUpdated() override { Note("skills"); }
    void OnSkillCDChanged(std::int32_t skillId, engine::Vec2 cd) override {
        Note(sulo::Format("cd {0} {1} {2}", skillId, cd.x, cd.y));
    }
    void OnSkillUpdated(std::int32_t skillId) override { Note(sulo::Format("skill {0}", skillId)); }
    void OnTitleListDataInited() override { Note("titles"); }
    void OnTitleListUpdated() override { Note("title list"); }
    void OnTitleUseUpdated(std::int32_t dwTitleID) override { Note(sulo::Format("title use {0}", dwTitleID)); }

    /// What was heard since the last call.
    std::vector<std::string> Take() { return std::exchange(mLines, {}); }

private:
    // Every callback ends here, in one list, so the lines also show the order of events between
    // different listeners, such as an item change before a buff change.
    void Note(std::string line) { mLines.push_back(std::move(line)); }

    std::vector<std::string> mLines;
};

/// The interface as the role's model talks to it.
class ModelUI final : public ::test::QuietWorldUI {
public:
    // The text is copied because the view need not outlive the call. The collapse flag is dropped,
    // so a test cannot tell calls apart by it.
    void ShowRecord(std::string_view text, bool /*collapse*/) override { records.emplace_back(text); }
    void AddChatItem(std::string_view text, std::uint8_t channel) override {
        chats.push_back(sulo::Format("{0}: {1}", channel, text));
    }
    void RefreshShowBagFull() override { ++bagFullRefreshes; }
    void OpenRedpoint(std::string_view key) override { redpoints.push_back(sulo::Format("open {0}", key)); }
    void CloseRedpoint(std::string_view key) override { redpoints.push_back(sulo::Format("close {0}", key)); }
    void RefreshPetStatusBtn() override { ++petButtonRefreshes; }
    void OpenView(std::string_view viewNameAndParam) override { openedViews.emplace_back(viewNameAndParam); }
    // The record shares ownership of the grid, which therefore lives at least as long as this
    // entry.
    void ShowUseItemRemind(std::shared_ptr<GameItemGrid> ig) override { reminders.push_back(std::move(ig)); }
    // Additions and removals share one list with a sign in front, so adding 3 and then removing it
    // reads "+3", "-3" in that order.
    void OnAutoRecycleTypeAdded(std::int32_t recycleType) override {
        recycleTypeChanges.push_back(sulo::Format("+{0}", recycleType));
    }
    void OnAutoRecycleTypeRemoved(std::int32_t recycleType) override {
        recycleTypeChanges.push_back(sulo::Format("-{0}", recycleType));
    }

    // Nothing here empties these records, so a test that checks two steps must clear them itself
    // or expect the sum of both.
    std::vector<std::string> openedViews;
    std::vector<std::shared_ptr<GameItemGrid>> reminders;
    std::vector<std::string> recycleTypeChanges;
    std::vector<std::string> records;
    std::vector<std::string> chats;
    std::vector<std::string> redpoints;
    int bagFullRefreshes = 0;
    int petButtonRefreshes = 0;
};

/// Writes down the script's calls by name, with their integer arguments.
class ModelScript final : public engine::Object, public HotFix::IHotFixImpl {
public:
    void LoadHotFixAssembly() override {}
    // Leaves no trace: only calls made through InvokeMainMethod are written down.
    std::any InvokeMethod(std::string_view, std::string_view, const std::any&, HotFix::Args) override { return {}; }
    std::any InvokeMainMethod(std::string_view methodName, HotFix::Args args) override {
        std::string call(methodName);
        for (const std::any& arg : args) {
            // A pointer any_cast gives null unless the held type matches exactly, so at most one
            // of these four tests succeeds for an argument. Arguments of other types add nothing:
            // a call "Foo" with an int32 3, a string and an int64 5 is recorded as "Foo 3 5".
            if (const auto* kind = std::any_cast<std::uint8_t>(&arg)) call += " " + std::to_string(*kind);
            if (const auto* id = std::any_cast<std::int16_t>(&arg)) call += " " + std::to_string(*id);
            if (const auto* small = std::any_cast<std::int32_t>(&arg)) call += " " + std::to_string(*small);
            if (const auto* large = std::any_cast<std::int64_t>(&arg)) call += " " + std::to_string(*large);
        }
        calls.push_back(call);
        return {};
    }
    std::any GetMainMethodWithoutParam(std::string_view) override { return {}; }
    void InvokeMainMethodWithoutParam(const std::any&) override {}
    void AddDispatchPacket(std::int32_t) override {}
    // The model is told that no script method exists, whatever name it asks for.
    bool HasMethod(std::string_view, std::string_view, int) override { return false; }

    std::vector<std::string> calls;
};

/// A fresh model with a diary on every list, the interface and the script installed, on a stepped clock.
class ModelTest : public ::test::WorldTest {
protected:
    // The old model goes first. The interface and the script creator are in place before cache()
    // is first used, so a model that reaches for them while it is being set up already finds the
    // recorders.
    ModelTest() {
        DataCache::ClearInstance();
        GameWorldUI::Install(ui);
        // The creator hands out the fixture's own member and captures this, so it must not stay
        // installed after the fixture is gone.
        HotFix::SetHotFixCreator([this] { return engine::Ref<HotFix::IHotFixImpl>(&script); });
        DataCache& model = cache();
        model.AddItemListener(&diary);
        model.AddBuffListener(&diary);
        model.AddStallListener(&diary);
        model.AddSkillListener(&diary);
        model.AddTitleListener(&diary);
    }

    // The body runs before the members are destroyed, so the model that holds the diary's address
    // is cleared while the diary still exists. The configuration is written back last, after the
    // model is cleared.
    ~ModelTest() override {
        DataCache::ClearInstance();
        GameWorldUI::Install(nullptr);
        HotFix::SetHotFixCreator(nullptr);
        GAMECFG::Instance() = savedConfig;
    }

    static DataCache& cache() { return DataCache::Instance(); }

    // Copied before the constructor's body runs, so a test may change the global configuration
    // freely and the destructor can restore it.
    const GAMECFG savedConfig = GAMECFG::Instance();
    std::shared_ptr<ModelUI> ui = std::make_shared<ModelUI>();
    ModelScript script;
    ModelDiary diary;
};

}  // namespace game::test
