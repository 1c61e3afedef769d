#pragma once
// The hero template dropped on a ground body, with a level controller and event hub of its own,
// the game's sound manager in place, and a stepped clock of one physics step per frame.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefs.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/core/GameManager.h"
#include "game/core/Options.h"
#include "game/core/Proxy.h"
#include "game/core/sound/SoundManager.h"
#include "game/level/ILevelActionsController.h"
#include "game/level/ILevelController.h"
#include "game/level/PellixAnimatorController.h"
#include "game/level/PellixController.h"

#include "game/level/LevelFakes.h"

namespace herotest {

constexpr float kStep = 0.02f;

using leveltest::FakeHub;

/// Notes each fail end with the scaled time it came at.
class FakeLevel : public leveltest::FakeLevel {
public:
    struct End {
        PellixFailType kind;
        double time;
    };
    std::vector<End> ends;

    FakeLevel() {
        hub.onPellixFailEnd().add([this](PellixFailType t) { ends.push_back({t, engine::Time::time()}); });
    }
};

class HeroTest : public ::testing::Test {
protected:
    HeroTest() {
        engine::AudioSystem::SetOutput(engine::AudioOutput::Silent);
        engine::Prefs::SetStore(std::make_unique<engine::MemoryPrefsStore>());
        engine_ = std::make_unique<engine::Engine>();
        GameManager::Instance();
        GameManager::Existing()->SetOptions(std::make_shared<Options>());
        GameManager::Existing()->SetProxy(std::make_shared<Proxy>());
        engine::GameObject* prefab = engine::Resources::Load(SoundSystem::SoundManager::RESOURCE_PATH);
        if (prefab) {
            sounds = engine::Instantiate(prefab)->GetComponent<SoundSystem::SoundManager>();
            SoundSystem::SoundManager::SetInstance(sounds);
            sounds->Setup();
        }
        ground = engine::GameObject::Create("ground");
        ground->transform()->setPosition({0, -0.5f, 0});
        ground->AddComponent<engine::BoxCollider2D>()->setSize({60, 1});
    }
    ~HeroTest() override {
        engine_.reset();
        engine::Prefs::SetStore(nullptr);
        engine::AudioSystem::SetOutput(engine::AudioOutput::Auto);
    }

    /// A copy of the template standing on the ground at `x`, not yet configured.
    PellixController* Drop(float x = 0) {
        engine::GameObject* prefab = engine::Resources::Load("Prefabs/Pellix/Pellix");
        if (!prefab) return nullptr;
        engine::GameObject* g = engine::Instantiate(prefab, engine::Vec3{x, 0.35f, 0}, engine::Quat::identity());
        hero = g->GetComponent<PellixController>();
        animator = g->GetComponent<PellixAnimatorController>();
        return hero;
    }
    /// The configure pass over the hero's components, in their order.
    void Configure() {
        for (IConfigurable* c : hero->gameObject()->GetComponentsInChildren<IConfigurable>(true)) c->Configurate(&level);
    }
    /// A configured hero that has settled on the ground.
    PellixController* Ready(float x = 0) {
        if (!Drop(x)) return nullptr;
        Configure();
        frames(5);
        return hero;
    }

    void frames(int n) { engine_->run(n, kStep); }
    void seconds(float s) { frames(int(s / kStep + 0.5f)); }
    engine::SkeletonAnimation* rig() const { return animator->GetRigGraphics(); }
    /// The animation on the skeleton's track 0 ("" for none).
    std::string playing() const {
        auto e = rig()->state().GetCurrent(0);
        return e && !e->isEmpty() ? e->animationName() : "";
    }
    /// Every animation the skeleton starts from now on.
    std::vector<std::string>& RecordStarts() {
        rig()->state().Start.add([this](const engine::TrackEntryPtr& e) {
            if (!e->isEmpty()) started.push_back(e->animationName());
        });
        return started;
    }
    engine::Rigidbody2D* body() const { return hero->gameObject()->GetComponent<engine::Rigidbody2D>(); }
    engine::Rigidbody2D* wheel() const { return hero->motor.get(); }
    float wheelRadius() const { return wheel()->gameObject()->GetComponent<engine::CircleCollider2D>()->radius(); }
    engine::GameObject* child(const std::string& path) const {
        engine::Transform* t = hero->transform()->Find(path);
        return t ? t->gameObject() : nullptr;
    }
    /// "name@delay" of each sound playing now.
    std::vector<std::string> Sounds() const {
        std::vector<std::string> r;
        if (!sounds) return r;
        for (SoundSystem::Sound* s : sounds->GetAllSounds())
            r.push_back(s->gameObject()->name() + "@" + engine::Format("{0}", s->delay));
        return r;
    }

    FakeLevel level;  // outlives the engine: the hero unsubscribes from it when destroyed
    std::unique_ptr<engine::Engine> engine_;
    SoundSystem::SoundManager* sounds = nullptr;
    engine::GameObject* ground = nullptr;
    PellixController* hero = nullptr;
    PellixAnimatorController* animator = nullptr;
    std::vector<std::string> started;
};

}  // namespace herotest
