#pragma once
// The frame's one drawing order, shared by world sprites, camera-space canvases and overlay
// canvases. Renderers submit draws during the render phase; the render system sorts and runs them.
#include <cstdint>
#include <functional>
#include <vector>

struct SDL_Renderer;

namespace engine {

/// Where a draw stands in the frame's order; smaller keys are drawn first.
struct DrawKey {
    /// 0: the world (sprites, lines, particles, skeletons, camera-space canvases);
    /// 1: screen-space overlay canvases, always above the world.
    int band = 0;
    /// World band: position of the sorting layer (ProjectSettings::SortingLayerOrder).
    /// Overlay band: the canvas's sorting order.
    int sortingLayer = 0;
    /// World band: order in layer (a camera-space canvas uses its sorting order here).
    /// Overlay band: 0.
    int order = 0;
    /// Within equal keys, larger depth (farther from the camera) is drawn first.
    float depth = 0;
};

class RenderQueue {
public:
    /// Queues a draw for this frame; draws with equal keys keep their submission order.
    void submit(const DrawKey& key, std::function<void(SDL_Renderer*)> draw);
    /// Sorts and runs every queued draw, then empties the queue.
    void flush(SDL_Renderer* renderer);
    size_t size() const;
    void clear();

private:
    struct Item {
        DrawKey key;
        uint64_t sequence;
        std::function<void(SDL_Renderer*)> draw;
    };
    std::vector<Item> items_;
    uint64_t next_ = 0;
};

}  // namespace engine
