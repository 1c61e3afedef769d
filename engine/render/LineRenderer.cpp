/*
 * Stores a polyline and draws it as one quad per segment. submit brings the points into world
 * space, closes the loop if asked, widens each segment there and maps the corners to the target,
 * then queues all quads under one draw key.
 */
#include "engine/render/LineRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace engine {

// A negative count empties the list.
void LineRenderer::SetPositionCount(int count) { positions.resize(size_t(std::max(0, count))); }

void LineRenderer::SetPosition(int index, Vec3 position) {
    if (index < 0 || size_t(index) >= positions.size()) {
        Log::Error("LineRenderer.SetPosition({0}) on \"{1}\": it has {2} points", index, name(), positions.size());
        return;
    }
    positions[size_t(index)] = position;
}

Vec3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || size_t(index) >= positions.size()) {
        Log::Error("LineRenderer.GetPosition({0}) on \"{1}\": it has {2} points", index, name(), positions.size());
        return {};
    }
    return positions[size_t(index)];
}

void LineRenderer::submit(RenderContext& ctx) {
    if (positions.size() < 2 || width <= 0 || color.a <= 0) return;
    Mat4 m = transform()->localToWorldMatrix();
    std::vector<Vec3> world;
    world.reserve(positions.size() + 1);
    for (Vec3 p : positions) world.push_back(useWorldSpace ? p : m.point(p));
    // Repeating the first point makes the closing segment an ordinary one for the loop below.
    if (loop) world.push_back(world.front());
    // Each segment is a quad; the half width is laid out in world units, then mapped to pixels.
    std::vector<Quad> quads;
    // Only the points went through the object's matrix, so its scale does not change the line's
    // width.
    const float half = width / 2;
    for (size_t i = 0; i + 1 < world.size(); ++i) {
        Vec2 a = world[i].xy(), b = world[i + 1].xy();
        Vec2 d = (b - a).normalized();
        // Coincident points have no direction to widen across, so they give no quad.
        if (d == Vec2{}) continue;
        Vec2 n{-d.y * half, d.x * half};
        // Extending the ends that meet another segment by half the width closes the gaps at joins.
        Vec2 ea = (i > 0 || loop) ? d * half : Vec2{};
        // For the open line (0,0), (1,0), (1,1) of width 0.2, the first segment ends at x = 1.1
        // but still starts at 0: free ends are not extended.
        Vec2 eb = (i + 2 < world.size() || loop) ? d * half : Vec2{};
        quads.push_back({ctx.toTarget(Vec3(a - ea - n)), ctx.toTarget(Vec3(b + eb - n)), ctx.toTarget(Vec3(b + eb + n)),
                         ctx.toTarget(Vec3(a - ea + n))});
    }
    Color c = color;
    // The callback owns its quads and colour, so it does not reach back into this component when
    // it runs.
    ctx.system.queue().submit(drawKey(), [quads = std::move(quads), c](SDL_Renderer* r) {
        for (const Quad& q : quads) RenderSystem::DrawSolidQuad(r, q, c);
    });
}

void LineRenderer::describe(Schema& s) {
    describeSorting(s);
    s.field("positions", &LineRenderer::positions)
        .field("width", &LineRenderer::width)
        .field("color", &LineRenderer::color)
        .field("useWorldSpace", &LineRenderer::useWorldSpace)
        .field("loop", &LineRenderer::loop);
}
ENGINE_REGISTER(LineRenderer)

}  // namespace engine
