/*
 * Turns a sound's name into a pooled object that plays it: PlaySound finds the catalogue entry,
 * chooses a clip, takes an object from the pool and starts its Sound with the computed volume and
 * pitch. Setup has to fill the pool first. The field `mute` ties the rest together: the option
 * handler and MuteAll write it, and PlaySound hands it to each sound it starts. OnEnable
 * subscribes to scene unloads and option changes, and OnDisable undoes both.
 */
#include "game/core/sound/SoundManager.h"

#include <algorithm>

#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "game/core/IGameManager.h"
#include "game/core/Options.h"

namespace SoundSystem {

namespace {
// Null both when there is no holder and when the holder has no options store, so callers need a
// single check.
IOptions* currentOptions() {
    IGameManager* holder = IGameManager::Existing();
    return holder ? holder->Options() : nullptr;
}
}  // namespace

void SoundManager::describe(engine::Schema& s) {
    s.field("musicManager", &SoundManager::musicManager)
        .field("soundMasterVolume", &SoundManager::soundMasterVolume)
        .field("basicPool", &SoundManager::basicPool)
        .field("soundsGroups", &SoundManager::soundsGroups)
        .method("MuteAllTemp", &SoundManager::MuteAllTemp)
        .method("MuteAll", &SoundManager::MuteAll)
        .method("EmptyCall", &SoundManager::EmptyCall);
}
ENGINE_REGISTER(SoundManager)

void SoundManager::Setup() {
    engine::DontDestroyOnLoad(gameObject());
    if (BasicPool* pool = basicPool.get()) pool->Setup(nullptr);
    else engine::Log::Error("SoundManager has no pool");
}

void SoundManager::OnEnable() {
    // Subscribed before the options are looked up, so sounds are still stopped on a scene unload
    // when there is no options store.
    engine::Scenes().sceneUnloaded.add(this, &SoundManager::OnSceneUnloaded);
    IOptions* options = IGameManager::Instance()->Options();
    if (!options) {
        engine::Log::Warning("SoundManager: no options store, the option \"Sound\" is not followed");
        return;
    }
    options->onItemUpdated().add(this, &SoundManager::OnOptionsUpdate);
    // Kept so that OnDisable can compare it with the current store before using it; the pointer is
    // not followed unless the two are equal.
    subscribedOptions_ = options;
    // Called by hand to take over the option's present value; until then `mute` keeps its initial
    // true.
    OnOptionsUpdate("Sound");
}

void SoundManager::OnDisable() {
    engine::Scenes().sceneUnloaded.remove(this, &SoundManager::OnSceneUnloaded);
    // The options store lives with the holder, which may already be gone at shutdown.
    if (subscribedOptions_ && currentOptions() == subscribedOptions_)
        subscribedOptions_->onItemUpdated().remove(this, &SoundManager::OnOptionsUpdate);
    subscribedOptions_ = nullptr;
}

void SoundManager::OnOptionsUpdate(const std::string& optionName) {
    if (optionName != "Sound") return;
    IOptions* options = currentOptions();
    if (!options) return;
    // The option says that sound is on, the field that it is off: "Sound" true gives `mute` false.
    mute = !options->GetValue<bool>("Sound");
    UpdateSoundSources(mute);
}

void SoundManager::OnSceneUnloaded(engine::Scene&) {
    // The whole list is taken before the first Stop, as Refs because the raw pointers hold only
    // for the current call.
    std::vector<engine::Ref<Sound>> playing;
    for (Sound* s : GetAllSounds()) playing.emplace_back(s);
    // A stop can run listeners that touch other sounds, so each is checked again before its turn.
    for (auto& r : playing)
        if (Sound* s = r.get(); s && s->gameObject()->activeInHierarchy()) s->Stop();
}

// The false leaves out inactive objects, so UpdateSoundSources does not reach them; PlaySound
// makes up for it by setting the mute state of each object it takes.
std::vector<Sound*> SoundManager::GetAllSounds() const { return gameObject()->GetComponentsInChildren<Sound>(false); }

void SoundManager::UpdateSoundSources(bool value) {
    for (Sound* s : GetAllSounds()) s->SetMute(value);
}

// Changes the sources but not `mute`: a sound started later follows `mute` again, and so do all
// active ones at the next update of the option.
void SoundManager::MuteTemp(bool value) { UpdateSoundSources(value); }

void SoundManager::MuteAllTemp(bool value) { engine::AudioListener::setPause(value); }

void SoundManager::EmptyCall() { engine::Log::Info("Инициализируем SoundManager..."); }

// The answer points into `soundsGroups`, so it holds only as long as those lists are not changed.
const GameSound* SoundManager::GetSoundByName(const std::string& soundName) const {
    for (const SoundsGroup& g : soundsGroups)
        for (const GameSound& s : g.soundList)
            if (s.soundName == soundName) return &s;
    return nullptr;
}

// Name, clip and pool are checked before an object is taken, so these failures leave the pool as
// it was. An object found to have no Sound is handed back.
Sound* SoundManager::PlaySound(const std::string& sound, float delay, float pitch, float gain, bool unscaledTime,
                               int variationID) {
    const GameSound* entry = GetSoundByName(sound);
    if (!entry) {
        engine::Log::Error("No sound for " + sound);
        return nullptr;
    }
    std::shared_ptr<engine::AudioClip> clip = entry->clip;
    // An entry without random clips falls back to its single clip; the check also keeps the upper
    // bound of the clamp from going below 0.
    if (entry->useRandomClip && !entry->clips.empty()) {
        const int count = int(entry->clips.size());
        // Only exactly -1 means random. With three clips, 7 is clamped to index 2 and -5 to index
        // 0.
        const int index = variationID == -1 ? engine::Random::Range(0, count) : std::clamp(variationID, 0, count - 1);
        clip = entry->clips[size_t(index)];
    }
    if (!clip) {
        engine::Log::Error("No clip for sound " + sound);
        return nullptr;
    }
    BasicPool* pool = basicPool.get();
    if (!pool) {
        engine::Log::Error("SoundManager has no pool");
        return nullptr;
    }
    engine::GameObject* obj = pool->GetPoolObj(0, engine::Vec3{}, engine::Quat::identity());
    if (!obj) return nullptr;
    obj->setName(sound);
    Sound* s = obj->GetComponent<Sound>();
    if (!s) {
        engine::Log::Error("The pooled object \"{0}\" has no Sound", sound);
        pool->GoToPool(0, obj);
        return nullptr;
    }
    // Pitch 1 doubles as "not specified": a request for 1.2 is played as asked even when the entry
    // has a random pitch.
    if (pitch == 1) pitch = entry->randomPitch ? engine::Random::Range(0.5f, 1.5f) : 1.0f;
    // The factors multiply: entry volume 0.5, gain 0.2 and master volume 1 give 0.1.
    const float volume = entry->volume * gain * soundMasterVolume;
    // A pooled object can still carry the mute state of an earlier use, so it is set anew before
    // each Play.
    s->SetMute(mute);
    s->Play(clip, delay, volume, pitch, unscaledTime);
    return s;
}

void SoundManager::MuteAll(bool value) {
    // A repeated MuteAll(true) ends here and so cannot replace the stored options with the false
    // values written by the first.
    if (value == mute) return;
    IOptions* options = currentOptions();
    if (!options) {
        engine::Log::Error("SoundManager: no options store to mute through");
        return;
    }
    mute = value;
    engine::Log::Info("muteAll start, mute:{0}, sound:{1}, music: {2}", mute, options->GetValue<bool>("Sound"),
                      options->GetValue<bool>("Music"));
    if (value) {
        // Both options are read before either is overwritten, as MuteAll(false) has only these
        // copies to restore from.
        storedSound = options->GetValue<bool>("Sound");
        storedMusic = options->GetValue<bool>("Music");
        options->SetValue("Sound", false);
        options->SetValue("Music", false);
    } else {
        options->SetValue("Sound", storedSound);
        options->SetValue("Music", storedMusic);
    }
    MuteTemp(value);
    engine::Log::Info("muteAll end, mute:{0}, sound:{1}, music: {2}", mute, options->GetValue<bool>("Sound"),
                      options->GetValue<bool>("Music"));
}

}  // namespace SoundSystem
