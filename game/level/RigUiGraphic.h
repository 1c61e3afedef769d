#pragma once
// A facade over the UI skeleton on the same object, so that UI pictures are driven the same way
// whichever UI skeleton renderer they use.
//
// This engine has one UI skeleton renderer (SkeletonGraphic, a single mesh); `useDefault` is read
// from data and the facade always drives that renderer.
#include <string>

#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/Component.h"

class RigUiGraphic : public engine::Behaviour {
    ENGINE_COMPONENT(RigUiGraphic)
public:
    engine::Ref<engine::SkeletonGraphic> skeletonGraphic;
    bool useDefault = true;

    void Awake() override;

    /// The driven skeleton; null when the object has none.
    engine::SkeletonGraphic* graphic() const { return skeletonGraphic.get(); }

    engine::UIMaterial material() const;
    /// Null when there is no skeleton.
    engine::AnimationState* AnimationState() const;
    engine::Skeleton* Skeleton() const;
    std::string initialSkinName() const;
    void setInitialSkinName(const std::string& name);
    float timeScale() const;
    void setTimeScale(float value);
    void Initialize(bool overwrite);
};
