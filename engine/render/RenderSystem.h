#pragma once
// The frame's drawing: a window, or an offscreen target when headless, and the render queue.
//
// Every frame is drawn by SDL's software renderer into a frame surface of a fixed size (the
// window's drawable size when it opened, or the headless size), so a window and a headless run
// draw the same pixels and a screenshot is the surface itself. With a window the surface is then
// shown scaled into the window, keeping its aspect (bars at the sides when resized).
//
// In the render phase, systems that draw submit to queue() from their own onRender, which must
// have an order() below kOrder; the render system then asks each active renderer component
// (sprites, lines, particles) of the main camera's scene to submit, sorts and runs the queue, takes
// the screenshots due this frame and presents.
//
// Without a window nobody sees a frame unless its pixels are read, so a headless frame is only
// queued: it is drawn when a screenshot is due, or when SaveScreenshot or ReadPixel asks for it
// before the next frame replaces it. SetDrawEveryFrame(true) draws each one at once (benchmarks).
//
//   auto& render = engine::Engine::current().system<engine::RenderSystem>();
//   render.StartHeadless();                      // or: if (!render.OpenWindow("Pellix")) ...
//   render.ScheduleScreenshot(120, "frame120.png");
//   engine.run(200);
//   render.SaveScreenshot("last.png");
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/render/Raster.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/SteadyQuadCache.h"

struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Vertex;
struct SDL_Window;

namespace engine {

class Camera;
class Sprite;

/// A quad's corners in target pixels (x right, y down): the image's bottom left, bottom right,
/// top right and top left.
using Quad = std::array<Vec2, 4>;

class RenderSystem : public EngineSystem {
public:
    /// Runs after every other system's onRender.
    static constexpr int kOrder = 1000;

    RenderSystem() = default;
    ~RenderSystem() override;
    int order() const override { return kOrder; }

    /// Opens a resizable window of the largest 9:16 size that fits 90% of the display's usable
    /// height; false (and an error in the log) when there is no display.
    bool OpenWindow(const std::string& title = "Pellix");
    /// Draws offscreen into a target of `width` x `height` pixels. A render system that is used
    /// without either call starts headless at 720x1280 on its first frame.
    bool StartHeadless(int width = 720, int height = 1280);
    bool started() const { return renderer_ != nullptr; }
    bool hasWindow() const { return window_ != nullptr; }
    /// The frame's size in pixels; 0 before it starts.
    int width() const { return width_; }
    int height() const { return height_; }
    /// The renderer draws run with (the software renderer over the frame surface); null before it starts.
    SDL_Renderer* renderer() const { return renderer_; }
    SDL_Window* window() const { return window_; }
    RenderQueue& queue() { return queue_; }

    /// Writes the last drawn frame as a PNG; false (and an error in the log) when it cannot.
    bool SaveScreenshot(const std::string& path);
    /// Writes frame number `frame` (Time::frameCount) as a PNG right after it is drawn.
    void ScheduleScreenshot(int64_t frame, const std::string& path);
    /// A pixel of the last drawn frame, x from the left and y from the bottom; clear outside it.
    Color ReadPixel(int x, int yFromBottom);
    /// Headless: draw every frame when it ends instead of when its pixels are read.
    void SetDrawEveryFrame(bool on) { drawEveryFrame_ = on; }
    bool drawsEveryFrame() const { return drawEveryFrame_; }

    /// The sprite's texture on renderer(), made on first use and kept while the sprite lives.
    SDL_Texture* texture(const Sprite& sprite);
    /// Maps a window position (points, y down) to frame pixels (origin bottom left).
    Vec2 WindowToScreen(Vec2 windowPoint) const;

    /// World point to target pixels (x right, y down) through `camera`.
    Vec2 WorldToTarget(const Camera& camera, Vec3 world) const;

    /// Draws a textured quad (`uv` in texture fractions, top left origin) tinted by `color`.
    static void DrawTexturedQuad(SDL_Renderer* r, SDL_Texture* texture, const Quad& corners, Color color,
                                 Rect uv = {0, 0, 1, 1});
    /// Draws a solid quad.
    static void DrawSolidQuad(SDL_Renderer* r, const Quad& corners, Color color);
    /// Draws triangles as SDL_RenderGeometry takes them (target pixels, y down), inside `clip` when
    /// given. Two triangles indexed a b c, a c d are one quad, drawn whole. `texture` is one of
    /// texture()'s or null for plain colour.
    void DrawGeometry(SDL_Renderer* r, SDL_Texture* texture, const SDL_Vertex* vertices, int vertexCount,
                      const int* indices, int indexCount, const SDL_Rect* clip = nullptr);
    /// The same over a surface's pixels (text), kept premultiplied while the surface lives.
    void DrawGeometry(SDL_Renderer* r, const std::shared_ptr<SDL_Surface>& surface, const SDL_Vertex* vertices,
                      int vertexCount, const int* indices, int indexCount, const SDL_Rect* clip = nullptr);

    /// The premultiplied pixels behind one of texture()'s textures; null for any other texture.
    const raster::Image* image(SDL_Texture* texture) const;
    /// The frame's pixels to draw into directly, after whatever SDL has queued on `r`; false when
    /// `r` is not the frame's renderer or draws into another target.
    bool frameTarget(SDL_Renderer* r, raster::Target& out);

    /// A shape that masks renderers, in target pixels: its sprite over a quad, visible where the
    /// sprite's alpha is above `alphaCutoff`.
    struct MaskShape {
        SDL_Texture* texture = nullptr;
        Quad corners{};
        float alphaCutoff = 0.2f;
    };
    /// Draws a textured quad only inside (or outside) the union of `masks`, by drawing it and the
    /// masks into scratch targets and composing them onto the frame pixel by pixel.
    void DrawMasked(SDL_Renderer* r, SDL_Texture* texture, const Quad& corners, Color color, Rect uv,
                    const std::vector<MaskShape>& masks, bool visibleInside);

    /// Raised when the renderer is about to go, with every texture made on it (engine teardown,
    /// which destroys this system before lower-ordered ones): drop such textures without freeing them.
    Event<> rendererDestroying;

    void onRender() override;
    void onEndFrame() override;

private:
    bool createFrame(int width, int height);
    void present();
    bool ensureScratch();
    /// Draws the queued headless frame, if one waits.
    void drawPending();

    SDL_Window* window_ = nullptr;
    SDL_Renderer* windowRenderer_ = nullptr;
    SDL_Texture* windowTexture_ = nullptr;
    SDL_Surface* frame_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* scratchImage_ = nullptr;
    SDL_Texture* scratchMask_ = nullptr;
    bool ownsVideo_ = false;
    int width_ = 0, height_ = 0;
    RenderQueue queue_;
    // A headless frame that has been queued but not drawn, and its background.
    RenderQueue pending_;
    bool hasPending_ = false;
    Color pendingBackground_ = Color::black();
    bool drawEveryFrame_ = false;
    std::multimap<int64_t, std::string> scheduled_;
    struct TextureEntry {
        std::weak_ptr<const Sprite> sprite;
        SDL_Texture* texture = nullptr;
        raster::Image image;
    };
    std::map<uint64_t, TextureEntry> textures_;
    std::map<const SDL_Texture*, const raster::Image*> images_;
    struct SurfaceEntry {
        std::weak_ptr<SDL_Surface> surface;
        raster::Image image;
    };
    std::map<const SDL_Surface*, SurfaceEntry> surfaceImages_;

    void drawGeometry(const raster::Target& target, const raster::Image* image, const SDL_Vertex* vertices,
                      int vertexCount, const int* indices, int indexCount);
    static RenderSystem* drawingOn(SDL_Renderer* r);
    std::vector<uint32_t> imagePixels_, maskPixels_;
    /// Turned sprites that hold still, drawn once and then copied.
    raster::SteadyQuadCache steady_;
};

}  // namespace engine
