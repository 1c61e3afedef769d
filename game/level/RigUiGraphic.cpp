#include "game/level/RigUiGraphic.h"

#include "engine/core/GameObject.h"

void RigUiGraphic::describe(engine::Schema& s) { s.field("useDefault", &RigUiGraphic::useDefault); }
ENGINE_REGISTER(RigUiGraphic)

void RigUiGraphic::Awake() { skeletonGraphic.reset(gameObject()->GetComponent<engine::SkeletonGraphic>()); }

engine::UIMaterial RigUiGraphic::material() const {
    auto* g = graphic();
    return g ? g->material : engine::UIMaterial::Default;
}

engine::AnimationState* RigUiGraphic::AnimationState() const {
    auto* g = graphic();
    return g ? &g->state() : nullptr;
}

engine::Skeleton* RigUiGraphic::Skeleton() const {
    auto* g = graphic();
    return g ? &g->skeleton() : nullptr;
}

std::string RigUiGraphic::initialSkinName() const {
    auto* g = graphic();
    return g ? g->initialSkinName : std::string();
}

void RigUiGraphic::setInitialSkinName(const std::string& name) {
    if (auto* g = graphic()) g->initialSkinName = name;
}

float RigUiGraphic::timeScale() const {
    auto* g = graphic();
    return g ? g->timeScale : 1.0f;
}

void RigUiGraphic::setTimeScale(float value) {
    if (auto* g = graphic()) g->timeScale = value;
}

void RigUiGraphic::Initialize(bool overwrite) {
    if (auto* g = graphic()) g->Initialize(overwrite);
}
