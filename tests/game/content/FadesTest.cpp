// Group fades, the leaking value and the camera shake.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "game/content/Fades.h"
#include "game/content/SceneHelpers.h"

using namespace engine;

namespace {

// A group with a sprite on its own object, one on an active child and one on an inactive child,
// which shows how far an alpha written to the group reaches.
struct Fades : ::testing::Test {
    Engine engine;
    // Members are initialised in declaration order: the engine comes first, then the root, then
    // the components added to it. Reordering them would use root before it is set.
    GameObject* root = GameObject::Create("hint");
    SpriteRendererAlphaGroup* group = root->AddComponent<SpriteRendererAlphaGroup>();
    SpriteRenderer* own = root->AddComponent<SpriteRenderer>();
    SpriteRenderer* child = nullptr;
    SpriteRenderer* hidden = nullptr;
    int shown = 0, hid = 0;

    Fades() {
        GameObject* c = GameObject::Create("finger");
        c->transform()->SetParent(root->transform());
        child = c->AddComponent<SpriteRenderer>();
        GameObject* h = GameObject::Create("arrow");
        h->transform()->SetParent(root->transform());
        hidden = h->AddComponent<SpriteRenderer>();
        h->SetActive(false);
        group->onShow.AddListener([this] { ++shown; });
        group->onHide.AddListener([this] { ++hid; });
    }
};

}  // namespace

TEST_F(Fades, TheAlphaIsClampedAndReachesEveryActiveSprite) {
    struct Case {
        float written, stored;
    } cases[] = {{1.4f, 1}, {-0.2f, 0}, {0.35f, 0.35f}};
    for (const Case& c : cases) {
        group->SetAlpha(c.written);
        EXPECT_FLOAT_EQ(group->Alpha(), c.stored);
        EXPECT_FLOAT_EQ(own->color.a, c.stored);
        EXPECT_FLOAT_EQ(child->color.a, c.stored);
    }
    // The sprite keeps its initial alpha of 1 through the three writes.
    EXPECT_FLOAT_EQ(hidden->color.a, 1) << "an inactive object is skipped";
    EXPECT_FLOAT_EQ(child->color.r, 1) << "only the alpha channel changes";
}

TEST_F(Fades, AShowDuringAHideCancelsTheHide) {
    group->SetAlpha(1);
    group->Hide(1);
    engine.run(30);
    group->Show(1);
    // The show takes its full second even though the hide was only about half done: nothing is
    // reported after 55 frames, and completion comes by 65.
    engine.run(55);
    EXPECT_EQ(shown, 0);
    engine.run(10);
    EXPECT_EQ(shown, 1);
    EXPECT_FLOAT_EQ(group->Alpha(), 1);
    engine.run(60);
    EXPECT_EQ(hid, 0) << "the cancelled hide never completes";
}

TEST_F(Fades, AfterHideOffFadesAreRefusedUntilSwitchedOn) {
    group->SetAlpha(1);
    // Switches the group off and hides it in one call; the switch blocks later fades, not this
    // one.
    group->HideOff(0.2f);
    engine.run(20);
    EXPECT_FLOAT_EQ(group->Alpha(), 0) << "the hide itself still runs";
    group->Show(0.2f);
    engine.run(20);
    EXPECT_FLOAT_EQ(group->Alpha(), 0);
    EXPECT_EQ(shown, 0);
    group->TurnOn();
    group->Show(0.2f);
    engine.run(20);
    EXPECT_EQ(shown, 1);

    // Also deactivates the object itself, which HideOff doesn't do.
    group->HideGameObjectOff(0.2f);
    engine.run(20);
    EXPECT_FALSE(root->activeSelf());
}

TEST(ValueAccumulatorTest, FiresEachBoundOnceOnArrival) {
    Engine engine;
    auto* v = GameObject::Create("pressure")->AddComponent<ValueAccumulator>();
    int atMax = 0, atMin = 0;
    v->onMax.AddListener([&] { ++atMax; });
    v->onMin.AddListener([&] { ++atMin; });
    // No leak during the additions, so the sums are exact: 0.4, 0.8, then 1.2 clamped to 1, then 1
    // again. The fourth addition is already at the bound and must not fire onMax twice.
    v->decSpeed = 0;
    engine.run(1);
    for (float want : {0.4f, 0.8f, 1.0f, 1.0f}) {
        v->AddValue(0.4f);
        EXPECT_FLOAT_EQ(v->currentValue, want);
    }
    EXPECT_EQ(atMax, 1);
    // At one unit per second the value needs about a second of game time to drain from 1 to 0.
    v->decSpeed = 1;
    Time::setTimeScale(0);
    engine.run(30);
    EXPECT_FLOAT_EQ(v->currentValue, 1) << "no leak while game time is stopped";
    Time::setTimeScale(1);
    engine.run(70);
    EXPECT_FLOAT_EQ(v->currentValue, 0);
    engine.run(30);
    // The value also began at 0, so a total of 1 shows that only arriving at the bound fires, not
    // starting there.
    EXPECT_EQ(atMin, 1) << "resting at the bound fires nothing more";
    EXPECT_EQ(atMax, 1);
}

TEST(CameraShakeTest, ASecondShakeReturnsToWhereTheFirstWasStopped) {
    Engine engine;
    GameObject* cam = GameObject::Create("camera");
    cam->transform()->setPosition({0, -1, -10});
    auto* shake = cam->AddComponent<CameraShake>();
    engine.run(1);
    shake->Shake(0.5f, 0.3f);
    engine.run(10);
    // Taken in mid-shake. The shake moves the camera in the plane and leaves its depth at -10.
    const Vec3 displaced = cam->transform()->position();
    EXPECT_FLOAT_EQ(displaced.z, -10);
    EXPECT_LE(std::abs(displaced.x), 0.3f) << "about the world origin";
    // Starting again stops the first shake and takes the current, displaced position as the place
    // to return to, not the original (0, -1, -10).
    shake->Shake(0.2f, 0.3f);
    // Long enough for the 0.2 s shake to end, so the position compared below is the resting one.
    engine.run(30);
    EXPECT_EQ(cam->transform()->position(), displaced);
}
