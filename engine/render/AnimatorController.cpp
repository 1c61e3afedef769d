/*
 * Turns the JSON form of an animator controller into states, clips, parameters and transitions.
 * Load checks the name, looks in a shared cache, and on a miss parses the file and passes it to
 * FromJson. FromJson takes the sections in an order that lets names resolve to indexes: parameters
 * and clips, then state names, state bodies, any-state transitions and the default state. The
 * small readers report bad data through dataError, withContext adds the place, and FromJson ends
 * the exception as one log line and a null result, so no half-read controller gets out.
 */
#include "engine/render/AnimatorController.h"

#include <algorithm>
#include <filesystem>
#include <map>

#include "engine/core/AssetPath.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneLoader.h"

namespace engine {
namespace {

// Holds weak pointers, so the cache never keeps a controller alive: once its last user lets go,
// the entry expires and the next Load reads the file again. Keys are full file paths, so the same
// name under another assets folder is a separate entry.
std::map<std::string, std::weak_ptr<AnimatorController>>& cache() {
    static std::map<std::string, std::weak_ptr<AnimatorController>> c;
    return c;
}

// Runs f and puts `where` in front of the message of a DataError that leaves it. Nested calls
// build the path from the inside out, as in: clip "Blink": curve 1: key 0: a key is [time, value].
// Other exception types pass through without the prefix.
template <class F>
void withContext(const std::string& where, F&& f) {
    try {
        f();
    } catch (const DataError& e) {
        dataError(where + ": " + e.what());
    }
}

// Goes before allowOnly, whose it.key() has meaning only for an object. Like the other checks
// here, it relies on dataError throwing: the code after a failed check uses the value as if the
// check had held.
void expectObject(const Json& j, const char* what) {
    if (!j.is_object()) dataError(std::string(what) + " is an object, got " + jsonKind(j));
}

// An absent member and an explicit null give the same result, so optional members are tested with
// is_null() alone. The fallback is static because the result is a reference; otherwise the
// reference points into obj, which must outlive it.
const Json& member(const Json& obj, const char* key) {
    static const Json null;
    auto it = obj.find(key);
    return it == obj.end() ? null : *it;
}

// Rejects misspelt members, which would otherwise read as absent and silently take their defaults.
void allowOnly(const Json& obj, std::initializer_list<const char*> keys) {
    for (auto it = obj.begin(); it != obj.end(); ++it)
        if (std::none_of(keys.begin(), keys.end(), [&](const char* k) { return it.key() == k; }))
            dataError("unknown member \"" + it.key() + "\"");
}

// Whole numbers are accepted too. Passing it the result of member() makes that member required,
// since an absent one arrives as null and fails the check; optional members are tested for null
// before the call.
float number(const Json& j, const char* what) {
    if (!j.is_number()) dataError(std::string("\"") + what + "\" is a number");
    return j.get<float>();
}

// An empty text passes; callers that need a name with content test for that themselves.
std::string text(const Json& j, const char* what) {
    if (!j.is_string()) dataError(std::string("\"") + what + "\" is a text");
    return j.get<std::string>();
}

// Reads one curve. The property decides what the keys may hold, so it is settled before the keys
// are read, while `axes` can still be narrowed by the form of the key values.
AnimationCurve readCurve(const Json& j) {
    expectObject(j, "a curve");
    allowOnly(j, {"property", "path", "component", "interpolation", "keys"});
    AnimationCurve c;
    std::string prop = text(member(j, "property"), "property");
    std::string base = prop, axis;
    // "position.y" splits into base "position" and axis "y", which sets axes to 2; plain
    // "position" keeps the default 7, all three axes.
    if (auto dot = prop.find('.'); dot != std::string::npos) {
        base = prop.substr(0, dot);
        axis = prop.substr(dot + 1);
    }
    if (base == "sprite") c.property = CurveProperty::Sprite;
    else if (base == "position") c.property = CurveProperty::Position;
    else if (base == "rotation") c.property = CurveProperty::Rotation;
    else if (base == "scale") c.property = CurveProperty::Scale;
    else if (base == "active") c.property = CurveProperty::Active;
    else if (base == "enabled") c.property = CurveProperty::Enabled;
    else dataError("unknown property \"" + prop + "\"");
    const bool vector = c.property == CurveProperty::Position || c.property == CurveProperty::Rotation ||
                        c.property == CurveProperty::Scale;
    bool single = false;
    if (!axis.empty()) {
        if (!vector) dataError("\"" + base + "\" has no axes");
        if (axis == "x") c.axes = 1;
        else if (axis == "y") c.axes = 2;
        else if (axis == "z") c.axes = 4;
        else dataError("unknown axis in \"" + prop + "\"");
        single = true;
    }
    if (const Json& p = member(j, "path"); !p.is_null()) c.path = text(p, "path");
    if (const Json& comp = member(j, "component"); !comp.is_null()) c.component = text(comp, "component");
    if (c.property == CurveProperty::Enabled) {
        if (c.component.empty()) dataError("an \"enabled\" curve names its \"component\"");
        // Checked while loading, so a misspelt component type fails the controller here instead of
        // going unnoticed until the curve plays.
        if (!Registry::find(c.component)) dataError("unknown component type \"" + c.component + "\"");
    } else if (!c.component.empty()) {
        dataError("\"component\" belongs to \"enabled\" curves");
    }
    if (const Json& interp = member(j, "interpolation"); !interp.is_null()) {
        std::string m = text(interp, "interpolation");
        if (m != "linear" && m != "constant") dataError("\"interpolation\" is \"linear\" or \"constant\"");
        c.constant = m == "constant";
    }
    // Overrides the "interpolation" just read: sprites and flags have no values in between, so
    // "linear" is accepted for them but has no effect.
    if (!vector) c.constant = true;
    const Json& keys = member(j, "keys");
    if (!keys.is_array() || keys.empty()) dataError("\"keys\" is a list of [time, value]");
    // Key numbers in error messages are positions in the file, because sorting happens only after
    // the loop.
    for (size_t i = 0; i < keys.size(); ++i) {
        withContext("key " + std::to_string(i), [&] {
            const Json& k = keys[i];
            if (!k.is_array() || k.size() != 2) dataError("a key is [time, value]");
            AnimationCurve::Key key;
            key.time = number(k[0], "time");
            const Json& v = k[1];
            switch (c.property) {
                case CurveProperty::Sprite:
                    // A null value is a valid key and leaves the sprite pointer empty. Sprites are
                    // requested here, while the controller is read.
                    if (!v.is_null()) key.sprite = Sprite::Load(text(v, "value"));
                    break;
                case CurveProperty::Active:
                case CurveProperty::Enabled:
                    if (!v.is_boolean()) dataError("the value is true or false");
                    key.flag = v.get<bool>();
                    break;
                default:
                    if (v.is_number()) {
                        // One number: the named axis, or z for a plain rotation.
                        if (!single && c.property != CurveProperty::Rotation) dataError("the value is [x, y, z]");
                        // A plain "rotation" key of 90 narrows the curve to axis bit 4, so x and y
                        // of the target are not among the axes it writes.
                        if (!single) c.axes = 4;
                        float f = v.get<float>();
                        // The number goes into all three components, so whichever axis bit is set
                        // finds it: 1.2 for "position.y" is stored as (1.2, 1.2, 1.2) with axes 2.
                        key.vector = {f, f, f};
                    } else {
                        if (single) dataError("the value is a number");
                        if (!v.is_array() || v.size() < 2 || v.size() > 3) dataError("the value is [x, y, z]");
                        for (auto& e : v)
                            if (!e.is_number()) dataError("the value is [x, y, z]");
                        key.vector = {v[0].get<float>(), v[1].get<float>(), v.size() > 2 ? v[2].get<float>() : 0.0f};
                        // Two numbers mean x and y only: [3, 4] is stored as (3, 4, 0), and axes 3
                        // marks that filler z as not to be written.
                        if (v.size() == 2) c.axes = 3;
                    }
            }
            c.keys.push_back(std::move(key));
        });
    }
    // Establishes the time order that the `keys` field promises, so a file may list keys in any
    // order. The sort is stable: keys with equal times stay in file order.
    std::stable_sort(c.keys.begin(), c.keys.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
    return c;
}

// "time" and "function" are required. The three argument members share the single `argument`
// field, so they are counted and more than one is an error; with none, `argument` keeps its
// default.
AnimationEvent readEvent(const Json& j) {
    expectObject(j, "an event");
    allowOnly(j, {"time", "function", "string", "int", "float"});
    AnimationEvent e;
    e.time = number(member(j, "time"), "time");
    e.function = text(member(j, "function"), "function");
    if (e.function.empty()) dataError("\"function\" is empty");
    int args = 0;
    if (const Json& s = member(j, "string"); !s.is_null()) { e.argument = text(s, "string"); ++args; }
    if (const Json& i = member(j, "int"); !i.is_null()) {
        // Tests the JSON number type, so 2 is accepted while 2.0 is rejected.
        if (!i.is_number_integer()) dataError("\"int\" is a whole number");
        e.argument = i.get<int>();
        ++args;
    }
    if (const Json& f = member(j, "float"); !f.is_null()) { e.argument = number(f, "float"); ++args; }
    if (args > 1) dataError("an event has at most one argument");
    return e;
}

std::shared_ptr<AnimationClip> readClip(const std::string& name, const Json& j) {
    expectObject(j, "a clip");
    allowOnly(j, {"duration", "loop", "curves", "events"});
    auto clip = std::make_shared<AnimationClip>();
    clip->name = name;
    if (const Json& d = member(j, "duration"); !d.is_null()) clip->duration = number(d, "duration");
    // Also covers an absent duration, which keeps the default of 1 second and passes. Exit times
    // are counted in clip lengths, so a clip must have a length.
    if (clip->duration <= 0) dataError("\"duration\" must be above 0");
    if (const Json& l = member(j, "loop"); !l.is_null()) {
        if (!l.is_boolean()) dataError("\"loop\" is true or false");
        clip->loop = l.get<bool>();
    }
    if (const Json& cs = member(j, "curves"); !cs.is_null()) {
        if (!cs.is_array()) dataError("\"curves\" is a list");
        for (size_t i = 0; i < cs.size(); ++i)
            withContext("curve " + std::to_string(i), [&] { clip->curves.push_back(readCurve(cs[i])); });
    }
    if (const Json& es = member(j, "events"); !es.is_null()) {
        if (!es.is_array()) dataError("\"events\" is a list");
        for (size_t i = 0; i < es.size(); ++i)
            withContext("event " + std::to_string(i), [&] { clip->events.push_back(readEvent(es[i])); });
        // Stable, so events with the same time keep the order in which the file lists them.
        std::stable_sort(clip->events.begin(), clip->events.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
    }
    return clip;
}

// Needs the names of all states and all parameters to be in `c` already. The result stores indexes
// into those two lists, so reordering them or removing entries afterwards would make transitions
// point at the wrong ones.
AnimatorTransition readTransition(const Json& j, const AnimatorController& c, bool any) {
    expectObject(j, "a transition");
    // "canTransitionToSelf" is allowed only for any-state transitions; in a state's own transition
    // it is an unknown member, so the read further down then finds nothing and the default stays.
    if (any) allowOnly(j, {"to", "conditions", "exitTime", "canTransitionToSelf"});
    else allowOnly(j, {"to", "conditions", "exitTime"});
    AnimatorTransition t;
    std::string to = text(member(j, "to"), "to");
    t.to = c.findState(to);
    if (t.to < 0) dataError("no state \"" + to + "\"");
    if (const Json& e = member(j, "exitTime"); !e.is_null()) {
        t.hasExitTime = true;
        t.exitTime = number(e, "exitTime");
        if (t.exitTime < 0) dataError("\"exitTime\" must not be negative");
    }
    if (const Json& s = member(j, "canTransitionToSelf"); !s.is_null()) {
        if (!s.is_boolean()) dataError("\"canTransitionToSelf\" is true or false");
        t.canTransitionToSelf = s.get<bool>();
    }
    if (const Json& cs = member(j, "conditions"); !cs.is_null()) {
        if (!cs.is_array()) dataError("\"conditions\" is a list");
        for (const Json& cj : cs) {
            expectObject(cj, "a condition");
            allowOnly(cj, {"parameter", "value"});
            AnimatorCondition cond;
            std::string p = text(member(cj, "parameter"), "parameter");
            cond.parameter = c.findParameter(p);
            if (cond.parameter < 0) dataError("no parameter \"" + p + "\"");
            // Without a "value" the condition keeps true, so {"parameter": "IsHide"} asks for the
            // bool to be set. A trigger accepts only this short form.
            if (const Json& v = member(cj, "value"); !v.is_null()) {
                if (!v.is_boolean()) dataError("\"value\" is true or false");
                if (c.parameters[size_t(cond.parameter)].type == AnimatorParameter::Type::Trigger)
                    dataError("the trigger \"" + p + "\" takes no value");
                cond.value = v.get<bool>();
            }
            t.conditions.push_back(cond);
        }
    }
    // Such a transition would have nothing to wait for. An empty "conditions" list counts as no
    // condition.
    if (t.conditions.empty() && !t.hasExitTime) dataError("a transition needs a condition or an exit time");
    return t;
}

}  // namespace

// Compares exact names and returns the first match. FromJson rejects duplicates, so in a
// controller it built the first match is the only one.
int AnimatorController::findState(const std::string& name) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == name) return int(i);
    return -1;
}

int AnimatorController::findParameter(const std::string& name) const {
    for (size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].name == name) return int(i);
    return -1;
}

// A null result means the reason is already in the log. `name` becomes path(), the value a
// controller field is saved as, so a caller who wants the saved field to load again passes the
// name without extension.
std::shared_ptr<AnimatorController> AnimatorController::FromJson(const Json& doc, const std::string& name) {
    auto c = std::make_shared<AnimatorController>();
    c->path_ = name;
    try {
        expectObject(doc, "a controller");
        allowOnly(doc, {"parameters", "defaultState", "clips", "states", "anyState"});
        if (const Json& ps = member(doc, "parameters"); !ps.is_null()) {
            if (!ps.is_array()) dataError("\"parameters\" is a list");
            for (const Json& pj : ps)
                withContext("parameters", [&] {
                    expectObject(pj, "a parameter");
                    allowOnly(pj, {"name", "type", "default"});
                    AnimatorParameter p;
                    p.name = text(member(pj, "name"), "name");
                    std::string type = text(member(pj, "type"), "type");
                    if (type == "bool") p.type = AnimatorParameter::Type::Bool;
                    else if (type == "trigger") p.type = AnimatorParameter::Type::Trigger;
                    else dataError("\"type\" is \"bool\" or \"trigger\"");
                    if (const Json& d = member(pj, "default"); !d.is_null()) {
                        if (!d.is_boolean() || p.type != AnimatorParameter::Type::Bool) dataError("\"default\" is a bool's true or false");
                        p.defaultValue = d.get<bool>();
                    }
                    // Tested before the push, otherwise the parameter would find itself.
                    if (c->findParameter(p.name) >= 0) dataError("\"" + p.name + "\" is declared twice");
                    c->parameters.push_back(p);
                });
        }
        // Lives only during the read. States naming the same clip share one AnimationClip, and a
        // clip that no state names is freed when the map goes, though it has still been checked
        // for errors.
        std::map<std::string, std::shared_ptr<AnimationClip>> clips;
        if (const Json& cs = member(doc, "clips"); !cs.is_null()) {
            expectObject(cs, "\"clips\"");
            for (auto it = cs.begin(); it != cs.end(); ++it)
                withContext("clip \"" + it.key() + "\"", [&] { clips[it.key()] = readClip(it.key(), it.value()); });
        }
        const Json& ss = member(doc, "states");
        if (!ss.is_array() || ss.empty()) dataError("\"states\" is a list of at least one state");
        // Names first, so that transitions can point forward.
        for (const Json& sj : ss) {
            expectObject(sj, "a state");
            AnimatorStateDef st;
            st.name = text(member(sj, "name"), "name");
            if (st.name.empty()) dataError("a state name is empty");
            if (c->findState(st.name) >= 0) dataError("the state \"" + st.name + "\" is declared twice");
            c->states.push_back(std::move(st));
        }
        // The first pass added exactly one state per list entry or threw, so index i means the
        // same state in both lists. `st` refers into c->states, so nothing in this loop may add
        // states: growth could move the elements and leave the reference dangling.
        for (size_t i = 0; i < ss.size(); ++i) {
            AnimatorStateDef& st = c->states[i];
            withContext("state \"" + st.name + "\"", [&] {
                const Json& sj = ss[i];
                allowOnly(sj, {"name", "clip", "speed", "transitions"});
                if (const Json& cl = member(sj, "clip"); !cl.is_null()) {
                    std::string clipName = text(cl, "clip");
                    auto it = clips.find(clipName);
                    if (it == clips.end()) dataError("no clip \"" + clipName + "\"");
                    st.clip = it->second;
                }
                if (const Json& sp = member(sj, "speed"); !sp.is_null()) st.speed = number(sp, "speed");
                if (const Json& ts = member(sj, "transitions"); !ts.is_null()) {
                    if (!ts.is_array()) dataError("\"transitions\" is a list");
                    for (size_t t = 0; t < ts.size(); ++t)
                        withContext("transition " + std::to_string(t),
                                    [&] { st.transitions.push_back(readTransition(ts[t], *c, false)); });
                }
            });
        }
        // Read after the states, because the targets are looked up by name. An index in this list
        // is also the order in which the transitions are kept.
        if (const Json& as = member(doc, "anyState"); !as.is_null()) {
            if (!as.is_array()) dataError("\"anyState\" is a list");
            for (size_t t = 0; t < as.size(); ++t)
                withContext("any-state transition " + std::to_string(t),
                            [&] { c->anyState.push_back(readTransition(as[t], *c, true)); });
        }
        // When absent, the index stays 0, which is valid because an empty "states" list was
        // rejected above. An unknown name stores -1 only briefly, since the error discards the
        // controller.
        if (const Json& d = member(doc, "defaultState"); !d.is_null()) {
            std::string n = text(d, "defaultState");
            c->defaultState = c->findState(n);
            if (c->defaultState < 0) dataError("no default state \"" + n + "\"");
        }
    } catch (const std::exception& e) {
        Log::Error("Animator controller \"{0}\": {1}", name, e.what());
        return nullptr;
    }
    return c;
}

// Returns the controller that is still in use for this file, or reads it anew. Failures are not
// cached, so another call tries the file again and logs again. An empty path gives null without a
// log entry.
std::shared_ptr<AnimatorController> AnimatorController::Load(const std::string& path) {
    if (path.empty()) return nullptr;
    std::string stem = path;
    // "hero/Hero.json" and "hero/Hero" both become "hero/Hero", so they share one cache entry and
    // one path(). A bare ".json" is left as it is, since cutting it would leave no name.
    if (stem.size() > 5 && stem.compare(stem.size() - 5, 5, ".json") == 0) stem.resize(stem.size() - 5);
    // Must come before the file path is built from the name, so that a name leading out of the
    // assets folder never reaches the disk.
    if (std::string why; !IsAssetName(stem, &why)) {
        Log::Error("Animator controller \"{0}\": not a name inside the assets folder ({1})", path, why);
        return nullptr;
    }
    // Without a running engine the folder fixed at build time is used, so controllers can be
    // loaded then too.
    std::string dir = Engine::exists() ? Engine::current().assetsDir() : std::string(PELLIX_ASSETS_DIR);
    std::string file = dir + "/animations/" + stem + ".json";
    auto& c = cache();
    if (auto it = c.find(file); it != c.end())
        if (auto sp = it->second.lock()) return sp;
    Json doc;
    std::string error;
    std::error_code ec;
    // With `ec`, a file system error makes exists() return false instead of throwing, so it is
    // reported as not found.
    if (!std::filesystem::exists(file, ec)) {
        Log::Error("Animator controller \"{0}\" not found ({1})", path, file);
        return nullptr;
    }
    if (!SceneLoader::readJsonFile(file, doc, error)) {
        Log::Error("Animator controller \"{0}\": {1}", path, error);
        return nullptr;
    }
    auto sp = FromJson(doc, stem);
    if (!sp) return nullptr;
    // Drops dead entries whenever a new controller is stored, which keeps the map from growing
    // with files no longer in use. erase() returns the next iterator because the erased one is
    // invalid.
    for (auto it = c.begin(); it != c.end();) it = it->second.expired() ? c.erase(it) : std::next(it);
    c[file] = sp;
    return sp;
}

// A value of the wrong JSON type is a data error for the caller to handle, while a path that fails
// to load only sets the field to null, with the reason logged by Load.
void Codec<std::shared_ptr<AnimatorController>>::read(const Json& j, std::shared_ptr<AnimatorController>& v, LoadContext&) {
    if (j.is_null()) {
        v.reset();
        return;
    }
    if (!j.is_string()) dataError("expected an animator controller path, got " + jsonKind(j));
    v = AnimatorController::Load(j.get<std::string>());
}

}  // namespace engine
