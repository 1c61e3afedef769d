/*
 * Stores calls that are wired up as data (target object, component type, method and argument),
 * runs them, and converts them to and from JSON. Reading checks component and method names against
 * the registry at once, but object references are deferred until the objects can be resolved, and
 * the callbacks then fill in the stored calls. Invoking looks up the component on the target anew
 * each time, so no component pointer is kept between calls. Saving writes the same members that
 * reading accepts.
 */
#include "engine/core/SceneEvent.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

void SceneEventBase::addPersistent(GameObject* target, std::string component, std::string method, SceneValue arg,
                                   bool dynamic) {
    PersistentCall c;
    c.target.reset(target);
    c.component = std::move(component);
    c.method = std::move(method);
    c.arg = std::move(arg);
    c.dynamic = dynamic;
    // An unknown component or method is not rejected here; the call is stored with its default
    // `kind`.
    if (const ComponentType* t = Registry::find(c.component))
        if (const MethodInfo* m = t->schema().findMethod(c.method)) c.kind = m->arg;
    calls_.push_back(std::move(c));
}

void SceneEventBase::invokePersistent(const SceneValue& dynamicArg) const {
    if (calls_.empty()) return;
    auto calls = calls_;  // a call may rewire this event
    for (const auto& call : calls) {
        GameObject* go = call.target.get();
        // A call with an empty target is skipped silently, while a missing component below is
        // logged.
        if (!go) continue;
        const ComponentType* t = Registry::find(call.component);
        if (!t) {
            Log::Error("Scene event: unknown component type \"{0}\"", call.component);
            continue;
        }
        Component* target = nullptr;
        for (auto& c : go->components()) {
            const Component& held = *c;
            // Compares the object's exact runtime type or its type name. The first match wins, so
            // with two components of one type the call goes to the earlier one.
            if (t->type == std::type_index(typeid(held)) || std::string_view(c->typeName()) == call.component) {
                target = c.get();
                break;
            }
        }
        if (!target) {
            Log::Error("Scene event: \"{0}\" has no {1}", go->name(), call.component);
            continue;
        }
        // A dynamic call passes on the value given by whoever raised the event; the others use
        // their stored argument.
        Registry::invoke(*target, call.method, call.dynamic ? dynamicArg : call.arg);
    }
}

namespace {
// The method's declared kind, not the JSON type, decides how the value is read. Object arguments
// yield nothing here because they go through a deferred reference.
SceneValue readConstant(const Json& j, ArgKind kind, LoadContext& ctx, PersistentCall& call) {
    switch (kind) {
        case ArgKind::None: return {};
        case ArgKind::Bool: { bool v = false; readValue(j, v, ctx); return v; }
        case ArgKind::Int: { int v = 0; readValue(j, v, ctx); return v; }
        case ArgKind::Float: { float v = 0; readValue(j, v, ctx); return v; }
        case ArgKind::String: { std::string v; readValue(j, v, ctx); return v; }
        case ArgKind::Object: return {};
    }
    return {};
}
}  // namespace

void readSceneEvent(const Json& j, SceneEventBase& ev, LoadContext& ctx) {
    if (!j.is_array()) dataError("expected a list of calls, got " + jsonKind(j));
    auto& calls = ev.calls();
    calls.clear();
    // Pending references hold the call itself (its storage moves with the event) and the token of
    // this read, which expires when the list is read again and the calls are replaced.
    const std::weak_ptr<const int> token = ev.renewReadToken();
    // The deferred callbacks below keep pointers into this vector. Reserving the full size first
    // means emplace_back never reallocates and moves the calls from under them.
    calls.reserve(j.size());
    for (size_t i = 0; i < j.size(); ++i) {
        const Json& c = j[i];
        // Prefix for error messages, counting from 0: the second call in the list is "call 1".
        const std::string at = "call " + std::to_string(i);
        if (!c.is_object()) dataError(at + ": expected an object");
        for (auto it = c.begin(); it != c.end(); ++it) {
            const std::string& k = it.key();
            // Unknown members are errors, so a misspelt "dynamc" is reported instead of being
            // ignored.
            if (k != "target" && k != "component" && k != "method" && k != "arg" && k != "dynamic")
                dataError(at + ": unknown member \"" + k + "\"");
        }
        if (!c.contains("target") || !c.contains("component") || !c.contains("method"))
            dataError(at + ": a call needs target, component and method");
        calls.emplace_back();
        PersistentCall& call = calls.back();
        if (!c["component"].is_string() || !c["method"].is_string()) dataError(at + ": component and method are texts");
        call.component = c["component"].get<std::string>();
        call.method = c["method"].get<std::string>();
        call.dynamic = c.value("dynamic", false);
        const ComponentType* t = Registry::find(call.component);
        // The code after each of these checks relies on dataError leaving by an exception: `t` and
        // `m` are used without another test.
        if (!t) dataError(at + ": unknown component type \"" + call.component + "\"");
        const MethodInfo* m = t->schema().findMethod(call.method);
        if (!m) dataError(at + ": " + call.component + " has no method \"" + call.method + "\"");
        call.kind = m->arg;
        if (c.contains("arg")) {
            if (m->arg == ArgKind::None) dataError(at + ": " + call.component + "." + call.method + " takes no argument");
            if (m->arg == ArgKind::Object) {
                PersistentCall* slot = &call;
                // Index 0 means the object itself and higher ones a component counted from 1, so
                // index 3 selects components()[2]. An index past the end falls back to the object.
                ctx.deferReference(c["arg"], [slot, token](GameObject* target, int index) {
                    // The token is tested before `slot` is touched, because after a new read
                    // `slot` points at a call that has been replaced.
                    if (!target || token.expired()) return;
                    if (index > 0 && size_t(index) <= target->components().size())
                        slot->arg = Ref<Object>(target->components()[size_t(index - 1)].get());
                    else
                        slot->arg = Ref<Object>(target);
                });
            } else {
                try {
                    call.arg = readConstant(c["arg"], m->arg, ctx, call);
                } catch (const DataError& e) {
                    dataError(at + ": arg: " + e.what());
                }
            }
        }
        std::string component = call.component;
        Ref<GameObject>* slot = &call.target;
        // `component`, `at` and the current location are captured by value, since the callback may
        // run after this loop has ended and still has to name the place in its error.
        ctx.deferReference(c["target"], [slot, token, component, at, where = ctx.where()](GameObject* target, int) {
            if (!target || token.expired()) return;
            // Not null here: the same name was found in the registry before this callback was
            // queued.
            const ComponentType* t = Registry::find(component);
            bool has = false;
            for (auto& comp : target->components()) {
                const Component& held = *comp;
                if (std::type_index(typeid(held)) == t->type || std::string_view(comp->typeName()) == component) has = true;
            }
            // Checked only now because the target's components are not known until the reference
            // resolves. The target is set after the check, so a mismatch never leaves a call wired
            // to the wrong object.
            if (!has) dataError(where + ": " + at + ": the target \"" + target->name() + "\" has no " + component);
            slot->reset(target);
        });
    }
}

Json writeSceneEvent(const SceneEventBase& ev, SaveContext& ctx) {
    Json a = Json::array();
    for (const auto& call : ev.calls()) {
        Json c = Json::object();
        // An empty target is written as null, which keeps the member present as readSceneEvent
        // demands.
        c["target"] = call.target ? ctx.reference(call.target.get(), 0) : Json();
        c["component"] = call.component;
        c["method"] = call.method;
        // Left out when false, the value the reader assumes for a missing member.
        if (call.dynamic) c["dynamic"] = true;
        std::visit(
            [&](const auto& v) {
                using V = std::decay_t<decltype(v)>;
                // No argument means no "arg" member; the reader rejects one on a method that takes
                // none.
                if constexpr (std::is_same_v<V, std::monostate>) {
                } else if constexpr (std::is_same_v<V, Ref<Object>>) {
                    Object* o = v.get();
                    // An empty reference matches neither cast, so "arg" is left out for it too.
                    if (auto* g = dynamic_cast<GameObject*>(o)) c["arg"] = ctx.reference(g, 0);
                    else if (auto* comp = dynamic_cast<Component*>(o)) {
                        Json r = ctx.reference(comp->gameObject(), 0);
                        // The 1 added here is taken off again by the reader, which keeps 0 free to
                        // mean the object itself.
                        r["index"] = componentIndexOn(comp->gameObject(), comp) + 1;
                        c["arg"] = r;
                    }
                } else {
                    c["arg"] = v;
                }
            },
            call.arg);
        a.push_back(std::move(c));
    }
    return a;
}

}  // namespace engine
