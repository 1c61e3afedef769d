/*
 * Flattens a posed skeleton into SDL triangles, walking the slots in drawing order and placing
 * each attachment by its bone's world transform. Runs of neighbours with the same texture share a
 * batch. The caller draws only the first batches, up to the returned count; later entries in the
 * vector are leftovers kept for their storage.
 */
#include "engine/anim/SkeletonMesh.h"

#include "engine/render/Sprite.h"

namespace engine {

namespace {
// Adding 0.5 before the cast rounds to nearest: 0.5 gives 128, not 127.
Uint8 channel(float v) { return Uint8(clamp01(v) * 255.0f + 0.5f); }

// Texture coordinates of a sprite quad's corners (bottom left, bottom right, top right, top left);
// texture v runs down.
constexpr SDL_FPoint kQuadUv[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
}  // namespace

size_t BuildSkeletonMesh(const Skeleton& skeleton, const Affine2& toTarget, Color tint,
                         std::vector<SkeletonMeshBatch>& out, size_t used) {
    SkeletonMeshBatch* batch = nullptr;
    for (const Slot* slot : skeleton.drawOrder()) {
        const Attachment* a = slot->attachment();
        if (!a || a->vertices.empty()) continue;
        Color c = tint * slot->color * a->color;
        if (c.a <= 0) continue;
        const Sprite* texture = a->type == AttachmentType::Sprite ? a->sprite.get() : nullptr;
        // Only the latest batch may grow, as joining an earlier one would change the overlap:
        // textures A, A, B, A make three batches.
        if (!batch || batch->sprite.get() != texture) {
            if (used == out.size()) out.emplace_back();
            batch = &out[used++];
            batch->sprite = texture ? a->sprite : nullptr;
            batch->vertices.clear();
            batch->indices.clear();
        }
        SDL_Color sc{channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
        Affine2 m = toTarget * slot->bone().world();
        int base = int(batch->vertices.size());
        for (size_t i = 0; i < a->vertices.size(); ++i) {
            Vec2 p = m.apply(a->vertices[i]);
            SDL_FPoint uv = texture ? kQuadUv[i & 3] : SDL_FPoint{0, 0};
            batch->vertices.push_back({{p.x, p.y}, sc, uv});
        }
        // Triangles index their own attachment's vertices, so a second quad in a batch has base 4
        // and its 0, 1, 2 become 4, 5, 6.
        for (int i : a->triangles) batch->indices.push_back(base + i);
    }
    return used;
}

}  // namespace engine
