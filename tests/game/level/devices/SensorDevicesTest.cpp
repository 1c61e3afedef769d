// Devices behind the body sensor: the spring with its lock and special entries, the turning
// device, the destroy zone and the spawner.
#include <gmock/gmock.h>

#include "SensorFixtures.h"
#include "game/level/devices/IDestructable.h"
#include "game/level/devices/ItemRoot.h"
#include "game/level/devices/ItemSpring.h"
#include "game/level/devices/ItemTurningAroundDevice.h"
#include "game/level/devices/ObjectDestroyer.h"
#include "game/level/devices/PhysicsObjectSpawner.h"

using namespace engine;
using namespace sensortest;
using PellixScripts::ItemRoot;
using PellixScripts::ItemSpring;
using PellixScripts::ItemTurningAroundDevice;
using PellixScripts::ObjectDestroyer;
using PellixScripts::PhysicsObjectSpawner;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace sensortest {
/// Removes itself its own way: counts the calls and stays.
class SlowRemoval : public engine::Behaviour, public IDestructable {
    // Registers the type under its own component name, so the fixture can add it like any device
    // component.
    ENGINE_COMPONENT(SensorSlowRemoval)
public:
    int destructs = 0;
    // Only counts: the object stays alive, so a test can tell one call from two.
    void Destruct() override { ++destructs; }
};
void SlowRemoval::describe(engine::Schema&) {}
ENGINE_REGISTER(SlowRemoval)
}  // namespace sensortest

namespace {

// ---- spring ------------------------------------------------------------------------------------

struct Spring : SensorTest {
    ItemSpring* spring = nullptr;
    AnimationController* anim = nullptr;
    // The sensor child exists before the spring is added, and nothing here assigns
    // externalControlledDetector; the spring is expected to find the child itself.
    void SetUp() override {
        GameObject* d = deviceObject("spring");
        spring = d->AddComponent<ItemSpring>();
        spring->setVelocity = {0, 0.5f};
        anim = animation(d);
        spring->animationController.reset(anim);
    }
};

TEST_F(Spring, LaunchesOrdinaryObjectsWithItsVelocityAndAnActiveSpecialEntryWithItsOwn) {
    // First pass expects {2, 3} for the hero, second {0, 0.5}; the box gets {0, 0.5} in both, as
    // no entry names it.
    for (bool active : {true, false}) {
        SCOPED_TRACE(active ? "entry active" : "entry inactive");
        spring->animationController.reset();  // both arrive in one step: no lock between them
        // Both bodies start outside and take one step there, so placing them inside counts as an
        // entry.
        GameObject* h = hero(kOutside);
        GameObject* box = item("box", {5, 3});
        rbOf(box)->setAngularVelocity(30);
        ItemSpring::SpecialObjects entry;
        entry.externalSetVelocityObject.reset(h);
        entry.velocity = {2, 3};
        entry.angularVelocity = 90;
        entry.active = active;
        spring->specialObjects = {entry};
        step();
        place(h, {-0.5f, 0});
        place(box, {0.5f, 0});
        step();
        EXPECT_EQ(rbOf(box)->velocity(), (Vec2{0, 0.5f}));
        EXPECT_NEAR(rbOf(box)->angularVelocity(), 30, 0.2);  // a launch leaves the spin alone (but for drag)
        EXPECT_EQ(rbOf(h)->velocity(), active ? (Vec2{2, 3}) : (Vec2{0, 0.5f}));
        // A launch reaches everyone inside the zone, so both bodies must be gone before the next
        // pass creates its own pair.
        Destroy(h);
        Destroy(box);
        step();
    }
}

// Order matters: a enters and is launched, which locks the spring; b enters and stays at {0, 0};
// "End" unlocks; c enters and all three leave at {0, 0.5}.
TEST_F(Spring, WhileLockedADetectionLaunchesNothingAndTheNextOneAfterEndLaunchesEveryoneInside) {
    GameObject* a = item("a", kOutside);
    GameObject* b = item("b", {5, 3});
    GameObject* c = item("c", {5, -3});
    step();
    place(a, {-0.6f, 0});
    step();
    EXPECT_EQ(rbOf(a)->velocity(), (Vec2{0, 0.5f}));
    EXPECT_TRUE(spring->locked);

    // Stopping a makes the last check meaningful: its {0, 0.5} there can only come from the second
    // launch.
    rbOf(a)->setVelocity({0, 0});
    place(b, {0.6f, 0});
    step();
    EXPECT_EQ(rbOf(b)->velocity(), (Vec2{0, 0}));

    sendEnd(anim);
    EXPECT_FALSE(spring->locked);
    EXPECT_EQ(rbOf(b)->velocity(), (Vec2{0, 0}));  // the end alone launches nothing
    place(c, {0, -0.6f});
    step();
    for (GameObject* g : {a, b, c}) EXPECT_EQ(rbOf(g)->velocity(), (Vec2{0, 0.5f})) << g->name();
}

// Without a controller no "End" would ever arrive to release a lock, so the spring must be free
// again after each launch. The second entry proves it by relaunching a, which had been stopped.
TEST_F(Spring, WithoutAnAnimationItIsNeverLeftLocked) {
    spring->animationController.reset();
    GameObject* a = item("a", kOutside);
    GameObject* b = item("b", {5, 3});
    step();
    place(a, {-0.6f, 0});
    step();
    EXPECT_FALSE(spring->locked);
    rbOf(a)->setVelocity({0, 0});
    place(b, {0.6f, 0});
    step();
    EXPECT_EQ(rbOf(a)->velocity(), (Vec2{0, 0.5f}));
    EXPECT_EQ(rbOf(b)->velocity(), (Vec2{0, 0.5f}));
}

TEST_F(Spring, SetVelocityChangesTheStrengthAndLeavingIsIgnored) {
    spring->SetVelocity({1, 4});
    // With the animation left in, the lock from the entry would still hold when a leaves and would
    // hide a launch made on exit.
    spring->animationController.reset();
    GameObject* a = item("a", kOutside);
    step();
    place(a, kInside);
    step();
    EXPECT_EQ(rbOf(a)->velocity(), (Vec2{1, 4}));
    // Zeroed so that a launch on leaving would show up as {1, 4}.
    rbOf(a)->setVelocity({0, 0});
    place(a, kOutside);
    step();
    EXPECT_EQ(rbOf(a)->velocity(), (Vec2{0, 0}));
}

TEST_F(Spring, WithoutASensorItDoesNothing) {
    auto* lone = GameObject::Create("lone")->AddComponent<ItemSpring>();
    EXPECT_EQ(lone->externalControlledDetector.get(), nullptr);
    // Called directly, since no sensor can trigger it; it must return without taking the lock.
    lone->Animate();
    EXPECT_FALSE(lone->locked);
}

TEST_F(Spring, AnEntryWithoutAnObjectNeverMatches) {
    GameObject* a = item("a", kOutside);
    ItemSpring::SpecialObjects empty;
    empty.active = true;
    empty.velocity = {9, 9};
    // The entry is active and has a velocity, so only its empty reference can rule it out. Null
    // means no match, and such an object gets the ordinary launch.
    EXPECT_EQ(ItemSpring::FindSpecialObject({empty}, a->GetComponent<IExternalSetVelocity>()), nullptr);
}

// ---- turning device ----------------------------------------------------------------------------

struct Turning : SensorTest {
    ItemTurningAroundDevice* device = nullptr;
    AnimationController* anim = nullptr;
    FakeHero* h = nullptr;
    // Hero and box are created already inside the 2 x 2 zone; the closing step lets the sensor
    // pick them up before a test asks for a turn.
    void SetUp() override {
        GameObject* d = deviceObject("turner");
        device = d->AddComponent<ItemTurningAroundDevice>();
        anim = animation(d);
        device->animationController.reset(anim);
        h = hero({-0.5f, 0})->GetComponent<FakeHero>();
        item("box", {0.5f, 0});  // cannot turn: skipped
        step();
    }
};

TEST_F(Turning, TurnsEveryTurnableObjectAndTakesTheNewSideAtTheEnd) {
    device->TurnRight();
    EXPECT_THAT(h->turns, ElementsAre(true));
    // FakeHero reports its turn complete at once, yet the device stays locked: the lock waits for
    // the animation's "End", not for the turned objects.
    EXPECT_TRUE(device->locked);
    EXPECT_FALSE(device->atTheRight);
    device->Switch();  // locked: ignored
    device->TurnLeft();
    EXPECT_THAT(h->turns, ElementsAre(true));

    sendEnd(anim);
    EXPECT_FALSE(device->locked);
    EXPECT_TRUE(device->atTheRight);
    // Switch goes to the side opposite atTheRight, which became true at the first "End", so the
    // hero is asked for left and records false.
    device->Switch();
    EXPECT_THAT(h->turns, ElementsAre(true, false));
    sendEnd(anim);
    EXPECT_FALSE(device->atTheRight);
}

TEST_F(Turning, WithoutAnAnimationControllerTheTurnIsRefusedWithAnError) {
    device->animationController.reset();
    device->TurnRight();
    // The refusal comes before any object is turned, so the hero is not left turned by a device
    // that stayed put.
    EXPECT_THAT(h->turns, IsEmpty());
    EXPECT_FALSE(device->locked);
    EXPECT_TRUE(logs.containsError("needs a sensor and an animation controller"));
}

// ---- destroy zone ------------------------------------------------------------------------------

struct Destroyer : SensorTest {
    ObjectDestroyer* destroyer = nullptr;
    void SetUp() override {
        destroyer = deviceObject("destroyer")->AddComponent<ObjectDestroyer>();
        // Each firing of onDestroy adds one "destroyed" to the journal, which the tests read
        // through count.
        hook(destroyer->onDestroy, "destroyed");
    }
    // The first step settles the object outside, the second reports its entry. The event has fired
    // by the time this returns, but the object itself may need another step to disappear.
    void enter(GameObject* g) {
        step();
        place(g, kInside);
        step();
    }
};

TEST_F(Destroyer, TheHeroIsSparedOnlyWhileExcluded) {
    for (bool exclude : {true, false}) {
        SCOPED_TRACE(exclude);
        destroyer->excludePellix = exclude;
        // The journal outlives a pass, so it is emptied to keep each count to its own hero.
        journal.clear();
        // The Ref turns false once its object is destroyed, which a plain pointer could not show.
        Ref<GameObject> h(hero(kOutside));
        enter(h.get());
        step();
        EXPECT_EQ(bool(h), exclude);
        EXPECT_EQ(count("destroyed"), exclude ? 0 : 1);
        // A spared hero would otherwise still be standing in the zone during the next pass.
        if (h) Destroy(h.get());
        step();
    }
}

TEST_F(Destroyer, APartOfAnItemRemovesTheWholeItem) {
    Ref<GameObject> root(GameObject::Create("crate"));
    root->AddComponent<ItemRoot>();
    // The lid has no collider and can't enter the zone itself, so it can only go because the crate
    // goes.
    Ref<GameObject> other(GameObject::Create("lid", root->transform()));
    Ref<GameObject> part(item("board", kOutside));
    part->transform()->SetParent(root->transform(), true);
    enter(part.get());
    // Three objects are removed but the item counts once.
    EXPECT_EQ(count("destroyed"), 1);
    step();
    EXPECT_FALSE(root);
    EXPECT_FALSE(other);
    EXPECT_FALSE(part);
}

TEST_F(Destroyer, AnObjectWithItsOwnRemovalPlaysItAndTheEventComesAtOnce) {
    GameObject* g = item("glass", kOutside);
    auto* removal = g->AddComponent<SlowRemoval>();
    enter(g);
    EXPECT_EQ(removal->destructs, 1);
    EXPECT_EQ(count("destroyed"), 1);
    step();
    // An object with its own Destruct is left to finish by itself; the zone doesn't destroy it as
    // well.
    EXPECT_TRUE(g->alive());
    place(g, kOutside);  // back in while still playing its removal: not taken twice
    step();
    place(g, kInside);
    step();
    EXPECT_EQ(removal->destructs, 1);
}

TEST_F(Destroyer, AnObjectAlreadyOnItsWayOutIsTakenOnce) {
    GameObject* g = item("box", kOutside);
    // A collider on a child without a body of its own belongs to the parent's body, so g reaches
    // the sensor twice, once per collider, 0.3 apart.
    GameObject* second = GameObject::Create("second", g->transform());
    second->transform()->setLocalPosition({0.3f, 0, 0});
    second->AddComponent<CircleCollider2D>()->setRadius(0.2f);
    enter(g);  // both colliders enter in the same step
    EXPECT_EQ(count("destroyed"), 1);
    // Null is accepted and fires no event, so the count stays at 1.
    destroyer->DestroyOrDestruct(nullptr);
    EXPECT_EQ(count("destroyed"), 1);
}

// ---- spawner -----------------------------------------------------------------------------------

struct Spawner : SensorTest {
    PhysicsObjectSpawner* spawner = nullptr;
    GameObject* original = nullptr;
    GameObject* container = nullptr;
    // The template is kinematic, not simulated and inactive, the reverse of what a copy must be,
    // so the tests show that Spawn switches these itself.
    void SetUp() override {
        original = GameObject::Create("ball");
        original->transform()->setPosition({3, 4, 0});
        original->transform()->setLocalEulerAngles({0, 0, 30});
        auto* rb = original->AddComponent<Rigidbody2D>();
        rb->setIsKinematic(true);
        rb->setSimulated(false);
        original->SetActive(false);
        container = GameObject::Create("balls");
        // Off the origin on purpose: a copy that took {3, 4} as its position under the container
        // would end up at {4, 5}.
        container->transform()->setPosition({1, 1, 0});
        spawner = GameObject::Create("spawner")->AddComponent<PhysicsObjectSpawner>();
        spawner->physObjectPrefab.reset(original);
        spawner->copyContainer.reset(container);
        spawner->initVelocity = {-2, 1};
    }
};

TEST_F(Spawner, ACopyStartsWhereTheTemplateIsUnderTheContainerAndMoving) {
    spawner->Spawn();
    spawner->Spawn();
    ASSERT_EQ(container->transform()->childCount(), 2);
    GameObject* copy = container->transform()->GetChild(0)->gameObject();
    EXPECT_TRUE(copy->activeInHierarchy());
    EXPECT_NEAR(copy->transform()->position().x, 3, 1e-4);
    EXPECT_NEAR(copy->transform()->position().y, 4, 1e-4);
    EXPECT_NEAR(copy->transform()->eulerAngles().z, 30, 1e-3);
    auto* rb = copy->GetComponent<Rigidbody2D>();
    EXPECT_TRUE(rb->simulated());
    EXPECT_FALSE(rb->isKinematic());
    EXPECT_EQ(rb->velocity(), (Vec2{-2, 1}));
    // Only the copy is switched on; the template stays inactive and ready for the next Spawn.
    EXPECT_FALSE(original->activeSelf());
}

// The template is still set during the first Spawn, so only the switch can stop it; the spawner is
// then turned on and loses the template, so the second refusal has the other cause and logs an
// error.
TEST_F(Spawner, NothingWhileTurnedOffOrWithoutATemplate) {
    spawner->TurnOff();
    spawner->Spawn();
    EXPECT_EQ(container->transform()->childCount(), 0);
    spawner->TurnOn();
    spawner->physObjectPrefab.reset();
    spawner->Spawn();
    EXPECT_EQ(container->transform()->childCount(), 0);
    EXPECT_TRUE(logs.containsError("no template"));
}

}  // namespace
