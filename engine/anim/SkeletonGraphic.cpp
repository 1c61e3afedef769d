/*
 * Turns a posed skeleton into UI draw commands for the canvas. Populate composes a
 * skeleton-to-screen transform, has BuildSkeletonMesh fill `batches_` with tinted geometry, then
 * copies each used batch into a command that also holds its sprite.
 */
#include "engine/anim/SkeletonGraphic.h"

#include "engine/core/Schema.h"
#include "engine/render/Sprite.h"
#include "engine/ui/UIDraw.h"

namespace engine {

SkeletonGraphic::SkeletonGraphic() {
    unscaledTime = true;
    // A skeleton's picture rarely fills its rectangle; touches pass through unless asked for.
    raycastTarget = false;
}

void SkeletonGraphic::Awake() { Initialize(false); }

void SkeletonGraphic::OnEnable() { Engine::current().system<SkeletonSystem>(); }

void SkeletonGraphic::Populate(std::vector<UIDrawCommand>& out, const UIDrawContext& ctx) {
    if (!visible || !valid()) return;
    Color tint = finalColor(ctx);
    if (tint.a <= 0) return;
    // The canvas maps the object's local plane to the screen affinely.
    SDL_FPoint o = ctx.toScreen({0, 0}), px = ctx.toScreen({1, 0}), py = ctx.toScreen({0, 1});
    float k = canvasUnitsPerUnit;
    // Screen steps of one canvas unit along x and y, scaled to a skeleton unit, form the matrix;
    // the pivot's screen point is the translation. If (1, 0) lands 2 pixels right of the pivot, k
    // = 100 makes the first entry 200.
    Affine2 toScreen{(px.x - o.x) * k, (py.x - o.x) * k, (px.y - o.y) * k, (py.y - o.y) * k, o.x, o.y};
    size_t used = BuildSkeletonMesh(skeleton(), toScreen, tint, batches_);
    for (size_t i = 0; i < used; ++i) {
        UIDrawCommand cmd;
        cmd.vertices = batches_[i].vertices;
        cmd.indices = batches_[i].indices;
        cmd.keepAlive = batches_[i].sprite;
        out.push_back(std::move(cmd));
    }
}

void SkeletonGraphic::describe(Schema& s) {
    Graphic::describeGraphic(s);
    describePlayback(s);
    s.field("canvasUnitsPerUnit", &SkeletonGraphic::canvasUnitsPerUnit);
}
ENGINE_REGISTER(SkeletonGraphic)

}  // namespace engine
