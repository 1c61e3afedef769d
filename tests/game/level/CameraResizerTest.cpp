/*
 * Checks how the resizer turns a reference area into an orthographic size, when it does so by
 * itself and what it does with a reference that gives no size. A Screen starts a headless engine
 * at a chosen resolution and hangs camera and resizer on one object. The tests then change the
 * resizer's fields and call Resize or run a frame, so the fields must be set before either.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "game/level/CameraResizer.h"

namespace {

struct FitCase {
    const char* name;
    int width, height;
    // Half the visible height in world units; the special resolution test keeps its expected scale
    // here instead.
    float orthographicSize;
};

/// A camera with a 1024 x 768 reference at 100 pixels per unit, on a screen of the given size.
struct Screen {
    explicit Screen(int width, int height) {
        EXPECT_TRUE(engine.system<engine::RenderSystem>().StartHeadless(width, height));
        engine::GameObject* g = engine::GameObject::Create("Camera");
        camera = g->AddComponent<engine::Camera>();
        resizer = g->AddComponent<CameraResizer>();
        resizer->minWidth = 1024;
        resizer->minHeight = 768;
        resizer->pixelsPerUnit = 100;
        // Off by default, so that a fit happens when a test calls Resize and not through a frame.
        resizer->autoUpdate = false;
    }
    engine::Engine engine;
    engine::Camera* camera = nullptr;
    CameraResizer* resizer = nullptr;
};

TEST(CameraResizer, KeepsTheReferenceAreaVisible) {
    // The reference height gives 768 / 100 / 2 = 3.84 and its width a half width of 5.12. A screen
    // narrower than 1024 / 768 must divide that half width by its own ratio: 720 / 1280 = 0.5625,
    // and 5.12 / 0.5625 = 9.1022.
    const FitCase cases[] = {
        {"wider than the reference: the whole height", 1920, 1080, 3.84f},
        {"square: the whole width", 1024, 1024, 5.12f},
        {"as wide as the reference", 1024, 768, 3.84f},
        {"portrait", 720, 1280, 9.1022f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Screen s(c.width, c.height);
        engine::LogCapture log;
        s.resizer->Resize();
        EXPECT_NEAR(s.camera->orthographicSize, c.orthographicSize, 1e-3);
        EXPECT_DOUBLE_EQ(s.resizer->refRatio, 1024.0 / 768.0);
        EXPECT_DOUBLE_EQ(s.resizer->currentRatio, double(c.width) / double(c.height));
        EXPECT_TRUE(log.contains("Pad screen:False"));
    }
}

TEST(CameraResizer, FitsAtStartOnlyWithAutoUpdate) {
    for (bool autoUpdate : {false, true}) {
        Screen s(1920, 1080);
        // Set before the first frame, since that frame is where the automatic fit shows.
        s.resizer->autoUpdate = autoUpdate;
        s.engine.run(1);
        EXPECT_NEAR(s.camera->orthographicSize, autoUpdate ? 3.84f : 5.0f, 1e-4) << autoUpdate;
    }
}

TEST(CameraResizer, AReferenceThatGivesNoSizeIsLoggedAndLeavesTheCamera) {
    struct Bad {
        const char* name;
        float minWidth, minHeight, pixelsPerUnit;
    };
    // Each row zeroes one of the three inputs and keeps the other two usable, so the single error
    // comes from that input.
    const Bad cases[] = {{"no height", 1024, 0, 100}, {"no pixels per unit", 1024, 768, 0}, {"no width", 0, 768, 100}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Screen s(1920, 1080);
        s.resizer->minWidth = c.minWidth;
        s.resizer->minHeight = c.minHeight;
        s.resizer->pixelsPerUnit = c.pixelsPerUnit;
        engine::LogCapture log;
        s.resizer->Resize();
        // 5.0 is the size the camera had before the call, as the row without autoUpdate above also
        // shows.
        EXPECT_EQ(s.camera->orthographicSize, 5.0f);
        EXPECT_EQ(log.errorCount(), 1);
    }
}

TEST(CameraResizer, TheSpecialResolutionScaleAndThePadTests) {
    // Of these three sizes 2266 x 1488 alone gets 4.32; the other two share 4.62, and none of them
    // counts as a pad.
    const FitCase cases[] = {{"2266 x 1488", 2266, 1488, 4.32f}, {"2388 x 1668", 2388, 1668, 4.62f}, {"1920 x 1080", 1920, 1080, 4.62f}};
    for (const auto& c : cases) {
        Screen s(c.width, c.height);
        EXPECT_FLOAT_EQ(CameraResizer::GetCamScaleForSpecialRes(), c.orthographicSize) << c.name;
        EXPECT_FALSE(s.resizer->IsPadScreen());
        EXPECT_FALSE(CameraResizer::IsPadScreen2());
        EXPECT_FALSE(CameraResizer::IsSpecialPadRes());
        EXPECT_DOUBLE_EQ(CameraResizer::GetScreenRatio(), double(c.width) / double(c.height));
    }
}

}  // namespace
