// Replay and solution files: the input is read as an input replay and as a level's solution.
#include <vector>

#include "FuzzSupport.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/InputSystem.h"
#include "game/level/LevelRun.h"

using namespace engine;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // An engine of its own each time: events scheduled past the frames run here would pile up.
    Log::SetQuiet(true);
    Engine e({fuzz::AssetsDir(), fuzz::DataDir()});
    fuzz::WriteAsset("solutions/Fuzz/Input.json", fuzz::Text(data, size));
    const std::string file = fuzz::AssetsDir() + "/solutions/Fuzz/Input.json";

    std::vector<LevelRun::Tap> taps;
    LevelRun::LoadSolution(file, taps);

    auto& input = e.system<InputSystem>();
    if (input.LoadReplay(file)) e.run(3);
    return 0;
}
