#pragma once
// Sound emitters placed in level scenes: they play configured catalogue entries and pause with
// the level.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Schema.h"
#include "game/core/sound/Sound.h"
#include "game/level/IConfigurable.h"
#include "game/level/ILevelController.h"

/// One configured entry of an emitter (scene data).
struct SoundPlayerSound {
    /// For the scene's author only.
    std::string description;
    /// The catalogue name.
    std::string sound;
    float delay = 0;
    float pitch = 1;
    float gain = 1;
    bool enabled = true;

    static void describeRecord(engine::RecordSchema<SoundPlayerSound>& s) {
        s.field("description", &SoundPlayerSound::description)
            .field("sound", &SoundPlayerSound::sound)
            .field("delay", &SoundPlayerSound::delay)
            .field("pitch", &SoundPlayerSound::pitch)
            .field("gain", &SoundPlayerSound::gain)
            .field("enabled", &SoundPlayerSound::enabled);
    }
};

class ISoundPlayer {
public:
    virtual ~ISoundPlayer() = default;
    virtual std::vector<SoundPlayerSound> GetSounds() = 0;
    virtual engine::GameObject* GetMainObject() = 0;
};

class SoundPlayer : public engine::Behaviour, public ISoundPlayer, public IConfigurable {
    ENGINE_COMPONENT(SoundPlayer)
public:
    using Sound = SoundPlayerSound;

    engine::Ref<ILevelController> levelController;
    std::vector<Sound> sounds;
    /// The sounds this emitter started that have not finished yet.
    std::vector<engine::Ref<SoundSystem::Sound>> playingSounds;
    bool playOnAwake = false;
    /// The emitter plays nothing while set.
    bool mute = false;

    void Awake() override;
    void OnDestroy() override;

    /// Plays every enabled entry that names a sound, on game time.
    void Play();
    /// Stops its playing sounds, the last started first.
    void Stop();
    /// Follows the level's pause from now on.
    void Configurate(ILevelController* levelController) override;
    void OnPause(bool pause);
    /// One default entry.
    void Reset();

    std::vector<Sound> GetSounds() override { return sounds; }
    engine::GameObject* GetMainObject() override { return gameObject(); }
};

class SoundPlayerLoop : public engine::Behaviour, public ISoundPlayer, public IConfigurable {
    ENGINE_COMPONENT(SoundPlayerLoop)
public:
    engine::Ref<ILevelController> levelController;
    SoundPlayerSound sound;
    /// The sound playing, none when idle.
    engine::Ref<SoundSystem::Sound> soundObject;
    bool loop = false;

    void OnDestroy() override;

    /// Plays its entry on game time unless a sound of it is still playing.
    void Play();
    void OnSoundFinished();
    void Stop();
    void Configurate(ILevelController* levelController) override;
    void OnPause(bool pause);
    void Reset();

    std::vector<SoundPlayerSound> GetSounds() override { return {sound}; }
    engine::GameObject* GetMainObject() override { return gameObject(); }
};
