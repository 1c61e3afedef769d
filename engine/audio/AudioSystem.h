#pragma once
// The sound output: the OpenAL device and context, the clip cache, and the clock of every playing
// source. Where a source stands and when it ends is counted here on unscaled frame time at the
// start of each frame, so that the state is the same with or without a device; OpenAL only makes
// the sound. Without a device (headless, SDL_AUDIODRIVER=dummy, or none found) nothing is opened.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Engine.h"

namespace engine {

class AudioSource;

/// Where sound goes when the audio system starts.
enum class AudioOutput {
    Auto,    ///< the default device, unless SDL_AUDIODRIVER is "dummy" or "disk"
    Silent,  ///< no device: state only
    Device,  ///< the default device even with SDL_AUDIODRIVER=dummy (silent when none opens)
};

class AudioSystem : public EngineSystem {
public:
    AudioSystem();
    ~AudioSystem() override;
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    /// Chooses the output of audio systems created from now on (process-wide; Auto by default).
    static void SetOutput(AudioOutput output);

    /// Advances every playing source by this frame's unscaled time.
    void onInput() override;

    /// True when an OpenAL device is open.
    bool hasDevice() const { return device_ != nullptr; }
    /// The clip at `path`, loaded once (see AudioClip::Load).
    std::shared_ptr<AudioClip> clip(const std::string& path);

    /// Global pause: every source keeps its place and stays "playing" until the pause ends.
    bool paused() const { return paused_; }
    void setPaused(bool paused);
    /// Gain of all output, 0..1.
    float volume() const { return volume_; }
    void setVolume(float v);

    /// Sources that are playing or paused.
    int activeSources() const;
    /// OpenAL voices in use (always 0 without a device).
    int voicesInUse() const;

    // For AudioSource: state changed, push it to the device.
    void track(AudioSource& s);
    void push(AudioSource& s);
    void release(AudioSource& s);

private:
    friend class AudioClip;
    static std::shared_ptr<AudioClip> loadClipFile(const std::string& path);
    unsigned bufferFor(const std::shared_ptr<AudioClip>& clip);
    int acquireVoice();

    struct Voice {
        unsigned source = 0;
        bool used = false;
    };
    struct Buffer {
        std::weak_ptr<AudioClip> clip;
        unsigned id = 0;
    };

    void* device_ = nullptr;   // ALCdevice
    void* context_ = nullptr;  // ALCcontext
    bool paused_ = false;
    float volume_ = 1;
    bool warnedVoices_ = false;
    std::map<std::string, std::shared_ptr<AudioClip>> clips_;
    std::map<const AudioClip*, Buffer> buffers_;
    std::vector<Voice> voices_;
    std::vector<Ref<AudioSource>> active_;
};

/// The listener's switches for all output.
struct AudioListener {
    /// Global pause of all sources (they keep their place).
    static bool pause();
    static void setPause(bool paused);
    /// Gain of all output, 0..1.
    static float volume();
    static void setVolume(float v);
};

}  // namespace engine
