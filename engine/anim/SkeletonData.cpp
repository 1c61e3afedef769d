#include "engine/anim/SkeletonData.h"

#include <cmath>
#include <filesystem>
#include <map>

#include "engine/anim/Skeleton.h"
#include "engine/core/AssetPath.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneLoader.h"
#include "engine/render/Sprite.h"

namespace engine {

// ---- skins ------------------------------------------------------------------------------------

const Attachment* Skin::GetAttachment(int slotIndex, std::string_view name) const {
    if (slotIndex < 0 || size_t(slotIndex) >= attachments_.size()) return nullptr;
    for (const Attachment& a : attachments_[size_t(slotIndex)])
        if (a.name == name) return &a;
    return nullptr;
}

std::vector<std::string> Skin::AttachmentNames(int slotIndex) const {
    std::vector<std::string> r;
    if (slotIndex < 0 || size_t(slotIndex) >= attachments_.size()) return r;
    for (const Attachment& a : attachments_[size_t(slotIndex)]) r.push_back(a.name);
    return r;
}

void Skin::SetAttachment(int slotIndex, Attachment attachment) {
    if (slotIndex < 0) return;
    if (size_t(slotIndex) >= attachments_.size()) attachments_.resize(size_t(slotIndex) + 1);
    auto& list = attachments_[size_t(slotIndex)];
    for (Attachment& a : list)
        if (a.name == attachment.name) {
            a = std::move(attachment);
            return;
        }
    list.push_back(std::move(attachment));
}

// ---- lookups ----------------------------------------------------------------------------------

int SkeletonData::FindBoneIndex(std::string_view name) const {
    for (const BoneData& b : bones_)
        if (b.name == name) return b.index;
    return -1;
}

int SkeletonData::FindSlotIndex(std::string_view name) const {
    for (const SlotData& s : slots_)
        if (s.name == name) return s.index;
    return -1;
}

const BoneData* SkeletonData::FindBone(std::string_view name) const {
    int i = FindBoneIndex(name);
    return i >= 0 ? &bones_[size_t(i)] : nullptr;
}

const SlotData* SkeletonData::FindSlot(std::string_view name) const {
    int i = FindSlotIndex(name);
    return i >= 0 ? &slots_[size_t(i)] : nullptr;
}

const Skin* SkeletonData::FindSkin(std::string_view name) const {
    for (const auto& s : skins_)
        if (s->name() == name) return s.get();
    return nullptr;
}

const EventData* SkeletonData::FindEvent(std::string_view name) const {
    for (const EventData& e : events_)
        if (e.name == name) return &e;
    return nullptr;
}

const Animation* SkeletonData::FindAnimation(std::string_view name) const {
    for (const auto& a : animations_)
        if (a->name() == name) return a.get();
    return nullptr;
}

std::vector<std::string> SkeletonData::AnimationNames() const {
    std::vector<std::string> r;
    r.reserve(animations_.size());
    for (const auto& a : animations_) r.push_back(a->name());
    return r;
}

BoneData& SkeletonData::AddBone(const std::string& name, int parent) {
    BoneData b;
    b.name = name;
    b.index = int(bones_.size());
    b.parent = (parent >= 0 && parent < b.index) ? parent : -1;
    bones_.push_back(std::move(b));
    return bones_.back();
}

SlotData& SkeletonData::AddSlot(const std::string& name, int bone) {
    SlotData s;
    s.name = name;
    s.index = int(slots_.size());
    s.bone = (bone >= 0 && size_t(bone) < bones_.size()) ? bone : 0;
    slots_.push_back(std::move(s));
    return slots_.back();
}

Skin& SkeletonData::AddSkin(const std::string& name) {
    skins_.push_back(std::make_unique<Skin>(name, slots_.size()));
    if (name == "default") defaultSkin_ = skins_.back().get();
    return *skins_.back();
}

EventData& SkeletonData::AddEvent(const std::string& name) {
    EventData e;
    e.name = name;
    events_.push_back(std::move(e));
    return events_.back();
}

Animation& SkeletonData::AddAnimation(const std::string& name) {
    animations_.push_back(std::make_unique<Animation>(name));
    return *animations_.back();
}

// ---- geometry ---------------------------------------------------------------------------------

namespace {

float cross(Vec2 o, Vec2 a, Vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

bool insideTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    return cross(a, b, p) >= 0 && cross(b, c, p) >= 0 && cross(c, a, p) >= 0;
}

// Ear clipping of a simple polygon; false when it cannot be cut (self-intersecting or degenerate).
bool triangulate(const std::vector<Vec2>& pts, std::vector<int>& out) {
    size_t n = pts.size();
    if (n < 3) return false;
    float area = 0;
    for (size_t i = 0; i < n; ++i) {
        Vec2 a = pts[i], b = pts[(i + 1) % n];
        area += a.x * b.y - b.x * a.y;
    }
    if (std::fabs(area) < 1e-12f) return false;
    std::vector<int> idx(n);
    for (size_t i = 0; i < n; ++i) idx[i] = area > 0 ? int(i) : int(n - 1 - i);  // counter-clockwise
    out.clear();
    size_t guard = 0;
    while (idx.size() > 3) {
        if (++guard > n * n) return false;
        bool cut = false;
        for (size_t i = 0; i < idx.size(); ++i) {
            size_t ip = (i + idx.size() - 1) % idx.size(), in = (i + 1) % idx.size();
            Vec2 a = pts[size_t(idx[ip])], b = pts[size_t(idx[i])], c = pts[size_t(idx[in])];
            if (cross(a, b, c) <= 0) continue;  // reflex or flat corner
            bool empty = true;
            for (size_t j = 0; j < idx.size() && empty; ++j) {
                if (j == ip || j == i || j == in) continue;
                if (insideTriangle(pts[size_t(idx[j])], a, b, c)) empty = false;
            }
            if (!empty) continue;
            out.insert(out.end(), {idx[ip], idx[i], idx[in]});
            idx.erase(idx.begin() + long(i));
            cut = true;
            break;
        }
        if (!cut) return false;
    }
    out.insert(out.end(), {idx[0], idx[1], idx[2]});
    return true;
}

}  // namespace

bool BuildAttachmentGeometry(Attachment& a, Vec2 size, float radius, int segments, const std::vector<Vec2>& points,
                             std::string* error) {
    auto fail = [&](const std::string& why) {
        if (error) *error = why;
        a.vertices.clear();
        a.triangles.clear();
        return false;
    };
    std::vector<Vec2> outline;
    switch (a.type) {
        case AttachmentType::Sprite: {
            if (!a.sprite) {
                outline.clear();
                break;
            }
            Vec2 s = a.sprite->size();
            Vec2 p = a.sprite->pivot();
            float x0 = -p.x * s.x, y0 = -p.y * s.y;
            outline = {{x0, y0}, {x0 + s.x, y0}, {x0 + s.x, y0 + s.y}, {x0, y0 + s.y}};
            a.triangles = {0, 1, 2, 0, 2, 3};
            break;
        }
        case AttachmentType::Rectangle: {
            if (!(size.x > 0) || !(size.y > 0)) return fail("a rectangle needs a positive width and height");
            float hx = size.x / 2, hy = size.y / 2;
            outline = {{-hx, -hy}, {hx, -hy}, {hx, hy}, {-hx, hy}};
            a.triangles = {0, 1, 2, 0, 2, 3};
            break;
        }
        case AttachmentType::Circle: {
            if (!(radius > 0)) return fail("a circle needs a positive radius");
            if (segments < 3 || segments > 256) return fail("a circle needs 3 to 256 segments");
            a.triangles.clear();
            for (int i = 0; i < segments; ++i) {
                float t = 2 * kPi * float(i) / float(segments);
                outline.push_back({radius * std::cos(t), radius * std::sin(t)});
            }
            for (int i = 1; i + 1 < segments; ++i) a.triangles.insert(a.triangles.end(), {0, i, i + 1});
            break;
        }
        case AttachmentType::Polygon: {
            outline = points;
            if (!triangulate(outline, a.triangles)) return fail("the polygon is not a simple polygon of 3 or more points");
            break;
        }
    }
    Affine2 m = Affine2::fromPose(a.x, a.y, a.rotation, a.scaleX, a.scaleY);
    a.vertices.clear();
    for (Vec2 v : outline) a.vertices.push_back(m.apply(v));
    if (a.vertices.empty()) a.triangles.clear();
    return true;
}

// ---- parsing ----------------------------------------------------------------------------------

namespace {

struct ParseError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

[[noreturn]] void fail(const std::string& where, const std::string& what) {
    throw ParseError(where.empty() ? what : where + ": " + what);
}

std::string member(const std::string& where, const std::string& key) { return where.empty() ? key : where + "." + key; }

void checkMembers(const Json& j, const std::string& where, std::initializer_list<const char*> allowed) {
    if (!j.is_object()) fail(where, "expected an object, got " + jsonKind(j));
    for (auto it = j.begin(); it != j.end(); ++it) {
        bool ok = false;
        for (const char* a : allowed)
            if (it.key() == a) ok = true;
        if (!ok) fail(where, "unknown member \"" + it.key() + "\"");
    }
}

float number(const Json& j, const char* key, float def, const std::string& where) {
    auto it = j.find(key);
    if (it == j.end()) return def;
    if (!it->is_number()) fail(member(where, key), "expected a number, got " + jsonKind(*it));
    double d = it->get<double>();
    if (!std::isfinite(d)) fail(member(where, key), "expected a finite number");
    return float(d);
}

int integer(const Json& j, const char* key, int def, const std::string& where) {
    auto it = j.find(key);
    if (it == j.end()) return def;
    if (!it->is_number_integer()) fail(member(where, key), "expected a whole number, got " + jsonKind(*it));
    return it->get<int>();
}

std::string text(const Json& j, const char* key, const std::string& def, const std::string& where) {
    auto it = j.find(key);
    if (it == j.end() || it->is_null()) return def;
    if (!it->is_string()) fail(member(where, key), "expected a text, got " + jsonKind(*it));
    return it->get<std::string>();
}

// Colours as scene files write them ([r, g, b(, a)] or "#RRGGBB(AA)"), through the scene codec.
class NoContext : public LoadContext {
public:
    void deferReference(const Json&, Resolver) override {}
    void defer(std::function<void()>) override {}
    std::string where() const override { return {}; }
};

Color colour(const Json& j, const char* key, Color def, const std::string& where) {
    auto it = j.find(key);
    if (it == j.end()) return def;
    Color c;
    NoContext ctx;
    try {
        Codec<Color>::read(*it, c, ctx);
    } catch (const DataError& e) {
        fail(member(where, key), e.what());
    }
    return c;
}

const Json& objectMember(const Json& j, const char* key, const std::string& where) {
    static const Json emptyObject = Json::object();
    auto it = j.find(key);
    if (it == j.end()) return emptyObject;
    if (!it->is_object()) fail(member(where, key), "expected an object, got " + jsonKind(*it));
    return *it;
}

Vec2 point(const Json& j, const std::string& where) {
    if (!j.is_array() || j.size() != 2 || !j[0].is_number() || !j[1].is_number())
        fail(where, "expected a point [x, y]");
    return {j[0].get<float>(), j[1].get<float>()};
}

Attachment parseAttachment(const Json& j, const std::string& name, const std::string& where) {
    checkMembers(j, where,
                 {"type", "sprite", "radius", "segments", "width", "height", "points", "x", "y", "rotation", "scaleX",
                  "scaleY", "color"});
    Attachment a;
    a.name = name;
    std::string type = text(j, "type", "", where);
    if (type == "sprite") a.type = AttachmentType::Sprite;
    else if (type == "circle") a.type = AttachmentType::Circle;
    else if (type == "rectangle") a.type = AttachmentType::Rectangle;
    else if (type == "polygon") a.type = AttachmentType::Polygon;
    else fail(member(where, "type"), "expected \"sprite\", \"circle\", \"rectangle\" or \"polygon\", got \"" + type + "\"");
    a.x = number(j, "x", 0, where);
    a.y = number(j, "y", 0, where);
    a.rotation = number(j, "rotation", 0, where);
    a.scaleX = number(j, "scaleX", 1, where);
    a.scaleY = number(j, "scaleY", 1, where);
    a.color = colour(j, "color", Color::white(), where);
    std::vector<Vec2> pts;
    if (auto it = j.find("points"); it != j.end()) {
        if (!it->is_array()) fail(member(where, "points"), "expected a list of points");
        for (size_t i = 0; i < it->size(); ++i) pts.push_back(point((*it)[i], member(where, "points") + "[" + std::to_string(i) + "]"));
    }
    if (a.type == AttachmentType::Sprite) {
        a.spritePath = text(j, "sprite", "", where);
        if (a.spritePath.empty()) fail(member(where, "sprite"), "a sprite attachment needs a sprite path");
        // A missing sprite is logged by the loader and the attachment draws nothing.
        a.sprite = Sprite::Load(a.spritePath);
    }
    std::string why;
    if (!BuildAttachmentGeometry(a, {number(j, "width", 0, where), number(j, "height", 0, where)},
                                 number(j, "radius", 0, where), integer(j, "segments", 24, where), pts, &why))
        fail(where, why);
    return a;
}

void parseKeys(const Json& list, Timeline& tl, const std::string& where, std::initializer_list<const char*> valueKeys,
               std::initializer_list<float> defaults) {
    if (!list.is_array()) fail(where, "expected a list of keys");
    float last = 0;
    for (size_t i = 0; i < list.size(); ++i) {
        std::string w = where + "[" + std::to_string(i) + "]";
        const Json& k = list[i];
        std::vector<const char*> allowed{"time", "curve"};
        allowed.insert(allowed.end(), valueKeys.begin(), valueKeys.end());
        if (tl.kind == TimelineKind::Color) allowed.push_back("color");
        if (!k.is_object()) fail(w, "expected an object, got " + jsonKind(k));
        for (auto it = k.begin(); it != k.end(); ++it) {
            bool ok = false;
            for (const char* a : allowed)
                if (it.key() == a) ok = true;
            if (!ok) fail(w, "unknown member \"" + it.key() + "\"");
        }
        float t = number(k, "time", 0, w);
        if (t < 0) fail(member(w, "time"), "a key time cannot be negative");
        if (i > 0 && t < last) fail(member(w, "time"), "keys must be in time order");
        last = t;
        CurveType curve = CurveType::Linear;
        std::string cn = text(k, "curve", "linear", w);
        if (!curveFromName(cn, curve)) fail(member(w, "curve"), "unknown curve \"" + cn + "\"");
        tl.times.push_back(t);
        tl.curves.push_back(curve);
        if (tl.kind == TimelineKind::Color) {
            Color c = colour(k, "color", Color::white(), w);
            tl.values.insert(tl.values.end(), {c.r, c.g, c.b, c.a});
            continue;
        }
        auto d = defaults.begin();
        for (const char* key : valueKeys) tl.values.push_back(number(k, key, *d++, w));
    }
}

void parseAttachmentKeys(const Json& list, Timeline& tl, const std::string& where) {
    if (!list.is_array()) fail(where, "expected a list of keys");
    float last = 0;
    for (size_t i = 0; i < list.size(); ++i) {
        std::string w = where + "[" + std::to_string(i) + "]";
        const Json& k = list[i];
        checkMembers(k, w, {"time", "name"});
        float t = number(k, "time", 0, w);
        if (t < 0) fail(member(w, "time"), "a key time cannot be negative");
        if (i > 0 && t < last) fail(member(w, "time"), "keys must be in time order");
        last = t;
        tl.AddKey(t, text(k, "name", "", w));
    }
}

void parseAnimation(SkeletonData& d, Animation& anim, const Json& j, const std::string& where) {
    checkMembers(j, where, {"duration", "bones", "slots", "drawOrder", "events"});
    const Json& bones = objectMember(j, "bones", where);
    for (auto it = bones.begin(); it != bones.end(); ++it) {
        std::string w = member(where, "bones." + it.key());
        int bone = d.FindBoneIndex(it.key());
        if (bone < 0) fail(w, "unknown bone \"" + it.key() + "\"");
        checkMembers(it.value(), w, {"rotate", "translate", "scale"});
        if (auto r = it->find("rotate"); r != it->end())
            parseKeys(*r, anim.AddTimeline(TimelineKind::Rotate, bone), member(w, "rotate"), {"angle"}, {0});
        if (auto t = it->find("translate"); t != it->end())
            parseKeys(*t, anim.AddTimeline(TimelineKind::Translate, bone), member(w, "translate"), {"x", "y"}, {0, 0});
        if (auto s = it->find("scale"); s != it->end())
            parseKeys(*s, anim.AddTimeline(TimelineKind::Scale, bone), member(w, "scale"), {"x", "y"}, {1, 1});
    }
    const Json& slots = objectMember(j, "slots", where);
    for (auto it = slots.begin(); it != slots.end(); ++it) {
        std::string w = member(where, "slots." + it.key());
        int slot = d.FindSlotIndex(it.key());
        if (slot < 0) fail(w, "unknown slot \"" + it.key() + "\"");
        checkMembers(it.value(), w, {"attachment", "color"});
        if (auto a = it->find("attachment"); a != it->end())
            parseAttachmentKeys(*a, anim.AddTimeline(TimelineKind::Attachment, slot), member(w, "attachment"));
        if (auto c = it->find("color"); c != it->end())
            parseKeys(*c, anim.AddTimeline(TimelineKind::Color, slot), member(w, "color"), {}, {});
    }
    if (auto dro = j.find("drawOrder"); dro != j.end()) {
        std::string w = member(where, "drawOrder");
        if (!dro->is_array()) fail(w, "expected a list of keys");
        Timeline& tl = anim.AddTimeline(TimelineKind::DrawOrder, 0);
        float last = 0;
        for (size_t i = 0; i < dro->size(); ++i) {
            std::string wk = w + "[" + std::to_string(i) + "]";
            const Json& k = (*dro)[i];
            checkMembers(k, wk, {"time", "order"});
            float t = number(k, "time", 0, wk);
            if (t < 0) fail(member(wk, "time"), "a key time cannot be negative");
            if (i > 0 && t < last) fail(member(wk, "time"), "keys must be in time order");
            last = t;
            std::vector<int> order;
            auto o = k.find("order");
            if (o != k.end() && !o->is_null()) {
                if (!o->is_array()) fail(member(wk, "order"), "expected a list of slot names");
                std::vector<bool> seen(d.slots().size(), false);
                for (const Json& n : *o) {
                    int slot = n.is_string() ? d.FindSlotIndex(n.get<std::string>()) : -1;
                    if (slot < 0) fail(member(wk, "order"), "unknown slot " + n.dump());
                    if (seen[size_t(slot)]) fail(member(wk, "order"), "slot " + n.dump() + " listed twice");
                    seen[size_t(slot)] = true;
                    order.push_back(slot);
                }
                if (order.size() != d.slots().size()) fail(member(wk, "order"), "every slot must be listed once");
            }
            tl.AddDrawOrderKey(t, std::move(order));
        }
    }
    if (auto ev = j.find("events"); ev != j.end()) {
        if (!ev->is_array()) fail(member(where, "events"), "expected a list of events");
        for (size_t i = 0; i < ev->size(); ++i) {
            std::string w = member(where, "events") + "[" + std::to_string(i) + "]";
            const Json& k = (*ev)[i];
            checkMembers(k, w, {"time", "name", "int", "float", "string"});
            EventKey key;
            key.name = text(k, "name", "", w);
            const EventData* decl = d.FindEvent(key.name);
            if (!decl) fail(member(w, "name"), "undeclared event \"" + key.name + "\"");
            key.time = number(k, "time", 0, w);
            if (key.time < 0) fail(member(w, "time"), "an event time cannot be negative");
            key.intValue = integer(k, "int", decl->intValue, w);
            key.floatValue = number(k, "float", decl->floatValue, w);
            key.stringValue = text(k, "string", decl->stringValue, w);
            anim.AddEvent(std::move(key));
        }
    }
    anim.FitDuration();
    if (j.contains("duration")) {
        float dur = number(j, "duration", 0, where);
        if (dur < 0) fail(member(where, "duration"), "a duration cannot be negative");
        anim.setDuration(dur);
        for (const EventKey& e : anim.events())
            if (e.time > dur) fail(member(where, "events"), "the event \"" + e.name + "\" is keyed after the end of the animation");
    }
}

void parse(SkeletonData& d, const Json& doc) {
    checkMembers(doc, "", {"bones", "slots", "skins", "events", "animations"});
    auto list = [&](const char* key) -> const Json& {
        static const Json emptyList = Json::array();
        auto it = doc.find(key);
        if (it == doc.end()) return emptyList;
        if (!it->is_array()) fail(key, "expected a list, got " + jsonKind(*it));
        return *it;
    };
    const Json& bones = list("bones");
    for (size_t i = 0; i < bones.size(); ++i) {
        std::string w = "bones[" + std::to_string(i) + "]";
        const Json& b = bones[i];
        checkMembers(b, w, {"name", "parent", "length", "x", "y", "rotation", "scaleX", "scaleY"});
        std::string name = text(b, "name", "", w);
        if (name.empty()) fail(w, "a bone needs a name");
        if (d.FindBoneIndex(name) >= 0) fail(w, "a second bone named \"" + name + "\"");
        int parent = -1;
        std::string pn = text(b, "parent", "", w);
        if (!pn.empty()) {
            parent = d.FindBoneIndex(pn);
            if (parent < 0) fail(member(w, "parent"), "unknown bone \"" + pn + "\" (a parent comes before its children)");
        }
        BoneData& bd = d.AddBone(name, parent);
        bd.length = number(b, "length", 0, w);
        bd.x = number(b, "x", 0, w);
        bd.y = number(b, "y", 0, w);
        bd.rotation = number(b, "rotation", 0, w);
        bd.scaleX = number(b, "scaleX", 1, w);
        bd.scaleY = number(b, "scaleY", 1, w);
    }
    const Json& slots = list("slots");
    for (size_t i = 0; i < slots.size(); ++i) {
        std::string w = "slots[" + std::to_string(i) + "]";
        const Json& s = slots[i];
        checkMembers(s, w, {"name", "bone", "color", "attachment"});
        std::string name = text(s, "name", "", w);
        if (name.empty()) fail(w, "a slot needs a name");
        if (d.FindSlotIndex(name) >= 0) fail(w, "a second slot named \"" + name + "\"");
        std::string bn = text(s, "bone", "", w);
        int bone = d.FindBoneIndex(bn);
        if (bone < 0) fail(member(w, "bone"), "unknown bone \"" + bn + "\"");
        SlotData& sd = d.AddSlot(name, bone);
        sd.color = colour(s, "color", Color::white(), w);
        sd.attachmentName = text(s, "attachment", "", w);
    }
    const Json& skins = objectMember(doc, "skins", "");
    for (auto it = skins.begin(); it != skins.end(); ++it) {
        std::string w = "skins." + it.key();
        if (d.FindSkin(it.key())) fail(w, "a second skin of that name");
        Skin& skin = d.AddSkin(it.key());
        if (!it->is_object()) fail(w, "expected an object of slots");
        for (auto s = it->begin(); s != it->end(); ++s) {
            std::string ws = w + "." + s.key();
            int slot = d.FindSlotIndex(s.key());
            if (slot < 0) fail(ws, "unknown slot \"" + s.key() + "\"");
            if (!s->is_object()) fail(ws, "expected an object of attachments");
            for (auto a = s->begin(); a != s->end(); ++a)
                skin.SetAttachment(slot, parseAttachment(a.value(), a.key(), ws + "." + a.key()));
        }
    }
    const Json& events = objectMember(doc, "events", "");
    for (auto it = events.begin(); it != events.end(); ++it) {
        std::string w = "events." + it.key();
        checkMembers(it.value(), w, {"int", "float", "string"});
        EventData& e = d.AddEvent(it.key());
        e.intValue = integer(*it, "int", 0, w);
        e.floatValue = number(*it, "float", 0, w);
        e.stringValue = text(*it, "string", "", w);
    }
    const Json& animations = objectMember(doc, "animations", "");
    for (auto it = animations.begin(); it != animations.end(); ++it) {
        std::string w = "animations." + it.key();
        if (it.key().empty()) fail(w, "an animation needs a name");
        parseAnimation(d, d.AddAnimation(it.key()), it.value(), w);
    }
}

// Skeleton data loaded by this engine, by path; dies with the engine.
class SkeletonDataCache : public EngineSystem {
public:
    std::map<std::string, std::shared_ptr<const SkeletonData>, std::less<>> byPath;
};

}  // namespace

std::shared_ptr<SkeletonData> SkeletonData::FromJson(const Json& doc, const std::string& name, std::string* error) {
    auto d = std::make_shared<SkeletonData>();
    d->path_ = name;
    try {
        parse(*d, doc);
    } catch (const std::exception& e) {
        if (error) *error = e.what();
        return nullptr;
    }
    return d;
}

std::shared_ptr<const SkeletonData> SkeletonData::Load(const std::string& path) {
    auto& cache = Engine::current().system<SkeletonDataCache>();
    if (auto it = cache.byPath.find(path); it != cache.byPath.end()) return it->second;
    std::string why;
    std::string file = AssetPath(Engine::current().assetsDir() + "/skeletons", path, &why);
    if (file.empty()) {
        Log::Error("Skeleton data \"{0}\" cannot be read: not a name inside the assets folder ({1})", path, why);
        return nullptr;
    }
    file += ".json";
    Json doc;
    if (!SceneLoader::readJsonFile(file, doc, why)) {
        Log::Error("Skeleton data \"{0}\" cannot be read: {1}", path, why);
        return nullptr;
    }
    auto d = FromJson(doc, path, &why);
    if (!d) {
        Log::Error("Skeleton data \"{0}\" ({1}) is malformed: {2}", path, file, why);
        return nullptr;
    }
    cache.byPath[path] = d;
    return d;
}

void SkeletonData::Register(const std::string& path, std::shared_ptr<SkeletonData> data) {
    auto& cache = Engine::current().system<SkeletonDataCache>();
    if (!data) {
        cache.byPath.erase(path);
        return;
    }
    data->path_ = path;
    cache.byPath[path] = std::move(data);
}

void Codec<std::shared_ptr<const SkeletonData>>::read(const Json& j, std::shared_ptr<const SkeletonData>& v,
                                                      LoadContext& ctx) {
    v.reset();
    if (j.is_null()) return;
    if (!j.is_string()) dataError("expected a skeleton path, got " + jsonKind(j));
    v = SkeletonData::Load(j.get<std::string>());
    if (!v) Log::Error("{0}: skeleton data \"{1}\" is unavailable", ctx.where(), j.get<std::string>());
}

}  // namespace engine
