#include <deque>
#include <random>

#include "engine/scene/Node.h"
#include "engine/ui/Toolkit.h"
#include "journeys/support/Items.h"

namespace journey {
namespace {

/// How many actions the player makes, how often both sides are compared on the way, and how many of the last
/// actions a failure tells.
constexpr int kActions = 300;
constexpr int kCompareEvery = 60;
constexpr std::size_t kToldActions = 24;
/// Fewer items than this in the bag, and the game master gives some more.
constexpr std::size_t kFewestInBag = 8;
/// The same choices every run; the servers' timing still differs.
constexpr std::uint32_t kSeed = 20261229;

// Worn positions that the role window shows a slot for.
constexpr std::array kWornPositions{0, 1, 2, 3, 5, 6, 7, 8, 9, 10};

/// What the game master hands out: equipment that the role can wear and some that it cannot, stacks, and blessing
/// oil, which changes the worn weapon's record.
constexpr std::array<std::string_view, 18> kGifts{
    "9110101", "9120101", "9210101", "9300101",        "9310001", "9400002", "9400003", "9400101", "9400201",
    "9400301", "9400401", "9110201", "9110102 bind=1", "1001 12", "1002 9",  "1301 5",  "1502 7",  "1601 3"};

class RandomItems : public ItemJourney {
protected:
    /// Which window stands beside the bag.
    enum class Beside { Nothing, Warehouse, RoleWindow };

    std::mt19937 mRandom{kSeed};
    std::deque<std::string> mTold;
    Beside mBeside = Beside::Nothing;

    int Pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(mRandom); }
    bool Chance(double share) { return std::bernoulli_distribution(share)(mRandom); }

    void Tell(std::string action) {
        mTold.push_back(std::move(action));
        if (mTold.size() > kToldActions) mTold.pop_front();
    }

    /// The serial of a random item of the container, or 0 when it holds none.
    std::int64_t AnyItem(std::int32_t container, const std::vector<std::int32_t>& slots = {}) {
        std::vector<std::int64_t> serials;
        for (const auto& stack : HeldByGame()) {
            if (stack.container != container) continue;
            if (!slots.empty() && std::ranges::find(slots, stack.slot) == slots.end()) continue;
            serials.push_back(stack.serial);
        }
        return serials.empty() ? 0 : serials[static_cast<std::size_t>(Pick(static_cast<int>(serials.size())))];
    }

    /// One of the shown actions of the tooltip, or a press beside it that lets it go.
    void ActOnTooltip(std::initializer_list<std::string_view> actions) {
        if (!IsTooltipShown()) return;
        std::vector<std::string_view> shown;
        engine::Node* box = GetPlayer().ShownNode("itemPopupBox");
        for (const std::string_view action : actions) {
            if (box && GetPlayer().ReachableControlWithin(*box, action)) shown.push_back(action);
        }
        if (shown.empty() || Chance(0.1)) {
            Tell("  and let the tooltip go");
            DismissTooltip();
            return;
        }
        const std::string_view action = shown[static_cast<std::size_t>(Pick(static_cast<int>(shown.size())))];
        Tell("  and tapped " + std::string(action));
        TapTooltipAction(action);
    }

    /// Answers the box that the last action opened, if any, which may take a few frames to come: the split box with
    /// a count, or a confirmation. And takes up the offer of an item, which covers a corner of the bag.
    void AnswerBoxes() {
        constexpr int kFramesForABox = 12;
        const auto splitBox = [&] { return GetPlayer().ShownNode("GameItemSplitView"); };
        const auto confirmation = [&] {
            return GetPlayer().ReachableControl("OK") && GetPlayer().ReachableControl("Cancel");
        };
        for (int frame = 0; frame < kFramesForABox && !splitBox() && !confirmation(); ++frame) RunFrames(1);
        if (splitBox()) {
            const int more = Pick(4);
            for (int step = 0; step < more; ++step) GetPlayer().TapNodeWithin("GameItemSplitView", "more");
            const bool isSplit = Chance(0.8);
            Tell(isSplit ? "  and split " + std::to_string(more + 1) + " off" : "  and cancelled the split");
            GetPlayer().TapWithin("GameItemSplitView", isSplit ? "Split" : "Cancel");
        } else if (confirmation()) {
            const bool isOk = Chance(0.7);
            Tell(isOk ? "  and confirmed" : "  and cancelled");
            Tap(isOk ? "OK" : "Cancel");
        }
        // The offer stands beneath the windows, where a player sees it only with nothing over it.
        engine::Node* offer = GetPlayer().ShownNode("remind");
        engine::Node* use =
            offer ? offer->FindInSubtree(engine::Hidden::Skip, [](engine::Node& node) { return node.Name() == "use"; })
                  : nullptr;
        if (use && engine::Toolkit::Instance().IsExposed(*use)) {
            Tell("took up the offer of an item");
            GetPlayer().TapNodeWithin("remind", "use");
        }
    }

    void TapInBag() {
        const std::int64_t serial = AnyItem(kBag);
        if (serial == 0) return;
        Tell("tapped bag item #" + std::to_string(serial));
        if (!TryTapCell(kBag, serial)) return;
        if (Chance(0.3)) {
            // The buttons under the bag act on the chosen cell.
            static constexpr std::array<std::string_view, 3> kButtons{"Drop", "Sell", "Split"};
            const std::string_view button = kButtons[static_cast<std::size_t>(Pick(3))];
            engine::Node* bag = GetPlayer().ShownNode("BagView");
            if (bag && GetPlayer().ReachableControlWithin(*bag, button)) {
                Tell("  and the bag's " + std::string(button));
                GetPlayer().TapWithin("BagView", button);
                return;
            }
        }
        ActOnTooltip({"Use", "Equip", "Drop", "Sell", "Split"});
    }

    void DoubleTapInBag() {
        const std::int64_t serial = AnyItem(kBag);
        if (serial == 0) return;
        Tell("double tapped bag item #" + std::to_string(serial));
        TryDoubleTapCell(kBag, serial);
    }

    void TapInWarehouse() {
        const std::int64_t serial = AnyItem(kWare);
        if (serial == 0) return;
        switch (Pick(3)) {
            case 0:
                Tell("double tapped warehouse item #" + std::to_string(serial));
                TryDoubleTapCell(kWare, serial);
                break;
            case 1:
                Tell("tapped warehouse item #" + std::to_string(serial));
                if (TryTapCell(kWare, serial)) ActOnTooltip({"To bag"});
                break;
            default:
                Tell("took warehouse item #" + std::to_string(serial) + " out");
                if (!TryTapCell(kWare, serial)) return;
                DismissTooltip();
                GetPlayer().TapWithin("WareView", "Take out");
        }
    }

    void TapWorn() {
        std::vector<std::int32_t> shown;
        for (const std::int32_t position : kWornPositions) {
            if (CellOf(kWorn, position)) shown.push_back(position);
        }
        const std::int64_t serial = AnyItem(kWorn, shown);
        if (serial == 0) return;
        if (Chance(0.5)) {
            Tell("double tapped worn item #" + std::to_string(serial));
            TryDoubleTapCell(kWorn, serial);
        } else {
            Tell("tapped worn item #" + std::to_string(serial));
            if (TryTapCell(kWorn, serial)) ActOnTooltip({"Take off"});
        }
    }

    void Sort() {
        const bool isWare = mBeside == Beside::Warehouse && Chance(0.5);
        Tell(isWare ? "sorted the warehouse" : "sorted the bag");
        DismissTooltip();
        GetPlayer().TapWithin(isWare ? "WareView" : "BagView", "Sort");
    }

    void ChangeWindowBeside() {
        DismissTooltip();
        if (mBeside == Beside::Warehouse) CloseWindowOf("WareView");
        if (mBeside == Beside::RoleWindow) CloseWindowOf("RoleView");
        mBeside = static_cast<Beside>(Pick(3));
        if (mBeside == Beside::Warehouse) {
            Tell("opened the warehouse");
            GetPlayer().TapWithin("BagView", "Warehouse");
            WaitUntil([] { return IsViewShown("WareView"); }, "the warehouse");
        } else if (mBeside == Beside::RoleWindow) {
            Tell("opened the role window");
            OpenRoleWindow();
        } else {
            Tell("closed the window beside the bag");
        }
    }

    void RefillWhenLow() {
        std::size_t inBag = 0;
        for (const auto& stack : HeldByGame()) inBag += stack.container == kBag ? 1 : 0;
        if (inBag >= kFewestInBag) return;
        for (int gift = 0; gift < 6; ++gift) {
            const std::string_view item = kGifts[static_cast<std::size_t>(Pick(static_cast<int>(kGifts.size())))];
            Tell("was given " + std::string(item));
            Command("item " + std::string(item));
        }
    }

    void CompareBothSides() {
        try {
            WaitForSameContainers();
        } catch (const JourneyFailure& failure) {
            std::string told;
            for (const auto& action : mTold) told += "\n  " + action;
            throw JourneyFailure(std::string(failure.what()) + "\nThe last actions:" + told);
        }
    }
};

TEST_F(RandomItems, AFewHundredActionsLeaveTheGameHoldingWhatTheServersHold) {
    EnterTownAs("Brann");
    Command("level 20");
    for (const std::string_view gift : kGifts) Give(gift);
    OpenBag();
    AnswerBoxes();

    for (int action = 1; action <= kActions; ++action) {
        RefillWhenLow();
        const int roll = Pick(100);
        if (roll < 34) {
            TapInBag();
        } else if (roll < 52) {
            DoubleTapInBag();
        } else if (roll < 68) {
            if (mBeside == Beside::Warehouse) TapInWarehouse();
            if (mBeside == Beside::RoleWindow) TapWorn();
            if (mBeside == Beside::Nothing) DoubleTapInBag();
        } else if (roll < 76) {
            Sort();
        } else if (roll < 84) {
            ChangeWindowBeside();
        } else {
            // A quick thumb: the next action comes before the servers' answers.
            TapInBag();
        }
        RunFrames(Pick(6));
        AnswerBoxes();
        if (action % kCompareEvery == 0) CompareBothSides();
    }
    CompareBothSides();
}

}  // namespace
}  // namespace journey
