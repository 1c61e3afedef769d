#include "game/core/sound/Sound.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace SoundSystem {

void Sound::describe(engine::Schema& s) {
    s.field("source", &Sound::source)
        .field("poolElement", &Sound::poolElement)
        .method("Stop", &Sound::Stop)
        .method("Pause", &Sound::Pause)
        .method("SetLoop", &Sound::SetLoop);
}
ENGINE_REGISTER(Sound)

void Sound::Play(std::shared_ptr<engine::AudioClip> newClip, float newDelay, float volume, float pitch, bool unscaled) {
    engine::AudioSource* src = source.get();
    if (!src) {
        engine::Log::Error("Sound \"{0}\" has no audio source", gameObject()->name());
        return;
    }
    if (!(pitch > 0)) {
        engine::Log::Error("Sound \"{0}\": pitch {1} is not positive, playing at 1", gameObject()->name(), pitch);
        pitch = 1;
    }
    pause = false;
    delayFlag = false;
    loop = false;
    src->setLoop(false);
    src->setVolume(volume);
    src->setPitch(pitch);
    clip = std::move(newClip);
    delay = newDelay;
    // The source runs through the clip `pitch` times as fast, so that is how long it sounds.
    fullLength = (clip ? clip->length() / pitch : 0) + delay;
    unscaledTime = unscaled;
    src->setClip(clip);
    timer = 0;
    setEnabled(true);
}

void Sound::SetLoop(bool value) {
    loop = value;
    if (auto* src = source.get()) src->setLoop(value);
}

void Sound::Pause(bool value) {
    pause = value;
    engine::AudioSource* src = source.get();
    if (!src) return;
    if (value) src->Pause();
    else if (delayFlag) src->UnPause();  // one still waiting for its delay starts when the delay is over
}

void Sound::Stop() {
    if (auto* src = source.get()) src->Stop();
    OnFinished();
}

void Sound::OnFinished() {
    if (Element* element = poolElement.get()) element->Unspawn();
    else engine::Log::Error("Sound \"{0}\" has no pool link", gameObject()->name());
    onFinished.invoke();
}

void Sound::SetMute(bool mute) {
    if (auto* src = source.get()) src->setMute(mute);
}

bool Sound::isPlayed() const {
    auto* src = source.get();
    return src && src->isPlaying();
}

void Sound::Playing() {
    if (auto* src = source.get()) src->Play();
}

void Sound::Update() {
    if (pause) return;
    timer += unscaledTime ? engine::Time::unscaledDeltaTime() : engine::Time::deltaTime();
    if (!delayFlag && timer >= delay) {
        if (auto* src = source.get()) src->Play();
        delayFlag = true;
    }
    if (!loop && timer >= fullLength) {
        // Switched off before the object is handed back: a listener of onFinished may take this
        // very object for its next sound, and that sound must keep its frame update.
        setEnabled(false);
        OnFinished();
    }
}

}  // namespace SoundSystem
