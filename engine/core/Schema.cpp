/*
 * Reads JSON values into engine types and keeps the process-wide table through which component
 * types and their methods are reached by name. Types enter through Registry::add; a type's Schema
 * is built on the first request for it, and invoke and sendMessage look methods up there. Bad
 * values in the codecs end in dataError, which throws, whereas invoke logs a missing or failing
 * method.
 */
#include "engine/core/Schema.h"

#include <algorithm>
#include <map>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

void dataError(const std::string& what) { throw DataError(what); }

std::string jsonKind(const Json& j) {
    switch (j.type()) {
        case Json::value_t::null: return "null";
        case Json::value_t::boolean: return "a boolean";
        case Json::value_t::string: return "a text";
        case Json::value_t::array: return "a list";
        case Json::value_t::object: return "an object";
        case Json::value_t::number_float: return "a number";
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned: return "a whole number";
        default: return "an unknown value";
    }
}

const char* argKindName(ArgKind k) {
    switch (k) {
        case ArgKind::None: return "none";
        case ArgKind::Bool: return "bool";
        case ArgKind::Int: return "int";
        case ArgKind::Float: return "float";
        case ArgKind::String: return "string";
        case ArgKind::Object: return "object";
    }
    return "none";
}

namespace {
// The out array needs room for maxCount values. Entries past the end of the list keep what the
// caller put there, so [1, 2] read as a Vec3 gets z 0, and a colour of three numbers gets alpha 1.
void readFloats(const Json& j, float* out, size_t minCount, size_t maxCount, const char* what) {
    if (!j.is_array() || j.size() < minCount || j.size() > maxCount)
        dataError(std::string("expected ") + what + ", got " + jsonKind(j));
    for (size_t i = 0; i < j.size(); ++i) {
        if (!j[i].is_number()) dataError(std::string("expected ") + what + " of numbers");
        out[i] = numberAs<float>(j[i]);
    }
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
}  // namespace

void Codec<Vec2>::read(const Json& j, Vec2& v, LoadContext&) {
    float f[2] = {0, 0};
    readFloats(j, f, 2, 2, "[x, y]");
    v = {f[0], f[1]};
}

void Codec<Vec3>::read(const Json& j, Vec3& v, LoadContext&) {
    float f[3] = {0, 0, 0};
    readFloats(j, f, 2, 3, "[x, y, z]");
    v = {f[0], f[1], f[2]};
}

void Codec<Color>::read(const Json& j, Color& v, LoadContext&) {
    if (j.is_string()) {
        std::string s = j.get<std::string>();
        if (s.size() != 7 && s.size() != 9) dataError("expected a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
        if (s[0] != '#') dataError("expected a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
        float c[4] = {1, 1, 1, 1};
        // Each pass reads two digits after the #: i = 0, 2 and 4 fill red, green and blue, and 6
        // fills alpha when there are nine characters. "#FF8000" gives 1, 128/255 (about 0.5) and
        // 0, with alpha left at 1.
        for (size_t i = 0; i + 1 < s.size(); i += 2) {
            int hi = hexDigit(s[i + 1]), lo = i + 2 < s.size() ? hexDigit(s[i + 2]) : -1;
            if (hi < 0 || lo < 0) dataError("bad colour \"" + s + "\"");
            c[i / 2] = float(hi * 16 + lo) / 255.0f;
        }
        v = {c[0], c[1], c[2], c[3]};
        return;
    }
    float f[4] = {1, 1, 1, 1};
    readFloats(j, f, 3, 4, "[r, g, b, a]");
    v = {f[0], f[1], f[2], f[3]};
}

void Codec<Rect>::read(const Json& j, Rect& v, LoadContext&) {
    float f[4] = {0, 0, 0, 0};
    readFloats(j, f, 4, 4, "[x, y, width, height]");
    v = {f[0], f[1], f[2], f[3]};
}

// The index counts components of every type, unlike the one in Codec<Ref<T>>, which counts only
// those matching T. The result is -1 when c is not on the object.
int componentIndexOn(const GameObject* go, const Component* c) {
    int i = 0;
    for (auto& x : go->components()) {
        if (x.get() == c) return i;
        ++i;
    }
    return -1;
}

const Schema::Field* Schema::findField(std::string_view n) const {
    for (auto& f : fields_)
        if (f.name == n) return &f;
    return nullptr;
}

const MethodInfo* Schema::findMethod(std::string_view n) const {
    for (size_t i = methods_.size(); i-- > 0;)
        if (methods_[i].name == n) return &methods_[i];
    return nullptr;
}

const Schema& ComponentType::schema() const {
    // Built once and then kept, so pointers from findField and findMethod stay valid as long as
    // the type does.
    if (!schema_) {
        schema_ = std::make_unique<Schema>();
        if (describe) describe(*schema_);
    }
    return *schema_;
}

namespace {
// The byName map owns the types and byType only points at them; std::less<> lets find look up a
// string_view without building a string.
struct RegistryData {
    std::map<std::string, std::unique_ptr<ComponentType>, std::less<>> byName;
    std::map<std::type_index, ComponentType*> byType;
};
// A local static is created on first use, so ENGINE_REGISTER objects in other .cpp files can
// register during static initialisation, whatever order they run in.
RegistryData& registry() {
    static RegistryData r;
    return r;
}
}  // namespace

void Registry::add(const char* name, std::type_index type, std::function<std::unique_ptr<Component>()> create,
                   void (*describe)(Schema&)) {
    auto& r = registry();
    if (r.byName.count(name)) {
        Log::Error("Component type \"{0}\" is registered twice", name);
        return;
    }
    auto t = std::unique_ptr<ComponentType>(new ComponentType(name, type, std::move(create), describe));
    // Must come before the emplace, which moves t away and leaves it null; the ComponentType
    // itself stays at the same address.
    r.byType[type] = t.get();
    r.byName.emplace(name, std::move(t));
}

const ComponentType* Registry::find(std::string_view name) {
    auto& r = registry();
    auto it = r.byName.find(name);
    return it == r.byName.end() ? nullptr : it->second.get();
}

const ComponentType* Registry::find(std::type_index type) {
    auto& r = registry();
    auto it = r.byType.find(type);
    return it == r.byType.end() ? nullptr : it->second;
}

bool Registry::invoke(Component& c, std::string_view method, const SceneValue& arg) {
    const ComponentType* t = find(c.typeName());
    const MethodInfo* m = t ? t->schema().findMethod(method) : nullptr;
    if (!m) {
        Log::Error("{0} has no method \"{1}\" (on \"{2}\")", c.typeName(), std::string(method), c.name());
        return false;
    }
    try {
        m->call(c, arg);
    } catch (const std::exception& e) {
        // A method that throws was still found, so the failure is logged and the result is true.
        Log::Error("{0}.{1} on \"{2}\" failed: {3}", c.typeName(), std::string(method), c.name(), e.what());
    }
    return true;
}

int Registry::sendMessage(GameObject& go, std::string_view method, const SceneValue& arg) {
    // Targets are gathered before the first call, since a method may change the component list. A
    // Ref whose component is gone gives null and is skipped: with three targets, if the first call
    // destroys the third, the result is 2.
    std::vector<Ref<Component>> targets;
    for (auto& c : go.components()) {
        const ComponentType* t = find(c->typeName());
        if (t && t->schema().findMethod(method)) targets.emplace_back(c.get());
    }
    int called = 0;
    for (auto& r : targets)
        if (Component* c = r.get()) {
            invoke(*c, method, arg);
            ++called;
        }
    return called;
}

std::vector<std::string> Registry::typeNames() {
    std::vector<std::string> r;
    // The map is ordered by name, so the list comes out sorted.
    for (auto& [n, t] : registry().byName) r.push_back(n);
    return r;
}

}  // namespace engine
