/*
 * Passes a scene's stored music request on to the shared music manager. The manager is looked up
 * on every call instead of being kept, so a component that exists before the sound manager works
 * once that is there.
 */
#include "game/core/sound/MusicPlayer.h"

#include "game/core/IGameManager.h"
#include "game/core/sound/SoundManager.h"

void MusicPlayer::describe(engine::Schema& s) {
    s.field("music", &MusicPlayer::music).method("Play", &MusicPlayer::Play).method("Stop", &MusicPlayer::Stop);
}
ENGINE_REGISTER(MusicPlayer)

namespace {
MusicManager* CurrentMusicManager() {
    SoundSystem::SoundManager* manager = IGameManager::Instance()->SoundManager();
    return manager ? manager->musicManager.get() : nullptr;
}
}  // namespace

void MusicPlayer::Play() {
    if (MusicManager* m = CurrentMusicManager()) m->Play(music.musicClipName, music.fadeInTime, music.loop, music.forcedUpdate);
}

void MusicPlayer::Stop() {
    if (MusicManager* m = CurrentMusicManager()) m->Stop();
}
