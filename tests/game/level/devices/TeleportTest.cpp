// Swap teleports: two objects standing in two teleports change places.
#include "MagnetFixtures.h"
#include "engine/core/Log.h"
#include "game/level/devices/ItemTeleported.h"
#include "game/level/devices/SwapTeleport.h"

using namespace magnettest;
using PellixScripts::ItemTeleported;
using PellixScripts::SwapTeleport;

namespace {

struct TeleportTest : MagnetTestBase {
    struct Pad {
        SwapTeleport* teleport;
        engine::GameObject* effect;
        AlphaProbe* alpha;
    };

    /// A teleport with a 2 x 2 trigger at `at`, its spawn point 0.5 above.
    Pad teleport(const std::string& name, engine::Vec2 at) {
        engine::GameObject* g = point(name, at);
        auto* box = g->AddComponent<engine::BoxCollider2D>();
        box->setSize({2, 2});
        box->setIsTrigger(true);
        engine::GameObject* spawn = engine::GameObject::Create(name + ".spawn", g->transform());
        spawn->transform()->setLocalPosition({0, 0.5f, 0});
        engine::GameObject* effect = engine::GameObject::Create(name + ".effect", g->transform());
        auto* alpha = effect->AddComponent<AlphaProbe>();
        auto* t = g->AddComponent<SwapTeleport>();
        t->trigger.reset(box);
        t->spawnPoint.reset(spawn);
        t->effectRoot.reset(effect);
        t->effectAlpha.reset(effect);
        hook(t->OnTeleporting, name + ".teleporting");
        return {t, effect, alpha};
    }
    /// A teleportable body under gravity.
    engine::GameObject* item(const std::string& name, engine::Vec2 at) {
        engine::GameObject* g = body(name, at, 1);
        g->AddComponent<ItemTeleported>()->rb.reset(rbOf(g));
        return g;
    }
    static void expectNear(engine::Vec2 a, engine::Vec2 b, float eps = 1e-3f) {
        EXPECT_NEAR(a.x, b.x, eps);
        EXPECT_NEAR(a.y, b.y, eps);
    }
};

TEST_F(TeleportTest, ObjectArrivingInTheSecondTeleportSwapsWithTheFirst) {
    Pad a = teleport("A", {0, 0});
    Pad b = teleport("B", {10, 0});
    step();  // partners are found at start
    engine::GameObject* first = item("first", {0.3f, 0});
    step(5);
    EXPECT_EQ(a.teleport->obj.get(), first);
    EXPECT_FALSE(a.teleport->busy);  // nobody to swap with yet

    engine::GameObject* second = item("second", {10.3f, -0.2f});
    step();
    ASSERT_TRUE(b.teleport->busy);
    ASSERT_TRUE(a.teleport->busy);
    EXPECT_EQ(journal, std::vector<std::string>{"B.teleporting"});

    // Drawn to the spawn points and held there against gravity.
    seconds(0.32f);
    // The bodies keep falling between the tween's writes.
    expectNear(pos2(first), {0, 0.5f}, 0.15f);
    expectNear(pos2(second), {10, 0.5f}, 0.15f);

    bool sawSwap = false;
    int freeAfter = 0;
    for (int frame = 0; frame < 100 && (a.teleport->busy || b.teleport->busy); ++frame) {
        step();
        freeAfter = frame + 1;
        if (!sawSwap && pos2(first).x > 5) {
            sawSwap = true;
            // The two places change hands; the bodies have kept falling between the tween's
            // writes, so only the columns are exact.
            EXPECT_NEAR(pos2(first).x, 10, 1e-3f);
            EXPECT_NEAR(pos2(second).x, 0, 1e-3f);
            EXPECT_NEAR(pos2(first).y, 0.5f, 1);
            EXPECT_NEAR(pos2(second).y, 0.5f, 1);
            EXPECT_FLOAT_EQ(rbOf(first)->velocity().y + rbOf(second)->velocity().y, 0);
        }
    }
    EXPECT_TRUE(sawSwap);
    // 0.9 s from the start of the swap, and a frame or two of waiting for the positions.
    const float total = 0.02f * (1 + 16 + freeAfter);  // from the arrival frame
    EXPECT_NEAR(total, 0.94f, 0.07f);
    EXPECT_FALSE(a.teleport->busy);
    EXPECT_FALSE(b.teleport->busy);
    EXPECT_EQ(a.teleport->obj.get(), second);
    EXPECT_EQ(b.teleport->obj.get(), first);
    EXPECT_EQ(count("A.teleporting"), 0);
    EXPECT_EQ(count("B.teleporting"), 1);
    EXPECT_FALSE(a.teleport->workingObject);
}

TEST_F(TeleportTest, EffectGrowsFromAFlatLineAndFadesAfterwards) {
    Pad a = teleport("A", {0, 0});
    step();
    a.effect->transform()->setLocalScale({1, 1, 1});
    a.teleport->ShowEffect();
    EXPECT_FLOAT_EQ(a.effect->transform()->localScale().y, 0);
    EXPECT_EQ(a.alpha->calls, std::vector<std::string>{"Show 0"});
    seconds(0.34f);
    EXPECT_FLOAT_EQ(a.effect->transform()->localScale().y, 1);
    seconds(0.4f);
    EXPECT_EQ(a.alpha->calls.size(), 1u);
    seconds(0.14f);
    EXPECT_EQ(a.alpha->calls, (std::vector<std::string>{"Show 0", "Hide 0.3"}));
}

TEST_F(TeleportTest, LeavingForgetsTheObjectUnlessASwapRuns) {
    Pad a = teleport("A", {0, 0});
    Pad b = teleport("B", {10, 0});
    step();
    engine::GameObject* x = item("x", {0.3f, 0});
    step();
    EXPECT_TRUE(a.teleport->IsReadyForTeleporting());
    rbOf(x)->setPosition({5, 0});
    step();
    EXPECT_FALSE(a.teleport->IsReadyForTeleporting());
    EXPECT_FALSE(a.teleport->obj);

    // While busy, an object pulled out is still the teleport's.
    rbOf(x)->setPosition({0.3f, 0});
    step();
    a.teleport->SetBusy(true);
    rbOf(x)->setPosition({5, 0});
    step();
    EXPECT_EQ(a.teleport->obj.get(), x);
    EXPECT_FALSE(b.teleport->busy);
}

TEST_F(TeleportTest, ObjectDestroyedOnTheWayFreesBothTeleports) {
    engine::LogCapture log;
    Pad a = teleport("A", {0, 0});
    Pad b = teleport("B", {10, 0});
    step();
    item("first", {0.3f, 0});
    step();
    engine::GameObject* second = item("second", {10.3f, 0});
    step(3);
    ASSERT_TRUE(a.teleport->busy);
    engine::Destroy(second);
    step(3);
    EXPECT_FALSE(a.teleport->busy);
    EXPECT_FALSE(b.teleport->busy);
    EXPECT_FALSE(a.teleport->workingObject);
    EXPECT_TRUE(log.contains("the swap is stopped"));

    // The survivor still swaps with a newcomer.
    engine::GameObject* third = item("third", {10.3f, 0});
    step();
    EXPECT_TRUE(b.teleport->busy);
    seconds(1.1f);
    EXPECT_NEAR(pos2(third).x, 0, 0.05f);
}

TEST_F(TeleportTest, TeleportRemovedMidSwapLeavesItsPartnerFree) {
    Pad a = teleport("A", {0, 0});
    Pad b = teleport("B", {10, 0});
    step();
    item("first", {0.3f, 0});
    step();
    item("second", {10.3f, 0});
    step(3);
    ASSERT_TRUE(a.teleport->busy);
    engine::Destroy(b.teleport->gameObject());  // B runs the swap
    step(2);
    EXPECT_FALSE(a.teleport->busy);
    EXPECT_FALSE(a.teleport->workingObject);
}

TEST_F(TeleportTest, ABusyPartnerIsPassedOver) {
    Pad a = teleport("A", {0, 0});
    Pad b = teleport("B", {10, 0});
    Pad c = teleport("C", {20, 0});
    step();
    item("first", {0.3f, 0});
    step();
    item("second", {10.3f, 0});
    step();
    ASSERT_TRUE(a.teleport->busy && b.teleport->busy);
    engine::GameObject* third = item("third", {20.3f, 0});
    step();
    EXPECT_FALSE(c.teleport->busy);
    EXPECT_EQ(count("C.teleporting"), 0);
    seconds(1.2f);
    EXPECT_NEAR(pos2(third).x, 20.3f, 0.05f);  // waits for the next arrival
}

TEST_F(TeleportTest, ResettingTheColliderReportsTheObjectInsideAnew) {
    Pad a = teleport("A", {0, 0});
    step();
    engine::GameObject* x = body("x", {0.3f, 0});
    auto* t = x->AddComponent<ItemTeleported>();
    step();
    engine::GameObject* y = body("y", {-0.3f, 0});
    auto* u = y->AddComponent<ItemTeleported>();
    step();
    EXPECT_EQ(a.teleport->mainObject.get(), u);  // the last one in

    a.teleport->ResetCollider();
    step();
    EXPECT_FALSE(a.teleport->IsReadyForTeleporting());  // both reported leaving
    step();
    ASSERT_TRUE(a.teleport->IsReadyForTeleporting());  // and coming in again, in creation order
    EXPECT_EQ(a.teleport->mainObject.get(), u);
    EXPECT_EQ(a.teleport->obj.get(), y);
    EXPECT_TRUE(t);
}

}  // namespace
