/*
 * Asks whether the path exists before loading it, so a missing template gives null; folder "ui"
 * and name "Shop" make "prefabs/ui/Shop".
 */
#include "game/core/ResourcesLoader.h"

#include "engine/core/Resources.h"

std::string ResourcesLoader::PathOf(const std::string& folder, const std::string& name) {
    return "prefabs/" + (folder.empty() ? name : folder + "/" + name);
}

engine::GameObject* ResourcesLoader::Load(const std::string& folder, const std::string& name) {
    const std::string path = PathOf(folder, name);
    if (!engine::Resources::Exists(path)) return nullptr;
    return engine::Resources::Load(path);
}
