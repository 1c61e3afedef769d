// Local-pose setters, the level-run counter, and the small scene components of the core.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/services/AppInfo.h"
#include "engine/ui/Text.h"
#include "game/core/DDOL.h"
#include "game/core/EventByPlatform.h"
#include "game/core/GameManager.h"
#include "game/core/ResourcesLoader.h"
#include "game/core/RoomController.h"
#include "game/core/StaticValueItem.h"
#include "game/core/TimeScaleController.h"
#include "game/core/TransformUtil.h"
#include "game/core/Version.h"

using engine::GameObject;
using engine::Transform;
using engine::Vec3;
using PellixScripts::RoomController;
using PellixScripts::StaticValueItem;

namespace {

// ---- TransformUtil ---------------------------------------------------------------------------

struct SetterCase {
    // Shown through SCOPED_TRACE when a case fails, since the cases share the same two checks.
    const char* name;
    // Runs one setter with fixed arguments. Wrapping the call lets setters with one, two and three
    // numbers sit in one table.
    std::function<void(Transform&)> apply;
    // Local position and scale expected after the call. A case starts from position (1, 2, 3) and
    // scale (4, 5, 6), so a component that differs from those is one the setter must have written.
    Vec3 position;
    Vec3 scale;
};

// Runs one setter per row against the same starting pose and compares the whole position and
// scale, so a setter that also touches a neighbouring component fails.
TEST(TransformUtil, EachSetterChangesOnlyItsPartOfTheLocalPose) {
    engine::Engine engine;
    // MoveY is the only relative call here: from y = 2, moving by -3 gives -1. The others replace
    // the value, so 7 goes in and 7 comes out.
    const std::vector<SetterCase> cases = {
        {"setX", [](Transform& t) { TransformUtil::setX(t, 7); }, {7, 2, 3}, {4, 5, 6}},
        {"setY", [](Transform& t) { TransformUtil::setY(t, 7); }, {1, 7, 3}, {4, 5, 6}},
        {"setZ", [](Transform& t) { TransformUtil::setZ(t, 7); }, {1, 2, 7}, {4, 5, 6}},
        {"setXY", [](Transform& t) { TransformUtil::setXY(t, 7, 8); }, {7, 8, 3}, {4, 5, 6}},
        {"setXYZ", [](Transform& t) { TransformUtil::setXYZ(t, 7, 8, 9); }, {7, 8, 9}, {4, 5, 6}},
        {"MoveY", [](Transform& t) { TransformUtil::MoveY(t, -3); }, {1, -1, 3}, {4, 5, 6}},
        {"setScaleX", [](Transform& t) { TransformUtil::setScaleX(t, 7); }, {1, 2, 3}, {7, 5, 6}},
        {"setScaleY", [](Transform& t) { TransformUtil::setScaleY(t, 7); }, {1, 2, 3}, {4, 7, 6}},
        {"setScaleXY", [](Transform& t) { TransformUtil::setScaleXY(t, 7, 8); }, {1, 2, 3}, {7, 8, 6}},
    };
    // Under a moved parent, so that a world-space write would show.
    GameObject* parent = GameObject::Create("parent");
    // A child with local x = 1 stands at world x = 101. A setter that wrote 7 in world space would
    // leave local x at -93 and fail the comparison.
    parent->transform()->setPosition({100, 100, 0});
    for (const SetterCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new child for each case, so that no pose carries over from the case before.
        Transform& t = *GameObject::Create("child", parent->transform())->transform();
        t.setLocalPosition({1, 2, 3});
        t.setLocalScale({4, 5, 6});
        c.apply(t);
        EXPECT_EQ(t.localPosition(), c.position);
        EXPECT_EQ(t.localScale(), c.scale);
    }
}

// The angle is replaced, not added: from a local 10, rotate(45) must give 45 and not 55. With the
// parent turned by 30, the world angle is then 75, while a world-space write would show 45 there
// and 15 locally.
TEST(TransformUtil, RotateSetsTheLocalTurnAboutTheViewAxis) {
    engine::Engine engine;
    GameObject* parent = GameObject::Create("parent");
    parent->transform()->setEulerAngles({0, 0, 30});
    Transform& t = *GameObject::Create("child", parent->transform())->transform();
    t.setLocalEulerAngles({0, 0, 10});
    TransformUtil::rotate(t, 45);
    EXPECT_NEAR(t.localEulerAngles().z, 45, 1e-3f);
    EXPECT_NEAR(t.eulerAngles().z, 75, 1e-3f);
}

// ---- StaticValueItem -------------------------------------------------------------------------

class LevelCounter : public ::testing::Test {
protected:
    // Builds the room controller and three scenes. The engine member is already constructed when
    // this body runs, which the object creation below relies on.
    LevelCounter() {
        GameObject* holder = GameObject::Create("rooms");
        // The tests load scenes again and again while holding the raw pointer `rooms`, so its
        // object has to outlive those loads.
        engine::DontDestroyOnLoad(holder);
        rooms = holder->AddComponent<RoomController>();
        // Asked for first because the next line dereferences Existing() without a check.
        GameManager::Instance();
        GameManager::Existing()->SetRoomController(rooms);
        for (const char* level : {"Level_1_1", "Level_1_2"}) {
            engine::Scenes().RegisterScene(level, [] {
                GameObject* root = GameObject::Create("level");
                GameObject* counter = GameObject::Create("counter", root->transform());
                // The object stays inactive until its value is set, so that whatever runs on
                // activation starts from 5.
                counter->SetActive(false);
                counter->AddComponent<StaticValueItem>()->value = 5;
                counter->SetActive(true);
            });
        }
        // A scene without a counter: an item found after entering it can only be one left over
        // from a level.
        engine::Scenes().RegisterScene("LevelSelectChapter1", [] { GameObject::Create("grid"); });
    }

    /// Loads a scene whose root room is `room`, as the loader and the history would.
    void Enter(const std::string& scene, RoomType room) {
        // One frame lets the load take effect before the room changes, and the frame at the end
        // lets the room change take effect before the test looks.
        engine::Scenes().LoadScene(scene);
        engine.run(1);
        // Clearing the history first makes the new room the root. Without it the room would be
        // opened on top of those of the scene before.
        rooms->ClearHistory();
        rooms->SetCurrentRoom(room);
        engine.run(1);
    }
    /// The counter of the scene itself (not the instance).
    StaticValueItem* SceneCopy() {
        // After a reload the surviving instance and the scene's own counter exist side by side,
        // and IsInstance() tells them apart. The result is null when only the instance is there.
        for (StaticValueItem* c : engine::FindObjectsOfType<StaticValueItem>())
            if (!c->IsInstance()) return c;
        return nullptr;
    }

    // Declared before `rooms`, which is a plain pointer to a component living in this engine and
    // owned by it.
    engine::Engine engine;
    RoomController* rooms = nullptr;
};

// Follows one count through a reload, through changes made on the scene's copy, and through the
// level grid, which drops it.
TEST_F(LevelCounter, ReloadingTheLevelKeepsTheCountAndTheGridEndsIt) {
    Enter("Level_1_1", RoomType::level);
    StaticValueItem* instance = StaticValueItem::instance();
    ASSERT_NE(instance, nullptr);
    EXPECT_EQ(instance->gameObject()->name(), "counter (instance)");
    // Without a parent, the instance does not go away together with the level's root object.
    EXPECT_EQ(instance->transform()->parent(), nullptr);
    instance->IncValue();
    instance->IncValue();

    Enter("Level_1_1", RoomType::level);
    // The pointer is the same after the reload, so the old instance was kept. The fresh copy was
    // built with 5 but shows the kept count, 5 + 2 = 7.
    ASSERT_EQ(StaticValueItem::instance(), instance);
    StaticValueItem* copy = SceneCopy();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->value, 7);

    // A tap on a copy counts on both.
    copy->IncValue();
    EXPECT_EQ(copy->value, 8);
    EXPECT_EQ(instance->value, 8);
    // A value set on the copy reaches the instance too, so either object can be used to change the
    // count.
    copy->SetValue(2);
    EXPECT_EQ(instance->value, 2);

    Enter("LevelSelectChapter1", RoomType::levelSelect);
    EXPECT_EQ(StaticValueItem::instance(), nullptr);
    EXPECT_TRUE(engine::FindObjectsOfType<StaticValueItem>().empty());

    Enter("Level_1_1", RoomType::level);
    ASSERT_NE(StaticValueItem::instance(), nullptr);
    // Back to the scene's own 5, not the 2 that was set before the grid was entered.
    EXPECT_EQ(StaticValueItem::instance()->value, 5);
}

// Opening and closing the pause room loads no scene and clears no history, so the count of 5 + 1 =
// 6 must stay.
TEST_F(LevelCounter, ARoomOpenedOverTheLevelKeepsTheCount) {
    Enter("Level_1_1", RoomType::level);
    StaticValueItem::instance()->IncValue();
    rooms->SetCurrentRoom(RoomType::levelPause);
    rooms->CloseRoom(RoomType::levelPause);
    engine.run(1);
    ASSERT_NE(StaticValueItem::instance(), nullptr);
    EXPECT_EQ(StaticValueItem::instance()->value, 6);
}

TEST_F(LevelCounter, TheNextLevelStartsFromItsOwnValue) {
    Enter("Level_1_1", RoomType::level);
    StaticValueItem::instance()->IncValue();
    Enter("Level_1_2", RoomType::level);
    ASSERT_NE(StaticValueItem::instance(), nullptr);
    // The 6 reached in the first level is not carried over, because the second level is another
    // scene.
    EXPECT_EQ(StaticValueItem::instance()->value, 5);
    // One item in all: the old instance is gone, and the new level's counter is itself the
    // instance rather than a second object.
    EXPECT_EQ(engine::FindObjectsOfType<StaticValueItem>().size(), 1u);
}

TEST_F(LevelCounter, ActivatesFromItsCount) {
    Enter("Level_1_1", RoomType::level);
    StaticValueItem* counter = StaticValueItem::instance();
    // The count starts at 5, one short of the threshold. The three tries see 5, 6 and 7.
    counter->activateByValueCount = 6;
    int raised = 0;
    counter->onValueActivate.AddListener([&] { ++raised; });
    counter->TryToActivateByValue();
    EXPECT_EQ(raised, 0);
    counter->IncValue();
    counter->TryToActivateByValue();
    counter->IncValue();
    counter->TryToActivateByValue();
    // Raised at 6 and again at 7: reaching or passing the threshold is enough, and each try raises
    // the event anew.
    EXPECT_EQ(raised, 2);
}

// ---- small scene components --------------------------------------------------------------------

TEST(SceneUtilities, TimeScaleVersionPlatformAndKeepAcrossScenes) {
    engine::Engine engine;
    GameObject::Create("t")->AddComponent<TimeScaleController>()->SetTimeScale(0.25f);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.25f);

    GameObject* label = GameObject::Create("label");
    auto* text = label->AddComponent<engine::Text>();
    // Switched off while the Version component is added and given its text, because the label is
    // filled on activation and needs the reference by then.
    label->SetActive(false);
    label->AddComponent<Version>()->versionText.reset(text);
    label->SetActive(true);
    EXPECT_EQ(text->text, "ver. " + engine::AppInfo::version());

    GameObject* platform = GameObject::Create("platform");
    // The listeners have to be attached before activation, which is when the event is raised. One
    // that was added later would miss it.
    platform->SetActive(false);
    auto* byPlatform = platform->AddComponent<EventByPlatform>();
    int android = 0, ios = 0;
    byPlatform->OnAndroid.AddListener([&] { ++android; });
    byPlatform->OnIOS.AddListener([&] { ++ios; });
    platform->SetActive(true);
    EXPECT_EQ(android, 1);
    EXPECT_EQ(ios, 0);

    // A Ref turns false once its object is destroyed, which lets the test ask about objects after
    // the scene change. The label has no DDOL component and serves as the counterexample.
    engine::Ref<GameObject> kept(GameObject::Create("kept"));
    kept->AddComponent<GameCore::DDOL>();
    engine::Ref<GameObject> dropped(label);
    engine::Scenes().RegisterScene("Other", [] {});
    engine::Scenes().LoadScene("Other");
    // The load takes effect during this frame, so both checks have to come after it.
    engine.run(1);
    EXPECT_TRUE(kept);
    EXPECT_FALSE(dropped);
}

// Checks how folder and name become a resource path, and what a miss returns.
TEST(SceneUtilities, TheLoaderFindsTemplatesUnderPrefabs) {
    engine::Engine engine;
    engine::Resources::Register("prefabs/Items/Box", [](GameObject& root) { root.setName("Box"); });
    engine::Resources::Register("prefabs/Lone", [](GameObject& root) { root.setName("Lone"); });
    EXPECT_EQ(ResourcesLoader::PathOf("Items", "Box"), "prefabs/Items/Box");
    ASSERT_NE(ResourcesLoader::Load("Items", "Box"), nullptr);
    EXPECT_EQ(ResourcesLoader::Load("Items", "Box")->name(), "Box");
    // An empty folder adds no segment of its own: the path is "prefabs/Lone", with a single slash.
    ASSERT_NE(ResourcesLoader::Load("", "Lone"), nullptr);
    // An unregistered template gives null, so callers must check before they use the result.
    EXPECT_EQ(ResourcesLoader::Load("Items", "Missing"), nullptr);
}

}  // namespace
