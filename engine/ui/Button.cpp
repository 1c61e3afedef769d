/*
 * Turns pointer events and the interactable flag into a tint on a graphic and, for buttons, into a
 * click event. The pointer handlers, SetInteractable and the per-frame Update all end in
 * applyState, which compares the current state with the one last shown and starts a colour fade
 * when they differ. Enabling forces the tint at once, and disabling restores white and forgets
 * what was shown.
 */
#include "engine/ui/Button.h"

#include "engine/core/GameObject.h"
#include "engine/core/Schema.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EnumNames.h"
#include "engine/ui/Graphic.h"

namespace engine {

bool enumFromName(std::string_view s, Selectable::Transition& v) {
    static const char* const names[] = {"None", "ColorTint"};
    return enumFromList(s, v, names);
}

void ColorBlock::describeRecord(RecordSchema<ColorBlock>& s) {
    s.field("normalColor", &ColorBlock::normalColor)
        .field("pressedColor", &ColorBlock::pressedColor)
        .field("disabledColor", &ColorBlock::disabledColor)
        .field("colorMultiplier", &ColorBlock::colorMultiplier)
        .field("fadeDuration", &ColorBlock::fadeDuration);
}

void Selectable::describeSelectable(Schema& s) {
    s.field("interactable", &Selectable::interactable)
        .field("transition", &Selectable::transition)
        .field("colors", &Selectable::colors)
        .field("targetGraphic", &Selectable::targetGraphic)
        .method("SetInteractable", &Selectable::SetInteractable);
}

Graphic* Selectable::graphic() const {
    if (Graphic* g = targetGraphic.get()) return g;
    return gameObject()->GetComponent<Graphic>();
}

void Selectable::SetInteractable(bool on) {
    interactable = on;
    // Drops a press in progress, so turning the control on again under a held finger shows Normal,
    // not Pressed.
    if (!on) pressed_ = false;
    applyState(false);
}

bool Selectable::IsInteractable() const { return interactable && CanvasGroup::EffectOn(gameObject()).interactable; }

Selectable::State Selectable::currentState() const {
    if (!IsInteractable()) return State::Disabled;
    return pressed_ ? State::Pressed : State::Normal;
}

void Selectable::applyState(bool instant) {
    State s = currentState();
    // This runs every frame, so an unchanged state must return here; otherwise the fade would be
    // restarted each time.
    if (shownOnce_ && s == shown_ && !instant) return;
    shown_ = s;
    shownOnce_ = true;
    Graphic* g = graphic();
    if (!g || transition != Transition::ColorTint) return;
    // Disabled wins over Pressed. With pressedColor red 0.784 and a multiplier of 1.25 the graphic
    // fades towards red 0.98; alpha is multiplied as well.
    Color c = s == State::Disabled ? colors.disabledColor : s == State::Pressed ? colors.pressedColor : colors.normalColor;
    float m = colors.colorMultiplier;
    c = {c.r * m, c.g * m, c.b * m, c.a * m};
    g->CrossFadeColor(c, instant ? 0 : colors.fadeDuration);
}

void Selectable::OnEnable() { applyState(true); }

void Selectable::OnDisable() {
    // A disabled control may miss the release, so the press is cleared here.
    pressed_ = false;
    if (Graphic* g = graphic(); g && transition == Transition::ColorTint) g->CrossFadeColor(Color::white(), 0);
    shownOnce_ = false;
}

// Canvas groups above can change without telling the button, so the state is checked each frame.
void Selectable::Update() { applyState(false); }

void Selectable::OnPointerDown(PointerEventData&) {
    if (!IsInteractable()) return;
    pressed_ = true;
    applyState(false);
}

void Selectable::OnPointerUp(PointerEventData&) {
    pressed_ = false;
    applyState(false);
}

void Button::describe(Schema& s) {
    describeSelectable(s);
    s.field("onClick", &Button::onClick).method("Press", &Button::Press);
}
ENGINE_REGISTER(Button)

void Button::Press() {
    // Code can call this without a pointer, so the checks sit here and not in OnPointerClick.
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    onClick.Invoke();
}

void Button::OnPointerClick(PointerEventData&) { Press(); }

}  // namespace engine
