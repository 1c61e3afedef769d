#pragma once
// Fits the orthographic camera to the screen so that a reference area stays visible: a screen
// wider than the reference shows the whole reference height and more width, any other shows the
// whole reference width and more height.
#include "engine/core/Component.h"

namespace engine {
class Camera;
}

class CameraResizer : public engine::Behaviour {
    ENGINE_COMPONENT(CameraResizer)
public:
    /// The area in pixels that must stay visible.
    float minWidth = 720;
    float minHeight = 1280;
    /// The sprites' pixels per world unit.
    float pixelsPerUnit = 100;
    /// minWidth / minHeight and the screen's width / height, as of the last Resize.
    double refRatio = 0;
    double currentRatio = 0;
    /// Resize at start.
    bool autoUpdate = true;

    void Start() override;

    /// Fits the camera on this object (else the main camera). Values that cannot give a size
    /// are logged and leave the camera as it is.
    void Resize();

    bool IsPadScreen() const { return false; }
    static bool IsPadScreen2() { return false; }
    static bool IsSpecialPadRes() { return false; }
    /// Screen width / height.
    static double GetScreenRatio();
    double GetCurrentRatio() const { return GetScreenRatio(); }
    /// minWidth / minHeight; 0 when minHeight is 0.
    double GetRefRatio() const;
    /// 4.32 on a 2266 x 1488 screen, else 4.62.
    static float GetCamScaleForSpecialRes();

private:
    engine::Camera* TargetCamera() const;
};
