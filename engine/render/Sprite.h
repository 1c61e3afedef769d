#pragma once
// Sprites: images with a size in world units and a pivot, shared by every renderer that shows them.
//
// A sprite is named by its path under assets/sprites/ without extension ("items/star"): the loader
// reads items/star.json when it exists, else items/star.png (pixels per unit 100, pivot at the
// centre). A .json file is either a shape drawn at load or an image with its settings:
//
//   {"shape": "circle" | "rectangle" | "roundedRectangle" | "polygon",
//    "size": [w, h],                 pixels; a circle may give "radius" instead (size 2r x 2r);
//                                    a polygon defaults to the bounds of its points
//    "radius": r,                    circle only, pixels
//    "cornerRadius": r,              roundedRectangle only, pixels
//    "points": [[x, y], ...],        polygon only, pixels from the bottom left, y up
//    "fill": colour,                 default white; colours as in scene files ("#RRGGBB[AA]" or [r, g, b, a])
//    "gradient": {"from": colour, "to": colour, "angle": degrees},
//                                    replaces the fill; angle 0 runs left to right, 90 bottom to top
//    "outline": colour, "outlineWidth": w,   drawn inside the shape's edge, pixels (default none)
//    "pixelsPerUnit": 100, "pivot": [0.5, 0.5]}   pivot in 0..1 of the size, from the bottom left
//
//   {"image": "hero.png", "pixelsPerUnit": 100, "pivot": [0.5, 0]}   the PNG beside the .json file
//
// A circle fills the ellipse inscribed in its size. Edges are anti-aliased over one pixel.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Schema.h"

struct SDL_Surface;

namespace engine {

class Sprite : public std::enable_shared_from_this<Sprite> {
public:
    ~Sprite();
    Sprite(const Sprite&) = delete;
    Sprite& operator=(const Sprite&) = delete;

    /// The sprite at `path` under assets/sprites/, shared by every caller; null (and an error in the
    /// log) when it is missing or broken. Sprites nobody holds any more stay loaded, within a budget
    /// of memory, for the next scene that names them.
    static std::shared_ptr<Sprite> Load(const std::string& path);
    /// Drops the loaded sprites that nobody holds.
    static void ReleaseUnused();
    /// A sprite from a definition in the .json form above; `imageDir` is where "image" files are
    /// looked up. Null (and an error in the log naming `name`) when the definition is malformed.
    static std::shared_ptr<Sprite> FromDefinition(const Json& definition, const std::string& name,
                                                  const std::string& imageDir = {});
    /// A sprite over a copy of `surface` (any format).
    static std::shared_ptr<Sprite> FromSurface(const SDL_Surface* surface, const std::string& name,
                                               float pixelsPerUnit = 100, Vec2 pivot = {0.5f, 0.5f});

    /// The path it was loaded from (what a scene file names), or the name it was built with.
    const std::string& path() const { return path_; }
    /// Unique for the run; never reused.
    uint64_t id() const { return id_; }
    /// Size in pixels.
    int width() const;
    int height() const;
    float pixelsPerUnit() const { return pixelsPerUnit_; }
    /// In 0..1 of the size, from the bottom left.
    Vec2 pivot() const { return pivot_; }
    /// Size in world units (pixels / pixels per unit).
    Vec2 size() const { return {float(width()) / pixelsPerUnit_, float(height()) / pixelsPerUnit_}; }
    /// The pixels, ARGB8888 with row 0 at the top; owned by the sprite.
    SDL_Surface* surface() const { return surface_; }
    /// The colour of a pixel counted from the bottom left; clear outside the image.
    Color pixel(int x, int yFromBottom) const;

private:
    Sprite() = default;
    std::string path_;
    uint64_t id_ = 0;
    SDL_Surface* surface_ = nullptr;
    float pixelsPerUnit_ = 100;
    Vec2 pivot_{0.5f, 0.5f};
};

using SpritePtr = std::shared_ptr<Sprite>;

/// A component whose sprite a frame animator's sprite curve sets (sprite renderers; UI images).
class ISpriteHolder {
public:
    virtual ~ISpriteHolder() = default;
    virtual void SetAnimatedSprite(const SpritePtr& sprite) = 0;
};

/// Sprite fields read a path ("items/star") or null; a missing sprite is logged and reads as null.
template <>
struct Codec<std::shared_ptr<Sprite>> {
    static void read(const Json& j, std::shared_ptr<Sprite>& v, LoadContext& ctx);
    static Json write(const std::shared_ptr<Sprite>& v, SaveContext&) { return v ? Json(v->path()) : Json(); }
};

}  // namespace engine
