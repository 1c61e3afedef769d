/*
 * Checks how events call their handlers and how Ref handles behave once their target is gone. The
 * dispatch tests cover duplicates, changes made while handlers run, destroyed owners and
 * exceptions. Where objects are destroyed, a frame has to run before the result is checked,
 * because Destroy only marks them.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "CoreFixtures.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"

using namespace engine;
using ::testing::ElementsAre;

namespace {
struct Listener {
    std::vector<int>* seen;
    int id;
    // Packs listener and argument into one number: id 1 called with 5 records 105.
    void On(int v) { seen->push_back(id * 100 + v); }
};
}  // namespace

TEST(Event, DuplicateAddsAreCalledTwiceAndRemoveTakesTheLastOne) {
    Event<int> ev;
    std::vector<int> seen;
    Listener a{&seen, 1};
    ev.add(&a, &Listener::On);
    ev.add(&a, &Listener::On);
    ev(5);
    EXPECT_THAT(seen, ElementsAre(105, 105));
    EXPECT_TRUE(ev.remove(&a, &Listener::On));
    seen.clear();
    ev(6);
    EXPECT_THAT(seen, ElementsAre(106));
    EXPECT_TRUE(ev.remove(&a, &Listener::On));
    // Two adds need two removes; a third finds nothing and returns false.
    EXPECT_FALSE(ev.remove(&a, &Listener::On));
    EXPECT_TRUE(ev.empty());
}

TEST(Event, DispatchRunsOverTheSnapshotTakenWhenItStarts) {
    Event<> ev;
    std::vector<std::string> calls;
    // Declared ahead of the first handler, which captures it by reference and needs the value
    // assigned only after the second add.
    EventToken second = 0;
    ev.add([&] {
        calls.push_back("first");
        ev.remove(second);                               // removed during the dispatch: still called in it
        ev.add([&] { calls.push_back("added"); });       // added during the dispatch: not called in it
    });
    second = ev.add([&] { calls.push_back("second"); });
    ev();
    EXPECT_THAT(calls, ElementsAre("first", "second"));
    calls.clear();
    ev();
    // This dispatch adds a further "added" handler, but its own snapshot holds only the one from
    // the first run.
    EXPECT_THAT(calls, ElementsAre("first", "added"));
}

TEST(Event, HandlersWhoseOwnerIsDestroyedAreSkipped) {
    Engine e;
    Event<> ev;
    int calls = 0;
    GameObject* g = GameObject::Create("owner");
    auto* r = g->AddComponent<coretest::Recorder>();
    // The lambda never touches its owner, so only the event's check on the owner can keep the
    // count at 0.
    ev.add(r, [&] { ++calls; });
    ev.add(r, &coretest::Recorder::Poke);
    Destroy(g);
    e.run(1);
    ev();
    EXPECT_EQ(calls, 0);
}

TEST(Event, AThrowingHandlerIsLoggedAndTheRestStillRun) {
    Event<> ev;
    int after = 0;
    ev.add([] { throw std::runtime_error("boom"); });
    ev.add([&] { ++after; });
    LogCapture log;
    ev();
    EXPECT_EQ(after, 1);
    EXPECT_TRUE(log.containsError("boom"));
}

TEST(Ref, ATransformHandleReadsNullWithItsObject) {
    Engine e;
    GameObject* g = GameObject::Create("x");
    Ref<Transform> t(g->transform());
    EXPECT_EQ(t.get(), g->transform());
    Destroy(g);
    e.run(1);
    EXPECT_FALSE(t);
}

TEST(Ref, ReadsNullOnceTheTargetIsDestroyedAndKeepsInterfaces) {
    Engine e;
    GameObject* g = GameObject::Create("x");
    auto* p = g->AddComponent<coretest::Pokable>();
    Ref<coretest::IPokable> asInterface(p);
    Ref<Component> asComponent(p);
    // The handle has to keep the address of the interface part, which is not necessarily that of
    // the component.
    EXPECT_EQ(asInterface.get(), static_cast<coretest::IPokable*>(p));
    Destroy(p);
    EXPECT_TRUE(asInterface) << "destroy is deferred";
    e.run(1);
    EXPECT_FALSE(asInterface);
    EXPECT_FALSE(asComponent);
    // Only the component was destroyed; its object lives on and no longer finds it.
    EXPECT_EQ(g->GetComponent<coretest::Pokable>(), nullptr);
}
