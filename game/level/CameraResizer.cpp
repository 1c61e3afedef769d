/*
 * Computes the camera's orthographic size from a reference area and the screen's shape. Resize
 * stores both ratios, picks a camera, checks the values and then sets the size; Start calls it
 * when autoUpdate is on, and the schema exposes it for calls by name.
 */
#include "game/level/CameraResizer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

void CameraResizer::describe(engine::Schema& s) {
    s.field("minWidth", &CameraResizer::minWidth)
        .field("minHeight", &CameraResizer::minHeight)
        .field("pixelsPerUnit", &CameraResizer::pixelsPerUnit)
        .field("autoUpdate", &CameraResizer::autoUpdate)
        .method("Resize", &CameraResizer::Resize);
}
ENGINE_REGISTER(CameraResizer)

void CameraResizer::Start() {
    if (autoUpdate) Resize();
}

double CameraResizer::GetScreenRatio() {
    const int h = engine::Screen::height();
    // A screen without height gives 0, which Resize rejects, instead of a division by zero.
    return h > 0 ? double(engine::Screen::width()) / double(h) : 0.0;
}

double CameraResizer::GetRefRatio() const { return minHeight != 0 ? double(minWidth) / double(minHeight) : 0.0; }

float CameraResizer::GetCamScaleForSpecialRes() {
    return engine::Screen::width() == 2266 && engine::Screen::height() == 1488 ? 4.32f : 4.62f;
}

engine::Camera* CameraResizer::TargetCamera() const {
    if (auto* c = gameObject()->GetComponent<engine::Camera>()) return c;
    return engine::Camera::main();
}

void CameraResizer::Resize() {
    refRatio = GetRefRatio();
    currentRatio = GetScreenRatio();
    engine::Camera* camera = TargetCamera();
    if (!camera) {
        engine::Log::Error("CameraResizer \"{0}\": no camera to fit", name());
        return;
    }
    // Written as negated comparisons so that NaN is refused too, as it fails every comparison.
    // Past this point none of the divisions below can be by zero.
    if (!(minWidth > 0) || !(minHeight > 0) || !(pixelsPerUnit > 0) || !(currentRatio > 0)) {
        engine::Log::Error("CameraResizer \"{0}\": cannot fit {1} x {2} at {3} pixels per unit to the screen", name(),
                           minWidth, minHeight, pixelsPerUnit);
        return;
    }
    // Half the reference height in world units: 1280 pixels at 100 per unit give 6.4.
    double size = double(minHeight) * 0.5 / double(pixelsPerUnit);
    // On a narrower screen the height grows until the reference width fits. With 720 x 1280 on a
    // 1080 x 2400 screen the ratios are 0.5625 and 0.45, so 6.4 becomes 8; the visible width is
    // then 2 * 8 * 0.45 = 7.2 units, the wanted 720 pixels.
    if (!(currentRatio > refRatio)) size *= refRatio / currentRatio;
    camera->orthographicSize = float(size);
    engine::Log::Info("Pad screen:{0}", IsPadScreen());
}
