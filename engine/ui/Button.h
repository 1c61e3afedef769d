#pragma once
// Buttons: a press and a release over the button clicks it, unless a drag began in between.
#include "engine/core/SceneEvent.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

class Graphic;

/// The tint a selectable applies to its target graphic in each state.
struct ColorBlock {
    Color normalColor = Color::white();
    Color pressedColor{0.784f, 0.784f, 0.784f, 1};
    Color disabledColor{0.784f, 0.784f, 0.784f, 0.502f};
    /// Multiplies every tint (1..5).
    float colorMultiplier = 1;
    /// Seconds (unscaled) a tint change takes.
    float fadeDuration = 0.1f;
    static void describeRecord(RecordSchema<ColorBlock>& s);
};

/// A control with an interactable flag and a tinted look per state.
class Selectable : public Behaviour, public IPointerDownHandler, public IPointerUpHandler {
public:
    enum class Transition { None = 0, ColorTint = 1 };
    enum class State { Normal, Pressed, Disabled };

    /// Reacts to touches (also needs every canvas group above to be interactable).
    bool interactable = true;
    Transition transition = Transition::ColorTint;
    ColorBlock colors;
    /// The graphic that shows the state; none means the image on the same object.
    Ref<Graphic> targetGraphic;

    void SetInteractable(bool on);
    /// Interactable and every canvas group above allows interaction.
    bool IsInteractable() const;
    State currentState() const;

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    static void describeSelectable(Schema& s);

protected:
    Graphic* graphic() const;
    void applyState(bool instant);

private:
    bool pressed_ = false;
    State shown_ = State::Normal;
    bool shownOnce_ = false;
};

bool enumFromName(std::string_view s, Selectable::Transition& v);

class Button : public Selectable, public IPointerClickHandler {
    ENGINE_COMPONENT(Button)
public:
    /// Raised on a click while the button is interactable.
    SceneEvent<> onClick;

    void OnPointerClick(PointerEventData& e) override;
    /// Clicks the button from code (runs onClick when active and interactable).
    void Press();
};

}  // namespace engine
