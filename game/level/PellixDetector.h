#pragma once
// A trigger zone that reports the hero entering and leaving it.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/SceneEvent.h"
#include "engine/core/Schema.h"
#include "game/level/IPellixDetector.h"
#include "game/level/ITurnedOnOff.h"

namespace engine {
class Collider2D;
}

class PellixDetector : public engine::Behaviour, public IPellixDetector, public ITurnedOnOff {
    ENGINE_COMPONENT(PellixDetector)
public:
    /// Entries are not reported while set.
    bool turnedOff = false;
    engine::SceneEvent<> onPellixEnter;
    engine::SceneEvent<> onPellixExit;
    /// Armed by TurnOn: the next physics step that finds the hero inside reports one entry.
    bool stayOnTurnedOn = false;

    engine::Event<bool>& OnPellixEvent() override { return onPellixEvent_; }
    void TurnOn() override;
    void TurnOff() override { turnedOff = true; }

    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnTriggerStay2D(engine::Collider2D* other) override;
    void OnTriggerExit2D(engine::Collider2D* other) override;

private:
    static bool IsPellix(const engine::Collider2D* other);
    void ReportEnter();
    engine::Event<bool> onPellixEvent_;
};
