#pragma once
// Multicast events with delegate semantics.
//
// - add/remove by (owner, member function), or by the token that add returns;
// - adding the same handler twice calls it twice; removing takes the last one added;
// - a dispatch runs over the handlers present when it starts: one added during it is not
//   called, one removed during it still is; handlers whose owner object is gone are skipped.
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Object.h"

namespace engine {

/// Names one subscription; 0 is none.
using EventToken = uint64_t;

namespace detail {
EventToken nextEventToken();

/// Comparable identity of a member-function pointer.
struct MethodKey {
    unsigned char bytes[2 * sizeof(void*)] = {};
    template <class M>
    static MethodKey of(M m) {
        static_assert(sizeof(M) <= sizeof(bytes));
        MethodKey k;
        std::memcpy(k.bytes, &m, sizeof(M));
        return k;
    }
    bool operator==(const MethodKey& o) const { return std::memcmp(bytes, o.bytes, sizeof(bytes)) == 0; }
};
}  // namespace detail

template <class... Args>
class Event {
public:
    using Fn = std::function<void(Args...)>;

    /// Adds a free handler.
    EventToken add(Fn fn) { return push(nullptr, nullptr, {}, false, std::move(fn)); }
    /// Adds a handler owned by `owner`: skipped once the owner is gone, removable with remove(owner).
    template <class O>
    EventToken add(O* owner, Fn fn) {
        return push(owner, lifeOf(owner), {}, false, std::move(fn));
    }
    /// Adds a member function of `owner`.
    template <class O, class R, class... P>
    EventToken add(O* owner, R (O::*method)(P...)) {
        return push(owner, lifeOf(owner), detail::MethodKey::of(method), true,
                    [owner, method](Args... a) { (owner->*method)(a...); });
    }
    /// Removes the last-added handler (owner, method); true when one was removed.
    template <class O, class R, class... P>
    bool remove(O* owner, R (O::*method)(P...)) {
        auto key = detail::MethodKey::of(method);
        for (size_t i = handlers_.size(); i-- > 0;) {
            auto& h = *handlers_[i];
            if (h.hasMethod && h.owner == static_cast<const void*>(owner) && h.method == key) {
                handlers_.erase(handlers_.begin() + long(i));
                return true;
            }
        }
        return false;
    }
    bool remove(EventToken token) {
        for (size_t i = handlers_.size(); i-- > 0;)
            if (handlers_[i]->token == token) {
                handlers_.erase(handlers_.begin() + long(i));
                return true;
            }
        return false;
    }
    /// Removes every handler owned by `owner`.
    template <class O>
    void removeAll(O* owner) {
        std::erase_if(handlers_, [&](const std::shared_ptr<Handler>& h) { return h->owner == static_cast<const void*>(owner); });
    }
    void clear() { handlers_.clear(); }
    bool empty() const { return handlers_.empty(); }
    size_t count() const { return handlers_.size(); }

    /// Calls every handler of the snapshot in order; an exception in one is logged and the rest still run.
    void operator()(Args... args) const { invoke(args...); }
    void invoke(Args... args) const {
        if (handlers_.empty()) return;
        auto snapshot = handlers_;
        for (auto& h : snapshot) {
            if (h->life && !h->life->alive) continue;
            try {
                h->fn(args...);
            } catch (const std::exception& e) {
                Log::Error("Event handler failed: {0}", e.what());
            }
        }
    }

private:
    struct Handler {
        EventToken token;
        const void* owner;
        std::shared_ptr<LifeToken> life;
        detail::MethodKey method;
        bool hasMethod;
        Fn fn;
    };
    template <class O>
    static std::shared_ptr<LifeToken> lifeOf(O* owner) {
        if constexpr (std::is_base_of_v<Object, O>) return owner ? static_cast<const Object*>(owner)->life() : nullptr;
        else if constexpr (std::is_polymorphic_v<O>) {
            if (auto* o = dynamic_cast<const Object*>(owner)) return o->life();
            return nullptr;
        } else return nullptr;
    }
    EventToken push(const void* owner, std::shared_ptr<LifeToken> life, detail::MethodKey key, bool hasMethod, Fn fn) {
        auto h = std::make_shared<Handler>();
        h->token = detail::nextEventToken();
        h->owner = owner;
        h->life = std::move(life);
        h->method = key;
        h->hasMethod = hasMethod;
        h->fn = std::move(fn);
        handlers_.push_back(std::move(h));
        return handlers_.back()->token;
    }
    std::vector<std::shared_ptr<Handler>> handlers_;
};

}  // namespace engine
