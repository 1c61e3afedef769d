/*
 * Keeps one counter alive while the same scene is loaded again. The item that becomes the instance
 * is held in live_, outlasts scene loads and listens to room changes; items that wake later in a
 * scene of that name copy its value and write their own changes through to it. The instance ends
 * when an item of another scene wakes or when a room change finds a root room other than `level`.
 */
#include "game/core/StaticValueItem.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "game/core/IGameManager.h"
#include "game/core/IRoomController.h"

namespace PellixScripts {

namespace {
IRoomController* roomController() {
    IGameManager* gm = IGameManager::Existing();
    return gm ? gm->RoomController() : nullptr;
}
}  // namespace

void StaticValueItem::Awake() {
    StaticValueItem* current = live_.get();
    const std::string scene = gameObject()->scene() ? gameObject()->scene()->name() : std::string();
    if (current && !current->destroying() && current->sceneName_ == scene) {
        // With the instance at 3, a reloaded item takes 3 over its scene value; its next IncValue
        // brings both to 4.
        value = current->value;
        return;
    }
    if (current) {
        // Another level's scene: its counter starts from its own value, not from the last level's.
        live_.reset();
        engine::Destroy(current->gameObject());
    }
    // Stored before BecomeInstance makes the object persistent, so it names the scene the item
    // woke in, which later items are compared with.
    sceneName_ = scene;
    BecomeInstance();
}

void StaticValueItem::BecomeInstance() {
    live_.reset(this);
    transform()->SetParent(nullptr);
    engine::DontDestroyOnLoad(gameObject());
    gameObject()->setName(gameObject()->name() + " (instance)");
    if (IRoomController* rooms = roomController()) rooms->onChangeCurrentRoom().add(this, &StaticValueItem::OnChangeRoom);
}

void StaticValueItem::OnDestroy() {
    // Copies are destroyed with their scene too, and only the instance itself may clear live_, or
    // the count would be lost.
    if (live_.get() == this) live_.reset();
    if (IRoomController* rooms = roomController()) rooms->onChangeCurrentRoom().remove(this, &StaticValueItem::OnChangeRoom);
}

void StaticValueItem::OnChangeRoom(RoomType, RoomType) {
    IRoomController* rooms = roomController();
    // The root room is tested, not the current one, so a pause window opened above the level does
    // not end the counter.
    if (!IsInstance() || !rooms || rooms->GetRootRoom() == RoomType::level) return;
    live_.reset();
    engine::Destroy(gameObject());
}

bool StaticValueItem::IsInstance() const { return live_.get() == this; }

void StaticValueItem::IncValue() {
    ++value;
    if (StaticValueItem* inst = live_.get(); inst && inst != this) ++inst->value;
}

void StaticValueItem::SetValue(int v) {
    value = v;
    if (StaticValueItem* inst = live_.get()) inst->value = v;
}

void StaticValueItem::TryToActivateByValue() {
    // Tests this item's own value and keeps no record of having fired: with a count of 3, calls at
    // 3 and at 4 both invoke the event.
    if (value >= activateByValueCount) onValueActivate.Invoke();
}

void StaticValueItem::describe(engine::Schema& s) {
    s.field("value", &StaticValueItem::value)
        .field("activateByValueCount", &StaticValueItem::activateByValueCount)
        .field("onValueActivate", &StaticValueItem::onValueActivate)
        .method("IncValue", &StaticValueItem::IncValue)
        .method("SetValue", &StaticValueItem::SetValue)
        .method("TryToActivateByValue", &StaticValueItem::TryToActivateByValue);
}
ENGINE_REGISTER(StaticValueItem)

}  // namespace PellixScripts
