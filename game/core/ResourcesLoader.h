#pragma once
// Templates under "prefabs/" by folder and name.
#include <string>

#include "engine/core/GameObject.h"

class ResourcesLoader {
public:
    /// The template "prefabs/<folder>/<name>" ("prefabs/<name>" with an empty folder); null when
    /// there is none.
    static engine::GameObject* Load(const std::string& folder, const std::string& name);
    static std::string PathOf(const std::string& folder, const std::string& name);
};
