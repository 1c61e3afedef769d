#pragma once
// An animation: keyed timelines over bones and slots, and named events at times.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Skeleton;

/// How a keyed value moves from one key to the next.
enum class CurveType { Linear, Stepped, EaseIn, EaseOut, EaseInOut };
bool curveFromName(std::string_view name, CurveType& out);
/// Maps a segment's progress (0..1) through the curve.
float applyCurve(CurveType curve, float t);

enum class TimelineKind { Rotate, Translate, Scale, Attachment, Color, DrawOrder };

/// Keys of one property of one bone or slot, in time order.
struct Timeline {
    TimelineKind kind = TimelineKind::Rotate;
    /// Bone index (rotate, translate, scale) or slot index (attachment, colour); 0 for draw order.
    int target = 0;
    /// Seconds, non-decreasing.
    std::vector<float> times;
    /// Per key: rotate 1 value (degrees added to the setup rotation), translate 2 (offset added to
    /// the setup position), scale 2 (factors of the setup scale), colour 4 (r, g, b, a).
    std::vector<float> values;
    /// Attachment names per key; empty for none.
    std::vector<std::string> names;
    /// Draw order timelines: per key, every slot index in drawing order; empty for the setup order.
    std::vector<std::vector<int>> drawOrders;
    /// Per key: the curve of the segment that starts at it.
    std::vector<CurveType> curves;

    /// Values per key for this kind.
    int stride() const {
        switch (kind) {
            case TimelineKind::Rotate: return 1;
            case TimelineKind::Translate:
            case TimelineKind::Scale: return 2;
            case TimelineKind::Color: return 4;
            case TimelineKind::Attachment:
            case TimelineKind::DrawOrder: return 0;
        }
        return 0;
    }
    /// Appends a key (attachment timelines take `name`, the others `v`).
    void AddKey(float time, std::initializer_list<float> v, CurveType curve = CurveType::Linear);
    void AddKey(float time, std::string name);
    /// Appends a draw order key (slot indices, first drawn first; empty for the setup order).
    void AddDrawOrderKey(float time, std::vector<int> order);
    /// True when both timelines drive the same property of the same bone or slot.
    bool sameProperty(const Timeline& o) const { return kind == o.kind && target == o.target; }
};

/// An event keyed on an animation; the values default to the declared event's.
struct EventKey {
    float time = 0;
    std::string name;
    int intValue = 0;
    float floatValue = 0;
    std::string stringValue;
};

class Animation {
public:
    explicit Animation(std::string name) : name_(std::move(name)) {}

    const std::string& name() const { return name_; }
    /// Seconds.
    float duration() const { return duration_; }
    void setDuration(float seconds) { duration_ = seconds < 0 ? 0 : seconds; }
    const std::vector<Timeline>& timelines() const { return timelines_; }
    /// In time order (equal times keep file order).
    const std::vector<EventKey>& events() const { return events_; }

    Timeline& AddTimeline(TimelineKind kind, int target);
    void AddEvent(EventKey key);
    /// Makes the duration at least the last key's time.
    void FitDuration();

    /// Poses `skeleton` at `time` seconds of the animation (already looped or clamped). Each
    /// keyed value moves from the property's current value toward the key by `alpha` (0..1); a
    /// timeline whose bit in `held` is set uses `heldAlpha` instead. Attachment and draw order
    /// timelines apply only when `attachments` is set. Before a timeline's first key it leaves its property alone.
    void Apply(Skeleton& skeleton, float time, float alpha, bool attachments = true,
               const std::vector<bool>* held = nullptr, float heldAlpha = 1) const;

private:
    std::string name_;
    float duration_ = 0;
    std::vector<Timeline> timelines_;
    std::vector<EventKey> events_;
};

}  // namespace engine
