/*
 * Reports the render target's size, falling back to the reference layout when there is no engine,
 * no render system or no positive size.
 */
#include "engine/render/Screen.h"

#include "engine/core/Engine.h"
#include "engine/render/RenderSystem.h"

namespace engine {

int Screen::width() {
    if (Engine::exists())
        if (auto* r = Engine::current().findSystem<RenderSystem>(); r && r->width() > 0) return r->width();
    return kReferenceWidth;
}

int Screen::height() {
    if (Engine::exists())
        if (auto* r = Engine::current().findSystem<RenderSystem>(); r && r->height() > 0) return r->height();
    return kReferenceHeight;
}

}  // namespace engine
