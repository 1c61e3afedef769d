/*
 * Builds a complete game environment before each test and drops it afterwards, so windows and
 * scenes do not leak from one test to the next. Set-up loads the first scene, then creates the
 * service holder and wires loader, room controller and holder to one another. Tests open windows
 * through the manager and move time forward by hand in fixed steps, so nothing happens between
 * those calls.
 */
#pragma once
// A headless engine with the service holder, its loader and room controller, two code-built
// scenes, and helpers to open windows and step frames.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/GameManager.h"
#include "game/core/Loader.h"
#include "game/core/RoomController.h"
#include "game/core/windows/WinStorage.h"
#include "game/core/windows/WindowContainer.h"
#include "game/core/windows/WindowsManager.h"

namespace windowstest {

// One frame at 60 frames a second, the step used by all the helpers that advance time.
inline constexpr float kDt = 1.0f / 60.0f;

class WindowsTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine_ = std::make_unique<engine::Engine>();
        // A failed assertion in SetUp makes gtest skip the test body, so no test runs with
        // `loader` and `rooms` still null.
        ASSERT_TRUE(engine_->system<engine::RenderSystem>().StartHeadless(720, 1280));
        registerScene("SceneA", engine::Color{0.2f, 0.5f, 0.9f, 1});
        registerScene("SceneB", engine::Color{0.2f, 0.8f, 0.3f, 1});
        engine::Scenes().LoadScene("SceneA");
        // Lets the load of SceneA take effect before the holder is made.
        frames(1);
        auto* holder = static_cast<GameManager*>(GameManager::Instance());
        loader = holder->gameObject()->AddComponent<Loader>();
        rooms = holder->gameObject()->AddComponent<PellixScripts::RoomController>();
        rooms->SetLoader(loader);
        holder->SetLoader(loader);
        holder->SetRoomController(rooms);
    }
    void TearDown() override { engine_.reset(); }

    /// A scene with a full-screen background of one colour.
    static void registerScene(const std::string& name, engine::Color color) {
        // Name and colour are captured by value because the builder runs when the scene is loaded,
        // after this function has returned.
        engine::Scenes().RegisterScene(name, [name, color] {
            auto* root = engine::GameObject::Create(name + "Canvas");
            root->AddComponent<engine::Canvas>();
            root->AddComponent<engine::RectTransform>();
            auto* bg = engine::GameObject::Create("Background", root->transform());
            bg->AddComponent<engine::RectTransform>()->StretchToParent();
            bg->AddComponent<engine::Image>()->color = color;
        });
    }

    engine::Engine& engine() { return *engine_; }
    void frames(int n) { engine_->run(n, kDt); }
    // Adding 0.5 rounds to the nearest frame: half a second is 30 frames even if the division
    // gives 29.999.
    void seconds(float s) { frames(int(s / kDt + 0.5f)); }
    // The default limit of 600 frames is 10 seconds of stepped time.
    bool runUntil(const std::function<bool()>& pred, int maxFrames = 600) { return engine_->runUntil(pred, maxFrames, kDt); }
    // Unscaled, so it also advances while the game's time scale is 0.
    double now() const { return engine_->time().unscaledTime; }

    WindowsSystem::WindowsManager& manager() { return *GameManager::Instance()->WindowsManager(); }
    /// Opens a window of a kind from its resource and returns its container.
    WindowsSystem::WindowContainer* open(WindowsSystem::CanvasWins kind) {
        engine::GameObject* panel = WindowsSystem::WinStorage::GetWindowByName(kind);
        if (!panel) return nullptr;
        WindowsSystem::WindowContainer* c = manager().CreateWindow(panel);
        if (c) c->Show();
        return c;
    }
    bool inHistory(const WindowsSystem::WindowContainer* c) {
        for (auto& h : manager().history)
            if (h.get() == c) return true;
        return false;
    }

    Loader* loader = nullptr;
    PellixScripts::RoomController* rooms = nullptr;

private:
    // Owns the world that `loader` and `rooms` point into. Both pointers are invalid after
    // TearDown.
    std::unique_ptr<engine::Engine> engine_;
};

}  // namespace windowstest
