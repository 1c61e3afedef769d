/*
 * Moves a row of shields between an open and a closed end. `Open`, `Close` and `Switch` go through
 * `Slide`, which tweens only the leading shield; on each tween update `SetShieldPositions` spreads
 * the others behind it. The immediate variants place the leading shield directly, run the same
 * layout and raise no event. `Create` rebuilds the row that the layout works on, and the order of
 * the children under `shieldsRoot` decides each shield's place.
 */
#include "game/level/devices/ComponentDoor.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"

namespace PellixScripts {

namespace {
// Slide tweens are found again by id; ids stay unique over the run.
int g_nextSlideId = 1;
}  // namespace

// The distance is measured from where the leading shield stands now, so a door reversed halfway
// takes only the time for the way back: 3 units at speed 2 give 1.5 seconds.
float ComponentDoor::GetTime(bool toClose) {
    engine::GameObject* lead = endShield.get();
    engine::GameObject* target = (toClose ? endPoint : startPoint).get();
    if (!lead || !target) return 0;
    // Keeps a zero speed out of the division below and a negative one from giving a negative
    // duration.
    if (speed <= 0) {
        engine::Log::Error("ComponentDoor \"{0}\": speed {1} cannot move the door; it moves at once", name(), speed);
        return 0;
    }
    return engine::Vec3::distance(lead->transform()->localPosition(), target->transform()->localPosition()) / speed;
}

void ComponentDoor::Slide(bool toClose) {
    engine::GameObject* lead = endShield.get();
    engine::GameObject* target = (toClose ? endPoint : startPoint).get();
    if (!lead || !target) {
        engine::Log::Error("ComponentDoor \"{0}\": no leading shield or end point", name());
        return;
    }
    // Two live tweens would both write the leading shield's position, so the earlier one goes
    // first. The id is not set back to 0 when a slide ends, so this also runs for a finished one.
    if (descrId != 0) engine::Tweens::Kill(descrId);
    descrId = g_nextSlideId++;
    // The callback holds a checked reference instead of `this`, so an update that comes after the
    // door is gone does nothing.
    engine::Ref<ComponentDoor> self(this);
    engine::DOLocalMove(*lead->transform(), target->transform()->localPosition(), GetTime(toClose))
        .SetEase(ease)
        .SetId(descrId)
        .SetLink(this)
        .OnUpdate([self] {
            if (ComponentDoor* me = self.get()) me->SetShieldPositions();
        });
    // The flag flips when the slide starts, not when it arrives. That lets `Open` reverse a door
    // that is still closing, and a listener of the event below already sees the new state.
    closed = toClose;
    (toClose ? onStartClosing : onStartOpening).Invoke();
}

void ComponentDoor::Open() {
    if (closed) Slide(false);
}

void ComponentDoor::Close() {
    if (!closed) Slide(true);
}

void ComponentDoor::Switch() {
    if (closed) Open();
    else Close();
}

void ComponentDoor::OpenImmediately() {
    closed = false;
    if (endShield && startPoint) endShield->transform()->setLocalPosition(startPoint->transform()->localPosition());
    SetShieldPositions();
}

void ComponentDoor::CloseImmediately() {
    closed = true;
    if (endShield && endPoint) endShield->transform()->setLocalPosition(endPoint->transform()->localPosition());
    SetShieldPositions();
}

void ComponentDoor::SetShieldPositions() {
    engine::GameObject* root = shieldsRoot.get();
    engine::GameObject* lead = endShield.get();
    if (!root || !lead || !startPoint || !endPoint) return;
    const int n = root->transform()->childCount();
    if (n == 0) return;
    const engine::Vec3 start = startPoint->transform()->localPosition();
    const engine::Vec3 end = endPoint->transform()->localPosition();
    // The gap grows with the leading shield's distance from the open end. With 7 children, the
    // leader 7 units out and a `shieldSize` of 1.08, k is 1.08 and the first six stand at 0, 1.08
    // and so on up to 5.4.
    const float k = shieldSize * engine::Vec3::distance(start, lead->transform()->localPosition()) / float(n);
    // The shields lie on the line from the open end towards the closed end, k apart.
    const engine::Vec3 dir = (end - start).normalized();
    for (int i = 0; i < n; ++i) {
        engine::Transform* child = root->transform()->GetChild(i);
        // The leader is placed by the slide, but it still uses up its index, which is why `Create`
        // puts it last.
        if (child == lead->transform()) continue;
        child->setLocalPosition(start + dir * (k * float(i)));
    }
}

void ComponentDoor::ClearShieldsRoot() {
    engine::GameObject* root = shieldsRoot.get();
    if (!root) return;
    engine::Transform* lead = endShield ? endShield->transform() : nullptr;
    // Runs backwards because each immediate removal shifts the later children down by one.
    for (int i = root->transform()->childCount() - 1; i >= 0; --i) {
        engine::Transform* child = root->transform()->GetChild(i);
        if (child != lead) engine::Engine::current().DestroyImmediate(child->gameObject());
    }
}

void ComponentDoor::Create() {
    engine::GameObject* root = shieldsRoot.get();
    engine::GameObject* prefab = shieldPrefab.get();
    if (!root || !prefab) {
        engine::Log::Error("ComponentDoor \"{0}\": no shield template or shields root", name());
        return;
    }
    ClearShieldsRoot();
    for (int i = 0; i < shieldsNum; ++i) {
        engine::GameObject* shield = engine::Instantiate(prefab, root->transform());
        shield->SetActive(true);
        if (auto* sprite = shield->GetComponent<engine::SpriteRenderer>()) sprite->sortingOrder = i;
    }
    // With the old copies cleared, the leading shield is child 0 and the new ones follow it.
    // Moving it to the end gives the copies indices from 0, so the first one lies on the open end;
    // the layout has to come after this.
    root->transform()->GetChild(0)->SetAsLastSibling();
    SetShieldPositions();
}

void ComponentDoor::describe(engine::Schema& s) {
    s.field("startPoint", &ComponentDoor::startPoint)
        .field("endPoint", &ComponentDoor::endPoint)
        .field("shieldPrefab", &ComponentDoor::shieldPrefab)
        .field("shieldsRoot", &ComponentDoor::shieldsRoot)
        .field("endShield", &ComponentDoor::endShield)
        .field("shieldsNum", &ComponentDoor::shieldsNum)
        .field("shieldSize", &ComponentDoor::shieldSize)
        .field("speed", &ComponentDoor::speed)
        .field("ease", &ComponentDoor::ease)
        .field("descrId", &ComponentDoor::descrId)
        .field("closed", &ComponentDoor::closed)
        .field("onStartOpening", &ComponentDoor::onStartOpening)
        .field("onStartClosing", &ComponentDoor::onStartClosing)
        .method("Open", &ComponentDoor::Open)
        .method("Close", &ComponentDoor::Close)
        .method("Switch", &ComponentDoor::Switch)
        .method("OpenImmediately", &ComponentDoor::OpenImmediately)
        .method("CloseImmediately", &ComponentDoor::CloseImmediately)
        .method("Create", &ComponentDoor::Create);
}
ENGINE_REGISTER(ComponentDoor)

}  // namespace PellixScripts
