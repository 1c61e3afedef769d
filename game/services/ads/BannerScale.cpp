/*
 * Prepares a scene's camera and frames at start for a game without an active banner. Both scale
 * components resize the main camera through its CameraResizer and, on a phone screen, switch on
 * the camera's side frames. BannerLevelScale also hides the level's frame canvas, which it finds
 * through the BannerScaleUIRoot marker. Missing scene objects are logged and the step is skipped.
 */
#include "game/services/ads/BannerScale.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "game/level/CameraResizer.h"

using engine::Log;

namespace {

// The main camera's fitting component; logged when the scene has none.
CameraResizer* MainResizer(const char* who) {
    engine::Camera* camera = engine::Camera::main();
    CameraResizer* resizer = camera ? camera->gameObject()->GetComponent<CameraResizer>() : nullptr;
    if (!resizer) Log::Error("{0}: the main camera has no CameraResizer", who);
    return resizer;
}

// The side frames must be the camera's first child, because they are taken by index and not by
// name; reordering the children would activate another object.
void SideFramesOn(const char* who) {
    engine::Camera* camera = engine::Camera::main();
    if (!camera || camera->transform()->childCount() == 0) {
        Log::Error("{0}: the main camera has no side-frame child", who);
        return;
    }
    camera->transform()->GetChild(0)->gameObject()->SetActive(true);
}

}  // namespace

// Walks from the UI root to "LevelBorders" and then to "CanvasFrame", stopping with a log line at
// the first one missing. References that are already set are kept and not searched for again.
void BannerLevelScale::FindFrameCanvas() {
    if (!uiLevel) {
        auto roots = engine::FindObjectsOfType<BannerScaleUIRoot>(true);
        if (!roots.empty()) uiLevel.reset(roots.front()->transform());
    }
    if (!uiLevel) {
        Log::Error("BannerLevelScale: the scene has no BannerScaleUIRoot");
        return;
    }
    if (!bordersRoot) bordersRoot.reset(uiLevel->Find("LevelBorders"));
    if (!bordersRoot) {
        Log::Error("BannerLevelScale: the UI root has no child \"LevelBorders\"");
        return;
    }
    // "CanvasFrame" is a sibling of "LevelBorders", so it is looked up through the parent.
    if (!frameCanvas)
        if (engine::Transform* parent = bordersRoot->parent()) frameCanvas.reset(parent->Find("CanvasFrame"));
    if (!frameCanvas) {
        Log::Error("BannerLevelScale: there is no \"CanvasFrame\" beside \"LevelBorders\"");
        return;
    }
    frameCanvas->gameObject()->SetActive(false);
}

void BannerLevelScale::Start() {
    FindFrameCanvas();
    cameraResizer.reset(MainResizer("BannerLevelScale"));
    if (CameraResizer* r = cameraResizer.get()) r->Resize();
    Log::Info("Баннер неактивен, не применяем изменения экрана");
    // Without a resizer the kind of screen is unknown here, and the frames stay as the scene has
    // them.
    if (CameraResizer* r = cameraResizer.get(); r && !r->IsPadScreen()) {
        Log::Info("Экран телефона, включаем рамки");
        SideFramesOn("BannerLevelScale");
    }
}

// Start overwrites this field with the main camera's resizer, or with null if there is none.
void BannerLevelScale::describe(engine::Schema& s) { s.field("cameraResizer", &BannerLevelScale::cameraResizer); }
ENGINE_REGISTER(BannerLevelScale)

void BannerMenuSceneScale::Start() {
    if (CameraResizer* r = MainResizer("BannerMenuSceneScale")) r->Resize();
    // This check is static and needs no resizer, so unlike in BannerLevelScale the phone frames
    // are switched on even when the camera has no CameraResizer.
    if (CameraResizer::IsPadScreen2()) return;
    Log::Info("Баннер неактивен, не применяем изменения экрана");
    Log::Info("Экран телефона, включаем рамки");
    SideFramesOn("BannerMenuSceneScale");
}

void BannerMenuSceneScale::describe(engine::Schema&) {}
ENGINE_REGISTER(BannerMenuSceneScale)

void BannerScaleUIRoot::describe(engine::Schema&) {}
ENGINE_REGISTER(BannerScaleUIRoot)
