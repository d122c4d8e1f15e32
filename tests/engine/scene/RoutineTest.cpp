/*
 * Checks coroutines that run across frames on behalf of an owner, and calls delayed by a time.
 * Routines wait for a frame, a time, a condition or another routine, and the diary notes each step
 * with the frame it happened in. They end by finishing, by an exception or with the references to
 * their owner.
 */
#include "engine/support/WorldTest.h"

namespace engine {
namespace {

class Routines : public test::WorldTest {
protected:
    void Note(std::string_view what) { diary += sulo::Format("{0}@{1} ", what, Clock::FrameCount()); }

    Routine Outer() {
        Note("begin");
        co_await NextFrame();
        Note("next");
        try {
            co_await Inner();
        } catch (const std::runtime_error& error) {
            Note(error.what());
        }
        co_await WaitUntil([this] { return isReady; });
        Note("ready");
        throw std::runtime_error("outer");
    }

    Routine Inner() {
        co_await WaitSeconds(3 * kFrame);
        throw std::runtime_error("inner");
    }

    // The request is taken by value and lives in the coroutine's frame, so its use count falls
    // back only once that frame is freed.
    static Routine Hold(std::shared_ptr<int> request) {
        while (true) {
            co_await NextFrame();
            ++*request;
        }
    }

    Object owner;
    std::string diary;
    bool isReady = false;
};

TEST_F(Routines, WaitForFramesTimeConditionsAndEachOther) {
    const Ref task = StartRoutine(&owner, Outer());
    RunFrames(9);
    isReady = true;
    EXPECT_TRUE(task);
    RunFrames();
    // begin runs inside StartRoutine. Inner waits from frame 1 to 4, and its exception reaches
    // Outer in that same frame. isReady is set after frame 9 and seen in frame 10.
    EXPECT_EQ(diary, "begin@0 next@1 inner@4 ready@10 ");
    EXPECT_FALSE(task);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("A routine failed: outer"));
}

TEST_F(Routines, AreDroppedWithTheirOwnerAndReleaseWhatTheyHold) {
    const auto request = std::make_shared<int>(0);
    Node& pooled = AddRoot("pooled");
    StartRoutine(&pooled.AddChild("part"), Hold(request));
    pooled.SetShown(false);
    RunFrames(2);
    // Hiding the node did not stop the routine, which counted two frames. Expiring the references
    // does, even though its owner is a child.
    pooled.ExpireSubtreeRefs();
    RunFrames(2);
    EXPECT_EQ(*request, 2);
    EXPECT_EQ(request.use_count(), 1);
}

TEST_F(Routines, DelayedCallsComeOnceUnlessCancelled) {
    Ref<Task> cancelled;
    CallAfter(0.5, Bind(&owner, [&] {
                  Note("first");
                  // Both calls are due in the same frame, so cancelling must still work at this
                  // point.
                  cancelled->Cancel();
                  // Even a delay of 0 waits for the next frame, hence 33 after 32.
                  CallAfter(0, Bind(&owner, [&] { Note("chained"); }));
              }));
    cancelled = CallAfter(0.5, Bind(&owner, [&] { Note("cancelled"); }));
    RunSeconds(1);
    EXPECT_EQ(diary, "first@32 chained@33 ");
}

}  // namespace
}  // namespace engine
