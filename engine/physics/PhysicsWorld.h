#pragma once
// The 2D physics world of an engine: a Box2D world stepped once per fixed step.
//
// Each fixed step (after FixedUpdate): transform writes move their bodies, pending collider and
// joint changes are built, MovePosition velocities and constraints are applied, the Box2D world
// steps, bodies write their world pose back to their transforms (parents before children; a
// kinematic body under a moving parent keeps its place relative to it), and the touching collider
// pairs are compared with the previous step's to deliver Exit, then Enter, then Stay reports,
// each group in collider creation order. Reports run after Box2D's step has returned, so
// anything may be changed from them (destroy, body type, enable, add bodies and colliders).
//
// Reports go to every component (enabled or not) of the collider's object and, when different,
// of its attached body's object, while that object is active and not being destroyed. Objects
// that hold only physics components get none (their contact data is not even built).
// Kinematic-kinematic, kinematic-static and static-static pairs never touch, triggers included.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Math.h"
#include "engine/physics/Collision2D.h"

class b2World;
class b2Body;
class b2Fixture;

namespace engine {

class Collider2D;
class Rigidbody2D;
class Joint2D;
class PhysicsMaterial2D;

class PhysicsWorld final : public EngineSystem {
public:
    PhysicsWorld();
    ~PhysicsWorld() override;

    /// The current engine's world, created on first use.
    static PhysicsWorld& current();

    int order() const override { return -100; }
    void onFixedStep() override;
    void onObjectDestroying(GameObject& go) override;

    /// Runs one step of `dt` seconds with its reports (the engine calls it with fixedDeltaTime).
    void step(float dt);
    /// Applies transform writes and pending collider and joint changes to the world.
    void syncTransforms();

    Vec2 gravity() const;
    void setGravity(Vec2 g);
    bool queriesHitTriggers = true;
    int velocityIterations = 8;
    int positionIterations = 3;

    /// Enabled colliders, in creation order.
    const std::vector<Collider2D*>& colliders() const { return colliders_; }
    /// Number of touching collider pairs after the last step whose reports reach a component.
    size_t touchingPairCount() const { return touching_.size(); }
    bool touching(const Collider2D* a, const Collider2D* b) const;
    /// The underlying Box2D world, for the engine's own code.
    b2World& box2d() { return *world_; }
    /// Refilters every fixture (after a change of the layer matrix).
    void refilterAll();

    std::map<std::string, std::shared_ptr<PhysicsMaterial2D>>& materialCache() { return materials_; }

private:
    friend class Collider2D;
    friend class Rigidbody2D;
    friend class Joint2D;
    class Filter;

    struct Pair {
        uint64_t idA = 0, idB = 0;  // instance ids, idA < idB
        bool trigger = false;
        Collider2D* a = nullptr;
        Collider2D* b = nullptr;
        uint32_t firstPoint = 0, pointCount = 0;  // in the step's point list; normals from a toward b
        bool operator<(const Pair& o) const {
            return idA != o.idA ? idA < o.idA : idB != o.idB ? idB < o.idB : trigger < o.trigger;
        }
        bool sameKey(const Pair& o) const { return idA == o.idA && idB == o.idB && trigger == o.trigger; }
    };
    enum class Phase { Enter, Stay, Exit };

    void addCollider(Collider2D* c);
    void removeCollider(Collider2D* c);
    void addBody(Rigidbody2D* rb);
    void removeBody(Rigidbody2D* rb);
    void addJoint(Joint2D* j);
    void removeJoint(Joint2D* j);
    /// Ends a collider's pairs without reports.
    void forgetPairs(const Collider2D* c);
    /// A collider leaves the world for good: its pairs end silently and reports in flight skip it.
    void colliderGoing(const Collider2D* c);
    b2Body* ground();
    void destroyBody(b2Body* body);
    void writeBack();
    void collectPairs(std::vector<Pair>& out, std::vector<ContactPoint2D>& points);
    /// Whether reports of the collider reach any component (as of this step).
    bool listens(Collider2D* c);
    bool gone(const Collider2D* c) const;
    void deliverSide(Phase phase, Collider2D* self, Collider2D* other, bool trigger, const ContactPoint2D* points,
                     uint32_t pointCount, bool flip);

    std::unique_ptr<b2World> world_;
    std::unique_ptr<Filter> filter_;
    std::vector<Collider2D*> colliders_;
    std::vector<Rigidbody2D*> bodies_;
    std::vector<Joint2D*> joints_;
    std::vector<Pair> touching_;  // sorted
    uint64_t stepCount_ = 0;
    // Reused from step to step.
    struct Report {
        Phase phase;
        const Pair* pair;
    };
    std::vector<Pair> nowPairs_, oldPairs_;
    std::vector<ContactPoint2D> points_, rawPoints_;
    std::vector<Report> reports_;
    std::vector<std::pair<int, Rigidbody2D*>> writeOrder_;
    bool delivering_ = false;
    std::vector<const Collider2D*> goneWhileDelivering_;
    b2Body* ground_ = nullptr;
    std::map<std::string, std::shared_ptr<PhysicsMaterial2D>> materials_;
};

}  // namespace engine
