/*
 * Implements the shared journal, the object and collider builders and the journal counter that the
 * physics tests use.
 */
#include "PhysicsFixtures.h"

#include "engine/core/Schema.h"

using namespace engine;

namespace physicstest {

std::vector<std::string>& journal() {
    // Built on first use and shared by all tests in the process, so fixtures clear it in SetUp.
    static std::vector<std::string> j;
    return j;
}

// Describing the mask lets scene files set it by key.
void Reporter::describe(Schema& s) { s.field("mask", &Reporter::mask); }
ENGINE_REGISTER(Reporter)

GameObject* makeObject(const std::string& name, Vec2 pos, const RigidbodyType2D* type, Transform* parent) {
    GameObject* g = GameObject::Create(name, parent);
    g->transform()->setPosition({pos.x, pos.y, 0});
    if (type) g->AddComponent<Rigidbody2D>()->setBodyType(*type);
    return g;
}

BoxCollider2D* addBox(GameObject* g, Vec2 size, bool trigger) {
    auto* b = g->AddComponent<BoxCollider2D>();
    b->setSize(size);
    b->setIsTrigger(trigger);
    return b;
}

CircleCollider2D* addCircle(GameObject* g, float radius, bool trigger) {
    auto* c = g->AddComponent<CircleCollider2D>();
    c->setRadius(radius);
    c->setIsTrigger(trigger);
    return c;
}

// Matches substrings: "zone:TriggerEnter" counts enters from any other object.
int count(const std::string& fragment) {
    int n = 0;
    for (auto& l : journal())
        if (l.find(fragment) != std::string::npos) ++n;
    return n;
}

}  // namespace physicstest
