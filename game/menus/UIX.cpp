/*
 * Updates the canvases and then recomputes layout groups and size fitters from the leaves up, so a
 * parent measures children that are already sized.
 */
#include "game/menus/UIX.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"

namespace {
void walk(engine::Transform* t) {
    if (!t) return;
    for (int i = 0; i < t->childCount(); ++i) walk(t->GetChild(i));
    engine::GameObject* go = t->gameObject();
    // Groups go before fitters, because a fitter takes its size from the inputs the groups have
    // just calculated.
    for (engine::LayoutGroup* group : go->GetComponents<engine::LayoutGroup>()) {
        group->CalculateLayoutInputVertical();
        group->CalculateLayoutInputHorizontal();
    }
    for (engine::ContentSizeFitter* fitter : go->GetComponents<engine::ContentSizeFitter>()) {
        fitter->SetLayoutVertical();
        fitter->SetLayoutHorizontal();
    }
}
}  // namespace

void UIX::UpdateLayout(engine::Transform* transform) {
    engine::Canvas::ForceUpdateCanvases();
    walk(transform);
}
