/*
 * Runs the fade and colour tweens for UI components on a bare engine, without a canvas, and checks
 * the values they write and how they end.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/tween/UITweens.h"
#include "engine/ui/Image.h"

using namespace engine;

TEST(UITweens, FadeAndColourFollowTheirEase) {
    Engine e;
    GameObject* panel = GameObject::Create("panel");
    auto* group = panel->AddComponent<CanvasGroup>();
    auto* image = panel->AddComponent<Image>();
    DOFade(*group, 0, 1).SetEase(Ease::OutQuad);
    DOFade(*image, 0.5f, 1);
    DOColor(*image, Color{0, 0, 1, 0.5f}, 1).SetDelay(1);
    // At 0.5 s OutQuad has covered 0.75 of the way from 1 to 0, leaving 0.25; the linear image
    // fade is at 0.75.
    e.run(50, 0.01f);
    EXPECT_NEAR(group->alpha, 0.25f, 1e-4f);
    EXPECT_NEAR(image->color.a, 0.75f, 1e-4f);
    e.run(100, 0.01f);
    EXPECT_NEAR(image->color.r, 0.5f, 1e-3f);
    EXPECT_NEAR(image->color.b, 1, 1e-6f);
    // Both fades ended at 1 s, so just the delayed colour tween, half done at 1.5 s, is left to
    // kill.
    EXPECT_EQ(Tweens::KillTweensOf(panel), 1);
    EXPECT_EQ(group->alpha, 0);
}

TEST(UITweens, FadeDiesSilentlyWithItsGroup) {
    Engine e;
    GameObject* panel = GameObject::Create("panel");
    auto* group = panel->AddComponent<CanvasGroup>();
    bool completed = false;
    auto t = DOFade(*group, 0, 1).OnComplete([&] { completed = true; });
    e.run(10, 0.01f);
    // Removes the component alone; its object lives on, and the tween must end all the same.
    Destroy(group);
    e.run(200, 0.01f);
    EXPECT_FALSE(t.IsActive());
    EXPECT_FALSE(completed);
}
