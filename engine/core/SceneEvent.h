#pragma once
// Scene events: calls wired in data ("call this method on that object's component, with this
// argument") followed by listeners added at run time.
//
// Data form: a list of calls
//   [{"target": {"ref": "door"}, "component": "Door", "method": "Open"},
//    {"target": {"ref": "lamp"}, "component": "Lamp", "method": "SetLevel", "arg": 2},
//    {"target": {"ref": "lamp"}, "component": "Lamp", "method": "SetOn", "dynamic": true}]
// "arg" is a constant of the method's parameter kind; "dynamic" passes the event's own argument.
#include <string>
#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Schema.h"

namespace engine {

struct PersistentCall {
    Ref<GameObject> target;
    std::string component;
    std::string method;
    SceneValue arg;
    bool dynamic = false;
    ArgKind kind = ArgKind::None;
};

class SceneEventBase {
public:
    std::vector<PersistentCall>& calls() { return calls_; }
    const std::vector<PersistentCall>& calls() const { return calls_; }
    int persistentCount() const { return int(calls_.size()); }
    /// Adds a wired call from code (as the data would).
    void addPersistent(GameObject* target, std::string component, std::string method, SceneValue arg = {}, bool dynamic = false);
    /// A token that lives until the calls are read again: references still pending from an
    /// earlier read (a template's list that an override replaces) see it expired and skip.
    std::weak_ptr<const int> renewReadToken() {
        readToken_ = std::make_shared<const int>(0);
        return readToken_;
    }

protected:
    /// Runs the wired calls; a failing one is logged and the rest still run.
    void invokePersistent(const SceneValue& dynamicArg) const;
    std::vector<PersistentCall> calls_;
    std::shared_ptr<const int> readToken_;
};

template <class... Args>
class SceneEvent : public SceneEventBase {
    static_assert(sizeof...(Args) <= 1, "a scene event carries at most one argument");

public:
    Event<Args...>& listeners() { return listeners_; }
    EventToken AddListener(std::function<void(Args...)> fn) { return listeners_.add(std::move(fn)); }
    template <class O>
    EventToken AddListener(O* owner, std::function<void(Args...)> fn) { return listeners_.add(owner, std::move(fn)); }
    bool RemoveListener(EventToken t) { return listeners_.remove(t); }
    void RemoveAllListeners() { listeners_.clear(); }

    void Invoke(Args... args) const {
        invokePersistent(toValue(args...));
        listeners_.invoke(args...);
    }
    void operator()(Args... args) const { Invoke(args...); }

private:
    static SceneValue toValue() { return {}; }
    template <class A>
    static SceneValue toValue(const A& a) {
        using D = std::remove_cvref_t<A>;
        if constexpr (std::is_same_v<D, bool>) return a;
        else if constexpr (std::is_integral_v<D> || std::is_enum_v<D>) return int(a);
        else if constexpr (std::is_floating_point_v<D>) return float(a);
        else if constexpr (std::is_convertible_v<D, std::string>) return std::string(a);
        else if constexpr (std::is_pointer_v<D>) {
            if constexpr (std::is_polymorphic_v<std::remove_pointer_t<D>>) return Ref<Object>(dynamic_cast<Object*>(a));
            else return {};
        } else return {};
    }
    Event<Args...> listeners_;
};

/// Reads and writes the wired calls; the target's component and method are checked once every object exists.
void readSceneEvent(const Json& j, SceneEventBase& ev, LoadContext& ctx);
Json writeSceneEvent(const SceneEventBase& ev, SaveContext& ctx);

template <class... Args>
struct Codec<SceneEvent<Args...>> {
    static void read(const Json& j, SceneEvent<Args...>& v, LoadContext& ctx) { readSceneEvent(j, v, ctx); }
    static Json write(const SceneEvent<Args...>& v, SaveContext& ctx) { return writeSceneEvent(v, ctx); }
};

}  // namespace engine
