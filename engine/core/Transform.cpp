#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace engine {

Transform::Transform(GameObject* owner) : owner_(owner) {}
Transform::~Transform() = default;

const std::shared_ptr<LifeToken>& Transform::lifeToken() const { return owner_->life(); }

void Transform::setLocalPosition(Vec3 p) { localPosition_ = p; touched(); }
void Transform::setLocalRotation(const Quat& q) { localRotation_ = q.normalized(); touched(); }
void Transform::setLocalScale(Vec3 s) { localScale_ = s; touched(); }

Transform* Transform::parent() const { return parent_ ? parent_->transform() : nullptr; }

Transform* Transform::root() const {
    const Transform* t = this;
    while (t->parent_) t = t->parent_->transform();
    return const_cast<Transform*>(t);
}

Mat4 Transform::localToWorldMatrix() const {
    Mat4 m = Mat4::trs(localPosition_, localRotation_, localScale_);
    for (GameObject* p = parent_; p; p = p->transform()->parent_) {
        const Transform& t = *p->transform();
        m = Mat4::trs(t.localPosition_, t.localRotation_, t.localScale_) * m;
    }
    return m;
}

Vec3 Transform::position() const {
    if (!parent_) return localPosition_;
    return parent_->transform()->localToWorldMatrix().point(localPosition_);
}

void Transform::setPosition(Vec3 p) {
    if (!parent_) setLocalPosition(p);
    else setLocalPosition(parent_->transform()->worldToLocalMatrix().point(p));
}

Quat Transform::rotation() const {
    Quat q = localRotation_;
    for (GameObject* p = parent_; p; p = p->transform()->parent_) q = p->transform()->localRotation_ * q;
    return q;
}

void Transform::setRotation(const Quat& q) {
    if (!parent_) setLocalRotation(q);
    else setLocalRotation(parent_->transform()->rotation().inverse() * q);
}

Vec3 Transform::lossyScale() const {
    Vec3 s = localScale_;
    for (GameObject* p = parent_; p; p = p->transform()->parent_) s = Vec3::scale(p->transform()->localScale_, s);
    return s;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= int(children_.size())) return nullptr;
    return children_[size_t(index)]->transform();
}

std::vector<std::unique_ptr<GameObject>>& Transform::siblings() const {
    if (parent_) return parent_->transform()->children_;
    return owner_->scene()->roots_;
}

int Transform::GetSiblingIndex() const {
    auto& list = siblings();
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == owner_) return int(i);
    return 0;
}

void Transform::SetSiblingIndex(int index) {
    auto& list = siblings();
    int cur = GetSiblingIndex();
    auto self = std::move(list[size_t(cur)]);
    list.erase(list.begin() + cur);
    index = std::clamp(index, 0, int(list.size()));
    list.insert(list.begin() + index, std::move(self));
    touched();
}

Transform* Transform::Find(std::string_view path) const {
    const Transform* t = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (part.empty()) continue;
        const Transform* next = nullptr;
        for (auto& c : t->children_)
            if (c->name() == part) { next = c->transform(); break; }
        if (!next) return nullptr;
        t = next;
    }
    return const_cast<Transform*>(t);
}

bool Transform::IsChildOf(const Transform* other) const {
    for (const Transform* t = this; t; t = t->parent()) if (t == other) return true;
    return false;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    GameObject* np = newParent ? newParent->gameObject() : nullptr;
    if (np == parent_ && np) return;
    if (newParent && newParent->IsChildOf(this)) return;  // would make a cycle
    Vec3 wp = position();
    Quat wr = rotation();
    Vec3 ws = lossyScale();

    auto& from = siblings();
    std::unique_ptr<GameObject> self;
    for (size_t i = 0; i < from.size(); ++i)
        if (from[i].get() == owner_) { self = std::move(from[i]); from.erase(from.begin() + long(i)); break; }
    if (!self) return;

    Scene* targetScene = np ? np->scene() : owner_->scene();
    parent_ = np;
    if (np) np->transform()->children_.push_back(std::move(self));
    else targetScene->roots_.push_back(std::move(self));
    owner_->setScene(targetScene);

    if (worldPositionStays) {
        setPosition(wp);
        setRotation(wr);
        if (np) {
            Vec3 ps = np->transform()->lossyScale();
            auto safe = [](float a, float b) { return std::fabs(b) < 1e-12f ? a : a / b; };
            localScale_ = {safe(ws.x, ps.x), safe(ws.y, ps.y), safe(ws.z, ps.z)};
        } else {
            localScale_ = ws;
        }
    }
    touched();
    owner_->refreshActive(np ? np->activeInHierarchy() : true);
}

}  // namespace engine
