#pragma once
// A polyline of constant width in the world.
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Schema.h"
#include "engine/render/Renderer.h"

namespace engine {

class LineRenderer : public Renderer {
    ENGINE_COMPONENT(LineRenderer)
public:
    /// The points in order; world units (world space, or the object's local space without useWorldSpace).
    std::vector<Vec3> positions;
    /// Full width of the line, world units.
    float width = 0.1f;
    Color color = Color::white();
    /// Points are world positions; otherwise they move with the object.
    bool useWorldSpace = true;
    /// Joins the last point back to the first.
    bool loop = false;

    int positionCount() const { return int(positions.size()); }
    /// Resizes the list (new points at the origin).
    void SetPositionCount(int count);
    /// Out-of-range indices are logged and ignored.
    void SetPosition(int index, Vec3 position);
    Vec3 GetPosition(int index) const;
    void SetPositions(const std::vector<Vec3>& points) { positions = points; }

    void submit(RenderContext& context) override;
};

}  // namespace engine
