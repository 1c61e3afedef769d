/*
 * Turns requests for a scene into at most one switch per processPending call. LoadScene and
 * LoadSceneAsync only record what is wanted, tickAsync advances the queued operations, and
 * switchTo does the loading, the teardown and the events. The active and persistent scenes belong
 * to Engine; this class keeps the requests and the scenes registered in code.
 */
#include "engine/core/SceneManager.h"

#include <filesystem>

#include "engine/core/AssetPath.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneLoader.h"

namespace engine {

SceneManager& Scenes() { return Engine::current().scenes(); }

SceneManager::SceneManager() = default;

// The last request wins: a second call before processPending overwrites the first, and an empty
// name leaves nothing pending.
void SceneManager::LoadScene(const std::string& name) { pendingName_ = name; }

// No file is read here; switchTo loads the scene when the operation's turn in the queue comes.
std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
    auto op = std::make_shared<AsyncOperation>();
    op->name_ = name;
    loading_.push_back(op);
    return op;
}

Scene& SceneManager::GetActiveScene() { return Engine::current().activeScene(); }

const std::string& SceneManager::activeSceneName() { return Engine::current().activeScene().name(); }

bool SceneManager::SceneExists(const std::string& name) const {
    if (codeScenes_.count(name)) return true;
    if (!IsAssetName(name)) return false;
    std::error_code ec;
    return std::filesystem::exists(Engine::current().assetsDir() + "/scenes/" + name + ".json", ec);
}

void SceneManager::RegisterScene(const std::string& name, std::function<void()> builder) {
    codeScenes_[name] = std::move(builder);
}

void SceneManager::DontDestroyOnLoad(GameObject* go) {
    if (!go) return;
    Engine& e = Engine::current();
    GameObject* root = go->transform()->root()->gameObject();
    if (root != go) Log::Warning("DontDestroyOnLoad works on root objects; \"{0}\" takes its root \"{1}\" along", go->name(), root->name());
    Scene* from = root->scene();
    if (!from || from->kind() != SceneKind::Regular) return;
    auto& roots = from->roots_;
    for (size_t i = 0; i < roots.size(); ++i)
        if (roots[i].get() == root) {
            // Ownership leaves the list before the erase, which would otherwise destroy the object
            // along with its entry.
            auto moved = std::move(roots[i]);
            roots.erase(roots.begin() + long(i));
            e.persistentScene_->roots_.push_back(std::move(moved));
            root->setScene(e.persistentScene_.get());
            return;
        }
}

void SceneManager::tickAsync() {
    for (auto& op : loading_) {
        if (op->progress_ < 0.9f) {
            op->progress_ += 0.9f / float(std::max(1, asyncLoadFrames));
            // Repeated float additions can end just short of 0.9, and processPending compares with
            // exactly 0.9f, so a near miss is snapped. With asyncLoadFrames at 3 the steps are
            // about 0.3, 0.6 and 0.9.
            if (op->progress_ > 0.9f - 1e-4f) op->progress_ = 0.9f;
        }
    }
}

void SceneManager::processPending() {
    if (!pendingName_.empty()) {
        // The name is taken out first, so that a LoadScene call made during the switch is kept for
        // the next processPending.
        std::string name = std::move(pendingName_);
        pendingName_.clear();
        switchTo(name);
        return;
    }
    if (loading_.empty()) return;
    auto op = loading_.front();
    // Only the front operation is looked at: while it is held back, later ones wait even if they
    // have reached 0.9.
    if (op->progress_ < 0.9f || !op->allowSceneActivation) return;
    loading_.erase(loading_.begin());
    bool ok = switchTo(op->name_);
    // The results are stored before completed fires, so handlers see the final state; a failed
    // load also ends as done with progress 1.
    op->failed_ = !ok;
    op->done_ = true;
    op->progress_ = 1.0f;
    op->completed.invoke();
}

bool SceneManager::switchTo(const std::string& name) {
    Engine& e = Engine::current();
    auto next = std::make_unique<Scene>(name, SceneKind::Regular);
    next->handle_ = e.nextSceneHandle_++;

    auto code = codeScenes_.find(name);
    if (code == codeScenes_.end()) {
        // Build before anything is torn down, so that a broken file leaves the old scene in place.
        std::string error;
        std::string file = AssetPath(e.assetsDir() + "/scenes", name, &error);
        if (file.empty()) {
            Log::Error("Scene \"{0}\" cannot be loaded: not a name inside the assets folder ({1})", name, error);
            return false;
        }
        file += ".json";
        Json doc;
        if (!SceneLoader::readJsonFile(file, doc, error)) {
            Log::Error("Scene \"{0}\" cannot be loaded: {1}", name, error);
            return false;
        }
        try {
            SceneLoader::buildScene(doc, *next, file);
        } catch (const DataError& ex) {
            Log::Error("Scene \"{0}\" cannot be loaded: {1}", name, ex.what());
            return false;
        }
    }

    std::unique_ptr<Scene> old = std::move(e.activeScene_);
    // The old scene stays the active one while its objects are destroyed.
    e.activeScene_ = std::move(old);
    Scene& oldScene = *e.activeScene_;
    while (!oldScene.roots_.empty()) {
        GameObject* g = oldScene.roots_.back().get();
        size_t before = oldScene.roots_.size();
        e.destroyNow(g);
        // Drops an entry that destroyNow left in the list, which would otherwise keep the loop
        // running.
        if (oldScene.roots_.size() == before) oldScene.roots_.pop_back();
    }
    for (size_t i = 0; i < e.orderedSystems_.size(); ++i) e.orderedSystems_[i]->onSceneUnloaded(oldScene);
    sceneUnloaded.invoke(oldScene);
    // Copied because the old scene is destroyed before activeSceneChanged passes its name on.
    std::string oldName = oldScene.name();

    old = std::move(e.activeScene_);
    e.activeScene_ = std::move(next);
    Scene& now = *e.activeScene_;
    if (code != codeScenes_.end()) {
        try {
            code->second();
        } catch (const std::exception& ex) {
            // The old scene is already torn down here, so a builder that throws is logged and the
            // switch still counts as done.
            Log::Error("Scene \"{0}\" failed while building: {1}", name, ex.what());
        }
    } else {
        auto roots = now.GetRootGameObjects();
        // Activation may run code that changes the scene's root list, so the loop walks its own
        // list of Refs.
        std::vector<Ref<GameObject>> refs(roots.begin(), roots.end());
        for (auto& r : refs) SceneLoader::activate(r.get());
    }
    old.reset();
    activeSceneChanged.invoke(oldName, now);
    sceneLoaded.invoke(now);
    return true;
}

}  // namespace engine
