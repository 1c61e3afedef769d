/*
 * Turns the lines collected during a frame into quads in target pixels and queues them as a single
 * draw. The quads are moved into the queued callback, so lines added afterwards do not affect it.
 */
#include "engine/render/DebugLines.h"

#include <climits>
#include <cmath>

#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"

namespace engine {

void DebugLines::onRender() {
    // Done before the early returns, so that pending lines are dropped even without a camera and
    // cannot pile up.
    lastDrawn_.swap(lines_);
    lines_.clear();
    if (lastDrawn_.empty()) return;
    Camera* camera = Camera::main();
    if (!camera) return;
    RenderSystem& render = Engine::current().system<RenderSystem>();
    std::vector<std::pair<Quad, Color>> quads;
    for (const Line& l : lastDrawn_) {
        const Vec2 a = render.WorldToTarget(*camera, l.from);
        const Vec2 b = render.WorldToTarget(*camera, l.to);
        Vec2 d{b.x - a.x, b.y - a.y};
        const float len = std::sqrt(d.x * d.x + d.y * d.y);
        // A zero-length line is drawn as a dot.
        Vec2 n = len > 0 ? Vec2{-d.y / len, d.x / len} : Vec2{1, 0};
        const float h = kWidthPixels / 2;
        // For a dot, n runs across and along runs down: with kWidthPixels 2, h is 1 and the
        // corners form a 2 by 2 pixel square about the point.
        Vec2 along = len > 0 ? Vec2{0, 0} : Vec2{0, h};
        quads.push_back({Quad{Vec2{a.x - n.x * h - along.x, a.y - n.y * h - along.y}, Vec2{b.x - n.x * h + along.x, b.y - n.y * h + along.y},
                              Vec2{b.x + n.x * h + along.x, b.y + n.y * h + along.y}, Vec2{a.x + n.x * h - along.x, a.y + n.y * h - along.y}},
                         l.color});
    }
    // Above every canvas: the overlay band with the highest sorting order.
    render.queue().submit(DrawKey{1, INT_MAX, 0, 0}, [quads = std::move(quads)](SDL_Renderer* r) {
        for (const auto& [corners, color] : quads) RenderSystem::DrawSolidQuad(r, corners, color);
    });
}

}  // namespace engine
