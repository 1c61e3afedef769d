/*
 * Tests the transform hierarchy: how poses carry through parents on reparenting and mirroring, and
 * how objects are found by name or path. Expected poses are worked out by applying the parent's
 * scale, then its rotation, then its position to the local value.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

using namespace engine;

namespace {
// Compares with a tolerance because a 90 degree turn goes through float arithmetic and seldom
// lands exactly on whole numbers.
void expectNear(Vec3 a, Vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4);
    EXPECT_NEAR(a.y, b.y, 1e-4);
    EXPECT_NEAR(a.z, b.z, 1e-4);
}
}  // namespace

TEST(Transform, ReparentKeepsTheWorldPoseOrTheLocalOne) {
    Engine e;
    GameObject* parent = GameObject::Create("P");
    parent->transform()->setPosition({10, 0, 0});
    parent->transform()->setEulerAngles({0, 0, 90});
    parent->transform()->setLocalScale({2, 2, 1});
    GameObject* a = GameObject::Create("A");
    a->transform()->setPosition({10, 4, 0});
    // With true the world pose stays and the local one is solved for: (10, 4) less the parent's
    // (10, 0) is (0, 4), turned back by 90 degrees (4, 0), and divided by the scale 2 it is (2,
    // 0). The local scale becomes 1/2 for the same reason.
    a->transform()->SetParent(parent->transform(), true);
    expectNear(a->transform()->position(), {10, 4, 0});
    expectNear(a->transform()->localPosition(), {2, 0, 0});
    expectNear(a->transform()->localScale(), {0.5f, 0.5f, 1});

    GameObject* b = GameObject::Create("B");
    b->transform()->setLocalPosition({1, 0, 0});
    // With false the local values stay and the world pose moves: (1, 0) scaled by 2 is (2, 0),
    // turned by 90 degrees (0, 2), and shifted by (10, 0) it is (10, 2).
    b->transform()->SetParent(parent->transform(), false);
    expectNear(b->transform()->localPosition(), {1, 0, 0});
    expectNear(b->transform()->position(), {10, 2, 0});
    EXPECT_NEAR(b->transform()->eulerAngles().z, 90, 1e-3);

    a->transform()->SetParent(nullptr, true);
    expectNear(a->transform()->position(), {10, 4, 0});
    EXPECT_EQ(a->parentObject(), nullptr);
}

TEST(Transform, MirroredParentsFlipChildrenAndEulerAnglesReadInZeroTo360) {
    Engine e;
    GameObject* p = GameObject::Create("P");
    p->transform()->setLocalScale({-1, 1, 1});
    GameObject* c = GameObject::Create("C", p->transform());
    c->transform()->setLocalPosition({3, 1, 0});
    expectNear(c->transform()->position(), {-3, 1, 0});
    c->transform()->setLocalEulerAngles({0, 0, -90});
    EXPECT_NEAR(c->transform()->localEulerAngles().z, 270, 1e-3);
    // The flip stays on x although the child is turned: a mirror on x after a turn of -90 equals a
    // turn of +90 after the same mirror.
    expectNear(c->transform()->lossyScale(), {-1, 1, 1});
}

TEST(Transform, FindsChildrenByNameAndPathAndKeepsSiblingOrder) {
    Engine e;
    GameObject* root = GameObject::Create("root");
    GameObject* graphics = GameObject::Create("graphics", root->transform());
    GameObject* anim = GameObject::Create("animation", graphics->transform());
    GameObject* touch = GameObject::Create("touch", root->transform());
    // Find takes a path relative to the transform, without its own name, whereas path() and
    // FindGameObject below start at the root.
    EXPECT_EQ(root->transform()->Find("graphics/animation"), anim->transform());
    EXPECT_EQ(root->transform()->Find("touch"), touch->transform());
    EXPECT_EQ(root->transform()->Find("graphics/missing"), nullptr);
    touch->transform()->SetAsFirstSibling();
    EXPECT_EQ(root->transform()->GetChild(0), touch->transform());
    EXPECT_EQ(anim->path(), "root/graphics/animation");
    EXPECT_EQ(FindGameObject("root/graphics/animation"), anim);
    EXPECT_EQ(FindGameObject("animation"), anim);
    // Only the parent is switched off, yet the child is no longer found, so the search goes by the
    // state of the whole chain and not by the object's own flag.
    graphics->SetActive(false);
    EXPECT_EQ(FindGameObject("animation"), nullptr) << "only active objects are found";
}
