/*
 * Keeps a cache of template objects by path, built either by a registered builder or from a JSON
 * file, and makes live copies of objects. Load checks the cache, then guards against templates
 * that include themselves or nest too deep, then builds into the engine's template scene.
 * LoadAsync only queues a request, and tick later runs the same Load for it. Both Instantiate
 * overloads go through buildCopy, place the copy and activate it last. The cache, the builders,
 * the queue and the stack of templates in progress are static data shared by all callers, with no
 * locking.
 */
#include "engine/core/Resources.h"

#include <algorithm>
#include <filesystem>
#include <map>

#include "engine/core/AssetPath.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneLoader.h"

namespace engine {
namespace {
struct ResourceData {
    std::map<std::string, Ref<GameObject>> cache;
    std::map<std::string, std::function<void(GameObject&)>> builders;
    std::vector<std::shared_ptr<ResourceRequest>> requests;
    std::vector<std::string> loading;  // templates being built, outermost first
};
/// Templates that include templates nest no deeper than this.
constexpr size_t kMaxIncludeDepth = 16;
ResourceData& data() {
    static ResourceData d;
    return d;
}
// The part after the last slash, or the whole path when it has none: "ui/Button" gives "Button".
std::string baseName(const std::string& path) {
    size_t s = path.find_last_of('/');
    return s == std::string::npos ? path : path.substr(s + 1);
}
}  // namespace

GameObject* Resources::Load(const std::string& path) {
    auto& d = data();
    // An entry whose Ref tests false does not count as cached; the template is built again and the
    // entry overwritten at the end.
    if (auto it = d.cache.find(path); it != d.cache.end() && it->second) return it->second.get();
    // A template that includes itself, directly or through others, would build forever.
    if (std::find(d.loading.begin(), d.loading.end(), path) != d.loading.end()) {
        // The chain shows how the cycle came about: if A includes B and B includes A, `loading`
        // holds A and B, and the log reads "A -> B -> A".
        std::string chain;
        for (auto& p : d.loading) chain += p + " -> ";
        Log::Error("Resource \"{0}\" cannot be loaded: it includes itself ({1}{0})", path, chain);
        return nullptr;
    }
    // The check comes before the push, so sixteen templates may be in progress at once and a
    // seventeenth is refused.
    if (d.loading.size() >= kMaxIncludeDepth) {
        Log::Error("Resource \"{0}\" cannot be loaded: templates nest deeper than {1}", path, kMaxIncludeDepth);
        return nullptr;
    }
    d.loading.push_back(path);
    // Pops the path on each way out, early returns and exceptions included. A path left behind
    // would make the next Load of it look like a template that includes itself.
    struct Unwind {
        std::vector<std::string>& loading;
        ~Unwind() { loading.pop_back(); }
    } unwind{d.loading};
    Engine& e = Engine::current();
    GameObject* root = nullptr;
    // A registered builder takes precedence over a file of the same path.
    if (auto b = d.builders.find(path); b != d.builders.end()) {
        root = SceneLoader::newObject(baseName(path), e.templateScene(), nullptr);
        try {
            b->second(*root);
        } catch (const std::exception& ex) {
            Log::Error("Resource \"{0}\" failed while building: {1}", path, ex.what());
        }
    } else {
        std::string error;
        std::string file = AssetPath(e.assetsDir() + "/resources", path, &error);
        if (file.empty()) {
            Log::Error("Resource \"{0}\" cannot be loaded: not a name inside the assets folder ({1})", path, error);
            return nullptr;
        }
        file += ".json";
        Json doc;
        if (!SceneLoader::readJsonFile(file, doc, error)) {
            Log::Error("Resource \"{0}\" cannot be loaded: {1}", path, error);
            return nullptr;
        }
        try {
            root = SceneLoader::buildObject(doc, e.templateScene(), nullptr, file);
        } catch (const DataError& ex) {
            Log::Error("Resource \"{0}\" cannot be loaded: {1}", path, ex.what());
            return nullptr;
        }
        // The name comes from the path and replaces any name the document gave the root.
        root->setName(baseName(path));
    }
    // Paths that returned null above leave no entry, so the next Load tries them again.
    d.cache[path] = Ref<GameObject>(root);
    return root;
}

std::shared_ptr<ResourceRequest> Resources::LoadAsync(const std::string& path) {
    auto r = std::make_shared<ResourceRequest>();
    r->path_ = path;
    data().requests.push_back(r);
    return r;
}

// Looks for a builder or a file without parsing anything, so Load can still return null after a
// true result. The error_code overload turns a file system error into false instead of an
// exception.
bool Resources::Exists(const std::string& path) {
    if (data().builders.count(path)) return true;
    if (!IsAssetName(path)) return false;
    std::error_code ec;
    return std::filesystem::exists(Engine::current().assetsDir() + "/resources/" + path + ".json", ec);
}

// Erasing the cached template makes the next Load use the new builder.
void Resources::Register(const std::string& path, std::function<void(GameObject&)> builder) {
    data().builders[path] = std::move(builder);
    data().cache.erase(path);
}

void Resources::UnloadAll() {
    data().cache.clear();
    data().requests.clear();
}

void Resources::tick() {
    auto& d = data();
    if (d.requests.empty()) return;
    // The queue is emptied before the loop, so a `completed` handler may call LoadAsync; its
    // request waits for the next tick.
    auto requests = std::move(d.requests);
    d.requests.clear();
    for (auto& r : requests) {
        r->asset_ = Ref<GameObject>(Load(r->path_));
        // Set even when Load returned null, so `asset()` has to be checked once the request is
        // done.
        r->done_ = true;
        r->completed.invoke();
    }
}

namespace {
/// A copy built without callbacks, named after the original; null (logged) when it cannot be made.
GameObject* buildCopy(const GameObject* original, Transform* parent) {
    if (!original || !original->alive()) {
        Log::Error("Instantiate: the original is null or destroyed");
        return nullptr;
    }
    // A copy with a parent has to live in the parent's scene, which need not be the active one.
    Scene& scene = parent ? *parent->gameObject()->scene() : Engine::current().activeScene();
    try {
        GameObject* copy = SceneLoader::clone(*original, scene, parent);
        copy->setName(original->name() + kCloneSuffix);
        return copy;
    } catch (const DataError& ex) {
        Log::Error("Instantiate \"{0}\" failed: {1}", original->name(), ex.what());
        return nullptr;
    }
}
}  // namespace

GameObject* Instantiate(const GameObject* original, Transform* parent, bool worldPositionStays) {
    GameObject* copy = buildCopy(original, parent);
    if (!copy) return nullptr;
    // Takes over the original's world position and rotation; scale is not adjusted here.
    if (parent && worldPositionStays) {
        copy->transform()->setPosition(original->transform()->position());
        copy->transform()->setRotation(original->transform()->rotation());
    }
    // Activation comes last so that Awake and OnEnable already see the final name, parent and
    // pose.
    SceneLoader::activate(copy);
    return copy;
}

GameObject* Instantiate(const GameObject* original, Vec3 position, Quat rotation, Transform* parent) {
    GameObject* copy = buildCopy(original, parent);
    if (!copy) return nullptr;
    copy->transform()->setPosition(position);
    copy->transform()->setRotation(rotation);
    SceneLoader::activate(copy);
    return copy;
}

}  // namespace engine
