// Scene and template files: the input is built as a scene file, and as a template that is loaded
// (it may include itself or the shipped templates) and copied; nothing receives callbacks.
#include "FuzzSupport.h"
#include "engine/core/Engine.h"
#include "engine/core/Json.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneLoader.h"

using namespace engine;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Engine& e = fuzz::Engine();
    std::string_view text = fuzz::Text(data, size);

    Json doc;
    if (json::tryParse(text, doc)) {
        Scene scene("Fuzz", SceneKind::Regular);
        try {
            SceneLoader::buildScene(doc, scene, "Fuzz.json");
            for (GameObject* root : scene.GetRootGameObjects()) SceneLoader::save(*root);
        } catch (const DataError&) {
        }
    }

    fuzz::WriteAsset("resources/Fuzz/Input.json", text);
    if (GameObject* tmpl = Resources::Load("Fuzz/Input")) {
        try {
            e.DestroyImmediate(SceneLoader::clone(*tmpl, e.activeScene(), nullptr));
        } catch (const DataError&) {
        }
    }
    Resources::UnloadAll();
    for (GameObject* g : e.templateScene().GetRootGameObjects()) e.DestroyImmediate(g);
    for (GameObject* g : e.activeScene().GetRootGameObjects()) e.DestroyImmediate(g);
    return 0;
}
