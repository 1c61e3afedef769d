/*
 * Drives the loading screen as two tween sequences over three rects. Show first snaps the parts to
 * start positions derived from the curtains' size, then moves them in one by one; Hide moves them
 * out from wherever they stand, so it sets no start positions. Both report through onComplete,
 * which also runs at once when a reference is missing, so a caller waiting for the window is not
 * left hanging.
 */
#include "game/core/Win_Loading.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Schema.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/RectTransform.h"

namespace {
void Finish(const WindowsSystem::Action& fn) {
    if (fn) fn();
}
}  // namespace

void Win_Loading::describe(engine::Schema& s) {
    s.base<WindowsSystem::Win_Basic>()
        .field("curtains", &Win_Loading::curtains)
        .field("platform", &Win_Loading::platform)
        .field("pellix", &Win_Loading::pellix);
}
ENGINE_REGISTER(Win_Loading)

namespace {
constexpr float kMove = 0.3f;

engine::Tween MoveY(engine::RectTransform& rect, float y) {
    return engine::DOLocalMoveY(*rect.transform(), y, kMove).SetEase(engine::Ease::Linear);
}
engine::Tween MoveX(engine::RectTransform& rect, float x) {
    return engine::DOLocalMoveX(*rect.transform(), x, kMove).SetEase(engine::Ease::Linear);
}
void Place(engine::RectTransform& rect, float x, float y) { rect.transform()->setLocalPosition({x, y, 0}); }
}  // namespace

void Win_Loading::Show(WindowsSystem::Action onComplete) {
    engine::RectTransform *c = curtains.get(), *p = platform.get(), *h = pellix.get();
    if (!c || !p || !h) {
        engine::Log::Error("Win_Loading on \"{0}\": the curtains, the platform or the hero is missing", name());
        Finish(onComplete);
        return;
    }
    const engine::Vec2 size = c->size();
    // With curtains of 1920 by 1080, the curtains start at y 1080, the platform at y -1080 and the
    // hero at x -1920. Each part keeps its other coordinate.
    Place(*c, c->transform()->localPosition().x, size.y);
    Place(*p, p->transform()->localPosition().x, -size.y);
    Place(*h, -size.x, h->transform()->localPosition().y);
    // Appended moves run one after another, so onComplete comes after 3 x 0.3 = 0.9 s.
    engine::Tweens::NewSequence(this)
        .Append(MoveY(*c, 0))
        .Append(MoveY(*p, -40))
        .Append(MoveX(*h, 0))
        .SetUnscaled()
        .OnComplete([onComplete = std::move(onComplete)] { Finish(onComplete); });
}

void Win_Loading::Hide(WindowsSystem::Action onComplete) {
    engine::RectTransform *c = curtains.get(), *p = platform.get(), *h = pellix.get();
    if (!c || !p || !h) {
        engine::Log::Error("Win_Loading on \"{0}\": the curtains, the platform or the hero is missing", name());
        Finish(onComplete);
        return;
    }
    const engine::Vec2 size = c->size();
    engine::Tweens::NewSequence(this)
        .Append(MoveX(*h, size.x))
        .Append(MoveY(*p, -size.y))
        .Append(MoveY(*c, size.y))
        .SetUnscaled()
        .OnComplete([onComplete = std::move(onComplete)] { Finish(onComplete); });
}
