/*
 * Turns a sprite path into shared pixels. Load resolves the path to a .json or .png file, answers
 * from the cache when it can, and otherwise decodes the image or hands the definition to
 * FromDefinition, which reads members into ShapeDef values, checks them and has rasterise draw
 * them, with blendLayer stacking the layers. Both routes end in a 32-bit ARGB surface owned by its
 * Sprite. Bad definitions travel as DataError inside FromDefinition and come out as a log entry
 * and null. The cache and its use clock have no lock, so calls to Load and ReleaseUnused must not
 * overlap.
 */
#include "engine/render/Sprite.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <map>
#include <vector>

#include "engine/core/AssetPath.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneLoader.h"

namespace engine {
namespace {

// Starts at 1, so the id 0 a Sprite is constructed with never belongs to a finished one.
std::atomic<uint64_t> g_nextSpriteId{1};

// Sprites by file, so that every field naming a path shares one image. Sprites nobody holds are
// kept too, up to kKeptBytes of pixels, the least recently asked for going first: the next scene,
// or the same level restarted, mostly names the same ones, and drawing a shape again costs more
// than loading the scene that names it.
struct CacheEntry {
    std::shared_ptr<Sprite> sprite;
    // Value of g_useClock at the last request; a counter orders uses strictly, where a timer could
    // tie.
    uint64_t lastUse = 0;
};
// 16 MiB, the pixels of four 1024 by 1024 sprites. Sprites still in use do not count towards it.
constexpr size_t kKeptBytes = size_t(16) << 20;
uint64_t g_useClock = 0;

std::map<std::string, CacheEntry>& cache() {
    static std::map<std::string, CacheEntry> c;
    return c;
}

size_t pixelBytes(const Sprite& s) { return size_t(s.width()) * size_t(s.height()) * 4; }
// A count of 1 is the cache's own reference, so nobody else holds the sprite.
bool unused(const CacheEntry& e) { return e.sprite.use_count() == 1; }

// Adds up the idle sprites, then erases them oldest use first until at most `keep` bytes remain.
// Erasing from a std::map leaves the other collected iterators valid.
void trimCache(size_t keep) {
    auto& c = cache();
    size_t kept = 0;
    std::vector<std::map<std::string, CacheEntry>::iterator> idle;
    for (auto it = c.begin(); it != c.end(); ++it)
        if (unused(it->second)) {
            kept += pixelBytes(*it->second.sprite);
            idle.push_back(it);
        }
    if (kept <= keep) return;
    std::sort(idle.begin(), idle.end(), [](auto a, auto b) { return a->second.lastUse < b->second.lastUse; });
    for (auto it : idle) {
        if (kept <= keep) break;
        kept -= pixelBytes(*it->second.sprite);
        c.erase(it);
    }
}

struct Gradient {
    Color from, to;
    float angle = 0;
};

struct ShapeDef {
    std::string shape;
    float width = 0, height = 0;
    // A radius of -1 means none was given; finishShape looks for a value of 0 or more.
    float radius = -1, cornerRadius = 0;
    std::vector<Vec2> points;
    Color fill = Color::white();
    bool hasGradient = false;
    Gradient gradient;
    Color outline = Color::clear();
    float outlineWidth = 0;
};

// A throw-away context for reading colours and vectors outside a scene load.
class PlainContext : public LoadContext {
public:
    void deferReference(const Json&, Resolver) override { dataError("references are not allowed here"); }
    // Runs the work at once, because no later stage of a scene load exists here to run it.
    void defer(std::function<void()> fn) override { fn(); }
    std::string where() const override { return "sprite"; }
};

float readNumber(const Json& j, const char* what) {
    if (!j.is_number()) dataError(std::string("\"") + what + "\" must be a number");
    return j.get<float>();
}

// Distance to a box centred on the origin with half size `half` and corners rounded by `r`. With
// half (10, 10) and r 4, the point (10, 10) gives q (4, 4) and 5.66 - 4 = 1.66, outside the
// rounded corner; the centre gives -6 - 4 = -10.
float boxDistance(Vec2 p, Vec2 half, float r) {
    float qx = std::fabs(p.x) - half.x + r, qy = std::fabs(p.y) - half.y + r;
    float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
    return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - r;
}

// Takes the nearest point on each edge for the distance and flips `inside` at each edge crossed to
// the right of p, so self-overlapping areas follow the even-odd rule.
float polygonDistance(Vec2 p, const std::vector<Vec2>& pts) {
    float best = 1e30f;
    bool inside = false;
    for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
        Vec2 a = pts[j], b = pts[i];
        Vec2 e = b - a, w = p - a;
        // The lower bound on the divisor covers repeated points, whose edge has no length.
        float t = clamp01(Vec2::dot(w, e) / std::max(e.sqrLength(), 1e-12f));
        best = std::min(best, (w - e * t).length());
        // Comparing with > on both ends counts a vertex lying on the row once where the outline
        // passes through it, and rules out a zero divisor, since the two heights must differ.
        if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (b.x - a.x) * (p.y - a.y) / (b.y - a.y)) inside = !inside;
    }
    return inside ? -best : best;
}

enum class Shape { Circle, Rectangle, RoundedRectangle, Polygon };

Shape shapeOf(const std::string& name) {
    if (name == "circle") return Shape::Circle;
    if (name == "rectangle") return Shape::Rectangle;
    if (name == "roundedRectangle") return Shape::RoundedRectangle;
    // Any other name counts as a polygon; readShapeMember has already refused unknown ones.
    return Shape::Polygon;
}

// Signed distance in pixels from the sample point to the shape's edge, negative inside.
float shapeDistance(const ShapeDef& d, Shape shape, Vec2 p) {
    Vec2 c{d.width / 2, d.height / 2};
    switch (shape) {
    case Shape::Circle: {
        Vec2 r{d.width / 2, d.height / 2};
        float minR = std::min(r.x, r.y);
        if (minR <= 0) return 1e30f;
        Vec2 q{(p.x - c.x) / r.x, (p.y - c.y) / r.y};
        // Measures in a space where the ellipse is a unit circle, then scales by the smaller
        // radius. That is exact for a true circle, and along the shorter axis of an ellipse.
        return (q.length() - 1) * minR;
    }
    case Shape::Rectangle: return boxDistance(p - c, c, 0);
    case Shape::RoundedRectangle: return boxDistance(p - c, c, std::clamp(d.cornerRadius, 0.0f, std::min(c.x, c.y)));
    case Shape::Polygon: break;
    }
    return polygonDistance(p, d.points);
}

// Matches the bit layout of SDL_PIXELFORMAT_ARGB8888, so results can be stored straight into a
// row. White at alpha 0.5 becomes 0x80FFFFFF, as 127.5 rounds to 128.
uint32_t pack(Color c) {
    auto b = [](float v) { return uint32_t(std::lround(clamp01(v) * 255.0f)); };
    return (b(c.a) << 24) | (b(c.r) << 16) | (b(c.g) << 8) | b(c.b);
}

// Draws one shape on a new surface that the caller must free, or returns null when SDL cannot
// create it. Pixels far from the edge take shortcuts; the rest go through shapeDistance. The
// shortcuts must give the colours the slow path would, or seams appear between them.
SDL_Surface* rasterise(const ShapeDef& d) {
    int w = std::max(1, int(std::ceil(d.width))), h = std::max(1, int(std::ceil(d.height)));
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return nullptr;
    const Shape shape = shapeOf(d.shape);
    Vec2 dir{std::cos(d.gradient.angle * kDeg2Rad), std::sin(d.gradient.angle * kDeg2Rad)};
    // Length of the box projected on the gradient's direction, so the outermost corners land on 0
    // and 1. For 100 by 50 at 90 degrees it is 50, and the bottom edge gives 0.5 - 25 / 50 = 0.
    float extent = std::fabs(d.width * dir.x) + std::fabs(d.height * dir.y);
    Vec2 centre{d.width / 2, d.height / 2};
    auto along = [&](Vec2 p) { return extent > 0 ? clamp01(0.5f + Vec2::dot(p - centre, dir) / extent) : 0.5f; };

    // Far enough inside that neither the edge's smoothing nor the outline reaches: the fill alone,
    // from a table over the gradient.
    const float margin = std::max(0.0f, d.outlineWidth) + 1.5f;
    constexpr int kSteps = 1024;
    // One entry more than the steps, so that position 1 has its own index, 1024. Lookups add 0.5
    // before truncating, to round to the nearest entry.
    std::vector<uint32_t> ramp(d.hasGradient ? kSteps + 1 : 1);
    for (size_t i = 0; i < ramp.size(); ++i)
        ramp[i] = pack(d.hasGradient ? Color::lerp(d.gradient.from, d.gradient.to, float(i) / kSteps) : d.fill);
    const float corner = shape == Shape::RoundedRectangle ? std::clamp(d.cornerRadius, 0.0f, std::min(centre.x, centre.y)) : 0;
    const float minR = std::min(centre.x, centre.y);
    // The circle's distance formula solved for the margin: (|q| - 1) * minR <= -margin means |q|
    // <= 1 - margin / minR. With radius 30 and margin 1.5 this is 0.95.
    const float innerR = minR > 0 ? std::max(0.0f, 1 - margin / minR) : 0;
    // Edge smoothing ends half a pixel inside the edge, or inside the outline's inner side, so the
    // margin leaves a further pixel to spare. Boxes also stay a corner radius away on both axes,
    // which sends the rounded corners through the distance code.
    auto deepInside = [&](Vec2 p) {
        switch (shape) {
        case Shape::Rectangle:
        case Shape::RoundedRectangle:
            return std::fabs(p.x - centre.x) <= centre.x - corner - margin && std::fabs(p.y - centre.y) <= centre.y - corner - margin;
        case Shape::Circle: {
            float qx = (p.x - centre.x) / centre.x, qy = (p.y - centre.y) / centre.y;
            return qx * qx + qy * qy <= innerR * innerR;
        }
        case Shape::Polygon: break;
        }
        return false;
    };

    const bool boxy = shape == Shape::Rectangle || shape == Shape::RoundedRectangle;
    // The same limits as in deepInside. They go negative for shapes too thin to have a deep
    // inside, and the row then has no run.
    const float innerX = centre.x - corner - margin, innerY = centre.y - corner - margin;
    // A polygon's pixels out of reach of every edge (beyond each edge's box grown by the margin)
    // are plainly inside or outside it, by the crossings of their row.
    std::vector<uint8_t> nearEdge(shape == Shape::Polygon ? size_t(w) : 0);
    std::vector<float> crossings;
    for (int y = 0; y < h; ++y) {
        // The pitch is in bytes and may exceed four times the width, so rows are stepped as bytes
        // before the cast.
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + size_t(y) * size_t(s->pitch));
        // Surface rows run downwards while shape coordinates run upwards, and samples sit at pixel
        // centres: with h = 4, row 0 samples y = 3.5.
        const float py = float(h - 1 - y) + 0.5f;
        if (shape == Shape::Polygon) {
            std::fill(nearEdge.begin(), nearEdge.end(), uint8_t(0));
            crossings.clear();
            for (size_t i = 0, j = d.points.size() - 1; i < d.points.size(); j = i++) {
                const Vec2 a = d.points[j], b = d.points[i];
                // Edges too far above or below this row cannot touch its pixels.
                if (py >= std::min(a.y, b.y) - margin && py <= std::max(a.y, b.y) + margin) {
                    // Within the edge's box, and within the margin of its line.
                    float lo = std::min(a.x, b.x) - margin, hi = std::max(a.x, b.x) + margin;
                    const Vec2 e = b - a;
                    const float len = e.length();
                    // Nearly level edges, and those without length, would divide by about zero;
                    // they keep their whole box, which marks more pixels than needed but misses
                    // none.
                    if (len > 1e-6f && std::fabs(e.y) > 1e-6f) {
                        // |(p - a) x e| / len <= margin along this row: x within a band around the line.
                        const float atRow = a.x + e.x * (py - a.y) / e.y, half = margin * len / std::fabs(e.y);
                        // The band is wider than the margin on slanted edges: at 45 degrees with
                        // margin 1.5, e = (10, 10) gives half = 1.5 * 14.14 / 10 = 2.12.
                        lo = std::max(lo, atRow - half);
                        hi = std::min(hi, atRow + half);
                    }
                    if (lo <= hi) {
                        // Turns the span into pixel indices, rounding outwards; `to` is one past
                        // the end. With lo = 3.2 and hi = 5.9, pixels 2 to 6 are marked.
                        const int from = std::clamp(int(std::floor(lo - 0.5f)), 0, w);
                        const int to = std::clamp(int(std::ceil(hi - 0.5f)) + 1, from, w);
                        std::fill(nearEdge.begin() + from, nearEdge.begin() + to, uint8_t(1));
                    }
                }
                // The same crossing test as in polygonDistance, so pixels filled here agree with
                // those measured there.
                if ((a.y > py) != (b.y > py)) crossings.push_back(a.x + (b.x - a.x) * (py - a.y) / (b.y - a.y));
            }
            // Sorted so that one pass from left to right can count them; `passed` never has to go
            // back.
            std::sort(crossings.begin(), crossings.end());
            size_t passed = 0;  // crossings at or left of the pixel centre
            for (int x = 0; x < w; ++x) {
                const Vec2 p{float(x) + 0.5f, py};
                while (passed < crossings.size() && crossings[passed] <= p.x) ++passed;
                // Left for the distance code in the last loop over the row.
                if (nearEdge[size_t(x)]) continue;
                // An odd number of crossings still to the right means the pixel is inside.
                if ((crossings.size() - passed) % 2 == 1) {
                    row[x] = d.hasGradient ? ramp[size_t(along(p) * kSteps + 0.5f)] : ramp[0];
                } else {
                    // Fully transparent, but keeping the colour the distance code gives outside
                    // the edge, so that filtering a scaled sprite does not draw a foreign colour
                    // into its border.
                    Color c = d.outlineWidth > 0 ? d.outline
                              : d.hasGradient    ? Color::lerp(d.gradient.from, d.gradient.to, along(p))
                                                 : d.fill;
                    c.a = 0;
                    row[x] = pack(c);
                }
            }
        }
        // A box's deep inside is a run of whole pixels on the row: the fill, stepping along the gradient.
        int runFrom = 0, runTo = 0;
        if (boxy && innerX >= 0 && std::fabs(py - centre.y) <= innerY) {
            // Keeps pixels whose centres lie within innerX of the middle. For a plain box 20 wide,
            // innerX is 10 - 1.5 = 8.5 and the run covers pixels 1 to 18, leaving 0 and 19 to the
            // distance code.
            runFrom = std::clamp(int(std::ceil(centre.x - innerX - 0.5f)), 0, w);
            runTo = std::clamp(int(std::floor(centre.x + innerX - 0.5f)) + 1, runFrom, w);
        }
        if (runFrom < runTo) {
            // Without a sideways part to the gradient the whole row has one colour.
            if (!d.hasGradient || extent <= 0 || std::fabs(dir.x) < 1e-6f) {
                const Vec2 p{centre.x, py};
                std::fill(row + runFrom, row + runTo, d.hasGradient ? ramp[size_t(along(p) * kSteps + 0.5f)] : ramp[0]);
            } else {
                float t = along({float(runFrom) + 0.5f, py}) * kSteps + 0.5f;
                // Table entries per pixel: a left to right gradient over 256 pixels moves 1024 /
                // 256 = 4 each time. The clamp in the loop catches rounding that builds up along
                // the row.
                const float step = dir.x / extent * kSteps;
                for (int x = runFrom; x < runTo; ++x, t += step) row[x] = ramp[size_t(std::clamp(t, 0.0f, float(kSteps)))];
            }
        }
        for (int x = 0; x < w; ++x) {
            if (x == runFrom && runFrom < runTo) {
                // Jumps to the run's last pixel; the loop's own increment then steps past it.
                x = runTo - 1;
                continue;
            }
            if (shape == Shape::Polygon && !nearEdge[size_t(x)]) continue;
            Vec2 p{float(x) + 0.5f, py};
            // Circles have no run, so their inner pixels get the plain fill here.
            if (deepInside(p)) {
                row[x] = d.hasGradient ? ramp[size_t(along(p) * kSteps + 0.5f)] : ramp[0];
                continue;
            }
            float dist = shapeDistance(d, shape, p);
            // Coverage falls from 1 to 0 over the pixel around the edge: a distance of -0.5 gives
            // 1, 0 gives 0.5 and 0.5 gives 0.
            float coverage = clamp01(0.5f - dist);
            Color fill = d.fill;
            if (d.hasGradient) fill = Color::lerp(d.gradient.from, d.gradient.to, along(p));
            Color c = fill;
            // The same ramp moved inwards by the outline's width. With width 3, a distance of -1
            // is all outline, -3 an even mix and -4 all fill.
            if (d.outlineWidth > 0) c = Color::lerp(d.outline, fill, clamp01(0.5f - (dist + d.outlineWidth)));
            c.a *= coverage;
            row[x] = pack(c);
        }
    }
    return s;
}

// Reads one member of a shape definition; false when the member is not a shape's.
bool readShapeMember(const std::string& k, const Json& v, ShapeDef& d, bool& hasSize, PlainContext& ctx) {
    if (k == "shape") {
        if (!v.is_string()) dataError("expected a text");
        d.shape = v.get<std::string>();
        if (d.shape != "circle" && d.shape != "rectangle" && d.shape != "roundedRectangle" && d.shape != "polygon")
            dataError("unknown shape \"" + d.shape + "\"");
    } else if (k == "size") {
        Vec2 s;
        readValue(v, s, ctx);
        d.width = s.x;
        d.height = s.y;
        // Recorded apart from the values, so that finishShape can tell a given size from one it
        // must derive.
        hasSize = true;
    } else if (k == "radius") {
        d.radius = readNumber(v, "radius");
    } else if (k == "cornerRadius") {
        d.cornerRadius = readNumber(v, "cornerRadius");
    } else if (k == "points") {
        readValue(v, d.points, ctx);
    } else if (k == "fill") {
        readValue(v, d.fill, ctx);
    } else if (k == "outline") {
        readValue(v, d.outline, ctx);
    } else if (k == "outlineWidth") {
        d.outlineWidth = readNumber(v, "outlineWidth");
    } else if (k == "gradient") {
        if (!v.is_object()) dataError("expected {\"from\", \"to\", \"angle\"}");
        for (auto g = v.begin(); g != v.end(); ++g) {
            if (g.key() == "from") readValue(g.value(), d.gradient.from, ctx);
            else if (g.key() == "to") readValue(g.value(), d.gradient.to, ctx);
            else if (g.key() == "angle") d.gradient.angle = readNumber(g.value(), "angle");
            else dataError("unknown member \"" + g.key() + "\"");
        }
        // Set even for an empty object, and from then on rasterise ignores the plain fill.
        d.hasGradient = true;
    } else {
        // Lets the caller try the members of its own, such as "image" or a layer's "offset".
        return false;
    }
    return true;
}

// Checks a shape's size and points once its members are read.
void finishShape(ShapeDef& d, bool hasSize) {
    // An explicit size wins over the radius; a radius of 20 alone gives 40 by 40.
    if (d.shape == "circle" && d.radius >= 0 && !hasSize) d.width = d.height = 2 * d.radius;
    if (d.shape == "polygon") {
        if (d.points.size() < 3) dataError("a polygon needs at least 3 points");
        // The bounds start at the origin, not at the lowest point: points from (10, 10) to (30,
        // 50) give 30 by 50, and the empty strip at the left and bottom stays.
        if (!hasSize)
            for (Vec2 p : d.points) {
                d.width = std::max(d.width, p.x);
                d.height = std::max(d.height, p.y);
            }
    }
    // Also catches a shape whose size was never given, since it is still 0. The upper limit holds
    // a surface to 8192 * 8192 * 4 bytes, or 256 MiB.
    if (d.width < 1 || d.height < 1 || d.width > 8192 || d.height > 8192) dataError("the size must be 1 to 8192 pixels each way");
}

// Draws `layer` over `canvas` with its bottom left corner at `offset` (pixels, y up), alpha over.
void blendLayer(SDL_Surface* canvas, const SDL_Surface* layer, Vec2 offset) {
    const int ox = int(std::lround(offset.x));
    // Converts the upward offset to a row from the top: a layer 20 high at y 10 on a canvas 100
    // high starts at row 100 - 10 - 20 = 70. Parts beyond the canvas are clipped below.
    const int oyTop = canvas->h - int(std::lround(offset.y)) - layer->h;
    for (int y = 0; y < layer->h; ++y) {
        const int cy = oyTop + y;
        if (cy < 0 || cy >= canvas->h) continue;
        auto* src = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(layer->pixels) + size_t(y) * size_t(layer->pitch));
        auto* dst = reinterpret_cast<Uint32*>(static_cast<Uint8*>(canvas->pixels) + size_t(cy) * size_t(canvas->pitch));
        for (int x = 0; x < layer->w; ++x) {
            const int cx = ox + x;
            if (cx < 0 || cx >= canvas->w) continue;
            Uint8 sr, sg, sb, sa, dr, dg, db, da;
            SDL_GetRGBA(src[x], layer->format, &sr, &sg, &sb, &sa);
            if (sa == 0) continue;
            SDL_GetRGBA(dst[cx], canvas->format, &dr, &dg, &db, &da);
            // Colours are stored without alpha multiplied in, so each is weighted by its share and
            // the sum divided by the resulting alpha. Over an empty canvas pixel b is 0, and the
            // layer's colour comes through unchanged.
            const float a = sa / 255.0f, b = da / 255.0f * (1 - a), out = a + b;
            auto mix = [&](Uint8 s1, Uint8 d1) { return Uint8(std::lround((s1 * a + d1 * b) / std::max(out, 1e-6f))); };
            dst[cx] = SDL_MapRGBA(canvas->format, mix(sr, dr), mix(sg, dg), mix(sb, db), Uint8(std::lround(out * 255)));
        }
    }
}

std::string assetsSpriteDir() {
    if (!Engine::exists()) return std::string(PELLIX_ASSETS_DIR) + "/sprites";
    return Engine::current().assetsDir() + "/sprites";
}

bool hasSuffix(const std::string& s, const char* suffix) {
    std::string_view v(suffix);
    return s.size() >= v.size() && s.compare(s.size() - v.size(), v.size(), v) == 0;
}

}  // namespace

Sprite::~Sprite() {
    if (surface_) SDL_FreeSurface(surface_);
}

int Sprite::width() const { return surface_ ? surface_->w : 0; }
int Sprite::height() const { return surface_ ? surface_->h : 0; }

Color Sprite::pixel(int x, int yFromBottom) const {
    if (!surface_ || x < 0 || yFromBottom < 0 || x >= surface_->w || yFromBottom >= surface_->h) return Color::clear();
    int y = surface_->h - 1 - yFromBottom;
    // Reading the pixel as 32 bits relies on the ARGB8888 surfaces that FromSurface and rasterise
    // make.
    Uint32 v = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface_->pixels) + size_t(y) * size_t(surface_->pitch))[x];
    Uint8 r, g, b, a;
    SDL_GetRGBA(v, surface_->format, &r, &g, &b, &a);
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}

std::shared_ptr<Sprite> Sprite::FromSurface(const SDL_Surface* surface, const std::string& name, float pixelsPerUnit,
                                            Vec2 pivot) {
    if (!surface) return nullptr;
    SDL_Surface* copy = SDL_ConvertSurfaceFormat(const_cast<SDL_Surface*>(surface), SDL_PIXELFORMAT_ARGB8888, 0);
    if (!copy) {
        Log::Error("Sprite \"{0}\": {1}", name, SDL_GetError());
        return nullptr;
    }
    // The constructor is private, which std::make_shared cannot reach.
    std::shared_ptr<Sprite> sp(new Sprite());
    sp->path_ = name;
    sp->id_ = g_nextSpriteId++;
    sp->surface_ = copy;
    // A zero or negative scale becomes 100, as size() divides by it.
    sp->pixelsPerUnit_ = pixelsPerUnit > 0 ? pixelsPerUnit : 100;
    sp->pivot_ = pivot;
    return sp;
}

std::shared_ptr<Sprite> Sprite::FromDefinition(const Json& def, const std::string& name, const std::string& imageDir) {
    PlainContext ctx;
    ShapeDef d;
    float ppu = 100;
    Vec2 pivot{0.5f, 0.5f};
    std::string image;
    bool hasSize = false;
    // Points into `def`; the layers are read after the loop, once the sprite's other members are
    // known.
    const Json* layers = nullptr;
    std::vector<std::pair<ShapeDef, Vec2>> layerShapes;
    try {
        if (!def.is_object()) dataError("a sprite definition is an object");
        for (auto it = def.begin(); it != def.end(); ++it) {
            const std::string& k = it.key();
            const Json& v = it.value();
            try {
                if (readShapeMember(k, v, d, hasSize, ctx)) {
                } else if (k == "image") {
                    if (!v.is_string()) dataError("expected a file name");
                    image = v.get<std::string>();
                    if (std::string why; !IsAssetName(image, &why)) dataError("not an image beside the definition (" + why + ")");
                } else if (k == "layers") {
                    if (!v.is_array() || v.empty()) dataError("expected a list of shapes");
                    layers = &v;
                } else if (k == "pixelsPerUnit") {
                    ppu = readNumber(v, "pixelsPerUnit");
                    if (ppu <= 0) dataError("must be above 0");
                } else if (k == "pivot") {
                    readValue(v, pivot, ctx);
                } else {
                    dataError("unknown member");
                }
            } catch (const DataError& e) {
                // Adds the member's name and throws again, so messages build up from the inside
                // out, as in: layer 2: "fill": and then the cause.
                dataError("\"" + k + "\": " + e.what());
            }
        }
        if (layers) {
            if (!image.empty() || !d.shape.empty()) dataError("a sprite with \"layers\" has no \"shape\" or \"image\" of its own");
            if (!hasSize) dataError("a sprite with \"layers\" needs its \"size\"");
            for (size_t i = 0; i < layers->size(); ++i) {
                const Json& l = (*layers)[i];
                try {
                    if (!l.is_object()) dataError("a layer is an object");
                    ShapeDef ld;
                    Vec2 offset;
                    bool layerHasSize = false;
                    for (auto m = l.begin(); m != l.end(); ++m) {
                        try {
                            if (m.key() == "offset") readValue(m.value(), offset, ctx);
                            else if (!readShapeMember(m.key(), m.value(), ld, layerHasSize, ctx)) dataError("unknown member");
                        } catch (const DataError& e) {
                            dataError("\"" + m.key() + "\": " + e.what());
                        }
                    }
                    if (ld.shape.empty()) dataError("a layer needs its \"shape\"");
                    finishShape(ld, layerHasSize);
                    layerShapes.emplace_back(std::move(ld), offset);
                } catch (const DataError& e) {
                    dataError("layer " + std::to_string(i) + ": " + e.what());
                }
            }
        } else if (image.empty() == d.shape.empty()) {
            // Equal emptiness means that both were given or neither was.
            dataError("a sprite has either a \"shape\" or an \"image\"");
        }
        if (!layers && !d.shape.empty()) finishShape(d, hasSize);
        if (!image.empty()) {
            std::string file = imageDir.empty() ? image : (std::filesystem::path(imageDir) / image).string();
            SDL_Surface* loaded = IMG_Load(file.c_str());
            if (!loaded) dataError("cannot read the image \"" + file + "\": " + IMG_GetError());
            auto sp = FromSurface(loaded, name, ppu, pivot);
            // FromSurface made its own copy, so the decoded image is freed whether or not that
            // worked.
            SDL_FreeSurface(loaded);
            return sp;
        }
        // finishShape checks single shapes and layers, but not the canvas the layers share, so its
        // size is checked here.
        if (layers && (d.width < 1 || d.height < 1 || d.width > 8192 || d.height > 8192))
            dataError("the size must be 1 to 8192 pixels each way");
    } catch (const DataError& e) {
        // Every DataError raised above ends here, before any drawing has started.
        Log::Error("Sprite \"{0}\": {1}", name, e.what());
        return nullptr;
    }
    SDL_Surface* s = nullptr;
    if (layers) {
        // Layers are drawn in list order over a clear canvas of the sprite's size.
        ShapeDef clear;
        clear.shape = "rectangle";
        clear.width = d.width;
        clear.height = d.height;
        clear.fill = Color::clear();
        // A rectangle in the clear colour serves as the empty canvas. If it cannot be made, the
        // layers are passed over and the null check below reports it.
        s = rasterise(clear);
        for (const auto& [shape, offset] : layerShapes) {
            SDL_Surface* one = s ? rasterise(shape) : nullptr;
            if (!one) continue;
            blendLayer(s, one, offset);
            SDL_FreeSurface(one);
        }
    } else {
        s = rasterise(d);
    }
    if (!s) {
        Log::Error("Sprite \"{0}\": {1}", name, SDL_GetError());
        return nullptr;
    }
    std::shared_ptr<Sprite> sp(new Sprite());
    sp->path_ = name;
    sp->id_ = g_nextSpriteId++;
    sp->surface_ = s;
    sp->pixelsPerUnit_ = ppu;
    sp->pivot_ = pivot;
    return sp;
}

// Settles on a file first, then looks in the cache, and reads from disk last. Failures are not
// cached, so a later call for the same path tries again.
std::shared_ptr<Sprite> Sprite::Load(const std::string& path) {
    if (path.empty()) return nullptr;
    namespace fs = std::filesystem;
    const std::string dir = assetsSpriteDir();
    std::string stem = path;
    // The extension comes off so that each spelling leads to the same candidates.
    if (hasSuffix(stem, ".json") || hasSuffix(stem, ".png")) stem = stem.substr(0, stem.rfind('.'));
    std::string why;
    if (!IsAssetName(stem, &why)) {
        Log::Error("Sprite \"{0}\": not a name inside the assets folder ({1})", path, why);
        return nullptr;
    }
    std::error_code ec;
    std::string file = dir + "/" + stem + ".json";
    // A path ending in .png skips the definition even when one exists, while one ending in .json
    // still falls back to the image when there is none. With the error code, a failed check counts
    // as absent instead of throwing.
    bool isJson = fs::exists(file, ec) && !hasSuffix(path, ".png");
    if (!isJson) file = dir + "/" + stem + ".png";
    auto& c = cache();
    // Keyed by the file chosen, not the path asked for, so "items/star" and "items/star.json"
    // share one entry when that definition exists.
    if (auto it = c.find(file); it != c.end()) {
        it->second.lastUse = ++g_useClock;
        return it->second.sprite;
    }
    if (!fs::exists(file, ec)) {
        Log::Error("Sprite \"{0}\" not found under {1}", path, dir);
        return nullptr;
    }
    std::shared_ptr<Sprite> sp;
    if (isJson) {
        Json def;
        std::string error;
        if (!SceneLoader::readJsonFile(file, def, error)) {
            Log::Error("Sprite \"{0}\": {1}", path, error);
            return nullptr;
        }
        // Images named in the definition are looked up in the folder the definition came from.
        sp = FromDefinition(def, path, fs::path(file).parent_path().string());
    } else {
        SDL_Surface* loaded = IMG_Load(file.c_str());
        if (!loaded) {
            Log::Error("Sprite \"{0}\": cannot read {1}: {2}", path, file, IMG_GetError());
            return nullptr;
        }
        sp = FromSurface(loaded, path);
        SDL_FreeSurface(loaded);
    }
    if (!sp) return nullptr;
    sp->path_ = path;
    c[file] = {sp, ++g_useClock};
    // `sp` still holds the new sprite, so its count is 2 and this trim cannot drop it, however
    // large it is.
    trimCache(kKeptBytes);
    return sp;
}

// A budget of 0 erases idle sprites until no bytes of them remain; those held elsewhere stay
// cached.
void Sprite::ReleaseUnused() { trimCache(0); }

void Codec<std::shared_ptr<Sprite>>::read(const Json& j, std::shared_ptr<Sprite>& v, LoadContext&) {
    if (j.is_null()) {
        v.reset();
        return;
    }
    // A value of the wrong kind is raised as an error to the caller, whereas a path that fails to
    // load is logged by Load and leaves the field null.
    if (!j.is_string()) dataError("expected a sprite path, got " + jsonKind(j));
    v = Sprite::Load(j.get<std::string>());
}

}  // namespace engine
