// One engine frame (one fixed step) of a scene of 200 dynamic bodies and 50 triggers, against
// stepping an equivalent Box2D world directly; BM_EngineFrameOverRawStep reports the ratio.
#include <benchmark/benchmark.h>

#include <box2d/box2d.h>

#include <chrono>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Schema.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace {

constexpr int kBodies = 200;
constexpr int kTriggers = 50;
constexpr float kStep = 0.02f;
// 150 steps of 0.02 s let the pile fall and settle for 3 s before anything is timed.
constexpr int kSettleSteps = 150;

/// Counts the reports its trigger receives, as a zone in a level would.
class ZoneCounter : public engine::Behaviour {
    ENGINE_COMPONENT(ZoneCounter)
public:
    int reports = 0;
    void OnTriggerEnter2D(engine::Collider2D*) override { ++reports; }
    void OnTriggerStay2D(engine::Collider2D*) override { ++reports; }
    void OnTriggerExit2D(engine::Collider2D*) override { ++reports; }
};
// Nothing to describe: the counter has no field that a scene file would set.
void ZoneCounter::describe(engine::Schema&) {}
ENGINE_REGISTER(ZoneCounter)

// Both worlds share this layout: a floor, a 20 x 10 grid of bodies (boxes and circles in turn),
// and 50 trigger boxes over the pile.
engine::Vec2 bodyAt(int i) { return {-9.5f + float(i % 20), 1.0f + float(i / 20) * 1.1f}; }
// Five rows of ten: trigger 13 is at (-3.4, 2.8). The 1.5-wide boxes reach over several bodies, so
// the settled pile keeps many overlaps going.
engine::Vec2 triggerAt(int i) { return {-10.0f + float(i % 10) * 2.2f, 0.8f + float(i / 10) * 2.0f}; }

// The engine's side of the comparison. The constructor builds the layout and settles it, so
// frame() starts from a pile at rest. Any change to a size or position here must be made in
// RawScene too, or the ratio compares different worlds.
struct EngineScene {
    std::unique_ptr<engine::Engine> e;
    EngineScene() {
        // Set before the engine is made, so that its construction is quiet as well.
        engine::Log::SetQuiet(true);
        e = std::make_unique<engine::Engine>();
        auto* floor = engine::GameObject::Create("floor");
        floor->AddComponent<engine::BoxCollider2D>()->setSize({40, 1});
        for (int i = 0; i < kBodies; ++i) {
            auto* g = engine::GameObject::Create("body");
            engine::Vec2 p = bodyAt(i);
            g->transform()->setPosition({p.x, p.y, 0});
            g->AddComponent<engine::Rigidbody2D>();
            if (i % 2) g->AddComponent<engine::CircleCollider2D>()->setRadius(0.4f);
            else g->AddComponent<engine::BoxCollider2D>()->setSize({0.8f, 0.8f});
        }
        for (int i = 0; i < kTriggers; ++i) {
            auto* g = engine::GameObject::Create("zone");
            engine::Vec2 p = triggerAt(i);
            g->transform()->setPosition({p.x, p.y, 0});
            auto* box = g->AddComponent<engine::BoxCollider2D>();
            box->setSize({1.5f, 1.5f});
            box->setIsTrigger(true);
            // Gives each trigger a receiver, so the engine's frame includes the cost of delivering
            // trigger callbacks.
            g->AddComponent<ZoneCounter>();
        }
        for (int i = 0; i < kSettleSteps; ++i) e->Frame(kStep);
    }
    void frame() { e->Frame(kStep); }
};

// The same layout in plain Box2D, with no contact listener, so the step carries no reporting of
// its own.
struct RawScene {
    std::unique_ptr<b2World> world = std::make_unique<b2World>(b2Vec2(0, -9.81f));
    RawScene() {
        // Sleeping is off for the world and for each body; otherwise the settled pile would drop
        // out of the simulation and a step would cost almost nothing.
        world->SetAllowSleeping(false);
        b2BodyDef fd;
        b2PolygonShape floor;
        // SetAsBox takes half sizes: 20 by 0.5 here is the engine scene's 40 by 1 floor, and the
        // 0.4 and 0.75 further down match its 0.8 boxes and 1.5 triggers. The body is static by
        // default, so a density of 0 is enough.
        floor.SetAsBox(20, 0.5f);
        world->CreateBody(&fd)->CreateFixture(&floor, 0);
        for (int i = 0; i < kBodies; ++i) {
            b2BodyDef d;
            d.type = b2_dynamicBody;
            engine::Vec2 p = bodyAt(i);
            d.position.Set(p.x, p.y);
            d.allowSleep = false;
            b2Body* b = world->CreateBody(&d);
            b2FixtureDef f;
            b2CircleShape c;
            b2PolygonShape s;
            c.m_radius = 0.4f;
            s.SetAsBox(0.4f, 0.4f);
            // Both shapes are built and one is picked, odd bodies being circles as in EngineScene.
            // CreateFixture clones the shape, so these locals may go out of scope.
            f.shape = (i % 2) ? static_cast<b2Shape*>(&c) : static_cast<b2Shape*>(&s);
            f.density = 1;
            f.friction = 0.4f;
            b->CreateFixture(&f);
        }
        for (int i = 0; i < kTriggers; ++i) {
            b2BodyDef d;
            engine::Vec2 p = triggerAt(i);
            d.position.Set(p.x, p.y);
            b2PolygonShape s;
            s.SetAsBox(0.75f, 0.75f);
            b2FixtureDef f;
            f.shape = &s;
            f.isSensor = true;
            world->CreateBody(&d)->CreateFixture(&f);
        }
        for (int i = 0; i < kSettleSteps; ++i) step();
    }
    // 8 velocity and 3 position iterations per step; they weigh directly on the cost, and so on
    // the ratio.
    void step() { world->Step(kStep, 8, 3); }
};

// Building and settling the scene happen before the loop and are not timed.
void BM_EngineFrame(benchmark::State& state) {
    EngineScene scene;
    for (auto _ : state) scene.frame();
}
BENCHMARK(BM_EngineFrame)->Unit(benchmark::kMicrosecond);

void BM_RawBox2DStep(benchmark::State& state) {
    RawScene scene;
    for (auto _ : state) scene.step();
}
BENCHMARK(BM_RawBox2DStep)->Unit(benchmark::kMicrosecond);

/// Both in the same run, interleaved, so that the ratio is not skewed by the machine's load.
void BM_EngineFrameOverRawStep(benchmark::State& state) {
    EngineScene engineScene;
    RawScene raw;
    using clock = std::chrono::steady_clock;
    double engineSeconds = 0, rawSeconds = 0;
    for (auto _ : state) {
        auto t0 = clock::now();
        engineScene.frame();
        // One reading ends the engine's share and starts the raw one, so no time falls between
        // them.
        auto t1 = clock::now();
        raw.step();
        auto t2 = clock::now();
        engineSeconds += std::chrono::duration<double>(t1 - t0).count();
        rawSeconds += std::chrono::duration<double>(t2 - t1).count();
    }
    const double n = double(state.iterations());
    // Seconds over all iterations become microseconds per iteration: 0.03 s over 100 iterations
    // gives 300.
    state.counters["engine_us"] = engineSeconds / n * 1e6;
    state.counters["raw_us"] = rawSeconds / n * 1e6;
    // A ratio of the two totals, so long iterations weigh more than they would in a mean of single
    // ratios.
    state.counters["ratio"] = rawSeconds > 0 ? engineSeconds / rawSeconds : 0;
}
BENCHMARK(BM_EngineFrameOverRawStep)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
