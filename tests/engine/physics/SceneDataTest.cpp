/*
 * Loads physics components from JSON scenes and checks the values they end up with, or the errors
 * that bad fields log. SceneData writes the project settings and a material to temporary assets;
 * each test then adds a scene, creates an engine on that directory, loads the scene and runs
 * frames. The first test applies one set of checks to a loaded object and to its copy. The second
 * feeds in one faulty component at a time and searches the log.
 */
#include <gmock/gmock.h>

#include "PhysicsFixtures.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/TempAssets.h"
#include "engine/physics/Joint2D.h"
#include "engine/physics/PhysicsMaterial2D.h"

using namespace engine;
using namespace physicstest;

namespace {

// Not based on PhysicsTest, whose engine member would exist before SetUp writes the assets. Here
// each test creates its engine once the files are in place.
struct SceneData : ::testing::Test {
    coretest::TempAssets assets;
    void SetUp() override {
        journal().clear();
        // A name's place in the list is its layer number: Hero is 8 and Ground is 20. The mask
        // check below relies on both.
        assets.write("ProjectSettings.json", R"({"layers": ["Default", "", "", "", "", "", "", "", "Hero", "", "", "", "", "", "", "",
                                                            "", "", "", "", "Ground"]})");
        assets.write("physics/Slippery.json", R"({"friction": 0.05, "bounciness": 0.1})");
    }
};

TEST_F(SceneData, PhysicsComponentsReadEveryFieldFromScenesAndCopies) {
    // The scene mixes the accepted forms: a layer by name and by number, a mask as names and as
    // -1, a material by name and inline. The hinge refers to "wheel", an id that appears only
    // later in the text, on a child.
    assets.scene("Main", R"({"objects": [
      {"name": "Hero", "layer": "Hero", "position": [0, 3, 0], "components": [
        {"type": "Rigidbody2D", "bodyType": "Dynamic", "mass": 3, "gravityScale": -0.5, "constraints": "FreezeRotation",
         "angularDrag": 0.2, "drag": 1.5, "simulated": true},
        {"type": "CapsuleCollider2D", "size": [1.2, 0.5], "direction": "Horizontal", "sharedMaterial": "Slippery",
         "offset": [0, 0.1]},
        {"type": "HingeJoint2D", "connectedBody": {"ref": "wheel"}, "useMotor": true,
         "motor": {"motorSpeed": 90, "maxMotorTorque": 50}, "useLimits": true, "limits": {"min": -5, "max": 5}},
        {"type": "Reporter", "mask": ["Ground", "Hero"]}],
       "children": [{"name": "Wheel", "id": "wheel", "position": [0, -0.5, 0], "components": [
         {"type": "Rigidbody2D", "bodyType": "Kinematic"},
         {"type": "CircleCollider2D", "radius": 0.3, "isTrigger": true,
          "sharedMaterial": {"friction": 0.9, "bounciness": 0.5}}]}]},
      {"name": "Ground", "layer": 20, "components": [
        {"type": "BoxCollider2D", "size": [10, 1], "edgeRadius": 0.05},
        {"type": "EdgeCollider2D", "points": [[0, 0], [1, 1]]},
        {"type": "PolygonCollider2D", "points": [[0, 0], [1, 0], [0, 1]]},
        {"type": "WheelJoint2D", "suspension": {"frequency": 4, "dampingRatio": 0.5, "angle": 80}},
        {"type": "DistanceJoint2D", "distance": 2, "autoConfigureDistance": false, "maxDistanceOnly": true},
        {"type": "FixedJoint2D", "frequency": 3},
        {"type": "Reporter", "mask": -1}]}]})");
    Engine e({assets.dir(), ""});
    LogCapture log;
    Scenes().LoadScene("Main");
    e.run(2, 0.02f);  // loaded at the end of the first frame, stepped in the second
    GameObject* hero = e.activeScene().FindRoot("Hero");
    ASSERT_NE(hero, nullptr);
    // Run on the loaded object and on its copy, so it looks everything up from h and holds no
    // pointer into either.
    auto check = [](GameObject* h) {
        auto* rb = h->GetComponent<Rigidbody2D>();
        EXPECT_EQ(rb->bodyType(), RigidbodyType2D::Dynamic);
        EXPECT_FLOAT_EQ(rb->mass(), 3);
        EXPECT_FLOAT_EQ(rb->gravityScale(), -0.5f);
        EXPECT_TRUE(rb->freezeRotation());
        EXPECT_FLOAT_EQ(rb->drag(), 1.5f);
        auto* cap = h->GetComponent<CapsuleCollider2D>();
        EXPECT_EQ(cap->direction(), CapsuleDirection2D::Horizontal);
        EXPECT_EQ(cap->sharedMaterial()->name(), "Slippery");
        // Comes from the material file, as the scene itself gives this collider no friction.
        EXPECT_FLOAT_EQ(cap->friction(), 0.05f);
        EXPECT_EQ(cap->shapeCount(), 3);
        auto* hinge = h->GetComponent<HingeJoint2D>();
        EXPECT_FLOAT_EQ(hinge->motor.maxMotorTorque, 50);
        EXPECT_FLOAT_EQ(hinge->limits.min, -5);
        // For the copy this has to be the copy's own wheel: a reference inside the copied tree
        // must not go on pointing at the original's child.
        EXPECT_EQ(hinge->connectedBody.get(), h->transform()->Find("Wheel")->gameObject()->GetComponent<Rigidbody2D>());
        // Ground is layer 20 and Hero layer 8, so the mask is 1048576 + 256, whatever order the
        // names come in.
        EXPECT_EQ(h->GetComponent<Reporter>()->mask.value, (1u << 8) | (1u << 20));
        auto* wheel = h->transform()->Find("Wheel")->gameObject()->GetComponent<CircleCollider2D>();
        EXPECT_TRUE(wheel->isTrigger());
        EXPECT_FLOAT_EQ(wheel->bounciness(), 0.5f);
        EXPECT_EQ(wheel->attachedRigidbody()->bodyType(), RigidbodyType2D::Kinematic);
    };
    check(hero);
    EXPECT_TRUE(hero->GetComponent<HingeJoint2D>()->isBuilt());
    GameObject* copy = Instantiate(hero);
    // The copy's joint needs a frame of its own before isBuilt can be checked.
    e.run(1, 0.02f);
    check(copy);
    // Compares pointers: copies share one material and do not duplicate it.
    EXPECT_EQ(copy->GetComponent<CapsuleCollider2D>()->sharedMaterial(), hero->GetComponent<CapsuleCollider2D>()->sharedMaterial());
    EXPECT_TRUE(copy->GetComponent<HingeJoint2D>()->isBuilt());
    GameObject* ground = e.activeScene().FindRoot("Ground");
    EXPECT_FLOAT_EQ(ground->GetComponent<WheelJoint2D>()->suspension.angle, 80);
    EXPECT_FALSE(ground->GetComponent<WheelJoint2D>()->isBuilt());  // no body of its own: logged
    EXPECT_TRUE(log.containsError("WheelJoint2D on \"Ground\" needs a Rigidbody2D"));
    // A mask of -1 in the file sets every bit.
    EXPECT_EQ(ground->GetComponent<Reporter>()->mask.value, kAllLayers);
    EXPECT_EQ(ground->GetComponent<PolygonCollider2D>()->shapeCount(), 1);
}

// `component` is one component as JSON text, and `expected` is a fragment of the error it must
// log.
struct BadField {
    const char* name;
    const char* component;
    const char* expected;
};

struct SceneDataErrors : SceneData, ::testing::WithParamInterface<BadField> {};

TEST_P(SceneDataErrors, AreLoggedWithTheField) {
    assets.scene("Bad", std::string(R"({"objects": [{"name": "A", "components": [)") + GetParam().component + "]}]}");
    Engine e({assets.dir(), ""});
    // Has to exist before the frame that loads the scene, or the error would go uncaptured.
    LogCapture log;
    Scenes().LoadScene("Bad");
    // One frame is enough, as the scene loads at the end of it.
    e.run(1, 0.02f);
    EXPECT_TRUE(log.containsError(GetParam().expected)) << ::testing::PrintToString(log.texts());
}

// Every entry is well-formed JSON with a known component type, so the error must come from the
// value of a single field. "None" gets no special meaning: it is looked up as a material name like
// any other.
INSTANTIATE_TEST_SUITE_P(
    Fields, SceneDataErrors,
    ::testing::Values(BadField{"UnknownLayer", R"({"type": "Reporter", "mask": ["Nowhere"]})", "unknown layer \"Nowhere\""},
                      BadField{"MaskOfWrongKind", R"({"type": "Reporter", "mask": true})", "expected a layer mask"},
                      BadField{"MissingMaterial", R"({"type": "BoxCollider2D", "sharedMaterial": "None"})",
                               "no physics material \"None\""},
                      BadField{"MaterialMember", R"({"type": "BoxCollider2D", "sharedMaterial": {"grip": 1}})",
                               "unknown member \"grip\""},
                      BadField{"BodyTypeName", R"({"type": "Rigidbody2D", "bodyType": "Floating"})",
                               "unknown value \"Floating\""}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
