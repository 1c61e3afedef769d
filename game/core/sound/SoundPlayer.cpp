/*
 * Starts catalogue sounds for two kinds of emitter, one with a list of entries and one with a
 * single entry. Both start sounds through PlayEntry, hold them by Ref and listen to `onFinished`
 * to let go of them; stopping and pausing work on the held Refs. Because sounds are pooled and can
 * be played again by others, each listener is removed when its sound finishes or its emitter is
 * destroyed.
 */
#include "game/core/sound/SoundPlayer.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "game/core/sound/SoundManager.h"
#include "game/level/ILevelActionsController.h"

namespace {
/// Null while the sound manager has not been loaded, as for every request made through the
/// service holder's facade.
SoundSystem::Sound* PlayEntry(const SoundPlayerSound& e) {
    SoundSystem::SoundManager* manager = SoundSystem::SoundManager::instance();
    return manager ? manager->PlaySound(e.sound, e.delay, e.pitch, e.gain, false, -1) : nullptr;
}

// A template because the handler must be a member of the concrete emitter class. When HubOf gives
// null, the controller is stored but no pause is followed.
template <class Emitter>
void ListenToPause(Emitter* emitter, ILevelController* levelController) {
    emitter->levelController.reset(levelController);
    ILevelActionsController* hub = HubOf(levelController);
    if (hub) hub->onPause().add(emitter, &Emitter::OnPause);
}
}  // namespace

void SoundPlayer::describe(engine::Schema& s) {
    s.field("sounds", &SoundPlayer::sounds)
        .field("playOnAwake", &SoundPlayer::playOnAwake)
        .field("mute", &SoundPlayer::mute)
        .method("Play", &SoundPlayer::Play)
        .method("Stop", &SoundPlayer::Stop);
}
ENGINE_REGISTER(SoundPlayer)

void SoundPlayer::Awake() {
    if (playOnAwake) Play();
}

void SoundPlayer::OnDestroy() {
    // The sounds are not stopped and play on; only the callbacks go, since they hold a pointer to
    // this emitter.
    for (auto& r : playingSounds)
        if (SoundSystem::Sound* s = r.get()) s->onFinished.removeAll(this);
    playingSounds.clear();
}

void SoundPlayer::Play() {
    if (mute) return;
    for (const Sound& e : sounds) {
        // An entry without a name is passed over here, before PlaySound would log it as an unknown
        // sound.
        if (!e.enabled || e.sound.empty()) continue;
        SoundSystem::Sound* s = PlayEntry(e);
        if (!s) continue;
        engine::Ref<SoundSystem::Sound> ref(s);
        // The listener has to know its own token, which exists only once `add` has returned. Both
        // share this cell, which is filled in after the listener is built.
        auto token = std::make_shared<engine::EventToken>(0);
        *token = s->onFinished.add(this, [this, ref, token] {
            std::erase(playingSounds, ref);
            if (SoundSystem::Sound* finished = ref.get()) finished->onFinished.remove(*token);
        });
        playingSounds.push_back(ref);
    }
}

void SoundPlayer::Stop() {
    // Works on a copy, because each Stop raises `onFinished`, whose listener erases from
    // `playingSounds`.
    const auto playing = playingSounds;
    // The index is lowered after the test: three sounds are visited as 2, 1, 0, and an empty list
    // not at all.
    for (size_t i = playing.size(); i-- > 0;)
        if (SoundSystem::Sound* s = playing[i].get()) s->Stop();
}

void SoundPlayer::Configurate(ILevelController* lc) { ListenToPause(this, lc); }

void SoundPlayer::OnPause(bool pause) {
    const auto playing = playingSounds;
    for (auto& r : playing)
        if (SoundSystem::Sound* s = r.get()) s->Pause(pause);
}

void SoundPlayer::Reset() { sounds = {Sound{}}; }

void SoundPlayerLoop::describe(engine::Schema& s) {
    s.field("sound", &SoundPlayerLoop::sound)
        .field("loop", &SoundPlayerLoop::loop)
        .method("Play", &SoundPlayerLoop::Play)
        .method("Stop", &SoundPlayerLoop::Stop);
}
ENGINE_REGISTER(SoundPlayerLoop)

void SoundPlayerLoop::OnDestroy() {
    if (SoundSystem::Sound* s = soundObject.get()) s->onFinished.removeAll(this);
    soundObject = nullptr;
}

void SoundPlayerLoop::Play() {
    // The Ref doubles as the busy mark, also while the sound is still waiting out its delay;
    // OnSoundFinished clears it.
    if (soundObject) return;
    SoundSystem::Sound* s = PlayEntry(sound);
    if (!s) return;
    soundObject.reset(s);
    // Soon enough although Play has already been called: the source starts only in a later frame
    // update.
    s->SetLoop(loop);
    s->onFinished.add(this, &SoundPlayerLoop::OnSoundFinished);
}

void SoundPlayerLoop::OnSoundFinished() {
    // The listener is removed first, while the Ref still leads to the sound.
    if (SoundSystem::Sound* s = soundObject.get()) s->onFinished.remove(this, &SoundPlayerLoop::OnSoundFinished);
    soundObject = nullptr;
}

void SoundPlayerLoop::Stop() {
    // The Ref is not cleared here; stopping raises `onFinished`, and OnSoundFinished does it.
    if (SoundSystem::Sound* s = soundObject.get()) s->Stop();
}

void SoundPlayerLoop::Configurate(ILevelController* lc) { ListenToPause(this, lc); }

void SoundPlayerLoop::OnPause(bool pause) {
    if (SoundSystem::Sound* s = soundObject.get()) s->Pause(pause);
}

void SoundPlayerLoop::Reset() { sound = SoundPlayerSound{}; }
