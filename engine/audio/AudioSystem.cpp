/*
 * Connects audio sources to a limited pool of OpenAL voices and caches clips by path and buffers
 * by clip. Sources register through track() and report changes through push(), which compares the
 * wanted state with the voice's actual one and issues only the playback calls that differ.
 * onInput() advances the sources' clocks and drops finished ones. A null device_ means sound is
 * off: playback calls are skipped, but clips still load and sources still run and end on time.
 */
#include "engine/audio/AudioSystem.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <SDL.h>

#include <algorithm>
#include <strings.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

AudioOutput g_output = AudioOutput::Auto;
// Enough for the effects of a busy scene plus overlapping music fades.
constexpr size_t kMaxVoices = 32;

// The variable selects SDL's audio driver, not OpenAL's, so SDL's two soundless drivers have to be
// recognised here for Auto to honour them.
bool driverIsSilent() {
    const char* d = SDL_getenv("SDL_AUDIODRIVER");
    return d && (strcasecmp(d, "dummy") == 0 || strcasecmp(d, "disk") == 0);
}

ALCdevice* dev(void* p) { return static_cast<ALCdevice*>(p); }
ALCcontext* ctx(void* p) { return static_cast<ALCcontext*>(p); }

}  // namespace

// The constructor reads this once, so it has to be called before the system is created; a later
// call does not affect a running one.
void AudioSystem::SetOutput(AudioOutput output) { g_output = output; }

AudioSystem::AudioSystem() {
    const bool silent = g_output == AudioOutput::Silent || (g_output == AudioOutput::Auto && driverIsSilent());
    if (silent) return;
    ALCdevice* d = alcOpenDevice(nullptr);
    if (!d) {
        Log::Warning("No audio device could be opened; sound is off");
        return;
    }
    ALCcontext* c = alcCreateContext(d, nullptr);
    if (!c || !alcMakeContextCurrent(c)) {
        Log::Warning("The audio device gave no context; sound is off");
        if (c) alcDestroyContext(c);
        alcCloseDevice(d);
        return;
    }
    // Stored only once both device and context exist, so a non-null device_ implies a current
    // context.
    device_ = d;
    context_ = c;
    alListenerf(AL_GAIN, volume_);
}

AudioSystem::~AudioSystem() {
    if (!device_) return;
    // The order matters: OpenAL refuses to delete a buffer still attached to a source, and a
    // device cannot be closed while it has contexts.
    for (auto& v : voices_) {
        alSourceStop(v.source);
        alSourcei(v.source, AL_BUFFER, 0);
        alDeleteSources(1, &v.source);
    }
    for (auto& [clip, b] : buffers_) alDeleteBuffers(1, &b.id);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(ctx(context_));
    alcCloseDevice(dev(device_));
}

std::shared_ptr<AudioClip> AudioSystem::clip(const std::string& path) {
    auto it = clips_.find(path);
    if (it != clips_.end()) return it->second;
    auto c = loadClipFile(path);
    if (c) clips_[path] = c;  // a miss is tried (and logged) again on the next request
    return c;
}

// Uses unscaled time, so slow motion does not affect sounds. The global pause stops the clocks
// here, in step with the voices that setPaused() halts.
void AudioSystem::onInput() {
    if (paused_) return;
    const float dt = Engine::current().time().unscaledDeltaTime;
    // Looping over a copy keeps the iteration valid whatever happens to active_ meanwhile. Stopped
    // sources are removed only afterwards, which is why Stop() itself never touches the list.
    auto snapshot = active_;
    for (auto& r : snapshot)
        if (AudioSource* s = r.get()) s->advance(dt);
    active_.erase(std::remove_if(active_.begin(), active_.end(),
                                 [](const Ref<AudioSource>& r) { return !r || r->state() == AudioSource::State::Stopped; }),
                  active_.end());
}

void AudioSystem::setPaused(bool paused) {
    if (paused_ == paused) return;
    paused_ = paused;
    // push() takes paused_ into account, so lifting the global pause leaves individually paused
    // sources paused.
    for (auto& r : active_)
        if (AudioSource* s = r.get()) push(*s);
}

void AudioSystem::setVolume(float v) {
    volume_ = std::clamp(v, 0.0f, 1.0f);
    if (device_) alListenerf(AL_GAIN, volume_);
}

int AudioSystem::activeSources() const {
    int n = 0;
    // Paused sources count as well. The state is checked because a stopped source stays listed
    // until the next onInput().
    for (auto& r : active_)
        if (r && r->state() != AudioSource::State::Stopped) ++n;
    return n;
}

int AudioSystem::voicesInUse() const {
    return int(std::count_if(voices_.begin(), voices_.end(), [](const Voice& v) { return v.used; }));
}

// A source must be listed once only, or its clock would advance twice per frame; Play on an
// already playing source comes through here again.
void AudioSystem::track(AudioSource& s) {
    for (auto& r : active_)
        if (r.get() == &s) return;
    active_.emplace_back(&s);
}

// Returns an index into voices_, or -1 when all 32 are taken or OpenAL can give no more. Released
// voices are reused before a new one is created.
int AudioSystem::acquireVoice() {
    for (size_t i = 0; i < voices_.size(); ++i)
        if (!voices_[i].used) { voices_[i].used = true; return int(i); }
    if (voices_.size() >= kMaxVoices) return -1;
    // Clears any earlier error, so that the check below concerns alGenSources alone.
    alGetError();
    ALuint id = 0;
    alGenSources(1, &id);
    if (alGetError() != AL_NO_ERROR) return -1;
    alSourcei(id, AL_SOURCE_RELATIVE, AL_TRUE);  // no placement: every source sounds at the listener
    alSource3f(id, AL_POSITION, 0, 0, 0);
    voices_.push_back({id, true});
    return int(voices_.size() - 1);
}

unsigned AudioSystem::bufferFor(const std::shared_ptr<AudioClip>& clip) {
    auto it = buffers_.find(clip.get());
    // The key is a raw address, which a new clip may get after an old one is gone. The weak
    // reference exposes that case, and the sweep below then deletes the stale buffer before a new
    // one is made.
    if (it != buffers_.end() && !it->second.clip.expired()) return it->second.id;
    for (auto b = buffers_.begin(); b != buffers_.end();) {  // clips nobody holds any more
        if (b->second.clip.expired()) { alDeleteBuffers(1, &b->second.id); b = buffers_.erase(b); }
        else ++b;
    }
    ALuint id = 0;
    alGetError();
    alGenBuffers(1, &id);
    if (alGetError() != AL_NO_ERROR) return 0;
    static const int16_t silence[2] = {0, 0};
    const bool empty = clip->samples().empty();
    const ALenum format = clip->channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
    // An empty clip gets one silent frame instead of no data: 2 bytes for mono, 4 for stereo.
    alBufferData(id, format, empty ? silence : clip->samples().data(),
                 ALsizei(empty ? 2 * clip->channels() : clip->samples().size() * 2), clip->frequency());
    buffers_[clip.get()] = {clip, id};
    return id;
}

// Safe to repeat: without a change it leaves a playing voice undisturbed. A source that finds no
// free voice keeps running silently and tries again at its next push, joining in at its current
// time_.
void AudioSystem::push(AudioSource& s) {
    if (!device_) return;
    if (s.state_ == AudioSource::State::Stopped || !s.clip_) {
        release(s);
        return;
    }
    if (s.voice_ < 0) {
        s.voice_ = acquireVoice();
        if (s.voice_ < 0) {
            if (!warnedVoices_) Log::Warning("All {0} audio voices are busy; a source plays silently", int(kMaxVoices));
            warnedVoices_ = true;
            return;
        }
        s.restart_ = true;
    }
    const ALuint src = voices_[size_t(s.voice_)].source;
    const ALuint buf = bufferFor(s.clip_);
    ALint current = 0;
    alGetSourcei(src, AL_BUFFER, &current);
    // A playing source cannot change its buffer, so it is stopped first. A voice taken from the
    // pool has no buffer attached and passes through here too.
    if (ALuint(current) != buf) {
        alSourceStop(src);
        alSourcei(src, AL_BUFFER, ALint(buf));
        s.restart_ = true;
    }
    // Muting uses the gain instead of pausing, so the voice keeps its place in the clip.
    alSourcef(src, AL_GAIN, s.mute_ ? 0.0f : s.volume_);
    alSourcef(src, AL_PITCH, s.pitch_);
    alSourcei(src, AL_LOOPING, s.loop_ ? AL_TRUE : AL_FALSE);
    ALint st = AL_INITIAL;
    alGetSourcei(src, AL_SOURCE_STATE, &st);
    const bool sound = s.state_ == AudioSource::State::Playing && !paused_;
    if (sound) {
        // A voice in AL_STOPPED without restart_ is left alone: the device may finish a clip
        // slightly before the source's own clock, and starting it again would repeat the sound.
        if (s.restart_ || st == AL_INITIAL) {
            alSourceStop(src);
            alSourcef(src, AL_SEC_OFFSET, s.time_);
            alSourcePlay(src);
            s.restart_ = false;
        } else if (st == AL_PAUSED) {
            alSourcePlay(src);
        }
    } else if (st == AL_PLAYING) {
        // The paused voice stays reserved, so resuming needs no seek.
        alSourcePause(src);
    }
}

void AudioSystem::release(AudioSource& s) {
    if (s.voice_ < 0) return;
    if (device_ && size_t(s.voice_) < voices_.size()) {
        Voice& v = voices_[size_t(s.voice_)];
        alSourceStop(v.source);
        // Detaching lets the buffer be deleted later and ensures that the voice's next user sees a
        // different buffer and restarts.
        alSourcei(v.source, AL_BUFFER, 0);
        v.used = false;
    }
    s.voice_ = -1;
}

// These static calls keep no state of their own; they need a current engine and act on its one
// audio system.
bool AudioListener::pause() { return Engine::current().system<AudioSystem>().paused(); }
void AudioListener::setPause(bool paused) { Engine::current().system<AudioSystem>().setPaused(paused); }
float AudioListener::volume() { return Engine::current().system<AudioSystem>().volume(); }
void AudioListener::setVolume(float v) { Engine::current().system<AudioSystem>().setVolume(v); }

}  // namespace engine
