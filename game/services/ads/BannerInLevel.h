#pragma once
// Scene components that set the banner's edge: BannerInLevel in level scenes (at level start and
// at every room change) and BannerStateSetter for scene events and animations.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Schema.h"
#include "game/core/RoomType.h"
#include "game/level/IConfigurable.h"

class BannerInLevel : public engine::Behaviour, public IConfigurable {
    ENGINE_COMPONENT(BannerInLevel)
public:
    void Configurate(ILevelController* levelController) override;
    void OnDisable() override;

    /// The edge for the current level: the top, whatever the level's design record says.
    void SetBannerPosition();
    void SetBannerTop();
    void SetBannerBottom();
    void HideBanner();
    void ShowBanner();

private:
    void OnChangeRoom(RoomType oldRoom, RoomType newRoom);
    engine::EventToken roomToken_ = 0;
};

class BannerStateSetter : public engine::Behaviour {
    ENGINE_COMPONENT(BannerStateSetter)
public:
    void SetBannerTop();
    void SetBannerBottom();
    void HideBanner();
    void ShowBanner();
};
