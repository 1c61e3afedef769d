/*
 * Holds the description that skeletons share: bones, slots, skins, events and animations, with
 * their lookups, the building of attachment geometry and a cache by path. A scene field goes
 * through the Codec to SkeletonData::Load, which answers from the cache or reads and parses a JSON
 * file. Data built in code uses the Add methods, bones before slots and slots before skins, and
 * joins the same cache through Register. Parents always come before their children, and an
 * element's index is its position; Skeleton relies on both.
 */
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
    // A skin may hold fewer lists than there are slots, so an index past the end just means that
    // the skin has nothing for that slot.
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
    // The lists grow on demand: setting slot 5 in a skin with 2 lists makes 6, with those between
    // left empty.
    if (size_t(slotIndex) >= attachments_.size()) attachments_.resize(size_t(slotIndex) + 1);
    auto& list = attachments_[size_t(slotIndex)];
    for (Attachment& a : list)
        if (a.name == attachment.name) {
            // Names are unique within a slot. The new attachment overwrites the old object in
            // place, so a pointer obtained earlier from GetAttachment now sees the new contents.
            a = std::move(attachment);
            return;
        }
    list.push_back(std::move(attachment));
}

// ---- lookups ----------------------------------------------------------------------------------

int SkeletonData::FindBoneIndex(std::string_view name) const {
    // With duplicate names the first one added wins. The index returned doubles as the position in
    // bones_, which FindBone and Skeleton use directly.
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
    // Only a bone that already exists can be the parent; anything else makes the new bone a root.
    // With 3 bones present the new index is 3, so 0 to 2 are accepted and 3 becomes -1. This keeps
    // parents first, as the single pass in Skeleton::UpdateWorldTransform requires.
    b.parent = (parent >= 0 && parent < b.index) ? parent : -1;
    bones_.push_back(std::move(b));
    return bones_.back();
}

SlotData& SkeletonData::AddSlot(const std::string& name, int bone) {
    SlotData s;
    s.name = name;
    s.index = int(slots_.size());
    // The index is checked against the bones added so far, so a slot that names a bone added later
    // is attached to bone 0 instead.
    s.bone = (bone >= 0 && size_t(bone) < bones_.size()) ? bone : 0;
    slots_.push_back(std::move(s));
    return slots_.back();
}

Skin& SkeletonData::AddSkin(const std::string& name) {
    // Each skin is allocated on its own, so defaultSkin_ and the pointers that skeletons keep stay
    // good when more skins are added.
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

// Twice the signed area of the triangle o, a, b: positive when the turn is counter-clockwise with
// y up, 0 when the points lie on a line. For (0, 0), (1, 0), (0, 1) it is 1.
float cross(Vec2 o, Vec2 a, Vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

bool insideTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    // This holds for counter-clockwise triangles only. Points on an edge count as inside, so a
    // corner whose triangle merely touches another vertex is not cut.
    return cross(a, b, p) >= 0 && cross(b, c, p) >= 0 && cross(c, a, p) >= 0;
}

// Ear clipping of a simple polygon; false when it cannot be cut (self-intersecting or degenerate).
bool triangulate(const std::vector<Vec2>& pts, std::vector<int>& out) {
    size_t n = pts.size();
    if (n < 3) return false;
    // The sum is twice the signed area, 2 for a unit square listed counter-clockwise and -2 for
    // the same square reversed. Its sign tells the winding.
    float area = 0;
    for (size_t i = 0; i < n; ++i) {
        Vec2 a = pts[i], b = pts[(i + 1) % n];
        area += a.x * b.y - b.x * a.y;
    }
    if (std::fabs(area) < 1e-12f) return false;
    std::vector<int> idx(n);
    // Clockwise input is walked backwards, so the corner tests below need to handle one winding
    // only. The indices still refer to pts in its own order.
    for (size_t i = 0; i < n; ++i) idx[i] = area > 0 ? int(i) : int(n - 1 - i);  // counter-clockwise
    out.clear();
    size_t guard = 0;
    while (idx.size() > 3) {
        // Each round removes one corner or returns, so there are at most n - 3 rounds and this
        // limit is only a backstop.
        if (++guard > n * n) return false;
        bool cut = false;
        // For (0, 0), (4, 0), (1, 1), (0, 4), corner 0 is refused because (1, 1) lies in its
        // triangle. Corner 1 is free and gives 0, 1, 2; the three corners left give 0, 2, 3.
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
            // The erase has shifted the positions after i, so the search starts again on the
            // shorter outline.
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
    // Every failure leaves the attachment without geometry, which also discards triangles that
    // triangulate wrote before it gave up.
    auto fail = [&](const std::string& why) {
        if (error) *error = why;
        a.vertices.clear();
        a.triangles.clear();
        return false;
    };
    std::vector<Vec2> outline;
    switch (a.type) {
        case AttachmentType::Sprite: {
            // A missing sprite is not an error: the outline stays empty, the old triangles are
            // cleared at the end and the result is true.
            if (!a.sprite) {
                outline.clear();
                break;
            }
            Vec2 s = a.sprite->size();
            Vec2 p = a.sprite->pivot();
            // The pivot is a fraction of the size and becomes the origin. A 2 by 4 sprite with
            // pivot (0.5, 0.25) spans (-1, -1) to (1, 3).
            float x0 = -p.x * s.x, y0 = -p.y * s.y;
            outline = {{x0, y0}, {x0 + s.x, y0}, {x0 + s.x, y0 + s.y}, {x0, y0 + s.y}};
            a.triangles = {0, 1, 2, 0, 2, 3};
            break;
        }
        case AttachmentType::Rectangle: {
            // Written as a negated comparison so that NaN is refused along with zero and negative
            // sizes.
            if (!(size.x > 0) || !(size.y > 0)) return fail("a rectangle needs a positive width and height");
            float hx = size.x / 2, hy = size.y / 2;
            outline = {{-hx, -hy}, {hx, -hy}, {hx, hy}, {-hx, hy}};
            a.triangles = {0, 1, 2, 0, 2, 3};
            break;
        }
        case AttachmentType::Circle: {
            if (!(radius > 0)) return fail("a circle needs a positive radius");
            if (segments < 3 || segments > 256) return fail("a circle needs 3 to 256 segments");
            // The other shapes replace the list, but the fan below appends to it, so old triangles
            // have to go first.
            a.triangles.clear();
            for (int i = 0; i < segments; ++i) {
                float t = 2 * kPi * float(i) / float(segments);
                outline.push_back({radius * std::cos(t), radius * std::sin(t)});
            }
            // A fan around vertex 0 gives segments - 2 triangles. With 4 segments they are 0, 1, 2
            // and 0, 2, 3.
            for (int i = 1; i + 1 < segments; ++i) a.triangles.insert(a.triangles.end(), {0, i, i + 1});
            break;
        }
        case AttachmentType::Polygon: {
            outline = points;
            if (!triangulate(outline, a.triangles)) return fail("the polygon is not a simple polygon of 3 or more points");
            break;
        }
    }
    // The attachment's own offset is baked into the vertices here. A later change to its position,
    // rotation or scale does not reach them until the geometry is built again.
    Affine2 m = Affine2::fromPose(a.x, a.y, a.rotation, a.scaleX, a.scaleY);
    a.vertices.clear();
    for (Vec2 v : outline) a.vertices.push_back(m.apply(v));
    if (a.vertices.empty()) a.triangles.clear();
    return true;
}

namespace {

// Skeleton data loaded by this engine, by path; dies with the engine.
class SkeletonDataCache : public EngineSystem {
public:
    // The cache shares ownership, so data stays loaded even when no skeleton uses it, until its
    // entry is replaced or erased or the cache goes.
    std::map<std::string, std::shared_ptr<const SkeletonData>, std::less<>> byPath;
};

}  // namespace

std::shared_ptr<const SkeletonData> SkeletonData::Load(const std::string& path) {
    auto& cache = Engine::current().system<SkeletonDataCache>();
    // The cache is asked before the path is checked or a file is opened, so data registered in
    // code takes precedence over a file of the same name.
    if (auto it = cache.byPath.find(path); it != cache.byPath.end()) return it->second;
    std::string why;
    std::string file = AssetPath(Engine::current().assetsDir() + "/skeletons", path, &why);
    if (file.empty()) {
        // None of the failures is cached, so a later Load of the same path tries again and logs
        // again.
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
        // Registering null forgets the path, and the next Load goes to the file. Skeletons already
        // built keep their data through their own shared pointer.
        cache.byPath.erase(path);
        return;
    }
    // The path has to be written before the move, which leaves data empty. After that the cache
    // hands the object out as const.
    data->path_ = path;
    cache.byPath[path] = std::move(data);
}

void Codec<std::shared_ptr<const SkeletonData>>::read(const Json& j, std::shared_ptr<const SkeletonData>& v,
                                                      LoadContext& ctx) {
    // The old value is dropped first, so a JSON null clears the field.
    v.reset();
    if (j.is_null()) return;
    if (!j.is_string()) dataError("expected a skeleton path, got " + jsonKind(j));
    v = SkeletonData::Load(j.get<std::string>());
    // Load has already logged the cause; this line adds where in the scene data the path was used.
    // The field stays null, which SkeletonPlayback::Initialize treats as not built.
    if (!v) Log::Error("{0}: skeleton data \"{1}\" is unavailable", ctx.where(), j.get<std::string>());
}

}  // namespace engine
