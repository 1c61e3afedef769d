#pragma once
// Tweens of UI looks: a canvas group's alpha and a graphic's colour. Each is linked to the
// component it changes, so it dies silently with it, and KillTweensOf(its object) finds it.
// Durations in seconds (scaled time unless SetUnscaled).
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace engine {

/// The group's alpha, 0..1.
inline Tween DOFade(CanvasGroup& group, float to, float seconds) {
    Ref<CanvasGroup> g(&group);
    return Tweens::To<float>(&group, [g] { return g ? g->alpha : 0.0f; }, [g](float a) { if (g) g->alpha = a; }, to, seconds);
}

/// The alpha of an image's or a text's colour, 0..1.
inline Tween DOFade(Graphic& graphic, float to, float seconds) {
    Ref<Graphic> g(&graphic);
    return Tweens::To<float>(&graphic, [g] { return g ? g->color.a : 0.0f; }, [g](float a) { if (g) g->color.a = a; }, to,
                             seconds);
}

/// The whole colour of an image or a text.
inline Tween DOColor(Graphic& graphic, Color to, float seconds) {
    Ref<Graphic> g(&graphic);
    return Tweens::To<Color>(&graphic, [g] { return g ? g->color : Color{}; }, [g](Color c) { if (g) g->color = c; }, to,
                             seconds);
}

}  // namespace engine
