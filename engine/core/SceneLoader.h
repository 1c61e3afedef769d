#pragma once
// Scene and template files to objects, and objects back to data (for copies).
//
// An object:
//   {"name": "Door", "id": "door", "active": true, "layer": "Default" | 0, "tag": "Untagged",
//    "position": [x, y, z], "rotation": degrees-about-z | [x, y, z], "scale": [x, y, z] | s,
//    "components": [{"type": "Door", "enabled": true, "<field>": <value>, ...}],
//    "children": [<object>, ...]}
// A template instance:
//   {"template": "Windows/Window", "id": "w", "name"?, "active"?, "position"?, "rotation"?, "scale"?,
//    "overrides": [{"path": "Panel/Title" (empty: the root), "active"?: bool, "name"?, "position"?,
//                   "rotation"?, "scale"?, "layer"?, "component"?: "Text", "index"?: 0, "fields"?: {...}}],
//    "components"?: [...], "children"?: [...]}
// A scene file: {"objects": [<object>, ...]}; a template file: one <object>.
// The loader is strict: an unknown type, member, field, method or reference is an error that
// names the file, the object path and the field, and nothing of that load is kept.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Schema.h"

namespace engine {

class Scene;
class Transform;

class SceneLoader {
public:
    /// Builds a scene file's objects as roots of `scene`, without callbacks; throws DataError.
    static void buildScene(const Json& doc, Scene& scene, const std::string& file);
    /// Builds one object tree at the root of `scene` or under `parent`, without callbacks; throws DataError.
    static GameObject* buildObject(const Json& obj, Scene& scene, Transform* parent, const std::string& file);
    /// The object form of a tree. References inside it become ids; references to objects outside
    /// it are listed in `externals` (and written as {"ext": n}).
    static Json save(const GameObject& root, std::vector<Ref<GameObject>>* externals = nullptr);
    /// A copy of a tree (callbacks run when its scene is live and it is active).
    static GameObject* clone(const GameObject& src, Scene& scene, Transform* parent);
    /// Reads and parses a JSON file; false with a reason when it cannot.
    static bool readJsonFile(const std::string& path, Json& out, std::string& error);
    /// Runs Awake/OnEnable for a built tree when its scene is live.
    static void activate(GameObject* root);

    // Used by the loader's internals.
    static GameObject* newObject(const std::string& name, Scene& scene, GameObject* parent);
    static void attach(GameObject* go, std::unique_ptr<Component> c);
};

}  // namespace engine
