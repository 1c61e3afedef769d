#pragma once
// A skeleton drawn inside a UI canvas, with the playback API of the world component.
#include "engine/anim/SkeletonAnimation.h"
#include "engine/ui/Graphic.h"

namespace engine {

/// Draws at the object's pivot in canvas units, `canvasUnitsPerUnit` canvas units to a skeleton
/// unit, tinted by the graphic's colour and the canvas groups above; sorts with its canvas.
/// Plays on unscaled time unless told otherwise, so that windows shown at time scale 0 animate.
class SkeletonGraphic : public Graphic, public SkeletonPlayback {
    ENGINE_COMPONENT(SkeletonGraphic)
public:
    SkeletonGraphic();

    /// Canvas units per skeleton unit.
    float canvasUnitsPerUnit = 100;

    // Update(seconds) advances the playback; the frame callback Update() stays unused.
    using Graphic::Update;
    using SkeletonPlayback::Update;

    void Awake() override;
    void OnEnable() override;
    void Populate(std::vector<UIDrawCommand>& out, const UIDrawContext& ctx) override;

private:
    std::vector<SkeletonMeshBatch> batches_;
};

}  // namespace engine
