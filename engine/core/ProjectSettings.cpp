/*
 * Holds project-wide settings: layer names, sorting layers, the collision matrix and a few scalar
 * values. The constructor sets defaults and load overlays them with the members present in a JSON
 * file. Layers are indices 0 to 31, which lets a set of layers fit one 32-bit mask; names are
 * turned into indices by NameToLayer, which load and GetMask both rely on.
 */
#include "engine/core/ProjectSettings.h"

#include <filesystem>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneLoader.h"

namespace engine {

ProjectSettings& Project() { return Engine::current().settings(); }

ProjectSettings::ProjectSettings() {
    layers_[0] = "Default";
    layers_[1] = "TransparentFX";
    layers_[2] = "Ignore Raycast";
    layers_[4] = "Water";
    layers_[5] = "UI";
    sortingLayers_ = {"Default"};
    // All bits are set, so every pair of layers collides until a pair is switched off.
    matrix_.fill(0xFFFFFFFFu);
}

void ProjectSettings::load(const std::string& path) {
    std::error_code ec;
    // A missing file is not an error: the current settings stay and nothing is logged.
    if (!std::filesystem::exists(path, ec)) return;
    Json doc;
    std::string error;
    if (!SceneLoader::readJsonFile(path, doc, error)) {
        Log::Error("Project settings: {0}", error);
        return;
    }
    // Members take effect as they are visited. An exception ends the loop and is logged, but what
    // was applied before it stays.
    try {
        if (!doc.is_object()) throw DataError("expected an object");
        for (auto it = doc.begin(); it != doc.end(); ++it) {
            const std::string& k = it.key();
            const Json& v = it.value();
            if (k == "layers") {
                if (!v.is_array() || v.size() > 32) throw DataError("\"layers\" is a list of at most 32 names");
                // Only the listed positions change. A list of three names leaves "Water" at 4 and
                // "UI" at 5.
                for (size_t i = 0; i < v.size(); ++i) layers_[i] = v[i].get<std::string>();
            } else if (k == "sortingLayers") {
                sortingLayers_ = v.get<std::vector<std::string>>();
                if (sortingLayers_.empty()) sortingLayers_ = {"Default"};
            } else if (k == "ignoreCollisions") {
                for (auto& pair : v) {
                    if (!pair.is_array() || pair.size() != 2) throw DataError("\"ignoreCollisions\" holds pairs of layer names");
                    // Names are looked up among the layers known at this moment, so names from
                    // "layers" count only once that member has been visited.
                    int a = NameToLayer(pair[0].get<std::string>()), b = NameToLayer(pair[1].get<std::string>());
                    if (a < 0 || b < 0) throw DataError("unknown layer in " + pair.dump());
                    SetLayersCollide(a, b, false);
                }
            } else if (k == "fixedDeltaTime") {
                fixedDeltaTime = v.get<float>();
                if (fixedDeltaTime <= 0) throw DataError("\"fixedDeltaTime\" must be above 0");
            } else if (k == "gravity") {
                if (!v.is_array() || v.size() != 2) throw DataError("\"gravity\" is [x, y]");
                gravity = {v[0].get<float>(), v[1].get<float>()};
            } else if (k == "startScene") {
                startScene = v.get<std::string>();
            } else {
                throw DataError("unknown member \"" + k + "\"");
            }
        }
    } catch (const std::exception& e) {
        Log::Error("Project settings {0}: {1}", path, e.what());
    }
}

int ProjectSettings::NameToLayer(const std::string& name) const {
    // Unused slots hold an empty name, so an empty argument must not match one of them. With
    // duplicate names the lowest index wins.
    for (int i = 0; i < 32; ++i)
        if (!name.empty() && layers_[size_t(i)] == name) return i;
    return -1;
}

std::string ProjectSettings::LayerToName(int layer) const {
    return (layer >= 0 && layer < 32) ? layers_[size_t(layer)] : std::string();
}

int ProjectSettings::SortingLayerOrder(const std::string& name) const {
    for (size_t i = 0; i < sortingLayers_.size(); ++i)
        if (sortingLayers_[i] == name) return int(i);
    // An unknown name gets the same order as the first layer; SortingLayerExists tells the two
    // cases apart.
    return 0;
}

bool ProjectSettings::SortingLayerExists(const std::string& name) const {
    for (auto& s : sortingLayers_) if (s == name) return true;
    return false;
}

bool ProjectSettings::LayersCollide(int a, int b) const {
    if (a < 0 || a > 31 || b < 0 || b > 31) return false;
    return (matrix_[size_t(a)] >> b) & 1u;
}

void ProjectSettings::SetLayersCollide(int a, int b, bool collide) {
    if (a < 0 || a > 31 || b < 0 || b > 31) return;
    if (collide) {
        // Both directions are updated so that LayersCollide gives the same answer for (a, b) and
        // (b, a). For layers 1 and 4, row 1 changes bit 4 and row 4 changes bit 1.
        matrix_[size_t(a)] |= 1u << b;
        matrix_[size_t(b)] |= 1u << a;
    } else {
        matrix_[size_t(a)] &= ~(1u << b);
        matrix_[size_t(b)] &= ~(1u << a);
    }
}

// With the default names, "Default" and "UI" are layers 0 and 5, giving 1 | 32 = 33. Unknown names
// are logged and skipped, and an empty list gives 0.
uint32_t ProjectSettings::GetMask(const std::vector<std::string>& names) const {
    uint32_t m = 0;
    for (auto& n : names) {
        int l = NameToLayer(n);
        if (l < 0) Log::Error("Unknown layer \"{0}\"", n);
        else m |= 1u << l;
    }
    return m;
}

}  // namespace engine
