/*
 * Places renderers in the frame's drawing order by sorting layer position, then order, then depth,
 * and picks out the masks that reach a given place in that order.
 */
#include "engine/render/Renderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/ProjectSettings.h"
#include "engine/core/Schema.h"
#include "engine/render/Camera.h"

namespace engine {

namespace {
bool atOrBelow(int layer, int order, int refLayer, int refOrder) {
    return layer < refLayer || (layer == refLayer && order <= refOrder);
}
}  // namespace

std::vector<RenderSystem::MaskShape> RenderContext::masksFor(int layer, int order) const {
    std::vector<RenderSystem::MaskShape> out;
    for (const MaskEntry& m : masks) {
        // The range leaves out its back end and includes its front: with back (0, 5) and front (1,
        // 0), a renderer at (0, 5) is skipped, while (0, 6) and (1, 0) are masked.
        if (m.customRange && (atOrBelow(layer, order, m.backLayer, m.backOrder) ||
                              !atOrBelow(layer, order, m.frontLayer, m.frontOrder)))
            continue;
        out.push_back(m.shape);
    }
    return out;
}

int Renderer::sortingLayerPosition() const { return Project().SortingLayerOrder(sortingLayerName); }

DrawKey Renderer::drawKey() const {
    DrawKey k;
    k.band = 0;
    k.sortingLayer = sortingLayerPosition();
    k.order = sortingOrder;
    k.depth = transform()->position().z;
    return k;
}

void Renderer::describeSorting(Schema& s) {
    s.field("sortingLayerName", &Renderer::sortingLayerName).field("sortingOrder", &Renderer::sortingOrder);
}

}  // namespace engine
