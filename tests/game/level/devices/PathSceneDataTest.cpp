// Paths and movers as level data writes them: every field by name, and a crane stepped by a
// scene event whose completion is wired on in data.
#include "PathFixture.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneLoader.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/level/devices/ItemMovedByPathContainer.h"
#include "game/level/devices/SettingsForItemMovedByPath.h"
#include "game/level/devices/SimplePlatformPhys.h"

namespace pathtest {
namespace {

using namespace PellixScripts;

// Parses the text, builds the tree into the active scene and only then activates the root, so
// activation starts on a finished tree. The test afterwards finds its objects by path, such as
// level/mover, rather than through the returned pointer.
engine::GameObject* build(const char* json) {
    engine::GameObject* root = engine::SceneLoader::buildObject(engine::Json::parse(json),
                                                                engine::Engine::current().activeScene(), nullptr, "test");
    engine::SceneLoader::activate(root);
    return root;
}

TEST_F(PathTest, ACraneWiredInDataStepsAndHandsItsCompletionOn) {
    engine::LogCapture log;
    // The mover spells its moving type by name ("step") while the settings give theirs as the
    // number 1, so both forms have to load. The settings carry an ease too, but with applyEase
    // false; that ease must never reach the mover.
    engine::GameObject* root = build(R"({"name": "level", "children": [
      {"name": "path", "id": "path", "components": [{"type": "Path", "pathContainer": {"ref": "points"}},
        {"type": "PathDrawer"}],
       "children": [{"name": "points", "id": "points", "children": [
         {"name": "p0", "id": "p0", "position": [0, 0, 0], "components": [{"type": "PointDrawer"}]},
         {"name": "p1", "id": "p1", "position": [1, 0, 0]}]}]},
      {"name": "hook", "id": "hook", "position": [0, 0, 0]},
      {"name": "mover", "id": "mover", "components": [{"type": "ItemMovedByPath", "path": {"ref": "path"},
         "movedTransform": {"ref": "hook"}, "movedRb": null, "locked": false, "lastPoint": null,
         "targetPoint": null, "moveDirection": "forward", "movingType": "step", "ease": "OutQuad", "speed": 5,
         "pointList": [{"point": {"ref": "p0"}, "pause": 0}, {"point": {"ref": "p1"}, "pause": 0.5}],
         "moveWithTransform": true, "updatePointsPositionOnMoving": true, "uselocalPosition": false,
         "onStartMove": [], "onEndMove": []}]},
      {"name": "settings", "id": "settings", "components": [{"type": "SettingsForItemMovedByPath",
         "itemMovedByPath": {"ref": "mover"}, "movingType": 1, "applyMovingType": true, "ease": 21,
         "applyEase": false, "speed": 2, "applySpeed": true}]},
      {"name": "crane", "id": "crane", "components": [{"type": "ItemMovedByPathContainer", "path": {"ref": "path"},
         "movedByPath": {"ref": "mover"},
         "onCompleteStepMove": [{"target": {"ref": "settings"}, "component": "SettingsForItemMovedByPath",
                                 "method": "ApplySettings"}]}]},
      {"name": "platform", "id": "platform", "components": [{"type": "Rigidbody2D"},
        {"type": "SimplePlatformPhys", "movedRb": {"ref": "platform"}, "forceScale": 3, "movingType": "once"}]}]})");
    ASSERT_NE(root, nullptr);
    // Many fields, such as the empty event lists and the null references, get no check of their
    // own below. For those this count is the only check, and it sees just what loading writes to
    // the log as an error.
    EXPECT_EQ(log.errorCount(), 0);

    auto* mover = engine::FindGameObject("level/mover")->GetComponent<ItemMovedByPath>();
    auto* crane = engine::FindGameObject("level/crane")->GetComponent<ItemMovedByPathContainer>();
    auto* platform = engine::FindGameObject("level/platform")->GetComponent<SimplePlatformPhys>();
    EXPECT_EQ(mover->movingType, MovingType::step);
    EXPECT_EQ(mover->ease, engine::Ease::OutQuad);
    EXPECT_TRUE(mover->updatePointsPositionOnMoving);
    EXPECT_FLOAT_EQ(mover->pointList[1].pause, 0.5f);
    // The platform's data sets three fields and leaves out others, ease among them; the zero error
    // count above shows that a partial component loads without complaint.
    EXPECT_FLOAT_EQ(platform->forceScale, 3);
    EXPECT_EQ(platform->movingType, MovingType::once);

    ASSERT_TRUE(engine::Registry::invoke(*crane, "MoveNext"));
    // The mover already follows the crane's path, so its own pauses stay.
    EXPECT_EQ(mover->pointList.size(), 2u);
    // The pause of 0.5 s at p1 comes before the completion that applies the settings.
    seconds(0.4f);
    // At 0.4 s the hook already stands on p1, yet the pause still holds back the completion. For
    // that completion to fall before the 0.8 s check, the trip itself may take no more than about
    // 0.3 s.
    EXPECT_FLOAT_EQ(engine::FindGameObject("level/hook")->transform()->position().x, 1);
    EXPECT_EQ(mover->movingType, MovingType::step);
    seconds(0.4f);
    // The completion has now called ApplySettings: type 1 reads back as loop and the speed went
    // from 5 to 2. The ease keeps its loaded OutQuad because its apply flag is false.
    EXPECT_EQ(mover->movingType, MovingType::loop);
    EXPECT_FLOAT_EQ(mover->speed, 2);
    EXPECT_EQ(mover->ease, engine::Ease::OutQuad);

    // Setters reached from scene events.
    EXPECT_TRUE(engine::Registry::invoke(*mover, "SetMovingType", 3));
    EXPECT_TRUE(engine::Registry::invoke(*mover, "SetSpeed", 4.0f));
    EXPECT_TRUE(engine::Registry::invoke(*mover, "SetMoveDirection", -1));
    // Plain integers passed by method name arrive as enum values: 3 reads back as once and -1 as
    // backward.
    EXPECT_EQ(mover->movingType, MovingType::once);
    EXPECT_FLOAT_EQ(mover->speed, 4);
    EXPECT_EQ(mover->moveDirection, ItemMovedByPath::MoveDirection::backward);
}

}  // namespace
}  // namespace pathtest
