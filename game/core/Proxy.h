#pragma once
// A facade for translation, sound effects and music that is safe to call before the sound
// manager exists.
#include <string>

#include "game/core/sound/MusicManager.h"

namespace SoundSystem {
class Sound;
}

class Proxy {
public:
    /// The term's translation; the term itself when there is none or it is empty.
    std::string Translate(const std::string& id) const;
    /// The playing sound, or null while the sound manager is not loaded.
    SoundSystem::Sound* PlaySound(const std::string& soundName, float delay = 0, float pitch = 1, float gain = 1,
                                  bool unscaledTime = false, int variationID = -1) const;
    /// Nothing while the sound manager is not loaded.
    void PlayMusic(MusicClipName clipName, float fadeTime = 1, bool loop = true, bool forcedUpdate = false) const;
    /// Stops the current music at once, without a fade.
    void StopMusic() const;
    /// True while the sound manager is not loaded.
    bool IsSoundMuted() const;
};

/// The service holder's translation of `term`; the term itself while there is no holder.
std::string TranslateTerm(const std::string& term);
