#pragma once
// A chain of points laid out in the scene: the children of `pathContainer`, in child order.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Schema.h"

namespace PellixScripts {

class Path : public engine::Behaviour {
    ENGINE_COMPONENT(Path)
public:
    engine::Ref<engine::GameObject> pathContainer;
    /// A point was added (layout tools).
    engine::Event<engine::GameObject*> onPointAdd;
    /// The point at this index is about to be removed (layout tools).
    engine::Event<int> onPointDelete;

    /// A new child "point<n>" (n = children before + 1) at local zero; null without a container.
    engine::GameObject* AddPoint();
    /// Destroys the child at `pointID` at once; an index it does not have is logged and ignored.
    void RemovePoint(int pointID);
    /// A new list of the container's children, in order; empty without a container.
    std::vector<engine::Ref<engine::GameObject>> GetPathPoints() const;
    /// Names every child "point<i>", counting from 0.
    void RenamePoints();
};

/// Marks a path for the level layout tools; no behaviour in the game.
class PathDrawer : public engine::Behaviour {
    ENGINE_COMPONENT(PathDrawer)
};

/// Marks a point for the level layout tools; no behaviour in the game.
class PointDrawer : public engine::Behaviour {
    ENGINE_COMPONENT(PointDrawer)
};

}  // namespace PellixScripts
