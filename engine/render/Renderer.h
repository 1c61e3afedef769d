#pragma once
// What every drawn component shares: a place in the frame's drawing order.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/RenderSystem.h"

namespace engine {

class Camera;

/// Where mask shapes stand in the drawing order and what they cover; filled by the render system.
struct MaskEntry {
    RenderSystem::MaskShape shape;
    bool customRange = false;
    int backLayer = 0, backOrder = 0;    ///< masks renderers above this (layer position, order)
    int frontLayer = 0, frontOrder = 0;  ///< up to and including this one
};

/// What a renderer needs to submit its draws for this frame.
struct RenderContext {
    RenderSystem& system;
    const Camera& camera;
    std::vector<MaskEntry> masks;

    /// World point to target pixels (x right, y down).
    Vec2 toTarget(Vec3 world) const { return system.WorldToTarget(camera, world); }
    /// The masks that reach a renderer at (sorting layer position, order).
    std::vector<RenderSystem::MaskShape> masksFor(int layer, int order) const;
};

/// Base of components that draw in the world band of the frame's order.
class Renderer : public Behaviour {
public:
    /// Name of the sorting layer (the project's sorting layers); unknown names sort as the first.
    std::string sortingLayerName = "Default";
    /// Order within the sorting layer; larger draws later (on top).
    int sortingOrder = 0;

    /// Position of the sorting layer in the project's drawing order.
    int sortingLayerPosition() const;
    /// The key of this renderer's draws: sorting layer, order, then farther (larger z) first.
    DrawKey drawKey() const;
    /// Queues this frame's draws; called by the render system while active and enabled.
    virtual void submit(RenderContext& context) = 0;

protected:
    /// Registers the sorting fields; each renderer type's describe calls it.
    static void describeSorting(Schema& s);
};

}  // namespace engine
