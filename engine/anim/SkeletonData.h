#pragma once
// Skeleton data: the shared, read-only description of a skeleton (bones, slots, skins with their
// attachments, events, animations), loaded once per path and shared by every instance.
//
// A skeleton is named by its path under assets/skeletons/ without extension ("hero" reads
// assets/skeletons/hero.json). Lengths are skeleton units (one world unit in the world renderer),
// angles degrees counter-clockwise, times seconds. The file:
//
//   {"bones": [{"name": "root"},
//              {"name": "body", "parent": "root", "length": 1, "x": 0, "y": 0.5,
//               "rotation": 90, "scaleX": 1, "scaleY": 1}],        a parent comes before its children
//    "slots": [{"name": "body", "bone": "body", "color": "#FFFFFF", "attachment": "body"}],
//                                                                 listed in drawing order (first drawn first);
//                                                                 "attachment" is the setup attachment (optional)
//    "skins": {"default": {"<slot>": {"<attachment>": <attachment>, ...}, ...},
//              "cap": {...}},                                     a skin's attachments replace the default
//                                                                 skin's under the same slot and name
//    "events": {"step": {"int": 0, "float": 0, "string": ""}},   declared events and their default values
//    "animations": {"walk": {"duration": 1,                       optional: the last key's time
//        "bones": {"body": {"rotate": [{"time": 0, "angle": 0, "curve": "linear"}, ...],
//                            "translate": [{"time": 0, "x": 0, "y": 0}, ...],
//                            "scale": [{"time": 0, "x": 1, "y": 1}, ...]}},
//        "slots": {"body": {"attachment": [{"time": 0, "name": "body"}, {"time": 0.5, "name": null}],
//                            "color": [{"time": 0, "color": "#FFFFFF"}, ...]}},
//        "drawOrder": [{"time": 0.2, "order": ["body", "arm"]}, {"time": 0.4, "order": null}],
//                                                                 every slot once, first drawn first; null: the slots' order
//        "events": [{"time": 0.5, "name": "step", "int": 1, "float": 0.5, "string": "left"}]}}}
//
// Bone keys are relative to the setup pose: a rotation adds degrees, a translation adds an offset
// and a scale multiplies. Slot colours are absolute. "curve" (on the key where a segment starts):
// "linear" (default), "stepped" (hold until the next key), "easeIn", "easeOut", "easeInOut".
//
// An attachment is drawn in its bone's space after its own offset:
//   {"type": "sprite", "sprite": "items/star", ...}               a sprite under assets/sprites/, at its pivot
//   {"type": "circle", "radius": 0.5, "segments": 24, ...}
//   {"type": "rectangle", "width": 1, "height": 2, ...}           centred on the offset
//   {"type": "polygon", "points": [[0, 0], [1, 0], [0, 1]], ...}  a simple polygon, either winding
// each with optional "x", "y", "rotation", "scaleX", "scaleY" and "color" (a tint for sprites,
// the fill for shapes).
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Schema.h"
#include "engine/anim/Animation.h"

namespace engine {

class Sprite;

struct BoneData {
    std::string name;
    int index = 0;
    /// Index of the parent bone, -1 for a root; always below `index`.
    int parent = -1;
    /// Skeleton units; informative (tools draw it), not used for posing.
    float length = 0;
    /// Setup pose relative to the parent: position (skeleton units), rotation (degrees), scale.
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
};

struct SlotData {
    std::string name;
    int index = 0;
    int bone = 0;
    /// Setup colour, multiplied into the attachment's colour.
    Color color = Color::white();
    /// Setup attachment name; empty for none.
    std::string attachmentName;
};

enum class AttachmentType { Sprite, Circle, Rectangle, Polygon };

/// A shape or a sprite drawn on a slot. Shapes are triangles in bone space; a sprite is a quad.
struct Attachment {
    std::string name;
    AttachmentType type = AttachmentType::Rectangle;
    /// Offset in bone space: position (skeleton units), rotation (degrees), scale.
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
    /// Fill of a shape, tint of a sprite.
    Color color = Color::white();
    /// Path of a sprite attachment under assets/sprites/.
    std::string spritePath;
    /// The loaded sprite; null when it is missing (then nothing is drawn).
    std::shared_ptr<Sprite> sprite;
    /// Vertices in bone space (the offset applied): a sprite's bottom-left, bottom-right,
    /// top-right and top-left corners; a shape's outline.
    std::vector<Vec2> vertices;
    /// Triangles over `vertices` (sprites: two).
    std::vector<int> triangles;
};

/// Attachments by slot and name.
class Skin {
public:
    explicit Skin(std::string name, size_t slotCount) : name_(std::move(name)), attachments_(slotCount) {}
    const std::string& name() const { return name_; }
    /// The attachment of this skin on `slotIndex` under `name`; null when it has none.
    const Attachment* GetAttachment(int slotIndex, std::string_view name) const;
    /// Names of this skin's attachments on a slot, in file order.
    std::vector<std::string> AttachmentNames(int slotIndex) const;
    void SetAttachment(int slotIndex, Attachment attachment);

private:
    std::string name_;
    std::vector<std::vector<Attachment>> attachments_;  // per slot, file order
};

/// A named event as declared, with its default values.
struct EventData {
    std::string name;
    int intValue = 0;
    float floatValue = 0;
    std::string stringValue;
};

class SkeletonData {
public:
    /// The data at `path` under assets/skeletons/ (no extension), loaded once per engine and shared;
    /// null (and an error in the log naming the file and the member) when missing or malformed.
    static std::shared_ptr<const SkeletonData> Load(const std::string& path);
    /// Makes `data` what Load(path) answers (data built in code, for tests and tools).
    static void Register(const std::string& path, std::shared_ptr<SkeletonData> data);
    /// Builds data from the JSON form described above; null with `error` set when malformed.
    /// `name` is what errors and path() name.
    static std::shared_ptr<SkeletonData> FromJson(const Json& doc, const std::string& name, std::string* error = nullptr);

    /// The path it was loaded or registered under.
    const std::string& path() const { return path_; }

    const std::vector<BoneData>& bones() const { return bones_; }
    const std::vector<SlotData>& slots() const { return slots_; }
    const std::vector<std::unique_ptr<Skin>>& skins() const { return skins_; }
    const std::vector<EventData>& events() const { return events_; }
    /// In file order.
    const std::vector<std::unique_ptr<Animation>>& animations() const { return animations_; }

    /// Index of the named bone or slot; -1 when there is none.
    int FindBoneIndex(std::string_view name) const;
    int FindSlotIndex(std::string_view name) const;
    const BoneData* FindBone(std::string_view name) const;
    const SlotData* FindSlot(std::string_view name) const;
    /// Null when there is none.
    const Skin* FindSkin(std::string_view name) const;
    /// The skin named "default"; null when the file has none.
    const Skin* defaultSkin() const { return defaultSkin_; }
    const EventData* FindEvent(std::string_view name) const;
    const Animation* FindAnimation(std::string_view name) const;
    bool HasAnimation(std::string_view name) const { return FindAnimation(name) != nullptr; }
    /// Names of the animations in file order.
    std::vector<std::string> AnimationNames() const;

    // Building in code (tests, tools). Names must be unique; a parent must already exist.
    BoneData& AddBone(const std::string& name, int parent = -1);
    SlotData& AddSlot(const std::string& name, int bone);
    Skin& AddSkin(const std::string& name);
    EventData& AddEvent(const std::string& name);
    Animation& AddAnimation(const std::string& name);
    void setPath(std::string path) { path_ = std::move(path); }

private:
    std::string path_;
    std::vector<BoneData> bones_;
    std::vector<SlotData> slots_;
    std::vector<std::unique_ptr<Skin>> skins_;
    const Skin* defaultSkin_ = nullptr;
    std::vector<EventData> events_;
    std::vector<std::unique_ptr<Animation>> animations_;
};

using SkeletonDataPtr = std::shared_ptr<const SkeletonData>;

/// Builds a shape attachment's triangles (or a sprite's quad) from its type fields and offset.
/// `size` gives a rectangle's width and height, `radius` and `segments` a circle's,
/// `points` a polygon's outline. False (with `error`) when the shape is degenerate.
bool BuildAttachmentGeometry(Attachment& a, Vec2 size, float radius, int segments, const std::vector<Vec2>& points,
                             std::string* error = nullptr);

/// Skeleton data fields read a path under assets/skeletons/ ("hero") or null; a missing or
/// broken file is logged and reads as null.
template <>
struct Codec<std::shared_ptr<const SkeletonData>> {
    static void read(const Json& j, std::shared_ptr<const SkeletonData>& v, LoadContext& ctx);
    static Json write(const std::shared_ptr<const SkeletonData>& v, SaveContext&) {
        return v && !v->path().empty() ? Json(v->path()) : Json();
    }
};

}  // namespace engine
