#pragma once
// Playback of animations on tracks, with callbacks for the whole state.
//
// Each track plays one entry at a time; higher tracks are applied over lower ones. Update(delta)
// advances the entries and reports what happened, Apply(skeleton) poses the skeleton.
//
// Callbacks (state-wide, multicast; handlers may add, remove or play animations while called):
//  - Start: an entry became the current one of its track;
//  - Event: a keyed event was passed, with its name and values;
//  - Complete: an entry reached the end of its duration: once for a non-looping entry, at the
//    end of every cycle for a looping one; never when it is interrupted;
//  - End: an entry left its track for good (replaced, cleared, or its mix-out finished).
// Within one update each track reports in time order; at the same instant an entry's events come
// before its completion, and a cycle's completion before the next cycle's events. Tracks report
// in index order. Reports made by calls outside Update (SetAnimation, ClearTrack) are dispatched
// before the call returns.
//
// An entry replaced with a mix keeps posing while it fades out but reports nothing more.
// An empty entry (SetEmptyAnimation) poses nothing and never reports Complete or events; with a
// mix duration it fades the previous entry out to the setup pose.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/Event.h"

namespace engine {

class Skeleton;
class AnimationState;

/// One animation played on a track. Shared: a handle stays readable after the entry has ended.
class TrackEntry {
public:
    const Animation& animation() const { return *animation_; }
    const std::string& animationName() const { return animation_->name(); }
    int trackIndex() const { return track_; }
    bool isEmpty() const { return empty_; }

    /// Repeat at the end of the duration.
    bool loop = false;
    /// Multiplies the state's delta for this entry; 0 holds it, 2 plays twice as fast.
    float timeScale = 1;

    /// Seconds of the animation played so far (scaled by the time scales), loops included.
    double trackTime() const { return trackTime_; }
    /// The position in the animation, seconds: looped, or held at the end.
    float animationTime() const;
    /// Seconds of one cycle.
    float duration() const { return animation_->duration(); }
    /// Seconds still to wait before it starts playing (AddAnimation on an empty track).
    float delay() const { return delay_; }
    /// Seconds over which it fades in over the entry it replaced.
    float mixDuration() const { return mixDuration_; }
    /// At least one cycle has been played to its end.
    bool isComplete() const { return completions_ > 0; }
    /// Number of completions reported.
    int completions() const { return completions_; }
    /// Current (or fading out) on its track; false once it ended or before a queued entry starts.
    bool isActive() const { return active_; }

private:
    friend class AnimationState;
    std::shared_ptr<const SkeletonData> data_;  // keeps animation_ alive
    const Animation* animation_ = nullptr;
    int track_ = 0;
    bool empty_ = false;
    double trackTime_ = 0;
    bool advanced_ = false;  // the first advance includes time 0
    float delay_ = 0;
    double startAt_ = 0;  // queued: the previous entry's track time at which this one starts
    float mixDuration_ = 0;
    float mixTime_ = 0;
    int completions_ = 0;
    bool active_ = false;
    std::shared_ptr<TrackEntry> next_;
    std::shared_ptr<TrackEntry> mixingFrom_;
    std::vector<bool> held_;  // while fading out: its timelines that the new entry also keys
};

using TrackEntryPtr = std::shared_ptr<TrackEntry>;

/// An event passed on a track, as reported by AnimationState::Event.
struct SkeletonEvent {
    std::string name;
    /// Seconds into the animation.
    float time = 0;
    int intValue = 0;
    float floatValue = 0;
    std::string stringValue;
};

class AnimationState {
public:
    /// Tracks above this index are refused.
    static constexpr int kMaxTracks = 16;

    explicit AnimationState(std::shared_ptr<const SkeletonData> data = nullptr);
    AnimationState(const AnimationState&) = delete;
    AnimationState& operator=(const AnimationState&) = delete;

    /// Replaces the data and drops every track without reports; handlers stay subscribed.
    void setData(std::shared_ptr<const SkeletonData> data);
    const SkeletonData& data() const { return *data_; }

    /// Multiplies every delta given to Update; 0 stops playback.
    float timeScale = 1;

    /// Plays an animation now on `track`, replacing what it played and dropping what was queued.
    /// An unknown name or track is logged and answers null, and the track is left as it was.
    TrackEntryPtr SetAnimation(int track, std::string_view name, bool loop);
    TrackEntryPtr SetAnimation(int track, const Animation* animation, bool loop);
    /// Queues an animation after the last entry of `track`: it starts `delay` seconds after that
    /// entry's first cycle ends (0: right at its end; negative: earlier). On an empty track it
    /// starts now, playing after `delay` seconds.
    TrackEntryPtr AddAnimation(int track, std::string_view name, bool loop, float delay = 0);
    /// Replaces the track's entry with an empty one that fades it out over `mixDuration` seconds.
    TrackEntryPtr SetEmptyAnimation(int track, float mixDuration = 0);
    /// Queues an empty entry, as AddAnimation does.
    TrackEntryPtr AddEmptyAnimation(int track, float mixDuration = 0, float delay = 0);
    /// Ends the track's entries (End reported) and drops what was queued.
    void ClearTrack(int track);
    void ClearTracks();

    /// The entry playing on `track`; null when there is none.
    TrackEntryPtr GetCurrent(int track) const;
    /// One past the highest track ever used.
    int trackCount() const { return int(tracks_.size()); }

    bool HasAnimation(std::string_view name) const { return data_->HasAnimation(name); }
    const Animation* FindAnimation(std::string_view name) const { return data_->FindAnimation(name); }
    /// Animation names in file order.
    std::vector<std::string> AnimationNames() const { return data_->AnimationNames(); }

    /// Advances every track by `delta` seconds (times the state's and each entry's time scale;
    /// negative reads as 0) and dispatches what happened.
    void Update(float delta);
    /// Poses `skeleton` from the tracks (it must be built from the same data).
    void Apply(Skeleton& skeleton) const;

    engine::Event<const TrackEntryPtr&> Start;
    engine::Event<const TrackEntryPtr&, const SkeletonEvent&> Event;
    engine::Event<const TrackEntryPtr&> Complete;
    engine::Event<const TrackEntryPtr&> End;

private:
    enum class ReportKind { Start, Event, Complete, End };
    struct Report {
        ReportKind kind;
        TrackEntryPtr entry;
        SkeletonEvent event;
    };

    bool validTrack(int track) const;
    TrackEntryPtr newEntry(int track, const Animation* animation, bool loop, bool empty);
    void setCurrent(int track, const TrackEntryPtr& entry, float mixDuration);
    void endEntry(const TrackEntryPtr& entry);
    void advanceTrack(int track, double delta);
    void advanceEntry(const TrackEntryPtr& entry, double delta);
    TrackEntryPtr addEntry(int track, TrackEntryPtr entry, float delay);
    void queueEvent(const TrackEntryPtr& entry, const EventKey& key);
    void dispatch();

    std::shared_ptr<const SkeletonData> data_;
    std::vector<TrackEntryPtr> tracks_;
    std::vector<Report> reports_;
    bool dispatching_ = false;
};

}  // namespace engine
