#pragma once
// The level's screen borders: shown while a scene is being covered and loaded, hidden while a
// level plays.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

enum class RoomType;

class ScreenBorders : public engine::Behaviour {
    ENGINE_COMPONENT(ScreenBorders)
public:
    /// Covers the screen outside the play area.
    engine::Ref<engine::GameObject> borders;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowBorders(RoomType);
    bool levelScene_ = false;
};
