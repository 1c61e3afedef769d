/*
 * Holds the playback state of one emitter and keeps its own clock. The methods change state,
 * position or settings and then call AudioSystem::push, which brings the OpenAL voice into line.
 * The system calls advance() each frame while not globally paused, so clips progress and end on
 * frame time even without a device or a free voice.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
// Frame times are floats: a clip that ends within this of a frame ends on it.
constexpr float kEndEpsilon = 1e-5f;
AudioSystem& audio() { return Engine::current().system<AudioSystem>(); }
}  // namespace

// Properties go through their setters, so values set this way get the same clamping and checks as
// calls from code.
void AudioSource::describe(Schema& s) {
    s.property("clip", &AudioSource::clip, &AudioSource::setClip)
        .property("volume", &AudioSource::volume, &AudioSource::setVolume)
        .property("pitch", &AudioSource::pitch, &AudioSource::setPitch)
        .property("loop", &AudioSource::loop, &AudioSource::setLoop)
        .property("mute", &AudioSource::mute, &AudioSource::setMute)
        .field("playOnAwake", &AudioSource::playOnAwake)
        .method("Play", &AudioSource::Play)
        .method("Pause", &AudioSource::Pause)
        .method("UnPause", &AudioSource::UnPause)
        .method("Stop", &AudioSource::Stop);
}
ENGINE_REGISTER(AudioSource)

void AudioSource::Play() {
    if (!clip_) return;
    if (!isActiveAndEnabled()) {
        Log::Warning("Cannot play the disabled audio source on \"{0}\"", gameObject() ? gameObject()->name() : "");
        return;
    }
    // State and position must be set before push(), which releases the voice of a stopped source
    // and starts a restarted one at time_.
    state_ = State::Playing;
    time_ = 0;
    restart_ = true;
    audio().track(*this);
    audio().push(*this);
}

void AudioSource::Pause() {
    if (state_ != State::Playing) return;
    state_ = State::Paused;
    audio().push(*this);
}

void AudioSource::UnPause() {
    if (state_ != State::Paused) return;
    state_ = State::Playing;
    audio().push(*this);
}

void AudioSource::Stop() {
    // The early return lets Stop be called repeatedly, as when OnDestroy follows OnDisable.
    if (state_ == State::Stopped && voice_ < 0) return;
    state_ = State::Stopped;
    time_ = 0;
    // Looks the system up without requiring it, so a source can still stop when there is no audio
    // system.
    if (auto* a = Engine::current().findSystem<AudioSystem>()) a->release(*this);
}

void AudioSource::setTime(float seconds) {
    time_ = std::clamp(std::isnan(seconds) ? 0.0f : seconds, 0.0f, clipLength());
    if (state_ == State::Stopped) return;
    // push() moves the voice only when this flag is set. On a paused source it stays set until
    // UnPause, which then starts at the new position.
    restart_ = true;
    audio().push(*this);
}

void AudioSource::setClip(const std::shared_ptr<AudioClip>& clip) {
    if (clip == clip_) return;
    // Stopping first detaches the old clip's buffer from the voice and rewinds; the new clip waits
    // for Play.
    Stop();
    clip_ = clip;
}

void AudioSource::setVolume(float v) {
    volume_ = std::clamp(std::isnan(v) ? 0.0f : v, 0.0f, 1.0f);
    if (state_ != State::Stopped) audio().push(*this);
}

void AudioSource::setPitch(float p) {
    // The negated comparison also rejects NaN. An infinite pitch would make time_ infinite in
    // advance().
    if (!(p > 0) || std::isinf(p)) {
        Log::Error("Audio source \"{0}\": pitch {1} is not positive; kept at {2}", gameObject() ? gameObject()->name() : "",
                   p, pitch_);
        return;
    }
    pitch_ = p;
    if (state_ != State::Stopped) audio().push(*this);
}

void AudioSource::setLoop(bool l) {
    loop_ = l;
    if (state_ != State::Stopped) audio().push(*this);
}

void AudioSource::setMute(bool m) {
    mute_ = m;
    if (state_ != State::Stopped) audio().push(*this);
}

void AudioSource::OnEnable() {
    if (playOnAwake) Play();
}

// Stop also discards a paused position, so enabling the source again never resumes midway.
void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() { Stop(); }

void AudioSource::advance(float seconds) {
    if (state_ != State::Playing) return;
    const float length = clipLength();
    time_ += seconds * pitch_;
    if (time_ + kEndEpsilon < length) return;
    if (loop_ && length > 0) {
        // With a 2 s clip, 2.15 wraps to about 0.15. Adding the epsilon lets a time just short of
        // the end wrap too, and the next line snaps it to exactly 0. The voice loops by itself
        // through AL_LOOPING, so no push is needed.
        time_ = std::fmod(time_ + kEndEpsilon, length);
        if (time_ < kEndEpsilon) time_ = 0;
        return;
    }
    // Also reached by a looping clip of zero length, which would otherwise divide by zero in fmod.
    Stop();
}

}  // namespace engine
