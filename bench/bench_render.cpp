// One software-rendered 720x1280 frame of 500 sprites (a disc and a rounded box), turned or not,
// tinted (a random alpha) or not.
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"

namespace {

void BM_FrameOf500Sprites(benchmark::State& state) {
    engine::Log::SetQuiet(true);
    engine::Engine e;
    auto& render = e.system<engine::RenderSystem>();
    render.StartHeadless(720, 1280);
    render.SetDrawEveryFrame(true);
    engine::GameObject* cam = engine::GameObject::Create("Main Camera");
    cam->setTag("MainCamera");
    cam->transform()->setPosition({0, 0, -10});
    // Half the view's height: 12.8 units over 1280 pixels is 100 pixels a unit, and 720 pixels
    // make 7.2 units across. The random positions below, within 3.6 and 6.4 of the centre,
    // therefore fill the view.
    cam->AddComponent<engine::Camera>()->orthographicSize = 6.4f;
    auto disc = engine::Sprite::FromDefinition(
        engine::Json::parse(R"({"shape": "circle", "radius": 32, "fill": "#FFCC00", "outline": "#663300", "outlineWidth": 3})"),
        "disc");
    auto box = engine::Sprite::FromDefinition(
        engine::Json::parse(R"({"shape": "roundedRectangle", "size": [96, 48], "cornerRadius": 12, "fill": "#3366FF"})"), "box");
    // A fixed seed gives every repeat of a case the same scene.
    engine::Random::Seed(1);
    for (int i = 0; i < 500; ++i) {
        engine::GameObject* g = engine::GameObject::Create("s");
        g->transform()->setPosition({engine::Random::Range(-3.6f, 3.6f), engine::Random::Range(-6.4f, 6.4f), 0});
        if (state.range(0)) g->transform()->setEulerAngles({0, 0, engine::Random::Range(0.0f, 360.0f)});
        auto* r = g->AddComponent<engine::SpriteRenderer>();
        r->sprite = i % 2 ? disc : box;
        // Drawn even when it is not used, so that the tinted and untinted cases take the same
        // random numbers and have their sprites in the same places.
        float alpha = engine::Random::Range(0.5f, 1.0f);
        if (state.range(1)) r->color = {1, 1, 1, alpha};
        // Seven layers with discs and boxes in each, so drawing order differs from creation order.
        r->sortingOrder = i % 7;
    }
    e.run(1);
    for (auto _ : state) e.Frame(1.0f / 60.0f);
}
// Four cases, every pairing of turned and tinted; range(0) and range(1) read them in this order.
BENCHMARK(BM_FrameOf500Sprites)
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->ArgNames({"turned", "tinted"})
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
