/*
 * Looks the sound manager up through the service holder on each call and keeps no pointer to it,
 * so a manager that appears later is used from the next call on. Sound and music requests made
 * before that are dropped, not queued. Translation by a Proxy goes straight to the localization
 * and does not depend on the sound manager.
 */
#include "game/core/Proxy.h"

#include "engine/localization/Localization.h"
#include "game/core/IGameManager.h"
#include "game/core/sound/SoundManager.h"

using SoundSystem::SoundManager;

std::string Proxy::Translate(const std::string& id) const {
    auto text = engine::Localization::Get().Translate(id);
    if (!text || text->empty()) return id;
    return *text;
}

SoundSystem::Sound* Proxy::PlaySound(const std::string& soundName, float delay, float pitch, float gain, bool unscaledTime,
                                     int variationID) const {
    SoundManager* manager = IGameManager::Instance()->SoundManager();
    if (!manager) return nullptr;
    return manager->PlaySound(soundName, delay, pitch, gain, unscaledTime, variationID);
}

void Proxy::PlayMusic(MusicClipName clipName, float fadeTime, bool loop, bool forcedUpdate) const {
    SoundManager* manager = IGameManager::Instance()->SoundManager();
    // The music manager is tested separately, because a sound manager may be present while its
    // music part is still null.
    if (!manager || !manager->musicManager) return;
    manager->musicManager->Play(clipName, fadeTime, loop, forcedUpdate);
}

void Proxy::StopMusic() const {
    SoundManager* manager = IGameManager::Instance()->SoundManager();
    if (!manager || !manager->musicManager) return;
    manager->musicManager->Stop();
}

bool Proxy::IsSoundMuted() const {
    SoundManager* manager = IGameManager::Instance()->SoundManager();
    return manager ? manager->mute : true;
}

std::string TranslateTerm(const std::string& term) {
    IGameManager* holder = IGameManager::Existing();
    ::Proxy* proxy = holder ? holder->Proxy() : nullptr;
    return proxy ? proxy->Translate(term) : term;
}
