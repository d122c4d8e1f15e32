/*
 * Tests what references, callbacks and listener lists do when the object behind them goes away.
 * Destroying the object ends lasting references too, whereas ExpireRefs ends the ordinary ones
 * while the object lives on. A bound function is dropped along with its owner in the same way, and
 * events build on that.
 */
#include <gmock/gmock.h>

#include "engine/base/Event.h"

namespace engine {
namespace {

struct IGreeter {
    virtual ~IGreeter() = default;
    virtual bool Greet() = 0;
};

struct Greeter : IGreeter, Object {
    bool Greet() override { return ++greetings > 0; }

    int greetings = 0;
};

TEST(Ref, ReadsAsNullOnceTheObjectIsGoneEvenWhenAnotherTakesItsPlace) {
    std::optional<Greeter> greeter(std::in_place);
    const Ref ref = &*greeter;
    const Ref<IGreeter> asInterface = ref;
    const Ref lasting = Lasting(&*greeter);
    EXPECT_EQ(asInterface.Get(), &*greeter);

    // emplace destroys the old greeter and builds a new one in the same storage, so comparing
    // addresses could not tell the two apart.
    greeter.emplace();
    EXPECT_FALSE(ref || asInterface || lasting);
    EXPECT_EQ(ref, nullptr);
    EXPECT_THROW(ref->Greet(), std::logic_error);
}

TEST(Ref, OnlyALastingOneSurvivesThePool) {
    Greeter greeter;
    const Ref ref = &greeter;
    const Ref<IGreeter> lasting = Lasting(&greeter);
    greeter.ExpireRefs();
    EXPECT_FALSE(ref);
    // Converting an expired reference does not revive it, though the greeter is alive and a new
    // Ref to it works.
    EXPECT_FALSE(Ref<IGreeter>(ref));
    EXPECT_TRUE(lasting);
    EXPECT_TRUE(Ref(&greeter));
}

TEST(Callback, IsDroppedWithItsOwner) {
    Greeter greeter;
    const Callback<bool()> callback = Bind(&greeter, &Greeter::Greet);
    const std::function<bool()> plain = Bind(&greeter, [&] { return greeter.Greet(); });
    EXPECT_TRUE(callback() && plain());

    greeter.ExpireRefs();
    EXPECT_FALSE(callback);
    // A dropped callback returns false without calling, so both sides are evaluated and the count
    // stays at 2.
    EXPECT_FALSE(callback() || plain());
    EXPECT_EQ(greeter.greetings, 2);
}

TEST(Callback, IsLikeOneMadeAtTheSamePlaceForTheSameOwner) {
    Greeter greeter;
    Greeter other;
    const auto greet = [](Greeter& whom) { return Callback<bool()>(Bind(&whom, &Greeter::Greet)); };
    EXPECT_TRUE(greet(greeter).IsLike(greet(greeter)));
    EXPECT_FALSE(greet(greeter).IsLike(greet(other)));
    EXPECT_FALSE(greet(greeter).IsLike(Bind(&greeter, [&] { return greeter.Greet(); })));
    EXPECT_FALSE(greet(greeter).IsLike(nullptr));
    EXPECT_TRUE(Callback<bool()>().IsLike(nullptr));
}

TEST(ListenerList, OffersLastRegisteredFirstUntilOneTakesIt) {
    Greeter first;
    Greeter second;
    ListenerList<IGreeter> list;
    list.Add(&first);
    list.Add(&second);
    // Adding first again changes nothing: second remains the last and is offered first, and the
    // walk below greets first once.
    list.Add(&first);
    EXPECT_TRUE(list.Offer([](IGreeter& greeter) { return greeter.Greet(); }));
    EXPECT_EQ(first.greetings, 0);

    list.Remove(&second);
    list.ForEach([](IGreeter& greeter) { greeter.Greet(); });
    EXPECT_EQ(first.greetings, 1);
    EXPECT_EQ(second.greetings, 1);
}

TEST(ListenerList, MayBeChangedDuringTheWalk) {
    Object removed;
    Object meddler;
    auto destroyed = std::make_unique<Object>();
    Event<char> event;
    std::string heard;
    event.Add(Unowned([&](char c) { heard += {'a', c}; }));
    event.Add(Bind(&removed, [&](char) { heard += "removed"; }));
    event.Add(Bind(destroyed.get(), [&](char) { heard += "destroyed"; }));
    event.Add(Bind(&meddler, [&](char c) {
        // The function removes itself while it runs and uses its captures afterwards, so the event
        // must keep it until it returns.
        event.Remove(&meddler);
        event.Remove(&removed);
        destroyed.reset();
        event.Raise('2');
        event.Add(Unowned([&](char later) { heard += {'n', later}; }));
        heard += {'m', c};
    }));

    event.Raise('1');
    event.Raise('3');
    // Listeners are called last to first. The nested raise finds just a (a2), the meddler finishes
    // (m1), and the outer walk goes on to a (a1) without n, which was added during it. Raising 3
    // then reaches n before a.
    EXPECT_EQ(heard, "a2m1a1n3a3");
}

}  // namespace
}  // namespace engine
