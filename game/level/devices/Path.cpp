/*
 * Edits and reads a path whose points are the children of a container object. The child order is
 * the only record of the path, so an index is valid only until the children change. Adding raises
 * its event after the point exists, and removing raises its event while the point is still there.
 */
#include "game/level/devices/Path.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace PellixScripts {

engine::GameObject* Path::AddPoint() {
    engine::GameObject* container = pathContainer.get();
    if (!container) {
        engine::Log::Error("Path {0}: no point container to add a point to", name());
        return nullptr;
    }
    engine::Transform* t = container->transform();
    engine::GameObject* point = engine::GameObject::Create("point" + std::to_string(t->childCount() + 1), t);
    // The point is already a child of the container, so local zero puts it at the container's own
    // position.
    point->transform()->setLocalPosition({0, 0, 0});
    onPointAdd.invoke(point);
    return point;
}

void Path::RemovePoint(int pointID) {
    engine::GameObject* container = pathContainer.get();
    if (!container || pointID < 0 || pointID >= container->transform()->childCount()) {
        engine::Log::Error("Path {0}: no point {1} to remove", name(), pointID);
        return;
    }
    // Raised before the removal so that a listener can still read the point at this index.
    onPointDelete.invoke(pointID);
    // The listener may have changed the children; look the index up again.
    container = pathContainer.get();
    // Only the upper bound needs a second test, since pointID was found not to be negative above.
    if (!container || pointID >= container->transform()->childCount()) return;
    // Later points move down by one: after removing index 1 of four, the former index 2 is index
    // 1. Code that removes several should go from the highest index down.
    engine::Engine::current().DestroyImmediate(container->transform()->GetChild(pointID)->gameObject());
}

std::vector<engine::Ref<engine::GameObject>> Path::GetPathPoints() const {
    std::vector<engine::Ref<engine::GameObject>> points;
    if (engine::GameObject* container = pathContainer.get()) {
        engine::Transform* t = container->transform();
        // The list is a snapshot: points added or removed later do not change its length or order.
        for (int i = 0; i < t->childCount(); ++i) points.emplace_back(t->GetChild(i)->gameObject());
    }
    return points;
}

void Path::RenamePoints() {
    engine::GameObject* container = pathContainer.get();
    if (!container) return;
    engine::Transform* t = container->transform();
    // Changes names only; the order of the path stays as it is.
    for (int i = 0; i < t->childCount(); ++i) t->GetChild(i)->gameObject()->setName("point" + std::to_string(i));
}

void Path::describe(engine::Schema& s) {
    s.field("pathContainer", &Path::pathContainer)
        .method("AddPoint", &Path::AddPoint)
        .method("RemovePoint", &Path::RemovePoint)
        .method("RenamePoints", &Path::RenamePoints);
}
ENGINE_REGISTER(Path)

void PathDrawer::describe(engine::Schema&) {}
ENGINE_REGISTER(PathDrawer)

void PointDrawer::describe(engine::Schema&) {}
ENGINE_REGISTER(PointDrawer)

}  // namespace PellixScripts
