/*
 * Stores keyed timelines and turns them into a pose at a given time. Building appends keys to
 * parallel arrays, and sampling relies on those arrays staying the same length and in time order.
 * Apply looks up the key segment around the time for each timeline, interpolates the numeric
 * values and blends the result into the skeleton's bones and slots. It works on whatever pose the
 * skeleton already holds, so timelines and successive calls layer in the order they are applied.
 */
#include "engine/anim/Animation.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Skeleton.h"

namespace engine {

// Names match exactly, including case. An unknown name returns false and leaves `out` as it was,
// so a caller can preset a default.
bool curveFromName(std::string_view name, CurveType& out) {
    if (name == "linear") out = CurveType::Linear;
    else if (name == "stepped") out = CurveType::Stepped;
    else if (name == "easeIn") out = CurveType::EaseIn;
    else if (name == "easeOut") out = CurveType::EaseOut;
    else if (name == "easeInOut") out = CurveType::EaseInOut;
    else return false;
    return true;
}

float applyCurve(CurveType curve, float t) {
    switch (curve) {
        case CurveType::Linear: return t;
        // Zero progress holds the earlier key's value for the whole segment; the jump happens when
        // the next key's time is reached and that key starts its own segment.
        case CurveType::Stepped: return 0;
        case CurveType::EaseIn: return t * t;
        case CurveType::EaseOut: return t * (2 - t);
        // Two parabolas that meet at 0.5: t = 0.25 gives 0.125 and t = 0.75 gives 0.875.
        case CurveType::EaseInOut: return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
    }
    return t;
}

// Pushes exactly stride() values, padding a short list with 0 and dropping extras, so key k always
// starts at values[k * stride()]. The stride comes from `kind`, which therefore has to be set
// before the first key is added.
void Timeline::AddKey(float time, std::initializer_list<float> v, CurveType curve) {
    times.push_back(time);
    curves.push_back(curve);
    int n = stride();
    auto it = v.begin();
    for (int i = 0; i < n; ++i) values.push_back(it != v.end() ? *it++ : 0.0f);
}

void Timeline::AddKey(float time, std::string name) {
    times.push_back(time);
    // The curve is pushed even though names cannot be interpolated, because findSegment indexes
    // `curves` with the same index as `times`.
    curves.push_back(CurveType::Stepped);
    names.push_back(std::move(name));
}

void Timeline::AddDrawOrderKey(float time, std::vector<int> order) {
    times.push_back(time);
    curves.push_back(CurveType::Stepped);
    drawOrders.push_back(std::move(order));
}

// The reference points into the vector, so finish filling the timeline before adding another one:
// growth can reallocate and leave it dangling.
Timeline& Animation::AddTimeline(TimelineKind kind, int target) {
    timelines_.emplace_back();
    timelines_.back().kind = kind;
    timelines_.back().target = target;
    return timelines_.back();
}

void Animation::AddEvent(EventKey key) {
    // upper_bound finds the first event strictly later than the key, so a new event lands after
    // those with an equal time.
    auto at = std::upper_bound(events_.begin(), events_.end(), key.time,
                               [](float t, const EventKey& e) { return t < e.time; });
    events_.insert(at, std::move(key));
}

void Animation::FitDuration() {
    // Reading only the last key is enough because times are in order. The duration never shrinks:
    // with 3 seconds set and a last key at 2, it stays 3.
    float last = 0;
    for (auto& t : timelines_)
        if (!t.times.empty()) last = std::max(last, t.times.back());
    for (auto& e : events_) last = std::max(last, e.time);
    duration_ = std::max(duration_, last);
}

namespace {

// The key segment holding `time`: the index of the last key at or before it (-1 before the first
// key) and the curved progress toward the next key.
struct Segment {
    int key = -1;
    float progress = 0;
};

Segment findSegment(const Timeline& tl, float time) {
    const auto& ts = tl.times;
    if (ts.empty() || time < ts.front()) return {};
    // upper_bound gives the first key after `time`, and the one before it starts the segment. With
    // keys at 0, 1 and 3, time 2 gives index 1 and raw progress (2 - 1) / 2 = 0.5. Among keys
    // sharing a time the last one wins.
    int i = int(std::upper_bound(ts.begin(), ts.end(), time) - ts.begin()) - 1;
    // At or past the last key there is no segment to interpolate, so its value is held with
    // progress 0.
    if (i >= int(ts.size()) - 1) return {int(ts.size()) - 1, 0};
    float span = ts[size_t(i) + 1] - ts[size_t(i)];
    float t = span > 0 ? (time - ts[size_t(i)]) / span : 1;
    return {i, applyCurve(tl.curves[size_t(i)], clamp01(t))};
}

float keyed(const Timeline& tl, const Segment& s, int component) {
    int n = tl.stride();
    float v0 = tl.values[size_t(s.key * n + component)];
    // Zero progress returns before the next key is read, which matters at the last key, where
    // there is none.
    if (s.progress <= 0 || size_t(s.key + 1) >= tl.times.size()) return v0;
    float v1 = tl.values[size_t((s.key + 1) * n + component)];
    return v0 + (v1 - v0) * s.progress;
}

// Brings a difference of angles into -180..180 so that blending turns the short way: 350 becomes
// -10 and -190 becomes 170.
float wrap180(float d) {
    d = std::fmod(d, 360.0f);
    if (d > 180) d -= 360;
    else if (d < -180) d += 360;
    return d;
}

}  // namespace

void Animation::Apply(Skeleton& skeleton, float time, float alpha, bool attachments, const std::vector<bool>* held,
                      float heldAlpha) const {
    auto& bones = skeleton.bones_;
    auto& slots = skeleton.slots_;
    for (size_t i = 0; i < timelines_.size(); ++i) {
        const Timeline& tl = timelines_[i];
        // `held` is indexed like timelines_; a missing or shorter vector means the plain alpha for
        // the rest.
        float a = (held && i < held->size() && (*held)[i]) ? heldAlpha : alpha;
        if (a <= 0) continue;
        Segment seg = findSegment(tl, time);
        if (seg.key < 0) continue;
        switch (tl.kind) {
            case TimelineKind::Rotate: {
                // The cast turns a negative target into a huge index, so this one test skips
                // targets out of range on either side.
                if (size_t(tl.target) >= bones.size()) break;
                Bone& b = bones[size_t(tl.target)];
                // Keys are relative to the setup pose, not to the bone's current value, so
                // applying the same time again at full weight does not accumulate rotation.
                float target = b.data_->rotation + keyed(tl, seg, 0);
                // A partial weight blends along the shorter arc; a full one lands on the key exactly.
                b.rotation = a >= 1 ? target : b.rotation + wrap180(target - b.rotation) * a;
                b.animated_ = true;
                break;
            }
            case TimelineKind::Translate: {
                if (size_t(tl.target) >= bones.size()) break;
                Bone& b = bones[size_t(tl.target)];
                b.x = lerp(b.x, b.data_->x + keyed(tl, seg, 0), a);
                b.y = lerp(b.y, b.data_->y + keyed(tl, seg, 1), a);
                b.animated_ = true;
                break;
            }
            case TimelineKind::Scale: {
                if (size_t(tl.target) >= bones.size()) break;
                Bone& b = bones[size_t(tl.target)];
                b.scaleX = lerp(b.scaleX, b.data_->scaleX * keyed(tl, seg, 0), a);
                b.scaleY = lerp(b.scaleY, b.data_->scaleY * keyed(tl, seg, 1), a);
                b.animated_ = true;
                break;
            }
            case TimelineKind::Color: {
                if (size_t(tl.target) >= slots.size()) break;
                Slot& s = slots[size_t(tl.target)];
                Color c{keyed(tl, seg, 0), keyed(tl, seg, 1), keyed(tl, seg, 2), keyed(tl, seg, 3)};
                s.color = Color::lerp(s.color, c, a);
                s.colorAnimated_ = true;
                break;
            }
            case TimelineKind::Attachment: {
                if (!attachments || size_t(tl.target) >= slots.size()) break;
                Slot& s = slots[size_t(tl.target)];
                const std::string& name = tl.names[size_t(seg.key)];
                // The lookup runs only when the name changes; the flag below is set either way,
                // since the timeline still drives the slot.
                if (s.attachmentName_ != name) {
                    s.attachmentName_ = name;
                    s.attachment_ = name.empty() ? nullptr : skeleton.GetAttachment(tl.target, name);
                }
                s.attachmentAnimated_ = true;
                break;
            }
            case TimelineKind::DrawOrder: {
                if (!attachments) break;
                const std::vector<int>& order = tl.drawOrders[size_t(seg.key)];
                auto& drawOrder = skeleton.drawOrder_;
                drawOrder.clear();
                // An order whose length differs from the slot count, the empty one included, falls
                // back to the slots' own order.
                if (order.size() == slots.size()) {
                    for (int i : order) drawOrder.push_back(&slots[size_t(i)]);
                } else {
                    for (Slot& s : slots) drawOrder.push_back(&s);
                }
                skeleton.drawOrderAnimated_ = true;
                break;
            }
        }
    }
}

}  // namespace engine
