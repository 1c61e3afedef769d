/*
 * Turns scene and template JSON into live objects, and object trees back into JSON so that they
 * can be copied. Building has two phases: Builder first creates the objects and reads their
 * fields, queueing references as it meets them, and then resolve() looks these up once the objects
 * exist. Template instances and clones go through the same data form: Saver writes the source tree
 * out and Builder reads it back. Builder keeps the current scope, object path and field as shared
 * state, which ties queued references to the right ids and lets errors name their place. Each
 * build runs inside guardedBuild, which removes the new objects again if anything throws.
 */
#include "engine/core/SceneLoader.h"

#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/ProjectSettings.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"

namespace engine {

namespace {

/// A whole number of `j`, which the caller has seen is one; `where` names it in the error.
int wholeNumber(const Json& j, const std::string& where) {
    try {
        // A number that numberAs refuses reaches the user with the member's name in front, since
        // its own message cannot know which member was being read.
        return numberAs<int>(j);
    } catch (const DataError& e) {
        throw DataError(where + ": " + e.what());
    }
}

// Counted in ancestors: a root has 0, so a chain of 100 objects is accepted and the 101st, with
// 100 ancestors, is refused.
constexpr int kMaxObjectDepth = 100;

/// Ids of one file or one template instance; references resolve in the scope they were read in.
struct Scope {
    // Ids are unique within one scope only, so two instances of the same template can both hold an
    // object "#0".
    std::map<std::string, GameObject*> ids;
    std::vector<GameObject*> roots;            // for "path" references
    // {"ext": n} is an index into this list, so its order must stay as Saver filled it.
    std::vector<Ref<GameObject>> externals;    // objects outside a copied tree
};

// Serves one build and is then dropped. Field readers get it as their LoadContext and call back
// into deferReference and defer. After a throw its scope, path and field are left as they were,
// which guard relies on to name the failing place.
class Builder final : public LoadContext {
public:
    Builder(Scene& scene, std::string file) : scene_(scene), file_(std::move(file)) {}

    // Keeps a copy of the JSON along with the scope and the place text of this moment. By the time
    // resolve() runs, scope_ may be the outer file's again and the path and field have been reset,
    // so neither could be worked out then.
    void deferReference(const Json& j, Resolver resolver) override {
        pending_.push_back({j, std::move(resolver), scope_, where()});
    }
    void defer(std::function<void()> fn) override { after_.push_back(std::move(fn)); }
    std::string where() const override {
        // Empty parts are left out. With file "a.json", object "Room/Door" and field "Door.speed"
        // the result is "a.json: Room/Door: Door.speed".
        std::string w = file_;
        if (!objectPath_.empty()) w += ": " + objectPath_;
        if (!field_.empty()) w += ": " + field_;
        return w;
    }

    /// Builds one tree in a fresh scope; `externals` are the objects its {"ext": n} references name.
    GameObject* build(const Json& obj, GameObject* parent, std::vector<Ref<GameObject>> externals = {}) {
        // A fresh scope keeps the ids of this tree apart from those of other builds; the externals
        // must be in place before resolve() looks up an "ext".
        scope_ = std::make_shared<Scope>();
        scope_->externals = std::move(externals);
        GameObject* root = buildObject(obj, parent);
        if (!parent) scope_->roots.push_back(root);
        return root;
    }

    void buildScene(const Json& doc) {
        if (!doc.is_object()) fail("a scene file is an object with \"objects\"");
        // Unknown members are refused rather than skipped, so a misspelt name shows up as an
        // error.
        for (auto it = doc.begin(); it != doc.end(); ++it)
            if (it.key() != "objects") fail("unknown member \"" + it.key() + "\"");
        if (!doc.contains("objects") || !doc["objects"].is_array()) fail("a scene file needs a list \"objects\"");
        scope_ = std::make_shared<Scope>();
        // References are only queued here, so an object may refer to one that comes later in the
        // list.
        for (auto& o : doc["objects"]) scope_->roots.push_back(buildObject(o, nullptr));
    }

    void setScope(std::shared_ptr<Scope> s) { scope_ = std::move(s); }
    std::shared_ptr<Scope> scope() const { return scope_; }

    void resolve() {
        // Resolvers may queue further references (none do today); loop until done.
        for (size_t i = 0; i < pending_.size(); ++i) {
            // A copy, not a reference into pending_: the resolver may queue more entries, and the
            // vector could then move its elements while this one is in use. The loop uses an index
            // for the same reason.
            Pending p = pending_[i];
            try {
                // Stays 0 for a null reference, where lookup returns before it touches the index.
                int index = 0;
                GameObject* target = lookup(p.j, *p.scope, p.where, index);
                p.resolver(target, index);
            } catch (const DataError& e) {
                // A message that already begins with the file name carries its place; prefixing it
                // again would print the place twice.
                throw DataError(std::string(e.what()).find(file_) == 0 ? e.what() : p.where + ": " + e.what());
            } catch (const std::exception& e) {
                throw DataError(p.where + ": " + e.what());
            }
        }
        pending_.clear();
        // Deferred functions wait until the queued references have been handed to their resolvers,
        // so they can use the linked objects.
        for (auto& fn : after_) fn();
        after_.clear();
    }

    [[noreturn]] void fail(const std::string& what) const { throw DataError(where() + ": " + what); }

    /// Runs one step of the build; any failure inside it leaves as a data error that names the
    /// file, the object and the field being read.
    template <class F>
    auto guard(F&& step) {
        try {
            // The result of the step is passed on, so a caller can return the built root straight
            // through guard.
            return step();
        } catch (const DataError& e) {
            std::string msg = e.what();
            // Rethrown unchanged, because fail() or resolve() has already put the place in front.
            if (msg.rfind(file_, 0) == 0) throw;
            // fail() can still name the object and field, as a throw skips the lines that would
            // have restored objectPath_ and cleared field_.
            fail(msg);
        } catch (const std::exception& e) {
            fail(e.what());
        }
    }

private:
    struct Pending {
        Json j;
        Resolver resolver;
        // Shared ownership keeps a template instance's scope alive until its references are
        // resolved, long after buildInstance has gone back to the outer one.
        std::shared_ptr<Scope> scope;
        std::string where;
    };

    // Finds the object a reference names, within the scope it was read in. "ref" is tried first,
    // then "path", then "ext"; "child" then steps down from whichever object was found. Null data
    // gives a null target, while a name that matches nothing is an error.
    GameObject* lookup(const Json& j, Scope& scope, const std::string& where, int& index) {
        if (j.is_null()) return nullptr;
        if (!j.is_object()) throw DataError(where + ": a reference is null or {\"ref\": id} or {\"path\": path}");
        for (auto it = j.begin(); it != j.end(); ++it) {
            const auto& k = it.key();
            if (k != "ref" && k != "path" && k != "child" && k != "index" && k != "ext")
                throw DataError(where + ": unknown reference member \"" + k + "\"");
        }
        index = 0;
        if (j.contains("index")) {
            if (!j["index"].is_number_integer()) throw DataError(where + ": a reference index is a whole number");
            index = wholeNumber(j["index"], where + ": \"index\"");
        }
        GameObject* target = nullptr;
        if (j.contains("ref")) {
            if (!j["ref"].is_string()) throw DataError(where + ": \"ref\" is an id text");
            auto it = scope.ids.find(j["ref"].get<std::string>());
            if (it == scope.ids.end()) throw DataError(where + ": no object with id \"" + j["ref"].get<std::string>() + "\"");
            target = it->second;
        } else if (j.contains("path")) {
            if (!j["path"].is_string()) throw DataError(where + ": \"path\" is a text");
            std::string path = j["path"].get<std::string>();
            // The first part picks a root and the remainder is searched below it: "Room/Door/Knob"
            // gives head "Room" and rest "Door/Knob", and plain "Room" leaves rest empty.
            std::string head = path.substr(0, path.find('/'));
            std::string rest = path.find('/') == std::string::npos ? "" : path.substr(path.find('/') + 1);
            // Roots may share a name, so a root without the wanted child does not end the search;
            // the next one of that name is tried. Names are compared at resolve time, after
            // overrides have been applied.
            for (GameObject* r : scope.roots)
                if (r->name() == head) {
                    Transform* t = r->transform()->Find(rest);
                    if (t) { target = t->gameObject(); break; }
                }
            if (!target) throw DataError(where + ": no object at path \"" + path + "\"");
        } else if (j.contains("ext")) {
            if (!j["ext"].is_number_integer()) throw DataError(where + ": \"ext\" is a whole number");
            int n = wholeNumber(j["ext"], where + ": \"ext\"");
            // The sign is tested first, because a negative n converted to size_t would become a
            // huge number.
            if (n < 0 || size_t(n) >= scope.externals.size()) throw DataError(where + ": bad external reference");
            target = scope.externals[n].get();
            if (!target) return nullptr;  // the original pointed at an object that is gone
        } else {
            throw DataError(where + ": a reference needs \"ref\" or \"path\"");
        }
        if (j.contains("child")) {
            if (!j["child"].is_string()) throw DataError(where + ": \"child\" is a path text");
            // Lets a file reach inside a template instance, whose own ids lie in another scope:
            // {"ref": "w", "child": "Panel/Title"} starts at the instance root registered as "w".
            Transform* t = target->transform()->Find(j["child"].get<std::string>());
            if (!t) throw DataError(where + ": \"" + target->name() + "\" has no child \"" + j["child"].get<std::string>() + "\"");
            target = t->gameObject();
        }
        return target;
    }

    GameObject* newObject(const std::string& name, GameObject* parent) {
        return SceneLoader::newObject(name, scene_, parent);
    }

    // Sets only the parts that are present, so an override with just "position" keeps the
    // template's rotation and scale. field_ is set before each read so that an error names the
    // part.
    void applyPose(const Json& o, GameObject* go) {
        Transform* t = go->transform();
        if (o.contains("position")) {
            field_ = "position";
            Vec3 p;
            readValue(o["position"], p, *this);
            t->setLocalPosition(p);
        }
        if (o.contains("rotation")) {
            field_ = "rotation";
            const Json& r = o["rotation"];
            // Three forms are accepted: a single number turns about z, four numbers are a
            // quaternion in x, y, z, w order, and the rest is read as Euler angles. Saver writes
            // the four-number form, so a copy keeps its rotation without a detour through angles.
            if (r.is_number()) t->setLocalRotation(Quat::euler(0, 0, numberAs<float>(r)));
            else if (r.is_array() && r.size() == 4) {
                float q[4];
                for (size_t i = 0; i < 4; ++i) {
                    if (!r[i].is_number()) fail("a rotation quaternion is four numbers");
                    q[i] = numberAs<float>(r[i]);
                }
                t->setLocalRotation(Quat{q[0], q[1], q[2], q[3]});
            } else {
                Vec3 e;
                readValue(r, e, *this);
                t->setLocalRotation(Quat::euler(e));
            }
        }
        if (o.contains("scale")) {
            field_ = "scale";
            const Json& s = o["scale"];
            if (s.is_number()) {
                float k = numberAs<float>(s);
                t->setLocalScale({k, k, k});
            } else {
                Vec3 v{1, 1, 1};
                readValue(s, v, *this);
                // Two numbers scale x and y only: [2, 3] gives (2, 3, 1), whatever the reader left
                // in z.
                if (s.size() == 2) v.z = 1;
                t->setLocalScale(v);
            }
        }
        // Without this, later errors on the same object would be blamed on the last pose part.
        field_.clear();
    }

    // Shared by plain objects, template instances and overrides. Absent members leave the object
    // as it is, which is what lets an instance or an override change just what it lists.
    void applyCommon(const Json& o, GameObject* go) {
        if (o.contains("name")) {
            if (!o["name"].is_string()) fail("\"name\" is a text");
            go->setName(o["name"].get<std::string>());
        }
        if (o.contains("tag")) {
            if (!o["tag"].is_string()) fail("\"tag\" is a text");
            go->setTag(o["tag"].get<std::string>());
        }
        if (o.contains("layer")) {
            const Json& l = o["layer"];
            if (l.is_number_integer()) {
                // Only the range 0 to 31 is accepted for a number; a layer name goes through the
                // project settings, where a negative result means that it is unknown.
                int v = wholeNumber(l, where() + ": \"layer\"");
                if (v < 0 || v > 31) fail("layer " + std::to_string(v) + " is out of 0..31");
                go->setLayer(v);
            } else if (l.is_string()) {
                int v = Project().NameToLayer(l.get<std::string>());
                if (v < 0) fail("unknown layer \"" + l.get<std::string>() + "\"");
                go->setLayer(v);
            } else {
                fail("\"layer\" is a name or a number");
            }
        }
        applyPose(o, go);
        if (o.contains("active")) {
            if (!o["active"].is_boolean()) fail("\"active\" is true or false");
            // For a plain object this comes before its children are made, so they pick up the
            // resulting activeInHierarchy in newObject.
            go->SetActive(o["active"].get<bool>());
        }
    }

    // Adds to the current scope, so the caller must have the right one in place. Giving an id is
    // optional, but using it twice in a scope is an error, since a reference to it would be
    // ambiguous.
    void registerId(const Json& o, GameObject* go) {
        if (!o.contains("id")) return;
        if (!o["id"].is_string()) fail("\"id\" is a text");
        std::string id = o["id"].get<std::string>();
        if (scope_->ids.count(id)) fail("the id \"" + id + "\" is used twice");
        scope_->ids[id] = go;
    }

    // Reads the members in the JSON's own iteration order. skipType is true for a component entry,
    // whose "type" has already been used; in an override's "fields" a "type" is looked up like any
    // other field.
    void readComponentFields(const Json& c, Component* comp, const ComponentType& type, bool skipType) {
        const Schema& schema = type.schema();
        for (auto it = c.begin(); it != c.end(); ++it) {
            const std::string& k = it.key();
            if (skipType && k == "type") continue;
            // Handled before the schema lookup, so "enabled" works for each component type without
            // being declared as a field.
            if (k == "enabled") {
                if (!it.value().is_boolean()) fail(type.name + ".enabled is true or false");
                comp->setEnabled(it.value().get<bool>());
                continue;
            }
            const Schema::Field* f = schema.findField(k);
            // Set before the null check so that "unknown field" comes out with the component and
            // field name, such as "Door.speed".
            field_ = type.name + "." + k;
            if (!f) fail("unknown field");
            try {
                f->read(*comp, it.value(), *this);
            } catch (const DataError& e) {
                // The message built below spells out the type and field itself; with field_ still
                // set, where() would repeat them.
                field_.clear();
                std::string msg = e.what();
                if (msg.rfind(file_, 0) == 0) throw;
                fail(type.name + "." + k + ": " + msg);
            }
            field_.clear();
        }
    }

    void addComponents(const Json& list, GameObject* go) {
        if (!list.is_array()) fail("\"components\" is a list");
        for (auto& c : list) {
            if (!c.is_object() || !c.contains("type") || !c["type"].is_string()) fail("a component needs a \"type\"");
            std::string typeName = c["type"].get<std::string>();
            const ComponentType* type = Registry::find(typeName);
            if (!type) fail("unknown component type \"" + typeName + "\"");
            auto comp = type->create();
            // Taken before the move, as comp is empty after attach while the fields still have to
            // be read.
            Component* raw = comp.get();
            // Attached first, so field readers work on a component that already belongs to its
            // object.
            SceneLoader::attach(go, std::move(comp));
            readComponentFields(c, raw, *type, true);
        }
    }

    void addChildren(const Json& list, GameObject* go) {
        if (!list.is_array()) fail("\"children\" is a list");
        for (auto& ch : list) buildObject(ch, go);
    }

    GameObject* buildObject(const Json& o, GameObject* parent) {
        if (!o.is_object()) fail("an object is a JSON object");
        // Building, copying and destroying walk a tree recursively: keep trees from data shallow.
        int depth = 0;
        // Walks up through the live hierarchy, so ancestors that were in the scene before this
        // build count too, as do the levels a template instance is nested under.
        for (Transform* t = parent ? parent->transform() : nullptr; t; t = t->parent()) ++depth;
        if (depth >= kMaxObjectDepth) fail("objects nest deeper than " + std::to_string(kMaxObjectDepth));
        std::string savedPath = objectPath_;
        // Branches off before the member check, because an instance allows "template" and
        // "overrides", which a plain object refuses.
        if (o.contains("template")) {
            GameObject* g = buildInstance(o, parent);
            objectPath_ = savedPath;
            return g;
        }
        static const std::set<std::string> keys = {"name", "id", "active", "layer", "tag", "position",
                                                   "rotation", "scale", "components", "children"};
        // A name that is not a text falls back here only so that the path has something to show;
        // applyCommon then rejects it.
        std::string name = o.contains("name") && o["name"].is_string() ? o["name"].get<std::string>() : "GameObject";
        objectPath_ = savedPath.empty() ? name : savedPath + "/" + name;
        for (auto it = o.begin(); it != o.end(); ++it)
            if (!keys.count(it.key())) fail("unknown member \"" + it.key() + "\"");
        // The object joins the scene before its data is read. If a later step throws, guardedBuild
        // finds it there and removes it.
        GameObject* go = newObject(name, parent);
        registerId(o, go);
        applyCommon(o, go);
        if (o.contains("components")) addComponents(o["components"], go);
        if (o.contains("children")) addChildren(o["children"], go);
        objectPath_ = savedPath;
        return go;
    }

    // Builds an instance by saving the loaded template to data and building that data anew, then
    // laying this entry's own values on top. The template object itself is only read. The order is
    // base tree, common members, overrides, and then added components and children.
    GameObject* buildInstance(const Json& o, GameObject* parent) {
        static const std::set<std::string> keys = {"template", "name", "id", "active", "layer", "tag", "position",
                                                   "rotation", "scale", "overrides", "components", "children"};
        if (!o["template"].is_string()) fail("\"template\" is a resource path");
        std::string path = o["template"].get<std::string>();
        std::string name = o.contains("name") && o["name"].is_string() ? o["name"].get<std::string>() : path;
        std::string savedPath = objectPath_;
        objectPath_ = savedPath.empty() ? name : savedPath + "/" + name;
        for (auto it = o.begin(); it != o.end(); ++it)
            if (!keys.count(it.key())) fail("unknown member \"" + it.key() + "\"");
        GameObject* tmpl = Resources::Load(path);
        if (!tmpl) fail("the template \"" + path + "\" cannot be loaded");

        // The instance's own objects resolve among themselves; overrides resolve in this file.
        auto outer = scope_;
        std::vector<Ref<GameObject>> externals;
        // The saved tree carries ids such as "#0" and "#1", and the objects it refers to outside
        // itself land in externals.
        Json saved = SceneLoader::save(*tmpl, &externals);
        // The saved ids must not mix with those of the file, so the copy is built in a scope of
        // its own. References queued meanwhile hold on to that scope.
        scope_ = std::make_shared<Scope>();
        scope_->externals = std::move(externals);
        GameObject* root = buildObject(saved, parent);
        scope_->roots.push_back(root);
        // Back to the file's scope before anything from this entry is read, so ids and references
        // in overrides, added components and added children belong to the file.
        scope_ = outer;

        registerId(o, root);
        applyCommon(o, root);
        if (o.contains("overrides")) {
            if (!o["overrides"].is_array()) fail("\"overrides\" is a list");
            // Applied in list order, so a later override of the same value wins. Components and
            // children of the entry are added afterwards, so paths and component indexes here
            // count only what came from the template.
            for (auto& ov : o["overrides"]) applyOverride(ov, root);
        }
        if (o.contains("components")) addComponents(o["components"], root);
        if (o.contains("children")) addChildren(o["children"], root);
        objectPath_ = savedPath;
        return root;
    }

    // Changes one object of a fresh instance: the root, or the child that "path" leads to. Common
    // members are applied first, then the fields of one chosen component.
    void applyOverride(const Json& ov, GameObject* root) {
        static const std::set<std::string> keys = {"path", "active", "name", "position", "rotation",
                                                   "scale", "layer", "tag", "component", "index", "fields"};
        if (!ov.is_object()) fail("an override is an object");
        for (auto it = ov.begin(); it != ov.end(); ++it)
            if (!keys.count(it.key())) fail("unknown override member \"" + it.key() + "\"");
        GameObject* target = root;
        if (ov.contains("path")) {
            if (!ov["path"].is_string()) fail("an override \"path\" is a text");
            std::string p = ov["path"].get<std::string>();
            Transform* t = root->transform()->Find(p);
            if (!t) fail("the template has no child \"" + p + "\"");
            target = t->gameObject();
        }
        std::string savedPath = objectPath_;
        if (target != root) objectPath_ += "/" + ov["path"].get<std::string>();
        applyCommon(ov, target);
        if (ov.contains("fields") || ov.contains("component")) {
            if (!ov.contains("component") || !ov["component"].is_string()) fail("an override with fields names its \"component\"");
            std::string typeName = ov["component"].get<std::string>();
            const ComponentType* type = Registry::find(typeName);
            if (!type) fail("unknown component type \"" + typeName + "\"");
            int index = 0;
            if (ov.contains("index")) {
                if (!ov["index"].is_number_integer()) fail("an override \"index\" is a whole number");
                index = wholeNumber(ov["index"], where() + ": \"index\"");
            }
            Component* comp = nullptr;
            int seen = 0;
            for (auto& c : target->components()) {
                const Component& held = *c;
                // Matches the exact run-time type, so a derived component does not count. seen
                // goes up only on a match: with components Text, Image, Text, index 1 selects the
                // second Text. A negative index matches nothing and ends in the error below.
                if (std::type_index(typeid(held)) == type->type && seen++ == index) { comp = c.get(); break; }
            }
            if (!comp) fail("\"" + target->name() + "\" has no " + typeName + " #" + std::to_string(index));
            if (ov.contains("fields")) {
                if (!ov["fields"].is_object()) fail("override \"fields\" is an object");
                readComponentFields(ov["fields"], comp, *type, false);
            }
        }
        objectPath_ = savedPath;
    }

    Scene& scene_;
    std::string file_;
    std::string objectPath_;
    std::string field_;
    // Starts with an empty scope rather than null, so code that uses it has something to point at
    // before the first build.
    std::shared_ptr<Scope> scope_ = std::make_shared<Scope>();
    std::vector<Pending> pending_;
    std::vector<std::function<void()>> after_;
};

/// Writes a tree with ids "#n" for its own objects, in pre-order.
class Saver final : public SaveContext {
public:
    explicit Saver(const GameObject& root, std::vector<Ref<GameObject>>* externals) : externals_(externals) {
        int n = 0;
        // Numbers the entire tree before anything is written, so a reference to an object further
        // down already has its id. The root gets "#0".
        const_cast<GameObject&>(root).visitMutable([&](GameObject& g) {
            ids_[&g] = "#" + std::to_string(n++);
            return true;
        });
    }
    // Called by the schema's field writers. A missing or dead target becomes null, a target in the
    // tree becomes {"ref": id}, and one outside becomes {"ext": n}, or null when the caller gave
    // no list to collect it in.
    Json reference(const GameObject* target, int index) override {
        if (!target || !target->alive()) return Json();
        Json r = Json::object();
        auto it = ids_.find(target);
        if (it != ids_.end()) {
            r["ref"] = it->second;
        } else {
            if (!externals_) return Json();
            size_t n = externals_->size();
            // An object already listed keeps its number: two fields pointing at the same outside
            // lamp both get {"ext": 0} and the list holds it once.
            for (size_t i = 0; i < externals_->size(); ++i)
                if ((*externals_)[i].get() == target) { n = i; break; }
            if (n == externals_->size()) externals_->emplace_back(const_cast<GameObject*>(target));
            r["ext"] = n;
        }
        // Index 0 is left out, since lookup assumes it when the member is absent.
        if (index) r["index"] = index;
        return r;
    }
    // Writes the form that buildObject reads, so a member added on one side needs its match on the
    // other. Values equal to a new object's defaults, such as layer 0 or the tag "Untagged", are
    // omitted.
    Json object(const GameObject& g) {
        Json o = Json::object();
        o["name"] = g.name();
        o["id"] = ids_[&g];
        if (!g.activeSelf()) o["active"] = false;
        if (g.layer()) o["layer"] = g.layer();
        if (g.tag() != "Untagged") o["tag"] = g.tag();
        const Transform* t = g.transform();
        Vec3 p = t->localPosition();
        Quat q = t->localRotation();
        Vec3 s = t->localScale();
        o["position"] = Json::array({p.x, p.y, p.z});
        o["rotation"] = Json::array({q.x, q.y, q.z, q.w});
        o["scale"] = Json::array({s.x, s.y, s.z});
        Json comps = Json::array();
        for (auto& c : g.components()) {
            // A component on its way out is not carried into the copy.
            if (c->destroying()) continue;
            const Component& held = *c;
            const ComponentType* type = Registry::find(std::type_index(typeid(held)));
            if (!type) {
                // Building needs a registered type to create the component, so one without it is
                // logged and dropped while the rest of the tree is still saved.
                Log::Error("Copy of \"{0}\": the component type {1} is not registered and is left out", g.name(), c->typeName());
                continue;
            }
            Json cj = Json::object();
            cj["type"] = type->name;
            if (!c->enabled()) cj["enabled"] = false;
            // Only fields listed in the schema are written; other state of a component does not
            // reach the copy. Passing *this lets reference fields call back into reference().
            for (auto& f : type->schema().fields()) cj[f.name] = f.write(*c, *this);
            comps.push_back(std::move(cj));
        }
        if (!comps.empty()) o["components"] = std::move(comps);
        Json children = Json::array();
        for (int i = 0; i < t->childCount(); ++i) children.push_back(object(*t->GetChild(i)->gameObject()));
        if (!children.empty()) o["children"] = std::move(children);
        return o;
    }

private:
    std::map<const GameObject*, std::string> ids_;
    std::vector<Ref<GameObject>>* externals_;
};

// Undoes a failed build by count. New objects are appended, so whatever lies beyond the earlier
// number of roots or children was made by this build.
void destroyBuilt(Scene& scene, GameObject* parent, size_t rootsBefore, size_t childrenBefore) {
    Engine& e = Engine::current();
    if (parent) {
        // The count is read afresh on each pass because every destruction shortens the list;
        // taking the last child leaves the older ones in place.
        while (parent->transform()->childCount() > int(childrenBefore))
            e.DestroyImmediate(parent->transform()->GetChild(parent->transform()->childCount() - 1)->gameObject());
    } else {
        auto roots = scene.GetRootGameObjects();
        // Works on a local list, from the end: with 3 roots before and 5 now, it destroys numbers
        // 4 and 3 and stops.
        for (size_t i = roots.size(); i-- > rootsBefore;) e.DestroyImmediate(roots[i]);
    }
}

}  // namespace

// Creates an object and hands its ownership to the parent's child list or to the scene's roots.
// The returned pointer does not own it.
GameObject* SceneLoader::newObject(const std::string& name, Scene& scene, GameObject* parent) {
    auto go = std::unique_ptr<GameObject>(new GameObject(name));
    GameObject* raw = go.get();
    if (parent) {
        raw->transform_.parent_ = parent;
        parent->transform_.children_.push_back(std::move(go));
        // Starts from the parent's effective state, so an object made under an inactive parent is
        // inactive in the hierarchy from the start.
        raw->activeInHierarchy_ = parent->activeInHierarchy();
    } else {
        scene.roots_.push_back(std::move(go));
    }
    raw->scene_ = &scene;
    return raw;
}

void SceneLoader::attach(GameObject* go, std::unique_ptr<Component> c) { go->attach(std::move(c)); }

namespace {
/// Runs one build without callbacks; on a data error, whatever it made is taken away again.
template <class F>
GameObject* guardedBuild(Scene& scene, GameObject* parent, F&& build) {
    Engine& e = Engine::current();
    e.beginBuild();
    // Must be taken before build() runs, as destroyBuilt treats everything past these counts as
    // new.
    size_t roots = size_t(scene.rootCount()), children = parent ? size_t(parent->transform()->childCount()) : 0;
    GameObject* root = nullptr;
    try {
        root = build();
    } catch (...) {
        // Catches any exception type. The partial objects are destroyed while the build is still
        // open, and endBuild follows on this path too so that it stays paired with beginBuild.
        destroyBuilt(scene, parent, roots, children);
        e.endBuild();
        throw;
    }
    e.endBuild();
    return root;
}
}  // namespace

void SceneLoader::buildScene(const Json& doc, Scene& scene, const std::string& file) {
    guardedBuild(scene, nullptr, [&]() -> GameObject* {
        Builder b(scene, file);
        b.guard([&] {
            b.buildScene(doc);
            // Inside the guarded step, so a reference that cannot be resolved discards the loaded
            // objects just like a malformed one.
            b.resolve();
        });
        // A scene has many roots, so there is no single object to return.
        return nullptr;
    });
}

GameObject* SceneLoader::buildObject(const Json& obj, Scene& scene, Transform* parent, const std::string& file) {
    GameObject* p = parent ? parent->gameObject() : nullptr;
    return guardedBuild(scene, p, [&] {
        Builder b(scene, file);
        return b.guard([&] {
            GameObject* root = b.build(obj, p);
            b.resolve();
            return root;
        });
    });
}

// Without an externals list, references that leave the tree are written as null. A list that
// already has entries is extended, and numbering goes on from its end.
Json SceneLoader::save(const GameObject& root, std::vector<Ref<GameObject>>* externals) {
    Saver s(root, externals);
    return s.object(root);
}

GameObject* SceneLoader::clone(const GameObject& src, Scene& scene, Transform* parent) {
    std::vector<Ref<GameObject>> externals;
    Json data = save(src, &externals);
    GameObject* p = parent ? parent->gameObject() : nullptr;
    return guardedBuild(scene, p, [&] {
        // No file is involved, so this text takes the place of the file name in error messages.
        Builder b(scene, "copy of " + src.name());
        return b.guard([&] {
            // The externals go along with the data, so the copy's outside references point at the
            // same objects as the source's, while inside references lead to the copied ones.
            GameObject* root = b.build(data, p, std::move(externals));
            b.resolve();
            return root;
        });
    });
}

bool SceneLoader::readJsonFile(const std::string& path, Json& out, std::string& error) {
    // Binary mode hands the parser the bytes as stored, with no line-ending translation.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot open " + path;
        return false;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    std::string why;
    if (!json::tryParse(ss.str(), out, &why)) {
        error = path + ": not valid JSON: " + why;
        return false;
    }
    return true;
}

void SceneLoader::activate(GameObject* root) {
    if (!root || !root->isLive()) return;
    // The objects are collected before any callback runs, because callbacks may destroy or move
    // objects and so upset a walk in progress.
    std::vector<Ref<GameObject>> order;
    root->visit(false, [&](const GameObject& g) {
        order.emplace_back(const_cast<GameObject*>(&g));
        return true;
    });
    // Each entry is checked again at its turn: an earlier callback may have destroyed the object,
    // leaving the Ref empty, or switched it off.
    for (auto& r : order)
        if (GameObject* g = r.get(); g && g->activeInHierarchy()) g->activateComponents();
}

}  // namespace engine
