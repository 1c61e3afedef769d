#pragma once
// The sound manager: the game's catalogue of named sound effects in groups, played on pooled
// sound objects. Root of the resource "SoundManager/SoundManager", which also carries the music
// player. Follows the option "Sound": off mutes every sound source. Every sound still playing is
// stopped when any scene is unloaded.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Schema.h"
#include "game/core/sound/BasicPool.h"
#include "game/core/sound/MusicManager.h"
#include "game/core/sound/Sound.h"

class IOptions;
namespace engine {
class Scene;
}

namespace SoundSystem {

struct GameSound {
    /// The name it is played by.
    std::string soundName;
    /// Used when no random clip is chosen.
    std::shared_ptr<engine::AudioClip> clip;
    /// Choose among `clips`.
    bool useRandomClip = false;
    std::vector<std::shared_ptr<engine::AudioClip>> clips;
    float volume = 1;
    /// A request with pitch 1 gets a random pitch in [0.5, 1.5].
    bool randomPitch = false;

    static void describeRecord(engine::RecordSchema<GameSound>& s) {
        s.field("soundName", &GameSound::soundName)
            .field("clip", &GameSound::clip)
            .field("useRandomClip", &GameSound::useRandomClip)
            .field("clips", &GameSound::clips)
            .field("volume", &GameSound::volume)
            .field("randomPitch", &GameSound::randomPitch);
    }
};

struct SoundsGroup {
    std::string group;
    std::vector<GameSound> soundList;

    static void describeRecord(engine::RecordSchema<SoundsGroup>& s) {
        s.field("group", &SoundsGroup::group).field("soundList", &SoundsGroup::soundList);
    }
};

class SoundManager : public engine::Behaviour {
    ENGINE_COMPONENT(SoundManager)
public:
    static constexpr const char* RESOURCE_PATH = "SoundManager/SoundManager";

    engine::Ref<MusicManager> musicManager;
    /// Factor on every effect's volume.
    float soundMasterVolume = 1;
    engine::Ref<BasicPool> basicPool;
    std::vector<SoundsGroup> soundsGroups;
    /// Every sound source is muted while set; follows the option "Sound" once enabled.
    bool mute = true;
    /// The options saved by MuteAll(true).
    bool storedSound = false;
    bool storedMusic = false;

    /// Keeps the manager across scene changes and fills its pool.
    void Setup();

    void OnEnable() override;
    void OnDisable() override;

    void OnOptionsUpdate(const std::string& optionName);
    /// Every Sound on the active objects under the manager (valid for the current call).
    std::vector<Sound*> GetAllSounds() const;
    void UpdateSoundSources(bool mute);
    void MuteTemp(bool mute);
    /// Holds (true) or releases all audio output of the application.
    void MuteAllTemp(bool mute);
    void EmptyCall();

    /// The first entry with exactly this name, groups in order, each list from its start; or null.
    const GameSound* GetSoundByName(const std::string& soundName) const;
    /// Plays a catalogued sound on a pooled object; null when the name (or its clip) is unknown.
    /// A `variationID` of -1 picks a random clip of a sound that has several; others are clamped.
    /// The answer is valid for the current call: keep it as an engine::Ref.
    Sound* PlaySound(const std::string& sound, float delay = 0, float pitch = 1, float gain = 1, bool unscaledTime = false,
                     int variationID = -1);
    /// Switches the options "Sound" and "Music" off (true) or back to what they were (false).
    void MuteAll(bool mute);

private:
    void OnSceneUnloaded(engine::Scene& scene);
    IOptions* subscribedOptions_ = nullptr;
};

}  // namespace SoundSystem
