// The sliding shield door: building the row, laying it out, and the slides.
#include <vector>

#include <gmock/gmock.h>

#include "DevicesFixture.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "game/level/devices/ComponentDoor.h"

using namespace engine;
using namespace devicestest;
using namespace PellixScripts;

namespace {

struct AnimatedDoor : DevicesTest {
    ComponentDoor* door = nullptr;
    GameObject* shields = nullptr;
    GameObject* lead = nullptr;

    /// A door of `num` shields from `start` (open end) to `end` (closed end), built and closed.
    void make(Vec3 start, Vec3 end, int num = 3) {
        GameObject* root = GameObject::Create("door");
        root->transform()->setPosition({10, -3, 0});  // local positions are what counts
        GameObject* a = GameObject::Create("start", root->transform());
        a->transform()->setLocalPosition(start);
        GameObject* b = GameObject::Create("end", root->transform());
        b->transform()->setLocalPosition(end);
        shields = GameObject::Create("shields", root->transform());
        lead = GameObject::Create("lead", shields->transform());
        GameObject* prefab = GameObject::Create("shield");
        prefab->AddComponent<SpriteRenderer>();
        prefab->SetActive(false);

        door = root->AddComponent<ComponentDoor>();
        door->startPoint.reset(a);
        door->endPoint.reset(b);
        door->shieldPrefab.reset(prefab);
        door->shieldsRoot.reset(shields);
        door->endShield.reset(lead);
        door->shieldsNum = num;
        door->Create();
        door->CloseImmediately();
        hook(door->onStartOpening, "opening");
        hook(door->onStartClosing, "closing");
    }
    Vec3 shield(int i) const { return shields->transform()->GetChild(i)->localPosition(); }
    Vec3 leadAt() const { return lead->transform()->localPosition(); }
};

void expectNear(Vec3 a, Vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-3f);
    EXPECT_NEAR(a.y, b.y, 1e-3f);
}

TEST_F(AnimatedDoor, CreateBuildsTheShieldsWithTheLeadingOneLast) {
    make({0, 0, 0}, {4, 0, 0});
    door->Create();  // a second build replaces the first
    ASSERT_EQ(shields->transform()->childCount(), 4);
    EXPECT_EQ(shields->transform()->GetChild(3)->gameObject(), lead);
    for (int i = 0; i < 3; ++i) {
        GameObject* s = shields->transform()->GetChild(i)->gameObject();
        EXPECT_TRUE(s->activeSelf());
        EXPECT_EQ(s->GetComponent<SpriteRenderer>()->sortingOrder, i);
    }
}

TEST_F(AnimatedDoor, TheShieldsSpreadFromTheOpenEndTowardsTheLeadingShield) {
    struct Case {
        Vec3 start, end, step;
    };
    // 4 units, 4 children: the shields are 1.08 apart, in the direction of the door's travel.
    for (Case c : {Case{{0, 0, 0}, {4, 0, 0}, {1.08f, 0, 0}}, Case{{0, 4, 0}, {0, 0, 0}, {0, -1.08f, 0}},
                   Case{{1, 1, 0}, {1, -3, 0}, {0, -1.08f, 0}}}) {
        SCOPED_TRACE(testing::Message() << c.start.y << " -> " << c.end.y);
        make(c.start, c.end);
        expectNear(leadAt(), c.end);
        for (int i = 0; i < 3; ++i) expectNear(shield(i), c.start + c.step * float(i));
    }
}

TEST_F(AnimatedDoor, OpeningSlidesAtItsSpeedAndLaysTheShieldsOutOnTheWay) {
    make({0, 0, 0}, {4, 0, 0});
    door->speed = 2;
    EXPECT_FLOAT_EQ(door->GetTime(false), 2);
    door->Open();
    door->Open();  // already opening
    EXPECT_THAT(journal, ::testing::ElementsAre("opening"));
    EXPECT_FALSE(door->closed);
    step(50);
    EXPECT_NEAR(leadAt().x, 2, 0.05f);
    expectNear(shield(2), {2 * 1.08f * leadAt().x / 4, 0, 0});
    step(55);
    expectNear(leadAt(), {0, 0, 0});
    for (int i = 0; i < 3; ++i) expectNear(shield(i), {0, 0, 0});
}

TEST_F(AnimatedDoor, ASlideReversedMidwayGoesBackFromWhereItStands) {
    make({0, 0, 0}, {4, 0, 0});
    door->speed = 2;
    door->Open();
    const int firstSlide = door->descrId;
    step(50);
    door->Close();
    EXPECT_NE(door->descrId, firstSlide);
    EXPECT_NEAR(door->GetTime(true), 1, 0.03f);
    step(55);
    expectNear(leadAt(), {4, 0, 0});
    step(60);  // the first slide does not come back
    expectNear(leadAt(), {4, 0, 0});
    EXPECT_THAT(journal, ::testing::ElementsAre("opening", "closing"));
}

TEST_F(AnimatedDoor, ALeadingShieldAtItsTargetSlidesForNoTime) {
    make({0, 0, 0}, {4, 0, 0});
    door->OpenImmediately();
    door->closed = true;  // closed as far as the door knows
    EXPECT_FLOAT_EQ(door->GetTime(false), 0);
    door->Open();
    step(2);
    expectNear(leadAt(), {0, 0, 0});
    EXPECT_THAT(journal, ::testing::ElementsAre("opening"));
}

TEST_F(AnimatedDoor, ASpeedOfZeroIsLoggedAndTheDoorMovesAtOnce) {
    make({0, 0, 0}, {4, 0, 0});
    door->speed = 0;
    LogCapture log;
    door->Open();
    step(2);
    EXPECT_EQ(log.errorCount(), 1);
    expectNear(leadAt(), {0, 0, 0});
}

}  // namespace
