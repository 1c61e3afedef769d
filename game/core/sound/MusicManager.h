#pragma once
// The music player: one track at a time, cross-faded into the next on game time. Each track plays
// on its own source made from a template under the child object "Music"; the old one is destroyed
// once the fade has ended. Follows the option "Music": off mutes every music source, and the
// tracks run on silently.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/Schema.h"
#include "game/core/sound/ResourceLink.h"

class IOptions;

/// The tracks; `none` as a target means silence.
ENGINE_ENUM(MusicClipName, "",
    none = 0, introAnimatic = 1, mainMenuTheme = 2, comicsIntro = 3, comicsOutro = 4,
    chapter1_level = 5, chapter2_level = 6, chapter3_level = 7, chapter4_level = 8)

/// The value's name ("chapter1_level"); a number outside the enumeration prints as its digits.
std::string ToString(MusicClipName name);

struct MusicClip {
    MusicClipName clipName = MusicClipName::none;
    std::shared_ptr<engine::AudioClip> clip;

    static void describeRecord(engine::RecordSchema<MusicClip>& s) {
        s.field("clipName", &MusicClip::clipName).field("clip", &MusicClip::clip);
    }
};

class MusicManager : public engine::Behaviour {
    ENGINE_COMPONENT(MusicManager)
public:
    /// Volume of a track at full level.
    float musicMasterVolume = 0.3f;
    /// Template of a music source: an object with an audio source (a resource path in data).
    SoundSystem::ResourceLink<engine::GameObject> sourceTemplate;
    std::vector<MusicClip> tracks;
    /// The source of the track that plays or fades in.
    engine::Ref<engine::AudioSource> currentSource;
    /// True while the option "Music" is false.
    bool mute = false;

    void OnEnable() override;
    void OnDisable() override;

    void OnOptionsUpdate(const std::string& optionName);
    /// Sets the mute flag of every source under "Music", old and current alike.
    void Mute(bool mute);
    /// The first track of the table with that name, or null.
    const MusicClip* GetClip(MusicClipName clipName) const;
    /// Cross-fades to `clipName`, unless that track already plays and `forcedUpdate` is not set.
    void Play(MusicClipName clipName, float fadeTime, bool loop, bool forcedUpdate);
    /// Starts the cross-fade without the same-track check.
    void Fade(MusicClipName to, float time, bool loop);
    /// Stops the current source at once (it is not destroyed).
    void Stop();
    /// A new source under "Music" with the track's clip, volume 0 and the current mute flag; null
    /// (logged) without a usable template.
    engine::AudioSource* CreateSource(const MusicClip& track);

    /// Takes the current track to `toVolume` over `fadeInTime`, holds it `time` seconds, then takes
    /// it to `volumeOut` (-1: the volume it had) over `fadeOutTime`; all on game time.
    void FadeVolume(float toVolume, float time, float fadeInTime, float fadeOutTime, float volumeOut);
    /// FadeVolume with both volumes in percent of the current one.
    void FadeVolumeByPercents(unsigned toVolumePercents, float time, float fadeInTime, float fadeOutTime,
                              unsigned volumeOutPercents);

    /// The child "Music" that holds the sources (made, with an error in the log, when the
    /// resource lacks it).
    engine::GameObject* MusicRoot();

private:
    engine::Routine CrossFade(MusicClipName to, float time, bool loop);
    IOptions* subscribedOptions_ = nullptr;
};
