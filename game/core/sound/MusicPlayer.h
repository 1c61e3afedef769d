#pragma once
// A scene's music request, played and stopped by scene events.
#include "engine/core/Component.h"
#include "engine/core/Schema.h"
#include "game/core/sound/MusicManager.h"

class MusicPlayer : public engine::Behaviour {
    ENGINE_COMPONENT(MusicPlayer)
public:
    struct Music {
        MusicClipName musicClipName = MusicClipName::none;
        /// Seconds of the cross-fade.
        float fadeInTime = 0;
        bool loop = false;
        bool forcedUpdate = false;

        static void describeRecord(engine::RecordSchema<Music>& s) {
            s.field("musicClipName", &Music::musicClipName)
                .field("fadeInTime", &Music::fadeInTime)
                .field("loop", &Music::loop)
                .field("forcedUpdate", &Music::forcedUpdate);
        }
    };

    Music music;

    /// Asks for the track; nothing while the sound manager has not been loaded.
    void Play();
    /// Stops the current track at once, without a fade.
    void Stop();
};
