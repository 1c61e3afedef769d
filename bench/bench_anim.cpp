// One frame of 20 skeletons of 30 bones animating: every bone keyed, each skeleton advanced,
// posed and drawn into the render queue.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"

namespace {

// The skeleton count also scales the items reported, so the rate is in skeletons per second.
constexpr int kSkeletons = 20;
constexpr int kBones = 30;

// A chain of bones with a branch every third bone, a shape on each, and a looping animation that
// turns, moves and scales every bone and tints every slot.
std::shared_ptr<engine::SkeletonData> makeData() {
    using namespace engine;
    auto d = std::make_shared<SkeletonData>();
    d->AddBone("root");
    for (int i = 1; i < kBones; ++i) {
        // Bones are referred to by the order they were added, root being 0. Bone 3 hangs from bone
        // 1, as bone 2 does, which makes the branch; bone 4 then continues from bone 3.
        BoneData& b = d->AddBone("b" + std::to_string(i), i % 3 == 0 ? i - 2 : i - 1);
        b.x = 0.3f;
        b.rotation = float(i % 5) * 7;
    }
    Skin& skin = d->AddSkin("default");
    for (int i = 0; i < kBones; ++i) {
        // Slot i sits on bone i, so one index serves both the bone timelines and the colour
        // timelines below. The slot's attachmentName must match the name the skin's attachment is
        // given.
        SlotData& s = d->AddSlot("s" + std::to_string(i), i);
        s.attachmentName = "shape";
        Attachment a;
        a.name = "shape";
        a.type = i % 2 ? AttachmentType::Rectangle : AttachmentType::Circle;
        a.color = Color(0.2f + 0.02f * float(i), 0.5f, 0.8f);
        BuildAttachmentGeometry(a, {0.3f, 0.1f}, 0.08f, 16, {});
        skin.SetAttachment(i, a);
    }
    Animation& anim = d->AddAnimation("move");
    for (int i = 0; i < kBones; ++i) {
        // Four timelines for each bone make 120 in all, with 270 keys to search and blend between.
        // The turn comes back to 0 at time 1, so it joins up when the animation loops.
        Timeline& r = anim.AddTimeline(TimelineKind::Rotate, i);
        r.AddKey(0, {0});
        r.AddKey(0.5f, {20}, CurveType::EaseInOut);
        r.AddKey(1, {0});
        Timeline& t = anim.AddTimeline(TimelineKind::Translate, i);
        t.AddKey(0, {0, 0});
        t.AddKey(1, {0.05f, 0.02f});
        Timeline& s = anim.AddTimeline(TimelineKind::Scale, i);
        s.AddKey(0, {1, 1});
        s.AddKey(1, {1.1f, 0.9f});
        Timeline& c = anim.AddTimeline(TimelineKind::Color, i);
        c.AddKey(0, {1, 1, 1, 1});
        c.AddKey(1, {1, 0.8f, 0.8f, 1});
    }
    // Comes after the last key is added, as the duration is taken from the keys; here they end at
    // 1.
    anim.FitDuration();
    return d;
}

// The engine is the first member, so it is built before the constructor body uses it and outlives
// the plain pointers, which own nothing.
struct Scene {
    engine::Engine engine;
    engine::RenderSystem* render = nullptr;
    engine::Camera* camera = nullptr;
    std::vector<engine::SkeletonAnimation*> skeletons;

    Scene() {
        using namespace engine;
        Log::SetQuiet(true);
        render = &engine.system<RenderSystem>();
        render->StartHeadless();
        // Without this a headless frame is drawn only when a picture is wanted, and the
        // whole-frame benchmark would miss the rasteriser.
        render->SetDrawEveryFrame(true);
        GameObject* cam = GameObject::Create("Main Camera");
        cam->setTag("MainCamera");
        camera = cam->AddComponent<Camera>();
        auto data = makeData();
        SkeletonData::Register("bench/chain", data);
        for (int i = 0; i < kSkeletons; ++i) {
            GameObject* g = GameObject::Create("skeleton");
            // Five columns by four rows, one unit apart: skeleton 7 stands at (0, -1). The
            // division is between integers, so it gives the row.
            g->transform()->setPosition({float(i % 5) - 2, float(i / 5) - 2, 0});
            auto* s = g->AddComponent<SkeletonAnimation>();
            // One SkeletonData is shared by all the skeletons. The fields are filled in before
            // Initialize, which sets the component up from them.
            s->skeletonData = data;
            s->animationName = "move";
            s->loop = true;
            s->Initialize(true);
            skeletons.push_back(s);
        }
    }
};

// Calls Update and submit by hand instead of running a frame, so the time holds neither the rest
// of the engine nor any rasterising.
void BM_UpdateAndQueue20Skeletons(benchmark::State& state) {
    Scene scene;
    engine::RenderContext ctx{*scene.render, *scene.camera, {}};
    for (auto _ : state) {
        for (auto* s : scene.skeletons) {
            s->Update(1.0f / 60.0f);
            s->submit(ctx);
        }
        benchmark::DoNotOptimize(scene.render->queue().size());
        // Emptied on each pass, or the queue would grow with every iteration and the later ones
        // would measure a different load.
        scene.render->queue().clear();
    }
    state.SetItemsProcessed(state.iterations() * kSkeletons);
}
BENCHMARK(BM_UpdateAndQueue20Skeletons);

// The same through the whole engine frame, the software rasteriser drawing the queue included.
void BM_EngineFrameWith20Skeletons(benchmark::State& state) {
    Scene scene;
    // One untimed frame first, so that first-frame work stays out of the measurement.
    scene.engine.run(1);
    for (auto _ : state) scene.engine.Frame(1.0f / 60.0f);
}
BENCHMARK(BM_EngineFrameWith20Skeletons);

}  // namespace

BENCHMARK_MAIN();
