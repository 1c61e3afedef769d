#pragma once
// A template (or a component on a template's root) named in data by its resource path, loaded
// when it is first needed rather than while the referring template is itself being read.
#include <string>
#include <type_traits>

#include "engine/core/Resources.h"
#include "engine/core/Schema.h"

namespace SoundSystem {

template <class T>
struct ResourceLink {
    /// Path under assets/resources/ without the extension; empty for none.
    std::string path;

    /// The loaded template (or its root's component); null, with an error in the log, when the
    /// path names nothing loadable. Valid for the current call only.
    T* get() const {
        if (path.empty()) return nullptr;
        if constexpr (std::is_same_v<T, engine::GameObject>) return engine::Resources::Load(path);
        else return engine::Resources::Load<T>(path);
    }
    bool empty() const { return path.empty(); }
};

}  // namespace SoundSystem

namespace engine {

/// In data: the resource path as a text, or null.
template <class T>
struct Codec<SoundSystem::ResourceLink<T>> {
    static void read(const Json& j, SoundSystem::ResourceLink<T>& v, LoadContext&) {
        if (j.is_null()) { v.path.clear(); return; }
        if (!j.is_string()) dataError("expected a resource path, got " + jsonKind(j));
        v.path = j.get<std::string>();
    }
    static Json write(const SoundSystem::ResourceLink<T>& v, SaveContext&) { return v.path.empty() ? Json() : Json(v.path); }
};

}  // namespace engine
