#pragma once
// A headless engine drawing 720x1280 through a camera that shows 100 pixels per world unit, with
// the world origin at the centre of the screen, and a throw-away assets folder.
#include <SDL.h>
#include <SDL_image.h>

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TempAssets.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"

namespace rendertest {

/// A PNG read back from disk; pixels counted from the bottom left.
struct Image {
    int width = 0, height = 0;
    std::vector<uint32_t> argb;  // rows from the top
    explicit Image(const std::string& path) {
        SDL_Surface* s = IMG_Load(path.c_str());
        if (!s) return;
        SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(s);
        width = c->w;
        height = c->h;
        argb.resize(size_t(width) * size_t(height));
        for (int y = 0; y < height; ++y)
            std::memcpy(&argb[size_t(y) * size_t(width)], static_cast<uint8_t*>(c->pixels) + size_t(y) * size_t(c->pitch),
                        size_t(width) * 4);
        SDL_FreeSurface(c);
    }
    bool loaded() const { return width > 0; }
    /// 0xRRGGBB of a pixel (alpha dropped: frames are opaque).
    uint32_t rgb(int x, int yFromBottom) const {
        return argb[size_t(height - 1 - yFromBottom) * size_t(width) + size_t(x)] & 0xFFFFFF;
    }
};

/// The screen pixel of a world point under the fixture's camera.
inline int px(float worldX) { return int(360 + worldX * 100); }
inline int py(float worldY) { return int(640 + worldY * 100); }

constexpr uint32_t kBackground = 0x202020;

class RenderFixture : public ::testing::Test {
protected:
    void SetUp() override {
        assets.write("ProjectSettings.json", R"({"sortingLayers": ["Background", "Default", "Foreground"]})");
        assets.write("sprites/red.json", R"({"shape": "rectangle", "size": [100, 100], "fill": "#FF0000"})");
        assets.write("sprites/green.json", R"({"shape": "rectangle", "size": [100, 100], "fill": "#00FF00"})");
        assets.write("sprites/blue.json", R"({"shape": "rectangle", "size": [100, 100], "fill": "#0000FF"})");
        assets.write("sprites/disc.json", R"({"shape": "circle", "radius": 100, "fill": "#FFFFFF"})");
        engine = std::make_unique<engine::Engine>(engine::EngineOptions{assets.dir(), {}});
        render = &engine->system<engine::RenderSystem>();
        render->StartHeadless(720, 1280);
        cameraObject = engine::GameObject::Create("Main Camera");
        cameraObject->setTag("MainCamera");
        cameraObject->transform()->setPosition({0, 0, -10});
        camera = cameraObject->AddComponent<engine::Camera>();
        camera->orthographicSize = 6.4f;
        camera->backgroundColor = {0x20 / 255.0f, 0x20 / 255.0f, 0x20 / 255.0f, 1};
    }
    void TearDown() override { engine.reset(); }

    /// Draws one frame, saves it and reads it back.
    Image shoot(const std::string& name = "frame.png") {
        engine->run(1);
        std::string path = assets.dir() + "/" + name;
        EXPECT_TRUE(render->SaveScreenshot(path));
        return Image(path);
    }

    coretest::TempAssets assets;
    std::unique_ptr<engine::Engine> engine;
    engine::RenderSystem* render = nullptr;
    engine::GameObject* cameraObject = nullptr;
    engine::Camera* camera = nullptr;
};

}  // namespace rendertest
