/*
 * Owns the frame surface and turns a frame's submitted draws into pixels on it. onRender gathers
 * draws into queue_, swaps them into pending_ and leaves them there until drawPending runs them,
 * which happens at once with a window, with draw-every-frame on or when a screenshot is due, and
 * otherwise when pixels are read or a texture is about to be pruned. Draws take one of two paths:
 * straight into the surface through raster when frameTarget allows it and the image's pixels are
 * known, or through SDL's renderer. Both write the same memory, so SDL's queued commands are
 * flushed before pixels are touched directly. Textures and their premultiplied images are cached
 * per sprite, and onEndFrame drops them after the sprite has gone.
 */
#include "engine/render/RenderSystem.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/ProjectSettings.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {
namespace {

// Clamps before scaling, so a channel outside 0..1 saturates instead of wrapping in the byte.
// Rounds to nearest: 0.5 gives 127.5, which becomes 128.
SDL_Color toSdl(Color c) {
    auto b = [](float v) { return Uint8(std::lround(clamp01(v) * 255.0f)); };
    return {b(c.r), b(c.g), b(c.b), b(c.a)};
}

// The part of the window the frame is shown in: as large as fits, aspect kept, centred.
SDL_Rect fitRect(int outW, int outH, int frameW, int frameH) {
    // With an empty side there is no scale to compute, and a zero frame size would divide by zero;
    // the whole output is returned instead.
    if (frameW <= 0 || frameH <= 0 || outW <= 0 || outH <= 0) return {0, 0, outW, outH};
    // The smaller ratio wins so that both sides fit. A 720x1280 frame in a 1600x640 output scales
    // by min(2.22, 0.5) = 0.5 to 360x640, placed at x = 620, y = 0.
    double scale = std::min(double(outW) / frameW, double(outH) / frameH);
    int w = int(std::lround(frameW * scale)), h = int(std::lround(frameH * scale));
    return {(outW - w) / 2, (outH - h) / 2, w, h};
}

// Frames between two sweeps of the caches in onEndFrame, so a texture can outlive its sprite by up
// to this many frames.
constexpr int kTexturePruneFrames = 60;

}  // namespace

// Tears down in dependency order: textures before the renderer they were made on, the software
// renderer before the surface it draws into, and the window's texture and renderer before the
// window.
RenderSystem::~RenderSystem() {
    // Must come first: listeners hear of it while renderer_ and its textures still exist.
    rendererDestroying.invoke();
    for (auto& [id, e] : textures_)
        if (e.texture) SDL_DestroyTexture(e.texture);
    textures_.clear();
    if (scratchImage_) SDL_DestroyTexture(scratchImage_);
    if (scratchMask_) SDL_DestroyTexture(scratchMask_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (frame_) SDL_FreeSurface(frame_);
    if (windowTexture_) SDL_DestroyTexture(windowTexture_);
    if (windowRenderer_) SDL_DestroyRenderer(windowRenderer_);
    if (window_) SDL_DestroyWindow(window_);
    // The video subsystem is shut down only if OpenWindow started it; a host that had already
    // initialised it keeps it.
    if (ownsVideo_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// Makes the surface and the software renderer that draws into it. width_ and height_ are set only
// once both exist, and a failed renderer gives the surface back, so after a failure started() is
// still false.
bool RenderSystem::createFrame(int width, int height) {
    // 32-bit ARGB is relied on elsewhere: frameTarget hands the pixels out as uint32_t, DrawMasked
    // shifts channels out of them by hand, and present uploads them unconverted to a texture of
    // the same format.
    frame_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!frame_) {
        Log::Error("Cannot make a {0}x{1} frame: {2}", width, height, SDL_GetError());
        return false;
    }
    renderer_ = SDL_CreateSoftwareRenderer(frame_);
    if (!renderer_) {
        Log::Error("Cannot make the software renderer: {0}", SDL_GetError());
        SDL_FreeSurface(frame_);
        frame_ = nullptr;
        return false;
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    width_ = width;
    height_ = height;
    return true;
}

// A second start keeps the existing frame and its size, whatever size is asked for, and still
// returns true.
bool RenderSystem::StartHeadless(int width, int height) {
    if (started()) {
        Log::Warning("The renderer has already started ({0}x{1})", width_, height_);
        return true;
    }
    // One bad side replaces both, so 0x500 gives 720x1280 and not 720x500.
    if (width < 1 || height < 1 || width > 16384 || height > 16384) {
        Log::Error("A headless frame of {0}x{1} pixels is not possible; using 720x1280", width, height);
        width = 720;
        height = 1280;
    }
    return createFrame(width, height);
}

bool RenderSystem::OpenWindow(const std::string& title) {
    if (started()) {
        Log::Warning("The renderer has already started ({0}x{1})", width_, height_);
        // After a headless start this is false: a running offscreen renderer is not turned into a
        // window.
        return hasWindow();
    }
    if (!SDL_WasInit(SDL_INIT_VIDEO)) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            Log::Error("No display ({0}); run with --headless", SDL_GetError());
            return false;
        }
        ownsVideo_ = true;
    }
    // These bounds stand in when the display's usable area cannot be queried.
    SDL_Rect usable{0, 0, 720, 1280};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) usable = {0, 0, 720, 1280};
    // Height is chosen first and width follows from it. A usable height of 1000 gives 900, and 900
    // * 9 / 16 = 506 wide. If only 400 is usable across, width leads instead: 360, and 360 * 16 /
    // 9 = 640 high. The minimums of 160 and 90 keep the same 9:16 shape on tiny displays.
    int h = std::max(160, int(usable.h * 0.9));
    int w = h * 9 / 16;
    if (w > usable.w) {
        w = std::max(90, int(usable.w * 0.9));
        h = w * 16 / 9;
    }
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
        Log::Error("Cannot open a window ({0}); run with --headless", SDL_GetError());
        return false;
    }
    windowRenderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_PRESENTVSYNC);
    // Falls back to software drawing without vsync when no driver offers a synchronised renderer.
    if (!windowRenderer_) windowRenderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!windowRenderer_) {
        Log::Error("Cannot draw into the window: {0}", SDL_GetError());
        SDL_DestroyWindow(window_);
        window_ = nullptr;
        return false;
    }
    // On a high-DPI display the output has more pixels than the window has points. The frame takes
    // the pixel size, and keeps it when the window is resized later.
    int pw = w, ph = h;
    SDL_GetRendererOutputSize(windowRenderer_, &pw, &ph);
    if (!createFrame(pw, ph)) return false;
    // Same format and size as the frame, so present can copy the surface into it whole.
    windowTexture_ = SDL_CreateTexture(windowRenderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, pw, ph);
    if (!windowTexture_) {
        Log::Error("Cannot make the window's texture: {0}", SDL_GetError());
        return false;
    }
    return true;
}

bool RenderSystem::SaveScreenshot(const std::string& path) {
    if (!frame_) {
        Log::Error("No frame to save as \"{0}\": the renderer has not started", path);
        return false;
    }
    // A headless frame may still be only queued. If it has already been drawn this does nothing,
    // and the surface still holds that last frame.
    drawPending();
    // SDL batches its commands, so the surface may lag behind the draws issued until they are
    // flushed.
    SDL_RenderFlush(renderer_);
    if (IMG_SavePNG(frame_, path.c_str()) != 0) {
        Log::Error("Cannot write the screenshot \"{0}\": {1}", path, IMG_GetError());
        return false;
    }
    Log::Info("Screenshot written to {0}", path);
    return true;
}

void RenderSystem::ScheduleScreenshot(int64_t frame, const std::string& path) {
    if (frame < 1) {
        Log::Error("Screenshot \"{0}\" at frame {1}: frames are counted from 1", path, frame);
        return;
    }
    // A multimap keeps the shots in frame order, which onRender relies on, and lets several paths
    // share one frame.
    scheduled_.emplace(frame, path);
}

Color RenderSystem::ReadPixel(int x, int yFromBottom) {
    // Checked before drawing, so a read outside the frame does not cause a queued frame to be
    // drawn.
    if (!frame_ || x < 0 || yFromBottom < 0 || x >= width_ || yFromBottom >= height_) return Color::clear();
    drawPending();
    SDL_RenderFlush(renderer_);
    // Rows are stored from the top: in a 1280-high frame, yFromBottom 0 is row 1279.
    int y = height_ - 1 - yFromBottom;
    // The row offset is taken in bytes because pitch is in bytes and may include padding; only
    // then is x counted in pixels.
    Uint32 v = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(frame_->pixels) + size_t(y) * size_t(frame_->pitch))[x];
    Uint8 r, g, b, a;
    SDL_GetRGBA(v, frame_->format, &r, &g, &b, &a);
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}

// Looks the sprite up by id and makes the texture on a miss. A failure is not cached, so the next
// call tries again and logs again.
SDL_Texture* RenderSystem::texture(const Sprite& sprite) {
    if (!renderer_ || !sprite.surface()) return nullptr;
    auto it = textures_.find(sprite.id());
    if (it != textures_.end()) return it->second.texture;
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer_, sprite.surface());
    if (!t) {
        Log::Error("Cannot make a texture for sprite \"{0}\": {1}", sprite.path(), SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    TextureEntry& e = textures_[sprite.id()];
    // The weak pointer lets onEndFrame notice that the sprite has gone without the cache keeping
    // it alive.
    e = {sprite.weak_from_this(), t, raster::Image::FromSurface(sprite.surface())};
    // images_ points into the entry stored in textures_. This holds because std::map never moves
    // its nodes, so a container that relocates its elements could not replace it. With an empty
    // image nothing is registered, and draws of this texture go through SDL.
    if (!e.image.empty()) images_[t] = &e.image;
    return t;
}

const raster::Image* RenderSystem::image(SDL_Texture* texture) const {
    auto it = images_.find(texture);
    return it == images_.end() ? nullptr : it->second;
}

bool RenderSystem::frameTarget(SDL_Renderer* r, raster::Target& out) {
    // Refusing while another render target is set is what sends DrawMasked's scratch drawing down
    // the SDL path; otherwise it would land on the frame.
    if (!r || r != renderer_ || !frame_ || SDL_GetRenderTarget(r)) return false;
    // Draws SDL still holds must land first.
    SDL_RenderFlush(r);
    out.pixels = static_cast<uint32_t*>(frame_->pixels);
    // SDL gives the pitch in bytes, the target counts it in 4-byte pixels.
    out.pitch = frame_->pitch / 4;
    out.originX = out.originY = 0;
    out.x0 = out.y0 = 0;
    out.x1 = width_;
    out.y1 = height_;
    return true;
}

// Lets the static draw functions find the render system behind a bare renderer. Null, for no
// engine, no system or a foreign renderer, makes them draw with SDL alone.
RenderSystem* RenderSystem::drawingOn(SDL_Renderer* r) {
    if (!r || !Engine::exists()) return nullptr;
    RenderSystem* rs = Engine::current().findSystem<RenderSystem>();
    return rs && rs->renderer_ == r ? rs : nullptr;
}

namespace {
raster::Tint toTint(SDL_Color c) { return {c.r, c.g, c.b, c.a}; }
}  // namespace

// Walks the index list, taking six indices at a time where they form a quad and three otherwise;
// one or two left over at the end are ignored. A shape takes the colour of its first vertex, with
// no blending between vertex colours.
void RenderSystem::drawGeometry(const raster::Target& target, const raster::Image* image, const SDL_Vertex* v,
                                int vertexCount, const int* idx, int indexCount) {
    auto valid = [&](int i) { return idx[i] >= 0 && idx[i] < vertexCount; };
    auto pos = [&](int i) { return Vec2{v[idx[i]].position.x, v[idx[i]].position.y}; };
    auto uv = [&](int i) { return Vec2{v[idx[i]].tex_coord.x, v[idx[i]].tex_coord.y}; };
    int i = 0;
    while (i + 3 <= indexCount) {
        // Matches the pattern a b c, a c d. For 0 1 2 0 2 3 the fourth index equals the first and
        // the fifth equals the third, so the corners are entries 0, 1, 2 and 5: vertices 0, 1, 2,
        // 3.
        const bool quad = i + 6 <= indexCount && idx[i + 3] == idx[i] && idx[i + 4] == idx[i + 2];
        if (quad) {
            const int order[4] = {i, i + 1, i + 2, i + 5};
            // An index outside the vertex array drops the whole shape, but the walk still moves
            // past it, so later shapes stay aligned.
            if (valid(i) && valid(i + 1) && valid(i + 2) && valid(i + 5)) {
                const Vec2 p[4] = {pos(order[0]), pos(order[1]), pos(order[2]), pos(order[3])};
                const Vec2 t[4] = {uv(order[0]), uv(order[1]), uv(order[2]), uv(order[3])};
                raster::DrawQuad(target, image, p, t, toTint(v[idx[i]].color));
            }
            i += 6;
            continue;
        }
        if (valid(i) && valid(i + 1) && valid(i + 2)) {
            const Vec2 p[3] = {pos(i), pos(i + 1), pos(i + 2)};
            const Vec2 t[3] = {uv(i), uv(i + 1), uv(i + 2)};
            raster::DrawTriangle(target, image, p, t, toTint(v[idx[i]].color));
        }
        i += 3;
    }
}

void RenderSystem::DrawGeometry(SDL_Renderer* r, SDL_Texture* texture, const SDL_Vertex* vertices, int vertexCount,
                                const int* indices, int indexCount, const SDL_Rect* clip) {
    raster::Target target;
    const raster::Image* img = texture ? image(texture) : nullptr;
    // Direct drawing needs the image's own pixels, so a texture that did not come from texture()
    // goes to SDL below. No texture at all means plain colour and can be drawn directly.
    if ((!texture || img) && frameTarget(r, target)) {
        if (clip) target = target.clipped(clip->x, clip->y, clip->x + clip->w, clip->y + clip->h);
        drawGeometry(target, img, vertices, vertexCount, indices, indexCount);
        return;
    }
    SDL_RenderSetClipRect(r, clip);
    SDL_RenderGeometry(r, texture, vertices, vertexCount, indices, indexCount);
    // The clip is renderer state and would otherwise cut the draws that follow.
    SDL_RenderSetClipRect(r, nullptr);
}

void RenderSystem::DrawGeometry(SDL_Renderer* r, const std::shared_ptr<SDL_Surface>& surface, const SDL_Vertex* vertices,
                                int vertexCount, const int* indices, int indexCount, const SDL_Rect* clip) {
    if (!surface) return;
    raster::Target target;
    if (frameTarget(r, target)) {
        SurfaceEntry& e = surfaceImages_[surface.get()];
        // The map is keyed by address, and a new surface can get the address of a freed one.
        // Comparing the locked weak pointer catches that, as well as a fresh entry, and rebuilds
        // the image.
        if (e.surface.lock() != surface) e = {surface, raster::Image::FromSurface(surface.get())};
        if (clip) target = target.clipped(clip->x, clip->y, clip->x + clip->w, clip->y + clip->h);
        drawGeometry(target, &e.image, vertices, vertexCount, indices, indexCount);
        return;
    }
    // The SDL path caches nothing: the texture is made and destroyed within this call.
    SDL_Texture* t = SDL_CreateTextureFromSurface(r, surface.get());
    if (!t) return;
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_RenderSetClipRect(r, clip);
    SDL_RenderGeometry(r, t, vertices, vertexCount, indices, indexCount);
    SDL_RenderSetClipRect(r, nullptr);
    SDL_DestroyTexture(t);
}

// Goes from window points to output pixels, then takes off the bars and scales to frame pixels,
// then turns y up. With an 800x640 window of 1600x1280 pixels and a 720x1280 frame, the picture
// starts at x = 440; the point (400, 320) becomes pixel (800, 640) and then (360, 640). A point on
// the bars gives a position outside the frame, not clamped.
Vec2 RenderSystem::WindowToScreen(Vec2 p) const {
    if (!window_) return {p.x, float(height_) - p.y};
    int ww = 1, wh = 1, ow = width_, oh = height_;
    SDL_GetWindowSize(window_, &ww, &wh);
    SDL_GetRendererOutputSize(windowRenderer_, &ow, &oh);
    float px = p.x * float(ow) / float(std::max(ww, 1)), py = p.y * float(oh) / float(std::max(wh, 1));
    SDL_Rect r = fitRect(ow, oh, width_, height_);
    float fx = (px - float(r.x)) * float(width_) / float(std::max(r.w, 1));
    float fy = (py - float(r.y)) * float(height_) / float(std::max(r.h, 1));
    return {fx, float(height_) - fy};
}

Vec2 RenderSystem::WorldToTarget(const Camera& camera, Vec3 world) const {
    Vec3 v = camera.WorldToViewportPoint(world);
    // Viewport y runs upwards and target y downwards. On a 720x1280 frame, viewport (0.5, 0.25)
    // lands on (360, 960).
    return {v.x * float(width_), (1 - v.y) * float(height_)};
}

void RenderSystem::DrawTexturedQuad(SDL_Renderer* r, SDL_Texture* texture, const Quad& q, Color color, Rect uv) {
    SDL_Color c = toSdl(color);
    // Tries the frame's pixels first, through the cache of still quads. A foreign renderer,
    // another render target or a texture without a known image falls through to SDL.
    if (RenderSystem* rs = drawingOn(r)) {
        const raster::Image* img = texture ? rs->image(texture) : nullptr;
        raster::Target target;
        if ((!texture || img) && rs->frameTarget(r, target)) {
            float u0 = uv.x, u1 = uv.x + uv.width, vTop = uv.y, vBottom = uv.y + uv.height;
            // Listed in Quad's corner order, bottom left first; v grows downwards, so the bottom
            // edge has the larger v.
            const Vec2 uvs[4] = {{u0, vBottom}, {u1, vBottom}, {u1, vTop}, {u0, vTop}};
            rs->steady_.Draw(target, img, q.data(), uvs, toTint(c));
            return;
        }
    }
    // An unturned quad over the whole image is a scaled copy, which the software renderer blits
    // many times faster than it fills triangles.
    auto same = [](float a, float b) { return std::fabs(a - b) < 1e-3f; };
    // The corners must form an upright rectangle to within a thousandth of a pixel. A uv size of
    // -1 also qualifies, as the whole image mirrored.
    if (texture && same(q[0].y, q[1].y) && same(q[2].y, q[3].y) && same(q[0].x, q[3].x) && same(q[1].x, q[2].x) &&
        same(std::fabs(uv.width), 1) && same(std::fabs(uv.height), 1)) {
        SDL_FRect dst{std::min(q[0].x, q[1].x), std::min(q[0].y, q[3].y), std::fabs(q[1].x - q[0].x), std::fabs(q[0].y - q[3].y)};
        int flip = SDL_FLIP_NONE;
        // Mirrored corners and a negative uv width each flip the image, so both together cancel
        // out. The vertical test reads the same way: with y down, an upright quad has its bottom
        // corner q[0] at the larger y.
        if ((q[1].x < q[0].x) != (uv.width < 0)) flip |= SDL_FLIP_HORIZONTAL;
        if ((q[0].y < q[3].y) != (uv.height < 0)) flip |= SDL_FLIP_VERTICAL;
        SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
        SDL_SetTextureAlphaMod(texture, c.a);
        SDL_RenderCopyExF(r, texture, nullptr, &dst, 0, nullptr, SDL_RendererFlip(flip));
        // Colour and alpha mods belong to the texture, which other draws share, so they go back to
        // neutral.
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture, 255);
        return;
    }
    float u0 = uv.x, u1 = uv.x + uv.width, vTop = uv.y, vBottom = uv.y + uv.height;
    SDL_Vertex v[4] = {
        {{q[0].x, q[0].y}, c, {u0, vBottom}},
        {{q[1].x, q[1].y}, c, {u1, vBottom}},
        {{q[2].x, q[2].y}, c, {u1, vTop}},
        {{q[3].x, q[3].y}, c, {u0, vTop}},
    };
    static const int kIndices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(r, texture, v, 4, kIndices, 6);
}

void RenderSystem::DrawSolidQuad(SDL_Renderer* r, const Quad& q, Color color) {
    SDL_Color c = toSdl(color);
    raster::Target target;
    if (RenderSystem* rs = drawingOn(r); rs && rs->frameTarget(r, target)) {
        const Vec2 uvs[4] = {};
        raster::DrawQuad(target, nullptr, q.data(), uvs, toTint(c));
        return;
    }
    SDL_Vertex v[4] = {{{q[0].x, q[0].y}, c, {0, 0}}, {{q[1].x, q[1].y}, c, {0, 0}},
                       {{q[2].x, q[2].y}, c, {0, 0}}, {{q[3].x, q[3].y}, c, {0, 0}}};
    static const int kIndices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(r, nullptr, v, 4, kIndices, 6);
}

// Makes the two frame-sized render targets that DrawMasked needs on its SDL path, on first use;
// they then stay until the destructor.
bool RenderSystem::ensureScratch() {
    if (scratchImage_ && scratchMask_) return true;
    scratchImage_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width_, height_);
    scratchMask_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width_, height_);
    if (!scratchImage_ || !scratchMask_) {
        Log::Error("Cannot make the mask targets: {0}", SDL_GetError());
        return false;
    }
    return true;
}

// Draws the sprite and the union of the masks into two buffers the size of the sprite's bounds,
// then blends onto the frame the sprite pixels whose mask coverage matches visibleInside.
void RenderSystem::DrawMasked(SDL_Renderer* r, SDL_Texture* texture, const Quad& q, Color color, Rect uv,
                              const std::vector<MaskShape>& masks, bool visibleInside) {
    // The result is written straight into frame_, so no other renderer can be served.
    if (r != renderer_) return;
    float minX = q[0].x, maxX = q[0].x, minY = q[0].y, maxY = q[0].y;
    for (const Vec2& p : q) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    // The bounds, rounded outwards and cut to the frame, which keeps the final loop's writes
    // inside the surface. Corners from x = 10.2 to 20.5 give box.x = 10 and a right edge of 22, so
    // a width of 12.
    SDL_Rect box;
    box.x = std::max(0, int(std::floor(minX)));
    box.y = std::max(0, int(std::floor(minY)));
    box.w = std::min(width_, int(std::ceil(maxX)) + 1) - box.x;
    box.h = std::min(height_, int(std::ceil(maxY)) + 1) - box.y;
    if (box.w <= 0 || box.h <= 0) return;
    const size_t count = size_t(box.w) * size_t(box.h);
    // Both buffers are members so their memory is reused between calls; assign also clears what
    // the last call left.
    imagePixels_.assign(count, 0);
    maskPixels_.assign(count, 0);
    // The masks share one buffer and so one threshold, the lowest of their cutoffs. A cutoff of
    // 0.2 becomes 51, so alpha 52 and up counts as covered. With no masks it stays at 255, which
    // no alpha exceeds: nothing is covered, so the sprite shows whole when visible outside and not
    // at all when visible inside.
    float cutoff = 1;
    for (const MaskShape& m : masks) cutoff = std::min(cutoff, m.alphaCutoff);
    const Uint8 cutoffByte = Uint8(std::lround(clamp01(cutoff) * 255.0f));

    // The sprite alone, then the union of the masks, each over a clear box.
    bool ownPixels = !texture || image(texture);
    // One texture without known pixels moves the whole draw, masks included, to the SDL path.
    for (const MaskShape& m : masks) ownPixels = ownPixels && (!m.texture || image(m.texture));
    raster::Target frameTarget;
    if (ownPixels && this->frameTarget(r, frameTarget)) {
        auto boxOver = [&](std::vector<uint32_t>& pixels) {
            raster::Target t;
            t.pixels = pixels.data();
            t.pitch = box.w;
            // The origin ties the buffer's first element to the box's top left corner, so quads
            // keep their frame coordinates.
            t.originX = t.x0 = box.x;
            t.originY = t.y0 = box.y;
            t.x1 = box.x + box.w;
            t.y1 = box.y + box.h;
            return t;
        };
        auto quadUv = [](Rect u) {
            return std::array<Vec2, 4>{Vec2{u.x, u.y + u.height}, Vec2{u.x + u.width, u.y + u.height},
                                       Vec2{u.x + u.width, u.y}, Vec2{u.x, u.y}};
        };
        const auto uvs = quadUv(uv), whole = quadUv({0, 0, 1, 1});
        raster::DrawQuad(boxOver(imagePixels_), texture ? image(texture) : nullptr, q.data(), uvs.data(), toTint(toSdl(color)));
        const raster::Target maskTarget = boxOver(maskPixels_);
        for (const MaskShape& m : masks)
            if (m.texture) raster::DrawQuad(maskTarget, image(m.texture), m.corners.data(), whole.data(), {});
    } else {
        if (!ensureScratch()) return;
        auto drawInto = [&](SDL_Texture* target, std::vector<uint32_t>& out, auto&& draw) {
            SDL_SetRenderTarget(r, target);
            // Blending must be off here: filling with a fully transparent colour would otherwise
            // leave the previous call's pixels in place.
            SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
            SDL_SetRenderDrawColor(r, 0, 0, 0, 0);
            SDL_RenderFillRect(r, &box);
            SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
            draw();
            SDL_RenderReadPixels(r, &box, SDL_PIXELFORMAT_ARGB8888, out.data(), box.w * 4);
        };
        drawInto(scratchImage_, imagePixels_, [&] { DrawTexturedQuad(r, texture, q, color, uv); });
        drawInto(scratchMask_, maskPixels_, [&] {
            for (const MaskShape& m : masks)
                if (m.texture) DrawTexturedQuad(r, m.texture, m.corners, Color::white());
        });
        // Back to the frame, with SDL's queue emptied, before the loop below reads and writes its
        // pixels.
        SDL_SetRenderTarget(r, nullptr);
        SDL_RenderFlush(r);
    }

    // The scratch image holds colours already multiplied by their alpha (drawn over clear).
    auto* base = static_cast<Uint8*>(frame_->pixels);
    for (int y = 0; y < box.h; ++y) {
        auto* row = reinterpret_cast<Uint32*>(base + size_t(box.y + y) * size_t(frame_->pitch)) + box.x;
        for (int x = 0; x < box.w; ++x) {
            const size_t i = size_t(y) * size_t(box.w) + size_t(x);
            const uint32_t s = imagePixels_[i];
            const uint32_t sa = s >> 24;
            // Empty sprite pixels would leave the frame as it is, so they skip the mask test too.
            if (sa == 0) continue;
            const bool covered = (maskPixels_[i] >> 24) > cutoffByte;
            if (covered != visibleInside) continue;
            const uint32_t d = row[x];
            const uint32_t inv = 255 - sa;
            // Source over destination for one channel, with 127 added to round to nearest. With
            // source 64 at alpha 128 over 200: (200 * 127 + 127) / 255 = 100, plus 64 gives 164.
            // The source is not multiplied by alpha again, and the cap keeps rounding from
            // spilling into the next channel.
            auto mix = [&](int shift) {
                uint32_t sc = (s >> shift) & 0xFF, dc = (d >> shift) & 0xFF;
                return std::min<uint32_t>(255, sc + (dc * inv + 127) / 255) << shift;
            };
            row[x] = mix(24) | mix(16) | mix(8) | mix(0);
        }
    }
}

void RenderSystem::onRender() {
    // A queued frame nobody read is replaced by this one.
    pending_.clear();
    hasPending_ = false;
    if (!renderer_ && !StartHeadless()) {
        // Other systems have already submitted this frame's draws; without this they would pile up
        // in a queue that cannot be drawn.
        queue_.clear();
        return;
    }
    Camera* cam = Camera::main();
    Color bg = cam ? cam->backgroundColor : Color::black();

    // With no main camera no renderer component is asked to submit, but draws other systems queued
    // still run, over black.
    if (cam) {
        RenderContext ctx{*this, *cam, {}};
        // Masks are collected before the renderers because the context passed to each submit
        // carries them. Their corners are worked out now, from where the masks stand at this
        // moment.
        for (SpriteMask* m : FindObjectsOfType<SpriteMask>()) {
            if (!m->enabled() || !m->sprite) continue;
            SDL_Texture* t = texture(*m->sprite);
            if (!t) continue;
            MaskEntry e;
            e.shape = {t, spriteQuad(ctx, *m->sprite, *m->transform()), m->alphaCutoff};
            e.customRange = m->isCustomRangeActive;
            e.backLayer = Project().SortingLayerOrder(m->backSortingLayerName);
            e.backOrder = m->backSortingOrder;
            e.frontLayer = Project().SortingLayerOrder(m->frontSortingLayerName);
            e.frontOrder = m->frontSortingOrder;
            ctx.masks.push_back(e);
        }
        for (Renderer* r : FindObjectsOfType<Renderer>()) {
            if (!r->enabled()) continue;
            // Caught per renderer, so one that throws costs its own draws and not the rest of the
            // frame.
            try {
                r->submit(ctx);
            } catch (const std::exception& e) {
                Log::Error("{0} on \"{1}\" failed to draw: {2}", r->typeName(), r->name(), e.what());
            }
        }
    }
    // pending_ was cleared above, so the swap also leaves queue_ empty for the next frame.
    std::swap(pending_, queue_);
    pendingBackground_ = bg;
    hasPending_ = true;

    const int64_t frame = Time::frameCount();
    // The map is ordered by frame, so looking at the first entry is enough.
    const bool shotDue = !scheduled_.empty() && scheduled_.begin()->first <= frame;
    if (window_ || drawEveryFrame_ || shotDue) drawPending();
    // Takes every shot due now and discards the ones whose frame has passed. If the first frame
    // rendered is number 10, a shot set for 5 is logged as missed rather than saved with the wrong
    // picture.
    for (auto it = scheduled_.begin(); it != scheduled_.end() && it->first <= frame;) {
        if (it->first == frame) SaveScreenshot(it->second);
        else Log::Error("Screenshot \"{0}\" for frame {1} was not taken: the run started after it", it->second, it->first);
        it = scheduled_.erase(it);
    }
    if (window_) present();
}

void RenderSystem::drawPending() {
    if (!hasPending_ || !renderer_) return;
    // Cleared before the draws run, so one that reads a pixel or saves a screenshot does not start
    // the frame again from within itself.
    hasPending_ = false;
    // Advances once per frame actually drawn; headless frames that are replaced undrawn do not
    // count.
    steady_.NextFrame();
    SDL_Color c = toSdl(pendingBackground_);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    // Alpha is forced to 255, so the frame starts opaque whatever the background colour's alpha.
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, 255);
    SDL_RenderClear(renderer_);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    pending_.flush(renderer_);
    SDL_RenderFlush(renderer_);
}

void RenderSystem::present() {
    SDL_UpdateTexture(windowTexture_, nullptr, frame_->pixels, frame_->pitch);
    int ow = width_, oh = height_;
    // Asked for on each present because the window can be resized, while the frame and its texture
    // keep their size.
    SDL_GetRendererOutputSize(windowRenderer_, &ow, &oh);
    SDL_Rect dst = fitRect(ow, oh, width_, height_);
    SDL_SetRenderDrawColor(windowRenderer_, 0, 0, 0, 255);
    // Clears the area around the picture to black, which forms the bars.
    SDL_RenderClear(windowRenderer_);
    SDL_RenderCopy(windowRenderer_, windowTexture_, nullptr, &dst);
    SDL_RenderPresent(windowRenderer_);
}

void RenderSystem::onEndFrame() {
    if (Time::frameCount() % kTexturePruneFrames != 0) return;
    // An expired surface has no texture to destroy, only its converted image, so the entry can
    // simply go.
    std::erase_if(surfaceImages_, [](const auto& e) { return e.second.surface.expired(); });
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (it->second.sprite.expired()) {
            // The queued frame may still draw this texture.
            drawPending();
            images_.erase(it->second.texture);
            // The cache knows the image by its address, so it has to be told while the entry still
            // exists.
            steady_.Forget(&it->second.image);
            SDL_DestroyTexture(it->second.texture);
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
