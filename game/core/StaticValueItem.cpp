#include "game/core/StaticValueItem.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "game/core/GameManager.h"
#include "game/core/IRoomController.h"

namespace PellixScripts {

namespace {
engine::Ref<StaticValueItem> g_instance;

IRoomController* roomController() {
    GameManager* gm = GameManager::Existing();
    return gm ? gm->RoomController() : nullptr;
}
}  // namespace

StaticValueItem* StaticValueItem::instance() { return g_instance.get(); }

void StaticValueItem::Awake() {
    StaticValueItem* current = g_instance.get();
    const std::string scene = gameObject()->scene() ? gameObject()->scene()->name() : std::string();
    if (current && !current->destroying() && current->sceneName_ == scene) {
        value = current->value;
        return;
    }
    if (current) {
        // Another level's scene: its counter starts from its own value, not from the last level's.
        g_instance.reset();
        engine::Destroy(current->gameObject());
    }
    sceneName_ = scene;
    BecomeInstance();
}

void StaticValueItem::BecomeInstance() {
    g_instance.reset(this);
    transform()->SetParent(nullptr);
    engine::DontDestroyOnLoad(gameObject());
    gameObject()->setName(gameObject()->name() + " (instance)");
    if (IRoomController* rooms = roomController()) rooms->onChangeCurrentRoom().add(this, &StaticValueItem::OnChangeRoom);
}

void StaticValueItem::OnDestroy() {
    if (g_instance.get() == this) g_instance.reset();
    if (IRoomController* rooms = roomController()) rooms->onChangeCurrentRoom().remove(this, &StaticValueItem::OnChangeRoom);
}

void StaticValueItem::OnChangeRoom(RoomType, RoomType) {
    IRoomController* rooms = roomController();
    if (!IsInstance() || !rooms || rooms->GetRootRoom() == RoomType::level) return;
    g_instance.reset();
    engine::Destroy(gameObject());
}

bool StaticValueItem::IsInstance() const { return g_instance.get() == this; }

void StaticValueItem::IncValue() {
    ++value;
    if (StaticValueItem* inst = g_instance.get(); inst && inst != this) ++inst->value;
}

void StaticValueItem::SetValue(int v) {
    value = v;
    if (StaticValueItem* inst = g_instance.get()) inst->value = v;
}

void StaticValueItem::TryToActivateByValue() {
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
