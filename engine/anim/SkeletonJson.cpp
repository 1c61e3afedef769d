/*
 * Reads a skeleton's JSON document into a SkeletonData and stops at the first fault. FromJson
 * hands the document to parse, which reads bones, slots, skins, events and animations in that
 * order, because each section looks up names that earlier ones added. Small readers fetch one
 * member each, with a default when it is absent, and parseAnimation fills timelines through the
 * key readers. A fault is thrown as ParseError with the member's path, and FromJson turns it into
 * a null result and a message.
 */
#include "engine/anim/SkeletonData.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/anim/Skeleton.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"

// The skeleton file format: bones, slots, skins with their attachments, events and animations,
// read strictly (an unknown member, a wrong type or a dangling name fails the whole file).

namespace engine {

namespace {

// Carries a fault from whatever depth it is found up to FromJson, so the readers in between need
// no error returns. FromJson catches it through std::exception.
struct ParseError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Prefixes the fault with its place: "bones[2].x" and "expected a number" give "bones[2].x:
// expected a number". An empty `where` stands for the document's root and adds no prefix.
[[noreturn]] void fail(const std::string& where, const std::string& what) {
    throw ParseError(where.empty() ? what : where + ": " + what);
}

std::string member(const std::string& where, const std::string& key) { return where.empty() ? key : where + "." + key; }

// Also proves that `j` is an object, so callers run it before they look up members. It refuses
// unknown names but does not demand the allowed ones; absent members are left to the readers'
// defaults.
void checkMembers(const Json& j, const std::string& where, std::initializer_list<const char*> allowed) {
    if (!j.is_object()) fail(where, "expected an object, got " + jsonKind(j));
    for (auto it = j.begin(); it != j.end(); ++it) {
        bool ok = false;
        for (const char* a : allowed)
            if (it.key() == a) ok = true;
        if (!ok) fail(where, "unknown member \"" + it.key() + "\"");
    }
}

// Only an absent member takes the default. An explicit null is a wrong type here, unlike in
// text().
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
    // The JSON library keeps whole and fractional literals apart: 24 passes, while 24.0 is refused
    // although its value is whole.
    if (!it->is_number_integer()) fail(member(where, key), "expected a whole number, got " + jsonKind(*it));
    return it->get<int>();
}

// Null counts as absent, which lets a file write null for "no attachment" and get the default, an
// empty string.
std::string text(const Json& j, const char* key, const std::string& def, const std::string& where) {
    auto it = j.find(key);
    if (it == j.end() || it->is_null()) return def;
    if (!it->is_string()) fail(member(where, key), "expected a text, got " + jsonKind(*it));
    return it->get<std::string>();
}

// Colours as scene files write them ([r, g, b(, a)] or "#RRGGBB(AA)"), through the scene codec.
class NoContext : public LoadContext {
public:
    // Both deferrals drop the work they are given, so this context suits only codecs that finish
    // their value at once, as a colour does.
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
        // Rethrown as a ParseError so that the message gains the member's path, which the codec
        // cannot know because where() is empty.
        fail(member(where, key), e.what());
    }
    return c;
}

// An absent member yields a shared empty object, so callers can loop over the result without a
// check. The reference otherwise points into `j` and is valid only while that document lives.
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
    // An absent type reads as empty, matches no branch below and fails, so the struct's default
    // type is never used silently.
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
    // Points are read whatever the type is, so a malformed list fails the file even on a circle.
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
    // The offset must be set in `a` by now, since the vertices are stored with it applied. Absent
    // sizes go in as 0 and absent segments as 24; whether the shape is degenerate is decided
    // there, and `why` brings back the reason.
    if (!BuildAttachmentGeometry(a, {number(j, "width", 0, where), number(j, "height", 0, where)},
                                 number(j, "radius", 0, where), integer(j, "segments", 24, where), pts, &why))
        fail(where, why);
    return a;
}

// Appends one time, one curve and a fixed number of values per key, so key i's values start at i
// times that number. Translate keys (0, 0) at time 0 and (2, 3) at time 1 give times {0, 1} and
// values {0, 0, 2, 3}. `defaults` needs an entry for each of `valueKeys`, as the two are walked
// together without a length check.
void parseKeys(const Json& list, Timeline& tl, const std::string& where, std::initializer_list<const char*> valueKeys,
               std::initializer_list<float> defaults) {
    if (!list.is_array()) fail(where, "expected a list of keys");
    float last = 0;
    for (size_t i = 0; i < list.size(); ++i) {
        std::string w = where + "[" + std::to_string(i) + "]";
        const Json& k = list[i];
        // The allowed names depend on the timeline, and checkMembers takes only a list fixed at
        // the call, so the same check is done here on a vector.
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
        // Equal times pass: 0, 0.5, 0.5 is accepted and 0, 0.5, 0.2 is not. An absent time reads
        // as 0, so it fails after a key with a positive time.
        if (i > 0 && t < last) fail(member(w, "time"), "keys must be in time order");
        last = t;
        CurveType curve = CurveType::Linear;
        std::string cn = text(k, "curve", "linear", w);
        if (!curveFromName(cn, curve)) fail(member(w, "curve"), "unknown curve \"" + cn + "\"");
        tl.times.push_back(t);
        tl.curves.push_back(curve);
        if (tl.kind == TimelineKind::Color) {
            Color c = colour(k, "color", Color::white(), w);
            // Colour keys take four values each, and the loop over `valueKeys` is skipped because
            // their value is one member, not several numbers.
            tl.values.insert(tl.values.end(), {c.r, c.g, c.b, c.a});
            continue;
        }
        auto d = defaults.begin();
        for (const char* key : valueKeys) tl.values.push_back(number(k, key, *d++, w));
    }
}

// Works like parseKeys, but a key holds a name and has no curve, so "curve" is refused here. A
// null or absent name is stored as an empty string, which means no attachment.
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

// Needs the bones, slots and declared events of `d` to be complete, because timelines store
// indices found by name. On a fault `anim` stays half filled, which does no harm since FromJson
// then drops the whole skeleton.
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
        // Draw order concerns the whole skeleton, so one timeline serves the animation and its
        // target index is just 0.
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
            // Stays empty when "order" is null or absent; an empty order stands for the slots' own
            // order.
            std::vector<int> order;
            auto o = k.find("order");
            if (o != k.end() && !o->is_null()) {
                if (!o->is_array()) fail(member(wk, "order"), "expected a list of slot names");
                std::vector<bool> seen(d.slots().size(), false);
                for (const Json& n : *o) {
                    // An entry that is not a string becomes -1 too, so a number is reported as an
                    // unknown slot. dump() prints it as it stands in the file.
                    int slot = n.is_string() ? d.FindSlotIndex(n.get<std::string>()) : -1;
                    if (slot < 0) fail(member(wk, "order"), "unknown slot " + n.dump());
                    if (seen[size_t(slot)]) fail(member(wk, "order"), "slot " + n.dump() + " listed twice");
                    seen[size_t(slot)] = true;
                    order.push_back(slot);
                }
                // Unknown and repeated slots have already failed, so an equal count proves that
                // each slot is listed exactly once. With slots body, arm and hat, ["hat", "body"]
                // has 2 of 3 and fails.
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
            // The declaration also supplies the defaults below: with "int" declared as 3, a key
            // without "int" carries 3, and a key with "int": 0 carries 0.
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
    // Sets the length from the keys first, so that a file without "duration" has one. A stated
    // duration then replaces it.
    anim.FitDuration();
    if (j.contains("duration")) {
        float dur = number(j, "duration", 0, where);
        if (dur < 0) fail(member(where, "duration"), "a duration cannot be negative");
        anim.setDuration(dur);
        // An event after the stated end fails the file: with a duration of 1, an event at 1 passes
        // and one at 1.2 does not. Only events are compared with the duration here.
        for (const EventKey& e : anim.events())
            if (e.time > dur) fail(member(where, "events"), "the event \"" + e.name + "\" is keyed after the end of the animation");
    }
}

// Fills `d` in place and throws at the first fault, leaving it partly built, so the caller must
// discard it then.
void parse(SkeletonData& d, const Json& doc) {
    checkMembers(doc, "", {"bones", "slots", "skins", "events", "animations"});
    // Like objectMember, but for lists: an absent section gives a shared empty list and its loop
    // runs zero times.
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
        // Checked before AddBone, which expects unique names. Later lookups go by name alone, so a
        // duplicate could not be told apart.
        if (d.FindBoneIndex(name) >= 0) fail(w, "a second bone named \"" + name + "\"");
        int parent = -1;
        std::string pn = text(b, "parent", "", w);
        if (!pn.empty()) {
            // Searches only the bones added so far, so a bone naming itself or a later one fails.
            // This keeps each parent's index below its child's: in root, body, arm, the arm at
            // index 2 can have parent 0 or 1.
            parent = d.FindBoneIndex(pn);
            if (parent < 0) fail(member(w, "parent"), "unknown bone \"" + pn + "\" (a parent comes before its children)");
        }
        // Bones are stored by value in a vector, so this reference must not be kept past the next
        // AddBone, which may move them.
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
        // An absent bone reads as an empty name, which no bone can have, so a slot without a bone
        // fails here as well.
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
        // The slot list must be final by now, because a skin is given the slot count when it is
        // constructed and keeps one attachment list per slot.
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
        // Added before the animations are read, since each event key there must find its
        // declaration.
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

}  // namespace

// Catches std::exception rather than ParseError alone, so errors thrown by the JSON library also
// end as a null result with a message. `error` may be null and is left untouched on success.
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

}  // namespace engine
