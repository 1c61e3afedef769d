#include "engine/core/Scene.h"

namespace engine {

Scene::~Scene() {
    // Children first, so that no object outlives its parent's list.
    while (!roots_.empty()) roots_.pop_back();
}

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> r;
    r.reserve(roots_.size());
    for (auto& g : roots_) r.push_back(g.get());
    return r;
}

GameObject* Scene::FindRoot(std::string_view name) const {
    for (auto& g : roots_)
        if (g->name() == name) return g.get();
    return nullptr;
}

}  // namespace engine
