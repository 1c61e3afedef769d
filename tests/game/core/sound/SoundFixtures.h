#pragma once
// A fresh engine with the sound manager of the game's resource, an options store in the service
// holder, and a stepped clock of 10 ms frames.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefs.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "game/core/GameManager.h"
#include "game/core/Options.h"
#include "game/core/sound/SoundManager.h"

namespace soundtest {

constexpr float kFrame = 0.01f;

/// A clip of `seconds` at 1000 samples a second, so lengths are exact.
inline std::shared_ptr<engine::AudioClip> Clip(const std::string& name, float seconds) {
    return engine::AudioClip::FromSamples(name, std::vector<int16_t>(size_t(seconds * 1000), 1000), 1000);
}

inline SoundSystem::GameSound Entry(const std::string& name, std::shared_ptr<engine::AudioClip> clip) {
    SoundSystem::GameSound s;
    s.soundName = name;
    s.clip = std::move(clip);
    return s;
}

class SoundTest : public ::testing::Test {
protected:
    SoundTest() {
        engine::AudioSystem::SetOutput(engine::AudioOutput::Silent);
        engine::Prefs::SetStore(std::make_unique<engine::MemoryPrefsStore>());
        engine_ = std::make_unique<engine::Engine>();
        auto opts = std::make_shared<Options>();
        options = opts.get();
        GameManager::Instance();
        GameManager::Existing()->SetOptions(opts);
        engine::Scenes().RegisterScene("Other", [] {});
    }
    ~SoundTest() override {
        engine_.reset();
        engine::Prefs::SetStore(nullptr);
        engine::AudioSystem::SetOutput(engine::AudioOutput::Auto);
    }

    /// The manager as start-up makes it: a copy of the resource, set as the instance, set up.
    SoundSystem::SoundManager* LoadManager() {
        engine::GameObject* prefab = engine::Resources::Load(SoundSystem::SoundManager::RESOURCE_PATH);
        if (!prefab) return nullptr;
        auto* m = engine::Instantiate(prefab)->GetComponent<SoundSystem::SoundManager>();
        GameManager::Instance()->SetSoundManager(m);
        m->Setup();
        return m;
    }

    /// The game's manager with a catalogue of exact clips in its place: "one" (1 s), "half" (0.5 s).
    SoundSystem::SoundManager* Manager() {
        auto* m = LoadManager();
        m->soundsGroups = {{"test", {Entry("one", one), Entry("half", half)}}};
        return m;
    }

    void frames(int n) { engine_->run(n, kFrame); }
    bool active(const SoundSystem::Sound* s) const { return s->gameObject()->activeInHierarchy(); }
    void setOption(const std::string& key, bool value) { options->SetValue(key, value); }

    std::shared_ptr<engine::AudioClip> one = Clip("one", 1);
    std::shared_ptr<engine::AudioClip> half = Clip("half", 0.5f);
    Options* options = nullptr;

private:
    std::unique_ptr<engine::Engine> engine_;
};

}  // namespace soundtest
