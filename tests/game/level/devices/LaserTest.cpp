// Lasers: the beam chain off mirrors, its bound, the drawn pieces, sensors and their exits.
#include <cmath>

#include "DevicesFixture.h"
#include "engine/core/Log.h"
#include "engine/core/SceneLoader.h"
#include "engine/render/LineRenderer.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "game/level/devices/ILaserHit.h"
#include "game/level/devices/Laser.h"
#include "game/level/devices/LaserDetector.h"
#include "game/level/devices/LaserReflector.h"

using namespace engine;
using namespace devicestest;

namespace lasertest {

/// A surface-carrying object that refuses to pass the beam on.
class LaserStop : public Behaviour, public ILaserHit {
    ENGINE_COMPONENT(LaserStop)
public:
    int hits = 0;
    // Returning false ends the beam here, even if a reflector sits on the same object. Counting
    // first lets a test see that the laser did ask.
    bool LaserHit() override {
        ++hits;
        return false;
    }
};
// The schema stays empty because hits is a counter for the tests and is not read from level data.
void LaserStop::describe(Schema&) {}
ENGINE_REGISTER(LaserStop)

struct LaserTest : DevicesTest {
    // Made by the first laser() call and shared by later ones in the same test.
    GameObject* pieceTemplate = nullptr;

    /// A laser at `pos` shooting along +x (turned by `degrees`).
    Laser* laser(Vec2 pos = {0, 0}, float degrees = 0, float length = 10) {
        if (!pieceTemplate) {
            pieceTemplate = GameObject::Create("beamPiece");
            // The template stays hidden and is only copied. The copies in beamPool are the ones
            // switched on, so shownPieces never counts the template.
            pieceTemplate->SetActive(false);
        }
        GameObject* g = GameObject::Create("laser");
        g->transform()->setPosition(Vec3(pos));
        GameObject* cannon = GameObject::Create("cannon", g->transform());
        // Only the cannon is turned, not the laser's root, because the beam takes its start and
        // direction from cannonPoint.
        cannon->transform()->setRotation(Quat::euler(0, 0, degrees));
        auto* l = g->AddComponent<Laser>();
        l->cannonPoint = cannon;
        l->laserBeamPrefab = pieceTemplate;
        l->layerMask = kAllLayers;
        l->maxRayLength = length;
        return l;
    }
    /// A box wall of `size` centred at `pos`, turned by `degrees`.
    GameObject* wall(const std::string& name, Vec2 pos, Vec2 size, float degrees = 0) {
        GameObject* g = GameObject::Create(name);
        g->transform()->setPosition(Vec3(pos));
        g->transform()->setRotation(Quat::euler(0, 0, degrees));
        g->AddComponent<BoxCollider2D>()->setSize(size);
        return g;
    }
    // Builds a mirror that reflects about the hit normal. rayDistance is the length of the ray it
    // sends on, and 0 means that it sends none.
    LaserReflector* mirror(Vec2 pos, Vec2 size, float rayDistance = 20, float degrees = 0) {
        auto* r = wall("mirror", pos, size, degrees)->AddComponent<LaserReflector>();
        r->reflectionType = LasetReflectionType::physics;
        r->rayDistance = rayDistance;
        return r;
    }
    LaserDetector* detector(Vec2 pos) {
        GameObject* g = wall("detector", pos, {0.5f, 0.5f});
        // The sensor is a trigger, so the cast has to find trigger colliders as well as solid
        // ones.
        g->GetComponent<BoxCollider2D>()->setIsTrigger(true);
        auto* d = g->AddComponent<LaserDetector>();
        hook(d->onLaserEnter, "enter");
        hook(d->onLaserExit, "exit");
        return d;
    }
    // Counts the active pieces only. The pool keeps hidden pieces for reuse, so its size can be
    // larger than this number, and the null test lets an empty entry count as zero.
    static int shownPieces(const Laser* l) {
        int n = 0;
        for (auto& p : l->beamPool) n += p && p->activeSelf();
        return n;
    }
};

TEST_F(LaserTest, EmptySpaceDrawsOnePieceOfFullLength) {
    Laser* l = laser({1, 2}, 90);
    step();
    ASSERT_EQ(l->beams.size(), 1u);
    EXPECT_FALSE(l->beams[0].hit2D);
    EXPECT_NEAR(l->beams[0].ray.GetLength(), 10, 1e-4);
    ASSERT_EQ(l->beamPool.size(), 1u);
    Transform* piece = l->beamPool[0]->transform();
    EXPECT_TRUE(piece->gameObject()->activeSelf());
    EXPECT_EQ(piece->parent(), l->transform());
    EXPECT_NEAR(piece->position().x, 1, 1e-4);
    EXPECT_NEAR(piece->position().y, 2, 1e-4);
    // The template is one unit long along x, so its x scale is the length of the beam.
    EXPECT_NEAR(piece->localScale().x, 10, 1e-4);
    EXPECT_FLOAT_EQ(piece->localScale().y, 1);
    EXPECT_FLOAT_EQ(piece->localScale().z, 0);
    // The piece's x axis lies along the beam.
    EXPECT_NEAR(piece->right().x, 0, 1e-4);
    EXPECT_NEAR(piece->right().y, 1, 1e-4);
}

TEST_F(LaserTest, BeamStopsAtAWallAndReachesTheHitPoint) {
    Laser* l = laser();
    wall("wall", {3, 0}, {1, 4});
    step();
    ASSERT_EQ(l->beams.size(), 1u);
    EXPECT_TRUE(l->beams[0].hit2D);
    // The wall is 1 wide and centred at x 3, so its near face lies at 2.5.
    EXPECT_NEAR(l->beams[0].ray.endPoint.x, 2.5f, 1e-3);
    EXPECT_NEAR(l->beamPool[0]->transform()->localScale().x, 2.5f, 1e-3);
}

// Two facing mirrors: the number of beams follows maxRayLength, which also bounds the bounces.
TEST_F(LaserTest, FacingMirrorsBoundTheChainByMaxRayLength) {
    struct Case {
        float maxRayLength;
        size_t beams;
    };
    // The count is maxRayLength rounded up, and at least 1: 1.01 gives 2 beams and 2.5 gives 3. It
    // bounds the number of beams and not the path: at 5 the five beams cover 0.4 + 4 * 0.8 = 3.6
    // units and still stop. The values also fall again, so that pieces left from a longer chain
    // have to be hidden.
    const Case cases[] = {{0, 1}, {0.5f, 1}, {1, 1}, {1.01f, 2}, {2.5f, 3}, {5, 5}, {10, 10}, {3, 3}, {0, 1}};
    Laser* l = laser();
    // Each mirror is 0.2 thick and centred 0.5 from the laser, which puts the inner faces at x 0.4
    // and -0.4.
    mirror({0.5f, 0}, {0.2f, 4});
    mirror({-0.5f, 0}, {0.2f, 4});
    LogCapture log;
    for (const Case& c : cases) {
        l->maxRayLength = c.maxRayLength;
        step();
        EXPECT_EQ(l->beams.size(), c.beams) << "maxRayLength " << c.maxRayLength;
        EXPECT_EQ(shownPieces(l), int(c.beams)) << "maxRayLength " << c.maxRayLength;
    }
    // The pool grew to the longest chain, ten beams, and was not cut back by the shorter cases
    // after it.
    EXPECT_EQ(l->beamPool.size(), 10u);
    // Reaching the bound is a normal end of the chain and logs no error.
    EXPECT_EQ(log.errorCount(), 0);
    // The bounces run between the two inner faces, each reflected ray leaving its own mirror.
    l->maxRayLength = 4;
    step();
    // Starts at 1 because the first beam leaves the cannon at x 0 and is only 0.4 long, while each
    // later one crosses the full gap of 0.8.
    for (size_t i = 1; i < l->beams.size(); ++i) {
        EXPECT_NEAR(std::fabs(l->beams[i].ray.startPoint.x), 0.4f, 1e-3) << i;
        EXPECT_NEAR(l->beams[i].ray.GetLength(), 0.8f, 1e-3) << i;
    }
}

TEST_F(LaserTest, CustomReflectorSendsAlongItsWorldVectorWhateverItsRotation) {
    Laser* l = laser();
    // The last two arguments are a rayDistance of 4 and a turn of 30 degrees, which must not turn
    // the custom vector.
    LaserReflector* r = mirror({3, 0}, {1, 1}, 4, 30);
    r->reflectionType = LasetReflectionType::custom;
    r->reflectedVector = {0, 2};
    step();
    ASSERT_EQ(l->beams.size(), 2u);
    const LaserRay& out = l->beams[1].ray;
    EXPECT_NEAR(out.startPoint.x, l->beams[0].ray.endPoint.x, 1e-4);
    EXPECT_NEAR(out.GetDirection().x, 0, 1e-4);
    EXPECT_NEAR(out.GetDirection().y, 1, 1e-4);
    // The vector {0, 2} gives only the direction. The length is rayDistance, so it is 4 and not 2.
    EXPECT_NEAR(out.GetLength(), 4, 1e-4);
}

TEST_F(LaserTest, PhysicsMirrorReflectsAboutTheHitNormal) {
    Laser* l = laser();
    // A mirror at 45 degrees turns the beam from +x to +y.
    mirror({3, 0}, {0.2f, 3}, 5, -45);
    step();
    ASSERT_EQ(l->beams.size(), 2u);
    // The face that is hit has the normal (-0.707, 0.707). Reflecting (1, 0) about it gives (1, 0)
    // + 1.414 * (-0.707, 0.707), which is (0, 1).
    EXPECT_NEAR(l->beams[1].ray.GetDirection().x, 0, 1e-3);
    EXPECT_NEAR(l->beams[1].ray.GetDirection().y, 1, 1e-3);
}

TEST_F(LaserTest, MirrorWithoutAnOutgoingRayEndsTheChainWithOneErrorLine) {
    Laser* l = laser();
    LaserReflector* r = mirror({3, 0}, {1, 1}, 0);
    LogCapture log;
    step(3);
    // The mirror still adds a beam to the chain, but one of length 0, and that ends it.
    ASSERT_EQ(l->beams.size(), 2u);
    EXPECT_FLOAT_EQ(l->beams[1].ray.GetLength(), 0);
    // Three frames meet the same mirror and write one line between them, so the error is not
    // repeated each frame.
    EXPECT_EQ(log.errorCount(), 1);
    // With a usable distance again, the zero vector is the only reason left for sending nothing.
    r->rayDistance = 3;
    r->reflectionType = LasetReflectionType::custom;  // a zero reflectedVector sends nothing on either
    step();
    EXPECT_EQ(l->beams.size(), 2u);
    EXPECT_FLOAT_EQ(l->beams[1].ray.GetLength(), 0);
}

TEST_F(LaserTest, AnObjectThatRefusesTheBeamStopsItThoughItCarriesAMirror) {
    Laser* l = laser();
    LaserReflector* r = mirror({3, 0}, {1, 1});
    auto* stop = r->gameObject()->AddComponent<lasertest::LaserStop>();
    step(2);
    EXPECT_EQ(l->beams.size(), 1u);
    // A refused beam keeps no surface, so there is nothing for the chain to go on from.
    EXPECT_FALSE(l->beams[0].laserSurface);
    // The object is asked once per frame, which makes two hits in two steps.
    EXPECT_EQ(stop->hits, 2);
}

TEST_F(LaserTest, TurnOffHidesEveryPieceAndTurnOnCastsAgain) {
    Laser* l = laser();
    mirror({0.5f, 0}, {0.2f, 4});
    mirror({-0.5f, 0}, {0.2f, 4});
    l->maxRayLength = 3;
    step();
    ASSERT_EQ(shownPieces(l), 3);
    l->Turn(false);
    // Checked before any step: Turn(false) clears the beams and hides the pieces itself and does
    // not wait for the next frame.
    EXPECT_TRUE(l->beams.empty());
    EXPECT_EQ(shownPieces(l), 0);
    step(2);
    EXPECT_EQ(shownPieces(l), 0);
    l->Turn(true);
    step();
    EXPECT_EQ(shownPieces(l), 3);
    // Casting again takes the three hidden pieces back into use, so the pool does not grow.
    EXPECT_EQ(l->beamPool.size(), 3u);
}

TEST_F(LaserTest, LaserWithoutMuzzleOrTemplateLogsOnceAndDrawsNothing) {
    // Pass 0 takes away the muzzle and pass 1 the template. Only the laser's own reference is
    // reset, so the shared template is still there for the second pass.
    for (int missing = 0; missing < 2; ++missing) {
        Laser* l = laser();
        if (missing == 0) l->cannonPoint.reset();
        else l->laserBeamPrefab.reset();
        // A new capture in each pass, so the single error expected over three frames belongs to
        // this laser alone.
        LogCapture log;
        step(3);
        EXPECT_TRUE(l->beams.empty());
        EXPECT_TRUE(l->beamPool.empty());
        EXPECT_EQ(log.errorCount(), 1);
        Destroy(l->gameObject());
        step();
    }
}

TEST_F(LaserTest, DetectorExitsInTheThirdFrameWithoutAHitWhateverTheOrder) {
    // Creation order can decide whether the sensor or the laser runs first in a frame, and the
    // count of missed frames must come out the same in both.
    for (bool detectorFirst : {false, true}) {
        journal.clear();
        LaserDetector* d = nullptr;
        Laser* l = nullptr;
        if (detectorFirst) d = detector({3, 0});
        l = laser();
        if (!detectorFirst) d = detector({3, 0});
        GameObject* blocker = wall("blocker", {1.5f, 0}, {0.2f, 1});
        // Stands between laser and sensor. Switching it on cuts the beam without touching either
        // of them.
        blocker->SetActive(false);
        step(3);
        EXPECT_EQ(count("enter"), 1) << detectorFirst;
        EXPECT_TRUE(d->laserDetected);
        // Missing for a single frame: no exit.
        blocker->SetActive(true);
        step();
        blocker->SetActive(false);
        step(3);
        EXPECT_EQ(count("exit"), 0) << detectorFirst;
        EXPECT_EQ(count("enter"), 1) << detectorFirst;
        blocker->SetActive(true);
        // Two frames without a hit are still forgiven. The third, stepped below, raises the exit.
        step(2);
        EXPECT_EQ(count("exit"), 0) << detectorFirst;
        step();
        EXPECT_EQ(count("exit"), 1) << detectorFirst;
        EXPECT_FALSE(d->laserDetected);
        // The sensor stays dark, and the exit must not be raised again.
        step(5);
        EXPECT_EQ(count("exit"), 1) << detectorFirst;
        Destroy(l->gameObject());
        Destroy(d->gameObject());
        Destroy(blocker);
        // Lets the destroyed objects go before the next pass builds its own in the same places.
        step();
    }
}

TEST_F(LaserTest, DetectorTurnedOffWhileLitRaisesNoExitAndEntersAgainWhenTurnedOn) {
    laser();
    LaserDetector* d = detector({3, 0});
    step();
    ASSERT_EQ(count("enter"), 1);
    // The beam goes on striking the sensor through the steps below, but a sensor that is off
    // neither enters nor exits.
    d->TurnOff();
    EXPECT_FALSE(d->enabled());
    step(5);
    EXPECT_EQ(count("exit"), 0);
    EXPECT_EQ(count("enter"), 1);
    // Turning off forgets the hit, which is why TurnOn can raise a second enter with no exit
    // between them.
    EXPECT_FALSE(d->laserDetected);
    d->TurnOn();
    EXPECT_TRUE(d->enabled());
    step();
    EXPECT_EQ(count("enter"), 2);
    EXPECT_TRUE(d->laserDetected);
}

TEST_F(LaserTest, DetectorWithAMirrorPassesTheBeamOn) {
    Laser* l = laser();
    LaserDetector* d = detector({3, 0});
    // Unlike LaserStop, the sensor accepts the beam, so the reflector beside it is used and a
    // second beam follows.
    auto* r = d->gameObject()->AddComponent<LaserReflector>();
    r->reflectedVector = {0, 1};
    r->rayDistance = 2;
    step();
    EXPECT_EQ(count("enter"), 1);
    EXPECT_EQ(l->beams.size(), 2u);
}

TEST_F(LaserTest, SensorThatTurnsTheLaserOffLeavesItClear) {
    Laser* l = laser();
    LaserDetector* d = detector({3, 0});
    // Turns the laser off from inside the frame that lit the sensor. Nothing that frame has cast
    // may stay listed or drawn afterwards.
    d->onLaserEnter.AddListener([l] { l->Turn(false); });
    step();
    EXPECT_EQ(count("enter"), 1);
    EXPECT_TRUE(l->beams.empty());
    EXPECT_EQ(shownPieces(l), 0);
}

// As level data writes them: the beam piece is a hidden line one unit long, copied per beam.
TEST_F(LaserTest, LaserMirrorAndSensorReadFromData) {
    // Opened before the level is built, so that errors from reading the data are counted too.
    LogCapture log;
    GameObject* root = SceneLoader::buildObject(Json::parse(R"({"name": "level", "children": [
      {"name": "laser", "components": [{"type": "Laser", "cannonPoint": {"ref": "cannon"},
         "laserBeamPrefab": {"ref": "piece"}, "layerMask": ["Default"], "beamPool": [], "maxRayLength": 6}],
       "children": [
         {"name": "cannon", "id": "cannon", "position": [0, 1, 0]},
         {"name": "piece", "id": "piece", "active": false, "components": [{"type": "LineRenderer",
            "useWorldSpace": false, "positions": [[0, 0, 0], [1, 0, 0]], "width": 0.05}]}]},
      {"name": "mirror", "position": [3, 1, 0], "components": [{"type": "BoxCollider2D"},
         {"type": "LaserReflector", "reflectionType": "custom", "reflectedVector": [0, 1], "rayDistance": 5,
          "showReflectedRay": true}]},
      {"name": "sensor", "position": [2.5, 4, 0], "components": [{"type": "BoxCollider2D", "isTrigger": true},
         {"type": "LaserDetector", "laserIn": false, "laserDetected": false, "onLaserEnter": [], "onLaserExit": [],
          "turnedOff": false, "counter": 0}]}]})"),
                                                Engine::current().activeScene(), nullptr, "test");
    ASSERT_NE(root, nullptr);
    SceneLoader::activate(root);
    EXPECT_EQ(log.errorCount(), 0);
    auto* l = FindGameObject("level/laser")->GetComponent<Laser>();
    auto* d = FindGameObject("level/sensor")->GetComponent<LaserDetector>();
    auto* r = FindGameObject("level/mirror")->GetComponent<LaserReflector>();
    EXPECT_EQ(r->reflectionType, LasetReflectionType::custom);
    EXPECT_TRUE(r->showReflectedRay);
    EXPECT_FLOAT_EQ(l->maxRayLength, 6);
    // The name "Default" stands for layer 0, which gives a mask with only the lowest bit set.
    EXPECT_EQ(l->layerMask.value, 1u);
    bool entered = false;
    d->onLaserEnter.AddListener([&] { entered = true; });
    step();
    EXPECT_TRUE(entered);
    ASSERT_EQ(l->beams.size(), 2u);
    ASSERT_EQ(l->beamPool.size(), 2u);
    for (auto& piece : l->beamPool) {
        // The template is inactive in the data, so each copy has to be switched on when it is
        // used.
        EXPECT_TRUE(piece->activeSelf());
        EXPECT_NE(piece->GetComponent<LineRenderer>(), nullptr);
    }
    // The second line runs up from the mirror's face to the sensor's face.
    const Transform* second = l->beamPool[1]->transform();
    // The line's local end at x 1 lands at the tip of the beam once the scale is applied. The
    // sensor's box is one unit high around y 4, so the beam stops at 3.5, well short of its
    // rayDistance of 5.
    EXPECT_NEAR(second->TransformPoint({1, 0, 0}).y, 3.5f, 1e-3);
}

}  // namespace lasertest
