#pragma once
// The project settings file (assets/ProjectSettings.json): layers, sorting layers, the layer
// collision matrix, the fixed step, gravity and the start-up scene.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class ProjectSettings {
public:
    ProjectSettings();
    /// Reads the file; a missing file keeps the defaults, a broken one is logged and keeps them too.
    void load(const std::string& path);

    /// Layer index by name, -1 when unknown.
    int NameToLayer(const std::string& name) const;
    std::string LayerToName(int layer) const;
    /// Position of a sorting layer in drawing order (0 = first drawn); 0 for unknown names.
    int SortingLayerOrder(const std::string& name) const;
    bool SortingLayerExists(const std::string& name) const;
    const std::vector<std::string>& sortingLayers() const { return sortingLayers_; }
    /// Whether colliders on these layers touch; the matrix is symmetric.
    bool LayersCollide(int a, int b) const;
    void SetLayersCollide(int a, int b, bool collide);
    /// Bit mask of the layers that layer `a` touches.
    uint32_t CollisionMask(int a) const { return (a >= 0 && a < 32) ? matrix_[size_t(a)] : 0; }
    /// Mask of the named layers (unknown names are logged and skipped).
    uint32_t GetMask(const std::vector<std::string>& names) const;

    float fixedDeltaTime = 0.02f;
    Vec2 gravity{0, -9.81f};
    std::string startScene = "Init";

private:
    std::array<std::string, 32> layers_;
    std::vector<std::string> sortingLayers_;
    std::array<uint32_t, 32> matrix_;
};

/// The current engine's project settings.
ProjectSettings& Project();

}  // namespace engine
