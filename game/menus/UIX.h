#pragma once
// Brings the layout under a transform up to date at once, so a freshly filled content has its
// final size before positions are computed from it.
namespace engine {
class Transform;
}

class UIX {
public:
    /// Updates every canvas, then walks the tree children first: at each object the layout groups'
    /// vertical and horizontal inputs, then the size fitters' vertical and horizontal sizes.
    static void UpdateLayout(engine::Transform* transform);
};
