/*
 * Provides components whose effects can be read back after the engine has run them. Recorder
 * appends its lifecycle callbacks and some method calls to one shared journal, so the order across
 * several objects can be compared, while its fields cover the kinds of value that scene data can
 * set. Pokable is reached through an interface instead of its own type.
 */
#pragma once
// Small registered components that record what happens to them.
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneEvent.h"
#include "engine/core/Schema.h"

namespace coretest {

/// The journal every recorder writes to: "name:Callback".
std::vector<std::string>& journal();

class Recorder : public engine::Behaviour {
    ENGINE_COMPONENT(Recorder)
public:
    // Prefixes the journal entries; give recorders different labels when their order matters.
    std::string label = "r";
    int counter = 0;
    float amount = 0;
    bool flag = false;
    std::string text;
    engine::Ref<engine::GameObject> other;
    engine::Ref<Recorder> peer;
    std::vector<engine::Ref<engine::GameObject>> list;
    engine::SceneEvent<> onPoke;
    engine::SceneEvent<int> onNumber;

    void Awake() override { journal().push_back(label + ":Awake"); }
    void OnEnable() override { journal().push_back(label + ":OnEnable"); }
    void Start() override { journal().push_back(label + ":Start"); }
    // Counted, not journalled, so that running many frames does not bury the other callbacks.
    void Update() override { ++updates; }
    void OnDisable() override { journal().push_back(label + ":OnDisable"); }
    void OnDestroy() override { journal().push_back(label + ":OnDestroy"); }

    void Poke() { journal().push_back(label + ":Poke"); }
    // The argument is part of the entry: label "r" and value 5 give "r:SetCounter 5".
    void SetCounter(int v) { counter = v; journal().push_back(label + ":SetCounter " + std::to_string(v)); }
    void SetText(std::string t) { text = t; }
    void SetFlag(bool b) { flag = b; }

    int updates = 0;
};

/// An interface found through GetComponent.
class IPokable {
public:
    virtual ~IPokable() = default;
    virtual void PokeMe() = 0;
};

// The interface is a second base, so its address within the object can differ from the
// component's; converting between them needs a proper cast.
class Pokable : public engine::Behaviour, public IPokable {
    ENGINE_COMPONENT(Pokable)
public:
    int pokes = 0;
    void PokeMe() override { ++pokes; }
};

}  // namespace coretest
