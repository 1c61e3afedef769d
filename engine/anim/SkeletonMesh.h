#pragma once
// A posed skeleton as triangles for SDL: what the world and the UI skeleton renderers draw.
#include <memory>
#include <vector>

#include <SDL.h>

#include "engine/anim/Skeleton.h"
#include "engine/core/Math.h"

namespace engine {

class Sprite;

/// Consecutive attachments that draw with one texture (or none, for shapes).
struct SkeletonMeshBatch {
    /// Null for shapes.
    std::shared_ptr<Sprite> sprite;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
};

/// Appends the skeleton's visible attachments in drawing order, in as few batches as the order
/// allows. `toTarget` maps skeleton units to target pixels (the bones' world transforms must be
/// up to date); `tint` multiplies every slot's colour. Reuses the batches already in `out`
/// beyond `used` to spare allocations; answers how many batches are in use.
size_t BuildSkeletonMesh(const Skeleton& skeleton, const Affine2& toTarget, Color tint,
                         std::vector<SkeletonMeshBatch>& out, size_t used = 0);

}  // namespace engine
