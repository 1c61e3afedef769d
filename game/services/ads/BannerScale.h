#pragma once
// Prepare a scene's screen for the banner area when the scene is created: fit the main camera
// and, since the banner stays hidden, leave the picture unscaled and switch on the side frames
// of phone screens (the main camera's first child). BannerScaleUIRoot marks a level's UI root.
#include "engine/core/Component.h"
#include "engine/core/Schema.h"

class CameraResizer;

class BannerLevelScale : public engine::Behaviour {
    ENGINE_COMPONENT(BannerLevelScale)
public:
    engine::Ref<CameraResizer> cameraResizer;
    engine::Ref<engine::Transform> uiLevel;
    engine::Ref<engine::Transform> bordersRoot;
    engine::Ref<engine::Transform> frameCanvas;

    void Start() override;

private:
    void FindFrameCanvas();
};

class BannerMenuSceneScale : public engine::Behaviour {
    ENGINE_COMPONENT(BannerMenuSceneScale)
public:
    void Start() override;
};

class BannerScaleUIRoot : public engine::Behaviour {
    ENGINE_COMPONENT(BannerScaleUIRoot)
};
