#pragma once
// One pooled sound object: waits out a delay, plays its clip once or in a loop on the object's
// audio source, and goes back to its pool when it has finished.
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Schema.h"
#include "game/core/sound/PoolInfo.h"

namespace SoundSystem {

class Sound : public engine::Behaviour {
    ENGINE_COMPONENT(Sound)
public:
    /// The object's source (resource data).
    engine::Ref<engine::AudioSource> source;
    /// The pool link of the same object (resource data).
    engine::Ref<Element> poolElement;
    std::shared_ptr<engine::AudioClip> clip;
    /// Raised after the object has gone back to its pool.
    engine::Event<> onFinished;

    /// Seconds since Play, on the chosen clock; stands still while paused.
    float timer = 0;
    bool pause = false;
    /// Seconds before the source starts.
    float delay = 0;
    /// The delay plus the time the clip takes at its pitch.
    float fullLength = 0;
    /// The source has been started.
    bool delayFlag = false;
    /// Looping: the sound ends only through Stop.
    bool loop = false;
    bool unscaledTime = false;

    /// Prepares the clip; the source starts in the frame update once the delay has run out. A pitch
    /// that is not positive is logged and plays as 1.
    void Play(std::shared_ptr<engine::AudioClip> clip, float delay, float volume, float pitch, bool unscaledTime);
    void SetLoop(bool loop);
    /// Holds the timer and the source; resuming restarts the source only when it had started.
    void Pause(bool pause);
    /// Stops the source, then OnFinished.
    void Stop();
    /// Back to the pool, then `onFinished`.
    void OnFinished();

    void SetMute(bool mute);
    bool isPlayed() const;
    void Playing();
    engine::AudioSource* GetAudioSource() const { return source.get(); }

    void Update() override;
};

}  // namespace SoundSystem
