#pragma once
// A level scene with the in-level UI, a camera, "level_container" and the shipped star template,
// on top of the level session fixture.
#include <string>
#include <vector>

#include "LevelSessionFixtures.h"
#include "engine/core/Resources.h"
#include "engine/render/Camera.h"
#include "game/level/ButtonFindStars.h"
#include "game/level/ItemStar.h"

namespace sessiontest {

inline constexpr const char* kStarTemplate = "Prefabs/Level/Star";

class StarLevelTest : public LevelSessionTest {
protected:
    /// Registers `scene` with the UI and a star at each point (named "Star0", "Star1", ...).
    void RegisterStarLevel(const std::string& scene, std::vector<engine::Vec3> points) {
        RegisterLevel(scene, [points] {
            auto* camera = engine::GameObject::Create("Main Camera");
            camera->setTag("MainCamera");
            camera->transform()->setPosition({0, 0, -10});
            camera->AddComponent<engine::Camera>();
            engine::Instantiate(engine::Resources::Load("Prefabs/Level/UILevel"));
            engine::GameObject::Create("level_container");
            for (size_t i = 0; i < points.size(); ++i) {
                engine::GameObject* star = engine::Instantiate(engine::Resources::Load(kStarTemplate));
                star->setName("Star" + std::to_string(i));
                star->transform()->setPosition(points[i]);
            }
        });
    }
    /// The term as the game shows it.
    std::string Tr(const std::string& term) { return holder->Proxy()->Translate(term); }
    engine::GameObject* UI(const std::string& path) {
        auto* root = engine::FindGameObject("UILevel(Clone)");
        engine::Transform* t = root ? root->transform()->Find(path) : nullptr;
        return t ? t->gameObject() : nullptr;
    }
    ButtonFindStars* FindStarsButton() { return engine::FindObjectOfType<ButtonFindStars>(); }
    ItemStar* Star(int i) {
        engine::GameObject* g = engine::FindGameObject("Star" + std::to_string(i));
        return g ? g->GetComponent<ItemStar>() : nullptr;
    }
    /// Records the hub's star events as "found n" and "panel n".
    void RecordStarEvents() {
        hub->onStarFound().add(hub, [](int n) { Note(engine::Format("found {0}", n)); });
        hub->onStarInPanel().add(hub, [](int n) { Note(engine::Format("panel {0}", n)); });
    }
    std::vector<std::string> StarEvents() {
        std::vector<std::string> r;
        for (const auto& l : Journal())
            if (l.rfind("found ", 0) == 0 || l.rfind("panel ", 0) == 0) r.push_back(l);
        return r;
    }
};

}  // namespace sessiontest
