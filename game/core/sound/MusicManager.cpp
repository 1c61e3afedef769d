/*
 * Plays music through short-lived audio sources, each made for one request and destroyed once a
 * later one has faded it out. Play drops a request for the clip that already sounds; Fade starts
 * the CrossFade routine, which gets its source from CreateSource and moves currentSource to it.
 * Stop and FadeVolume act on currentSource too, and overlapping fades compare against it to see
 * whether they are still in charge. Muting is a separate flag on the sources, so fades go on
 * unchanged while the option is off.
 */
#include "game/core/sound/MusicManager.h"

#include <array>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/tween/Tween.h"
#include "game/core/GameManager.h"
#include "game/core/Options.h"

namespace {
constexpr const char* kMusicChild = "Music";
}  // namespace

std::string ToString(MusicClipName name) {
    const std::string_view n = enumName(name);
    return n.empty() ? std::to_string(static_cast<int>(name)) : std::string(n);
}

void MusicManager::describe(engine::Schema& s) {
    s.field("musicMasterVolume", &MusicManager::musicMasterVolume)
        .field("sourceTemplate", &MusicManager::sourceTemplate)
        .field("tracks", &MusicManager::tracks)
        .method("Stop", &MusicManager::Stop)
        .method("Mute", &MusicManager::Mute);
}
ENGINE_REGISTER(MusicManager)

void MusicManager::OnEnable() {
    IOptions* options = GameManager::Instance()->Options();
    if (!options) {
        engine::Log::Warning("MusicManager: no options store, the option \"Music\" is not followed");
        return;
    }
    options->onItemUpdated().add(this, &MusicManager::OnOptionsUpdate);
    // Remembered so that OnDisable removes the handler from the same store it was added to.
    subscribedOptions_ = options;
    // The event reports later updates only, so the present value is read by calling the handler
    // once by hand.
    OnOptionsUpdate("Music");
}

void MusicManager::OnDisable() {
    // The options store lives with the holder, which may already be gone at shutdown.
    GameManager* holder = GameManager::Existing();
    // The remembered pointer is compared with the holder's present store before it is used, so a
    // store that has gone or been replaced is not touched.
    if (subscribedOptions_ && holder && holder->Options() == subscribedOptions_)
        subscribedOptions_->onItemUpdated().remove(this, &MusicManager::OnOptionsUpdate);
    subscribedOptions_ = nullptr;
}

void MusicManager::OnOptionsUpdate(const std::string& optionName) {
    if (optionName != "Music") return;
    GameManager* holder = GameManager::Existing();
    IOptions* options = holder ? holder->Options() : nullptr;
    if (!options) return;
    // The field is kept for sources made later, which read it in CreateSource. Mute itself changes
    // only the sources that exist now and leaves the field alone.
    mute = !options->GetValue<bool>("Music");
    Mute(mute);
}

engine::GameObject* MusicManager::MusicRoot() {
    if (engine::Transform* t = transform()->Find(kMusicChild)) return t->gameObject();
    engine::Log::Error("MusicManager: no child \"{0}\", making one", kMusicChild);
    return engine::GameObject::Create(kMusicChild, transform());
}

void MusicManager::Mute(bool value) {
    for (engine::AudioSource* s : MusicRoot()->GetComponentsInChildren<engine::AudioSource>(true)) s->setMute(value);
}

const MusicClip* MusicManager::GetClip(MusicClipName clipName) const {
    for (const MusicClip& t : tracks)
        if (t.clipName == clipName) return &t;
    return nullptr;
}

void MusicManager::Play(MusicClipName clipName, float fadeTime, bool loop, bool forcedUpdate) {
    engine::Log::Info("Try to play music [{0}]", ToString(clipName));
    if (!forcedUpdate) {
        engine::AudioSource* current = currentSource.get();
        const MusicClip* track = GetClip(clipName);
        // Clips are compared, not names, so two table entries that share a clip count as the same
        // track. A name without an entry, usually `none`, skips this return and goes on to the
        // fade.
        if (current && track && current->clip() == track->clip && current->isPlaying()) return;
    }
    Fade(clipName, fadeTime, loop);
}

void MusicManager::Fade(MusicClipName to, float time, bool loop) { StartCoroutine(CrossFade(to, time, loop)); }

engine::Routine MusicManager::CrossFade(MusicClipName to, float time, bool loop) {
    // Taken before currentSource is replaced, because each fade removes the source it took over
    // from. If a third track is asked for while the first fades into the second, the running fade
    // still destroys the first and the new fade takes down the second.
    engine::Ref<engine::AudioSource> old = currentSource;
    engine::Ref<engine::AudioSource> incoming;
    if (to != MusicClipName::none) {
        const MusicClip* track = GetClip(to);
        if (!track) {
            engine::Log::Warning("No music track [{0}]", ToString(to));
            // Leaves before currentSource or the old volume is touched, so an unknown track lets
            // the present music play on.
            co_return;
        }
        incoming.reset(CreateSource(*track));
        if (!incoming) co_return;
        currentSource = incoming;
        incoming->setLoop(loop);
        incoming->setVolume(0);
        incoming->Play();
    } else {
        currentSource = nullptr;
    }
    // While a later request has taken over, this fade leaves the volume of its own new track to
    // that request, so that two fades never pull one source two ways.
    auto stillCurrent = [this, &incoming] { return incoming && currentSource == incoming.get(); };
    // A time of 0 or less skips the loop: the new track gets full volume and the old one is
    // destroyed without waiting a frame.
    if (time > 0) {
        float t = 0;
        while (t <= 1) {
            // With a master volume of 0.3 and t at 0.25, the old source gets 0.225 and the new one
            // 0.075.
            if (auto* o = old.get()) o->setVolume(musicMasterVolume * (1 - t));
            if (stillCurrent()) incoming->setVolume(musicMasterVolume * t);
            co_await engine::NextFrame();
            t += engine::Time::deltaTime() / time;
        }
    }
    // The loop's last t usually falls short of 1: steps of 0.3 end at 0.9, since 1.2 leaves the
    // loop. This sets the exact final level.
    if (stillCurrent()) incoming->setVolume(musicMasterVolume);
    if (auto* o = old.get()) engine::Destroy(o->gameObject());
}

void MusicManager::Stop() {
    if (auto* s = currentSource.get()) s->Stop();
}

engine::AudioSource* MusicManager::CreateSource(const MusicClip& track) {
    engine::GameObject* prefab = sourceTemplate.get();
    if (!prefab) {
        engine::Log::Error("MusicManager: no music source template \"{0}\"", sourceTemplate.path);
        return nullptr;
    }
    engine::GameObject* go = engine::Instantiate(prefab, MusicRoot()->transform());
    engine::AudioSource* source = go ? go->GetComponent<engine::AudioSource>() : nullptr;
    if (!source) {
        engine::Log::Error("MusicManager: the music source template \"{0}\" has no audio source", sourceTemplate.path);
        // The copy is already under "Music", so an unusable one is removed rather than left there.
        if (go) engine::Destroy(go);
        return nullptr;
    }
    go->setName(ToString(track.clipName));
    source->setClip(track.clip);
    source->setVolume(0);
    source->setMute(mute);
    return source;
}

void MusicManager::FadeVolume(float toVolume, float time, float fadeInTime, float fadeOutTime, float volumeOut) {
    engine::AudioSource* source = currentSource.get();
    if (!source) return;
    const float from = source->volume();
    // -1 is replaced before the sequence starts, while the source still has its original volume.
    if (volumeOut == -1) volumeOut = from;
    // The setter holds a reference instead of the raw pointer, because a cross-fade may destroy
    // the source while the sequence is running; the write is then skipped.
    engine::Ref<engine::AudioSource> target(source);
    auto set = [target](float v) {
        if (auto* s = target.get()) s->setVolume(v);
    };
    engine::Tweens::NewSequence(source)
        .Append(engine::Tweens::Float(source, from, toVolume, fadeInTime, set))
        .AppendInterval(time)
        .Append(engine::Tweens::Float(source, toVolume, volumeOut, fadeOutTime, set));
}

void MusicManager::FadeVolumeByPercents(unsigned toVolumePercents, float time, float fadeInTime, float fadeOutTime,
                                        unsigned volumeOutPercents) {
    engine::AudioSource* source = currentSource.get();
    if (!source) return;
    const float current = source->volume();
    // At a volume of 0.3, 50 and 100 percent become 0.15 and 0.3. The percentages are unsigned, so
    // 0 means silence and there is no "volume it had" value here; 100 does that job.
    FadeVolume(float(toVolumePercents) * 0.01f * current, time, fadeInTime, fadeOutTime,
               float(volumeOutPercents) * 0.01f * current);
}
