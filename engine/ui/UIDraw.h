#pragma once
// What a canvas hands to the render queue: triangles in SDL screen coordinates (origin top left),
// prepared during the render phase so that the queued draw holds no scene object.
#include <memory>
#include <vector>

#include <SDL.h>

#include "engine/core/Math.h"

namespace engine {

class Canvas;
class Transform;

struct UIDrawCommand {
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    /// A texture owned by `keepAlive` (a sprite), or null for plain colour.
    SDL_Texture* texture = nullptr;
    std::shared_ptr<const void> keepAlive;
    /// A surface turned into a texture when drawn (text).
    std::shared_ptr<SDL_Surface> surface;
    bool clipped = false;
    SDL_Rect clip{};
};

/// Where one graphic is drawn: its transform to screen pixels, clip, and the multipliers from above.
struct UIDrawContext {
    const Canvas* rootCanvas = nullptr;
    const Transform* transform = nullptr;
    float screenHeight = 0;
    float alpha = 1;  ///< canvas-group alpha above the graphic
    bool clipped = false;
    SDL_Rect clip{};

    /// A point in the graphic's local space (canvas units from its pivot) to SDL pixels (y down).
    SDL_FPoint toScreen(Vec2 local) const;
    /// Screen pixels per local canvas unit (the length of a unit local x vector on screen).
    float pixelsPerUnit() const;
    static SDL_Color toSdl(const Color& c);
};

/// Appends a quad (corners in local units, lower-left first, counter-clockwise) with texture
/// coordinates u0..u1, v0..v1 (v0 at the top of the texture).
void appendQuad(UIDrawCommand& cmd, const UIDrawContext& ctx, Vec2 min, Vec2 max, Vec2 uvMin, Vec2 uvMax, SDL_Color color);

}  // namespace engine
