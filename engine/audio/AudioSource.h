#pragma once
// A sound emitter: plays one clip with its own volume, pitch, loop and mute.
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Schema.h"

namespace engine {

class AudioSource : public Behaviour {
    ENGINE_COMPONENT(AudioSource)
public:
    enum class State { Stopped, Playing, Paused };

    /// Starts the clip from its beginning (also when playing or paused). Nothing on an inactive
    /// or disabled source, or without a clip.
    void Play();
    /// Holds the clip where it is.
    void Pause();
    /// Continues a paused clip; a stopped one stays stopped.
    void UnPause();
    /// Stops and goes back to the start.
    void Stop();

    /// Playing (also while the global pause holds it); false once a clip that does not loop ends.
    bool isPlaying() const { return state_ == State::Playing; }
    bool isPaused() const { return state_ == State::Paused; }
    State state() const { return state_; }
    /// Position in the clip, seconds of clip time (a pitch of 2 moves it 2 seconds per second).
    float time() const { return time_; }
    void setTime(float seconds);
    /// Seconds of the clip at pitch 1; it plays for clipLength / pitch seconds. 0 without a clip.
    float clipLength() const { return clip_ ? clip_->length() : 0; }

    const std::shared_ptr<AudioClip>& clip() const { return clip_; }
    /// A new clip stops the one playing.
    void setClip(const std::shared_ptr<AudioClip>& clip);
    /// 0..1.
    float volume() const { return volume_; }
    void setVolume(float v);
    /// Playback speed and pitch factor, any positive value; others are logged and ignored.
    float pitch() const { return pitch_; }
    void setPitch(float p);
    bool loop() const { return loop_; }
    void setLoop(bool l);
    /// Silent while set; the clip keeps running.
    bool mute() const { return mute_; }
    void setMute(bool m);
    /// Starts playing whenever the source is enabled on an active object.
    bool playOnAwake = true;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class AudioSystem;
    void advance(float seconds);

    std::shared_ptr<AudioClip> clip_;
    float volume_ = 1;
    float pitch_ = 1;
    bool loop_ = false;
    bool mute_ = false;
    State state_ = State::Stopped;
    float time_ = 0;
    int voice_ = -1;           // OpenAL voice, -1 for none
    bool restart_ = false;     // the voice must start again at time_
};

}  // namespace engine
