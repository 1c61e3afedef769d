#pragma once
// The registry of component types: each type's name, factory, fields and callable methods, so
// that scene files, templates, scene events and animation events reach it by name.
//
//   class Spinner : public engine::Behaviour {
//       ENGINE_COMPONENT(Spinner)
//   public:
//       float speed = 90;            // the default is the member initialiser
//       void Stop();
//   };
//   void Spinner::describe(engine::Schema& s) { s.field("speed", &Spinner::speed).method("Stop", &Spinner::Stop); }
//   ENGINE_REGISTER(Spinner)
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

using Json = nlohmann::ordered_json;
class LoadContext;
class SaveContext;

/// A data error: the loader turns it into one log line naming the file, the object and the field.
struct DataError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The argument of a call wired in data.
enum class ArgKind { None, Bool, Int, Float, String, Object };
using SceneValue = std::variant<std::monostate, bool, int, float, std::string, Ref<Object>>;
const char* argKindName(ArgKind k);

// ---- codecs: how one field type reads from and writes to JSON ---------------------------------

template <class T, class = void>
struct Codec;  // specialised below; a record type gets one through describeRecord

struct Asset;

/// Reads a field value; throws DataError on a value of the wrong shape.
template <class T>
void readValue(const Json& j, T& out, LoadContext& ctx) { Codec<T>::read(j, out, ctx); }
template <class T>
Json writeValue(const T& v, SaveContext& ctx) { return Codec<T>::write(v, ctx); }

[[noreturn]] void dataError(const std::string& what);
std::string jsonKind(const Json& j);

template <>
struct Codec<bool> {
    static void read(const Json& j, bool& v, LoadContext&) {
        if (!j.is_boolean()) dataError("expected true or false, got " + jsonKind(j));
        v = j.get<bool>();
    }
    static Json write(bool v, SaveContext&) { return v; }
};

/// A JSON number as T. A value T cannot hold (1e300 or infinity for a float; 2.5, 1e10 or -1 for
/// an unsigned or too small whole-number type) is a data error, never a cast.
template <class T>
T numberAs(const Json& j) {
    if constexpr (std::is_integral_v<T>) {
        if (j.is_number_unsigned()) {
            auto u = j.get<std::uint64_t>();
            if (!std::in_range<T>(u)) dataError("the whole number " + j.dump() + " is out of range");
            return static_cast<T>(u);
        }
        if (j.is_number_integer()) {
            auto i = j.get<std::int64_t>();
            if (!std::in_range<T>(i)) dataError("the whole number " + j.dump() + " is out of range");
            return static_cast<T>(i);
        }
        if (j.is_number_float()) {
            // A whole number written with a point ("3.0") reads as that number.
            double d = j.get<double>();
            double above = std::ldexp(1.0, std::numeric_limits<T>::digits);
            if (std::isfinite(d) && std::trunc(d) == d && d >= double(std::numeric_limits<T>::min()) && d < above)
                return static_cast<T>(d);
            dataError("expected a whole number in range, got " + j.dump());
        }
        dataError("expected a whole number, got " + jsonKind(j));
    } else {
        if (!j.is_number()) dataError("expected a number, got " + jsonKind(j));
        double d = j.get<double>();
        if (!std::isfinite(d) || std::fabs(d) > double(std::numeric_limits<T>::max()))
            dataError("the number " + j.dump() + " is out of range");
        return static_cast<T>(d);
    }
}

template <class T>
struct Codec<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
    static void read(const Json& j, T& v, LoadContext&) { v = numberAs<T>(j); }
    static Json write(T v, SaveContext&) { return v; }
};

template <class T>
struct Codec<T, std::enable_if_t<std::is_floating_point_v<T>>> {
    static void read(const Json& j, T& v, LoadContext&) { v = numberAs<T>(j); }
    static Json write(T v, SaveContext&) { return v; }
};

template <>
struct Codec<std::string> {
    static void read(const Json& j, std::string& v, LoadContext&) {
        if (!j.is_string()) dataError("expected a text, got " + jsonKind(j));
        v = j.get<std::string>();
    }
    static Json write(const std::string& v, SaveContext&) { return v; }
};

/// Enumerations read from a whole number, or from a value name when `enumFromName(std::string_view, T&)` exists.
template <class T>
concept HasEnumFromName = requires(std::string_view s, T& v) { { enumFromName(s, v) } -> std::convertible_to<bool>; };

template <class T>
struct Codec<T, std::enable_if_t<std::is_enum_v<T>>> {
    static void read(const Json& j, T& v, LoadContext&) {
        if (j.is_number_integer()) { v = static_cast<T>(numberAs<std::underlying_type_t<T>>(j)); return; }
        if constexpr (HasEnumFromName<T>) {
            if (j.is_string()) {
                if (!enumFromName(j.get<std::string>(), v)) dataError("unknown value \"" + j.get<std::string>() + "\"");
                return;
            }
        }
        dataError("expected an enumeration value, got " + jsonKind(j));
    }
    static Json write(T v, SaveContext&) { return static_cast<long long>(v); }
};

template <>
struct Codec<Vec2> {
    static void read(const Json& j, Vec2& v, LoadContext&);
    static Json write(Vec2 v, SaveContext&) { return Json::array({v.x, v.y}); }
};
template <>
struct Codec<Vec3> {
    static void read(const Json& j, Vec3& v, LoadContext&);
    static Json write(Vec3 v, SaveContext&) { return Json::array({v.x, v.y, v.z}); }
};
template <>
struct Codec<Color> {
    /// [r, g, b] or [r, g, b, a] in 0..1, or "#RRGGBB" / "#RRGGBBAA".
    static void read(const Json& j, Color& v, LoadContext&);
    static Json write(Color v, SaveContext&) { return Json::array({v.r, v.g, v.b, v.a}); }
};
template <>
struct Codec<Rect> {
    static void read(const Json& j, Rect& v, LoadContext&);
    static Json write(Rect v, SaveContext&) { return Json::array({v.x, v.y, v.width, v.height}); }
};
template <>
struct Codec<Json> {
    static void read(const Json& j, Json& v, LoadContext&) { v = j; }
    static Json write(const Json& v, SaveContext&) { return v; }
};

template <class T>
struct Codec<std::vector<T>> {
    static void read(const Json& j, std::vector<T>& v, LoadContext& ctx);
    static Json write(const std::vector<T>& v, SaveContext& ctx) {
        Json a = Json::array();
        for (const auto& e : v) a.push_back(writeValue(e, ctx));
        return a;
    }
};

template <class T>
struct Codec<std::optional<T>> {
    static void read(const Json& j, std::optional<T>& v, LoadContext& ctx) {
        if (j.is_null()) { v.reset(); return; }
        T t{};
        readValue(j, t, ctx);
        v = std::move(t);
    }
    static Json write(const std::optional<T>& v, SaveContext& ctx) { return v ? writeValue(*v, ctx) : Json(); }
};

// ---- references to objects and components ---------------------------------------------------

/// Resolves a reference value to an object; queued until every object of the load exists.
/// Forms: null; {"ref": "<id>"}; {"ref": "<id>", "child": "a/b"}; {"path": "Root/Child"};
/// with "index": n to take the n-th matching component.
class LoadContext {
public:
    virtual ~LoadContext() = default;
    using Resolver = std::function<void(GameObject* target, int index)>;
    /// Queues a reference; the resolver runs after every object exists.
    virtual void deferReference(const Json& j, Resolver resolver) = 0;
    /// Queues work that must run after references are resolved.
    virtual void defer(std::function<void()> fn) = 0;
    /// Where the loader is (file, object path, field), for error texts.
    virtual std::string where() const = 0;
};

class SaveContext {
public:
    virtual ~SaveContext() = default;
    /// The reference form for an object (null when it is null or gone).
    virtual Json reference(const GameObject* target, int index) = 0;
};

int componentIndexOn(const GameObject* go, const Component* c);

template <class T>
struct Codec<Ref<T>> {
    static void read(const Json& j, Ref<T>& v, LoadContext& ctx) {
        v.reset();
        if (j.is_null()) return;
        Ref<T>* slot = &v;
        ctx.deferReference(j, [slot, where = ctx.where()](GameObject* target, int index) {
            if (!target) return;
            if constexpr (std::is_same_v<T, GameObject> || std::is_same_v<T, Object>) {
                slot->reset(target);
            } else {
                auto all = target->template GetComponents<T>();
                if (index < 0 || size_t(index) >= all.size())
                    dataError(where + ": the referenced object \"" + target->name() + "\" has no matching component");
                slot->reset(all[size_t(index)]);
            }
        });
    }
    static Json write(const Ref<T>& v, SaveContext& ctx) {
        T* p = v.get();
        if (!p) return Json();
        if constexpr (std::is_same_v<T, GameObject>) return ctx.reference(p, 0);
        else if constexpr (std::is_same_v<T, Object>) {
            if (auto* g = dynamic_cast<GameObject*>(p)) return ctx.reference(g, 0);
            if (auto* c = dynamic_cast<Component*>(p)) return ctx.reference(c->gameObject(), 0);
            return Json();
        } else {
            auto* c = dynamic_cast<Component*>(p);
            if (!c) return Json();
            auto all = c->gameObject()->template GetComponents<T>();
            int idx = 0;
            for (size_t i = 0; i < all.size(); ++i)
                if (all[i] == p) idx = int(i);
            return ctx.reference(c->gameObject(), idx);
        }
    }
};

// ---- schemas ---------------------------------------------------------------------------------

/// Fields of a plain record type, for nested values in component fields.
template <class R>
class RecordSchema {
public:
    struct Field {
        std::string name;
        std::function<void(R&, const Json&, LoadContext&)> read;
        std::function<Json(const R&, SaveContext&)> write;
    };
    template <class F>
    RecordSchema& field(const char* name, F R::*m) {
        fields.push_back({name, [m](R& r, const Json& j, LoadContext& c) { readValue(j, r.*m, c); },
                          [m](const R& r, SaveContext& c) { return writeValue(r.*m, c); }});
        return *this;
    }
    std::vector<Field> fields;
};

template <class T>
concept DescribedRecord = requires(RecordSchema<T>& s) { T::describeRecord(s); };

template <class R>
const RecordSchema<R>& recordSchema() {
    static const RecordSchema<R> s = [] { RecordSchema<R> r; R::describeRecord(r); return r; }();
    return s;
}

template <class R>
struct Codec<R, std::enable_if_t<DescribedRecord<R>>> {
    static void read(const Json& j, R& v, LoadContext& ctx) {
        if (!j.is_object()) dataError("expected an object, got " + jsonKind(j));
        const auto& s = recordSchema<R>();
        for (auto it = j.begin(); it != j.end(); ++it) {
            bool found = false;
            for (auto& f : s.fields)
                if (f.name == it.key()) {
                    try {
                        f.read(v, it.value(), ctx);
                    } catch (const DataError& e) {
                        dataError(it.key() + ": " + e.what());
                    }
                    found = true;
                    break;
                }
            if (!found) dataError("unknown member \"" + it.key() + "\"");
        }
    }
    static Json write(const R& v, SaveContext& ctx) {
        Json o = Json::object();
        for (auto& f : recordSchema<R>().fields) o[f.name] = f.write(v, ctx);
        return o;
    }
};

template <class T>
void Codec<std::vector<T>>::read(const Json& j, std::vector<T>& v, LoadContext& ctx) {
    if (!j.is_array()) dataError("expected a list, got " + jsonKind(j));
    v.clear();
    v.reserve(j.size());  // element addresses must stay put: references resolve into them later
    for (size_t i = 0; i < j.size(); ++i) {
        v.emplace_back();
        try {
            readValue(j[i], v.back(), ctx);
        } catch (const DataError& e) {
            dataError("[" + std::to_string(i) + "]: " + e.what());
        }
    }
}

/// One callable method: its argument kind and the call.
struct MethodInfo {
    std::string name;
    ArgKind arg = ArgKind::None;
    std::function<void(Component&, const SceneValue&)> call;
};

template <class P>
constexpr ArgKind argKindOf() {
    using D = std::remove_cvref_t<P>;
    if constexpr (std::is_same_v<D, bool>) return ArgKind::Bool;
    else if constexpr (std::is_integral_v<D> || std::is_enum_v<D>) return ArgKind::Int;
    else if constexpr (std::is_floating_point_v<D>) return ArgKind::Float;
    else if constexpr (std::is_same_v<D, std::string> || std::is_same_v<D, std::string_view>) return ArgKind::String;
    else if constexpr (std::is_pointer_v<D>) return ArgKind::Object;
    else static_assert(sizeof(D) == 0, "a wired method takes bool, int, float, text or an object pointer");
}

/// Converts a wired argument to the parameter's type (a mismatch gives the type's zero value).
template <class P>
std::remove_cvref_t<P> sceneArg(const SceneValue& v) {
    using D = std::remove_cvref_t<P>;
    if constexpr (std::is_same_v<D, bool>) {
        if (auto* b = std::get_if<bool>(&v)) return *b;
        return false;
    } else if constexpr (std::is_enum_v<D>) {
        if (auto* i = std::get_if<int>(&v)) return static_cast<D>(*i);
        return D{};
    } else if constexpr (std::is_integral_v<D>) {
        if (auto* i = std::get_if<int>(&v)) return D(*i);
        if (auto* f = std::get_if<float>(&v)) return D(*f);
        return 0;
    } else if constexpr (std::is_floating_point_v<D>) {
        if (auto* f = std::get_if<float>(&v)) return *f;
        if (auto* i = std::get_if<int>(&v)) return D(*i);
        return 0;
    } else if constexpr (std::is_same_v<D, std::string> || std::is_same_v<D, std::string_view>) {
        if (auto* s = std::get_if<std::string>(&v)) return D(*s);
        return D{};
    } else {
        using Pointee = std::remove_pointer_t<D>;
        if (auto* r = std::get_if<Ref<Object>>(&v)) {
            Object* o = r->get();
            if (!o) return nullptr;
            if (auto* p = dynamic_cast<Pointee*>(o)) return p;
            if constexpr (!std::is_same_v<Pointee, GameObject>) {
                if (auto* g = dynamic_cast<GameObject*>(o)) return g->template GetComponent<Pointee>();
            }
        }
        return nullptr;
    }
}

/// Fields and methods of one component type.
class Schema {
public:
    struct Field {
        std::string name;
        std::function<void(Component&, const Json&, LoadContext&)> read;
        std::function<Json(const Component&, SaveContext&)> write;
    };

    template <class C, class F>
    Schema& field(const char* name, F C::*m) {
        fields_.push_back({name,
                           [m](Component& c, const Json& j, LoadContext& ctx) { readValue(j, dynamic_cast<C&>(c).*m, ctx); },
                           [m](const Component& c, SaveContext& ctx) { return writeValue(dynamic_cast<const C&>(c).*m, ctx); }});
        return *this;
    }
    /// A field read and written through accessors (for values that need work on change).
    template <class C, class V>
    Schema& property(const char* name, V (C::*get)() const, void (C::*set)(V)) {
        using D = std::remove_cvref_t<V>;
        fields_.push_back({name,
                           [set](Component& c, const Json& j, LoadContext& ctx) {
                               D v{};
                               readValue(j, v, ctx);
                               (dynamic_cast<C&>(c).*set)(v);
                           },
                           [get](const Component& c, SaveContext& ctx) { return writeValue(D((dynamic_cast<const C&>(c).*get)()), ctx); }});
        return *this;
    }
    template <class C, class R>
    Schema& method(const char* name, R (C::*fn)()) {
        methods_.push_back({name, ArgKind::None, [fn](Component& c, const SceneValue&) { (dynamic_cast<C&>(c).*fn)(); }});
        return *this;
    }
    template <class C, class R, class P>
    Schema& method(const char* name, R (C::*fn)(P)) {
        methods_.push_back({name, argKindOf<P>(),
                            [fn](Component& c, const SceneValue& v) { (dynamic_cast<C&>(c).*fn)(sceneArg<P>(v)); }});
        return *this;
    }
    /// Takes the fields and methods of a registered base type.
    template <class Base>
    Schema& base() {
        Base::describe(*this);
        return *this;
    }

    const std::vector<Field>& fields() const { return fields_; }
    const std::vector<MethodInfo>& methods() const { return methods_; }
    const Field* findField(std::string_view n) const;
    /// The last registered method of that name (a derived type's overrides its base's).
    const MethodInfo* findMethod(std::string_view n) const;

private:
    std::vector<Field> fields_;
    std::vector<MethodInfo> methods_;
};

struct ComponentType {
    ComponentType(std::string n, std::type_index t, std::function<std::unique_ptr<Component>()> c, void (*d)(Schema&))
        : name(std::move(n)), type(t), create(std::move(c)), describe(d) {}
    std::string name;
    std::type_index type;
    std::function<std::unique_ptr<Component>()> create;
    void (*describe)(Schema&);
    const Schema& schema() const;

private:
    mutable std::unique_ptr<Schema> schema_;
};

class Registry {
public:
    static void add(const char* name, std::type_index type, std::function<std::unique_ptr<Component>()> create,
                    void (*describe)(Schema&));
    static const ComponentType* find(std::string_view name);
    static const ComponentType* find(std::type_index type);
    /// Calls a wired method by name on a component; false (and an error in the log) when it has none.
    static bool invoke(Component& c, std::string_view method, const SceneValue& arg = {});
    /// Calls a method with a text argument on every component of the object that has it (animation events).
    static int sendMessage(GameObject& go, std::string_view method, const SceneValue& arg = {});
    static std::vector<std::string> typeNames();
};

template <class T>
struct ComponentRegistrar {
    ComponentRegistrar() {
        Registry::add(T::kTypeName, std::type_index(typeid(T)), [] { return std::unique_ptr<Component>(new T()); },
                      &T::describe);
    }
};

#define ENGINE_REGISTER_CONCAT2(a, b) a##b
#define ENGINE_REGISTER_CONCAT(a, b) ENGINE_REGISTER_CONCAT2(a, b)
/// Registers a component type with the registry; once per type, in its .cpp file.
#define ENGINE_REGISTER(Type) \
    static const ::engine::ComponentRegistrar<Type> ENGINE_REGISTER_CONCAT(engineRegistrar_, __LINE__){};

}  // namespace engine
