/*
 * Reads, caches and saves the surface values that colliders share. Files and inline objects both
 * go through readMaterial, which hands each number to the setters, so loaded values meet the same
 * checks as values set in code. Load keeps file materials in the current PhysicsWorld's cache, and
 * the codec turns a JSON value into a shared pointer and back.
 */
#include "engine/physics/PhysicsMaterial2D.h"

#include <cmath>
#include <map>

#include "engine/core/AssetPath.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneLoader.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

namespace {
bool readMaterial(const Json& j, PhysicsMaterial2D& m, std::string& error) {
    if (!j.is_object()) {
        error = "expected an object, got " + jsonKind(j);
        return false;
    }
    for (auto it = j.begin(); it != j.end(); ++it) {
        if (!it.value().is_number()) {
            error = "\"" + it.key() + "\" must be a number";
            return false;
        }
        float f = it.value().get<float>();
        // A negative number is not a parse error: the setter logs it and stores 0, and reading
        // goes on. Only a non-number or an unknown key rejects the object.
        if (it.key() == "friction") m.setFriction(f);
        else if (it.key() == "bounciness") m.setBounciness(f);
        else {
            error = "unknown member \"" + it.key() + "\"";
            return false;
        }
    }
    return true;
}
}  // namespace

void PhysicsMaterial2D::setFriction(float f) {
    if (!std::isfinite(f) || f < 0) {
        Log::Error("PhysicsMaterial2D: friction {0} is not a number at or above 0; 0 is used", f);
        f = 0;
    }
    // Setting the value already held leaves the version alone, so colliders have nothing to
    // refresh.
    if (f == friction_) return;
    friction_ = f;
    ++version_;
}

void PhysicsMaterial2D::setBounciness(float b) {
    if (!std::isfinite(b) || b < 0) {
        Log::Error("PhysicsMaterial2D: bounciness {0} is not a number at or above 0; 0 is used", b);
        b = 0;
    }
    if (b == bounciness_) return;
    bounciness_ = b;
    ++version_;
}

std::shared_ptr<PhysicsMaterial2D> PhysicsMaterial2D::Load(const std::string& path) {
    auto& cache = PhysicsWorld::current().materialCache();
    if (auto it = cache.find(path); it != cache.end()) return it->second;
    std::string error;
    std::string file = AssetPath(Engine::current().assetsDir() + "/physics", path, &error);
    if (file.empty()) {
        Log::Error("Physics material \"{0}\": not a name inside the assets folder ({1})", path, error);
        return nullptr;
    }
    file += ".json";
    Json doc;
    auto m = std::make_shared<PhysicsMaterial2D>();
    if (!SceneLoader::readJsonFile(file, doc, error) || !readMaterial(doc, *m, error)) {
        Log::Error("Physics material \"{0}\" ({1}): {2}", path, file, error);
        return nullptr;
    }
    m->name_ = path;
    // Only a successful load gets here, so a failed path is read and logged again on the next
    // call.
    cache.emplace(path, m);
    return m;
}

void Codec<PhysicsMaterial2DPtr>::read(const Json& j, PhysicsMaterial2DPtr& v, LoadContext&) {
    if (j.is_null()) {
        v.reset();
        return;
    }
    if (j.is_string()) {
        v = PhysicsMaterial2D::Load(j.get<std::string>());
        if (!v) dataError("no physics material \"" + j.get<std::string>() + "\"");
        return;
    }
    auto m = std::make_shared<PhysicsMaterial2D>();
    std::string error;
    if (!readMaterial(j, *m, error)) dataError(error);
    v = std::move(m);
}

Json Codec<PhysicsMaterial2DPtr>::write(const PhysicsMaterial2DPtr& v, SaveContext&) {
    if (!v) return Json();
    // A material loaded from a file is saved as its path alone; values changed on it at run time
    // are not written.
    if (!v->name().empty()) return v->name();
    return Json{{"friction", v->friction()}, {"bounciness", v->bounciness()}};
}

}  // namespace engine
