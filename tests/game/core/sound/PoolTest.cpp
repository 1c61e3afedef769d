/*
 * Builds a pool from two small templates and checks how copies are made, handed out and taken
 * back. Setup makes one inner pool per template, and the position in that list is the id passed to
 * GetPoolObj. A copy returns when it is handed back, when its pool is cleared, or when its own
 * lifetime runs out.
 */
#include <vector>

#include "engine/core/Log.h"
#include "game/core/sound/BasicPool.h"
#include "game/core/sound/PoolInfo.h"
#include "game/core/sound/SoundFixtures.h"

using namespace soundtest;
using engine::GameObject;

namespace {

class PoolTest : public SoundTest {
protected:
    PoolTest() {
        engine::Resources::Register("Test/Pooled", [](GameObject& root) { root.AddComponent<Element>(); });
        engine::Resources::Register("Test/Timed", [](GameObject& root) {
            auto* e = root.AddComponent<Element>();
            // Matches the position of this template in `poolElements` below, so that a copy whose
            // time is up goes back to the right pool.
            e->mainPoolID = 1;
            e->unspawnByTime = 0.5f;
        });
        engine::Resources::Register("Test/PoolElements", [](GameObject& root) {
            auto* e = root.AddComponent<SoundSystem::PoolElements>();
            e->poolName = "things";
            e->poolElements.resize(2);
            e->poolElements[0].prefab.path = "Test/Pooled";
            e->poolElements[0].preloadCount = 3;
            e->poolElements[1].prefab.path = "Test/Timed";
        });
        pool = GameObject::Create("pool")->AddComponent<SoundSystem::BasicPool>();
        // The callback counts completed set-ups. `completed` already holds its 0 here, because
        // member initialisers run before the constructor body.
        pool->Setup(engine::Resources::Load<SoundSystem::PoolElements>("Test/PoolElements"), [this] { ++completed; });
    }
    pools::PoolManage& things() { return *pool->elementsPool.at(0); }

    SoundSystem::BasicPool* pool = nullptr;
    int completed = 0;
};

}  // namespace

TEST_F(PoolTest, SetUpMakesOnePoolPerTemplateWithItsCopiesUnderThePool) {
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(pool->poolName, "things");
    ASSERT_EQ(pool->elementsPool.size(), 2u);
    EXPECT_EQ(things().numAll(), 3);
    EXPECT_EQ(things().numAvailable(), 3);
    // The timed template sets no preload count, so its pool starts empty and makes a copy on the
    // first request.
    EXPECT_EQ(pool->elementsPool[1]->numAll(), 0);
    for (auto& r : things().all) {
        EXPECT_FALSE(r->activeSelf());
        EXPECT_EQ(r->parentObject(), pool->gameObject());
        EXPECT_EQ(r->GetComponent<Element>()->basicPool.get(), pool);
    }
}

TEST_F(PoolTest, TheFirstCopyMadeIsHandedOutLastAndACopyGoesBackOnce) {
    std::vector<GameObject*> made;
    for (auto& r : things().all) made.push_back(r.get());
    GameObject* a = pool->GetPoolObj(0, {1, 2, 0}, engine::Quat::identity());
    // The free copies work as a stack: made in the order 0, 1, 2, they are handed out as 2, 1, 0.
    EXPECT_EQ(a, made[2]);
    EXPECT_TRUE(a->activeSelf());
    EXPECT_FLOAT_EQ(a->transform()->position().x, 1);
    EXPECT_EQ(pool->GetPoolObj(0, {}, engine::Quat::identity()), made[1]);
    EXPECT_EQ(pool->GetPoolObj(0, {}, engine::Quat::identity()), made[0]);
    EXPECT_EQ(things().numActive(), 3);

    EXPECT_TRUE(things().Unspawn(a));
    // A second return is refused. If it were accepted, the same copy would be listed twice and
    // could be handed to two users.
    EXPECT_FALSE(things().Unspawn(a));
    EXPECT_FALSE(a->activeSelf());
    EXPECT_EQ(things().numAvailable(), 1);
}

TEST_F(PoolTest, ClearingReturnsTheBusyCopiesAndForgetsThemWithoutDestroyingThem) {
    engine::Ref<GameObject> busy(pool->GetPoolObj(0, {}, engine::Quat::identity()));
    // Despite its name this destroys nothing: the busy copy is switched off and is available
    // again, making 3 of 3.
    things().DestroyAll();
    EXPECT_FALSE(busy->activeSelf());
    EXPECT_EQ(things().numAvailable(), 3);
    pool->ClearPool();
    EXPECT_EQ(things().numAll(), 0);
    EXPECT_EQ(things().numAvailable(), 0);
    // A destroyed object would be gone after this frame. The pool only drops its lists, and the
    // copy itself lives on.
    frames(1);
    EXPECT_TRUE(busy);
}

TEST_F(PoolTest, APoolIdItDoesNotHaveIsLoggedAndGivesNothing) {
    engine::LogCapture log;
    // With two pools the valid ids are 0 and 1, so this is the first one past the end.
    EXPECT_EQ(pool->GetPoolObj(2, {}, engine::Quat::identity()), nullptr);
    EXPECT_EQ(pool->GetPoolObj(-1, {}, engine::Quat::identity()), nullptr);
    pool->GoToPool(7, things().all[0].get());
    EXPECT_EQ(log.errorCount(), 3);
}

TEST_F(PoolTest, ACopyWithALifetimeGoesBackByItselfOnGameTime) {
    GameObject* timed = pool->GetPoolObj(1, {}, engine::Quat::identity());
    ASSERT_NE(timed, nullptr);
    // 0.45 s of a 0.5 s lifetime. The ten frames after it pass the end.
    frames(45);
    EXPECT_TRUE(timed->activeSelf());
    frames(10);
    EXPECT_FALSE(timed->activeSelf());

    // Handed back early and out again: only the new lifetime counts.
    GameObject* again = pool->GetPoolObj(1, {}, engine::Quat::identity());
    ASSERT_EQ(again, timed);
    frames(30);
    again->GetComponent<Element>()->Unspawn();
    pool->GetPoolObj(1, {}, engine::Quat::identity());
    // 60 frames since the first hand-out but 30 since the second. A timer left over from the first
    // would have run out at frame 50 and taken the copy away.
    frames(30);
    EXPECT_TRUE(again->activeSelf());
    frames(25);
    EXPECT_FALSE(again->activeSelf());
}
