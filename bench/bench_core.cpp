// One frame over a scene of 10,000 objects with one behaviour each, and loading a scene file of
// 1,000 objects.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Schema.h"

namespace {

class Spinner : public engine::Behaviour {
    ENGINE_COMPONENT(Spinner)
public:
    float speed = 90;  ///< degrees per second
    // A fixed 0.016 stands in for the frame time, so each call does the same work: 90 degrees a
    // second becomes 1.44 degrees.
    void Update() override { transform()->RotateZ(speed * 0.016f); }
};
// Ties the key "speed" to the field, which lets the scene file written below set it for each
// object.
void Spinner::describe(engine::Schema& s) { s.field("speed", &Spinner::speed); }
ENGINE_REGISTER(Spinner)

void BM_FrameOf10000Behaviours(benchmark::State& state) {
    engine::Log::SetQuiet(true);
    engine::Engine e;
    for (int i = 0; i < 10000; ++i) engine::GameObject::Create("o")->AddComponent<Spinner>();
    // The first frame over the new objects is run before timing begins.
    e.run(1);
    for (auto _ : state) e.Frame(1.0f / 60.0f);
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_FrameOf10000Behaviours)->Unit(benchmark::kMillisecond);

// Writes its own scene file and times loading it together with one frame. Each of the 1000 objects
// has a child, so 2000 objects are made per load, while the items reported count the 1000 parents.
void BM_LoadSceneOf1000Objects(benchmark::State& state) {
    engine::Log::SetQuiet(true);
    std::string dir = (std::filesystem::temp_directory_path() / "pellix-bench-assets").string();
    std::filesystem::create_directories(dir + "/scenes");
    {
        std::ofstream f(dir + "/scenes/Big.json");
        f << "{\"objects\": [";
        for (int i = 0; i < 1000; ++i) {
            if (i) f << ",";
            f << "{\"name\": \"o" << i << "\", \"id\": \"o" << i << "\", \"position\": [" << i << ", 0, 0],"
              << "\"components\": [{\"type\": \"Spinner\", \"speed\": " << i << "}],"
              << "\"children\": [{\"name\": \"child\"}]}";
        }
        f << "]}";
    }
    engine::Engine e({dir, ""});
    for (auto _ : state) {
        e.scenes().LoadScene("Big");
        e.Frame(1.0f / 60.0f);
    }
    state.SetItemsProcessed(state.iterations() * 1000);
    // Removed only after the last load, since the engine reads its scenes from this directory.
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_LoadSceneOf1000Objects)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
