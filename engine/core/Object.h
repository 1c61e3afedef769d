#pragma once
// Identity and lifetime of engine objects, and the weak handle that outlives them safely.
#include <cstdint>
#include <memory>
#include <type_traits>

namespace engine {

/// Shared between an object and every handle to it; cleared when the object is destroyed.
struct LifeToken {
    bool alive = true;
};

/// Base of game objects and components: an id and a lifetime that handles can observe.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    /// Unique for the run, increasing in creation order.
    uint64_t instanceId() const { return id_; }
    /// False once the object has been destroyed (at the end of the frame of its Destroy).
    bool alive() const { return life_->alive; }
    const std::shared_ptr<LifeToken>& life() const { return life_; }

protected:
    void markDead() { life_->alive = false; }

private:
    std::shared_ptr<LifeToken> life_;
    uint64_t id_;
};

/// A weak handle to an object or to one of its interfaces: reads null once the target is destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) { reset(p); }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& o) : life_(o.lifeToken()), ptr_(o.rawUnchecked()) {}

    void reset(T* p = nullptr) {
        ptr_ = p;
        life_.reset();
        if (p) {
            if constexpr (std::is_base_of_v<Object, T>) life_ = static_cast<const Object*>(p)->life();
            else if constexpr (requires(const T* t) { t->lifeToken(); }) life_ = p->lifeToken();
            else if constexpr (std::is_polymorphic_v<T>) {
                if (auto* o = dynamic_cast<const Object*>(p)) life_ = o->life();
            }
        }
    }
    /// The target, or null when there is none or it has been destroyed.
    T* get() const { return (life_ && life_->alive) ? ptr_ : (life_ ? nullptr : ptr_); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* p) const { return get() == p; }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }

    template <class U>
    Ref<U> as() const { return Ref<U>(dynamic_cast<U*>(get())); }

    const std::shared_ptr<LifeToken>& lifeToken() const { return life_; }
    T* rawUnchecked() const { return ptr_; }

private:
    std::shared_ptr<LifeToken> life_;
    T* ptr_ = nullptr;
};

/// True when the pointer is set and its object is still alive.
template <class T>
bool isAlive(const T* p) {
    if (!p) return false;
    if constexpr (std::is_base_of_v<Object, T>) return static_cast<const Object*>(p)->alive();
    else if constexpr (std::is_polymorphic_v<T>) {
        if (auto* o = dynamic_cast<const Object*>(p)) return o->alive();
    }
    return true;
}

}  // namespace engine
