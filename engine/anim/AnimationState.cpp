/*
 * Runs track playback as two separate steps: advancing clocks and posing a skeleton. Advancing
 * moves each track's entry, switches to queued entries at their exact moment within the delta, and
 * appends what happened to a shared report queue. That queue is drained by a single dispatch pass,
 * held back by a flag while tracks are still moving, so handlers run only once the tracks are
 * consistent and may call back in. Posing reads the resulting clocks and changes no playback
 * state, so it belongs after the update whose result it should show.
 */
#include "engine/anim/AnimationState.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Skeleton.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
const std::shared_ptr<const SkeletonData>& noData() {
    static const std::shared_ptr<const SkeletonData> empty = std::make_shared<SkeletonData>();
    return empty;
}
// What empty entries play; static, so that their handles stay readable after the state is gone.
const Animation* emptyAnimation() {
    static const Animation empty("<empty>");
    return &empty;
}
// A looping entry that passes many cycles in one update reports at most this many of them.
constexpr double kMaxCyclesPerUpdate = 1000;
}  // namespace

// With a duration of 2 and a track time of 5, a looping entry is at 1 and a non-looping one is
// held at 2. A looping entry at exactly 4 is back at 0. The duration test also keeps fmod from
// dividing by zero.
float TrackEntry::animationTime() const {
    float d = duration();
    if (d <= 0) return 0;
    if (loop) return float(std::fmod(trackTime_, double(d)));
    return float(std::min(trackTime_, double(d)));
}

AnimationState::AnimationState(std::shared_ptr<const SkeletonData> data) : data_(data ? std::move(data) : noData()) {}

void AnimationState::setData(std::shared_ptr<const SkeletonData> data) {
    data_ = data ? std::move(data) : noData();
    for (auto& t : tracks_)
        if (t) {
            // Callers may still hold these handles, so the flags are cleared before the tracks let
            // go. The entries keep their own share of the old data, so their animations stay
            // readable.
            t->active_ = false;
            if (t->mixingFrom_) t->mixingFrom_->active_ = false;
        }
    tracks_.clear();
}

bool AnimationState::validTrack(int track) const {
    if (track >= 0 && track < kMaxTracks) return true;
    Log::Error("Animation track {0} is out of range 0..{1}", track, kMaxTracks - 1);
    return false;
}

TrackEntryPtr AnimationState::newEntry(int track, const Animation* animation, bool loop, bool empty) {
    auto e = std::make_shared<TrackEntry>();
    e->data_ = data_;
    e->animation_ = animation;
    e->track_ = track;
    e->loop = loop;
    e->empty_ = empty;
    return e;
}

TrackEntryPtr AnimationState::GetCurrent(int track) const {
    if (track < 0 || size_t(track) >= tracks_.size()) return nullptr;
    return tracks_[size_t(track)];
}

// active_ doubles as the guard that lets End be queued only once per entry. Dropping next_
// releases whatever was queued behind it.
void AnimationState::endEntry(const TrackEntryPtr& entry) {
    if (!entry || !entry->active_) return;
    entry->active_ = false;
    entry->next_.reset();
    reports_.push_back({ReportKind::End, entry, {}});
}

// Installs the entry and queues the reports, End of the old before Start of the new. It does not
// dispatch, so a caller outside Update has to do so itself. The track index must already be
// validated, since it sizes the vector.
void AnimationState::setCurrent(int track, const TrackEntryPtr& entry, float mixDuration) {
    if (size_t(track) >= tracks_.size()) tracks_.resize(size_t(track) + 1);
    TrackEntryPtr previous = tracks_[size_t(track)];
    tracks_[size_t(track)] = entry;
    entry->active_ = true;
    entry->mixDuration_ = mixDuration > 0 ? mixDuration : 0;
    entry->mixTime_ = 0;
    if (previous) {
        // Only one entry fades out at a time: one that was already fading ends now.
        if (previous->mixingFrom_) {
            endEntry(previous->mixingFrom_);
            previous->mixingFrom_.reset();
        }
        previous->next_.reset();
        // An entry still waiting out its delay has posed nothing, so there is nothing to fade and
        // it ends at once, as it does without a mix.
        if (entry->mixDuration_ > 0 && previous->delay_ <= 0) {
            entry->mixingFrom_ = previous;
            previous->held_.assign(previous->animation().timelines().size(), false);
            const auto& mine = entry->animation().timelines();
            const auto& theirs = previous->animation().timelines();
            // Marks the properties both entries key. Those stay at full weight beneath the new
            // entry: going from 40 to 80 degrees, halfway gives 60, whereas fading the old one too
            // would give 20 and then 50. An empty entry has no timelines, so every flag stays
            // false and the old pose fades as a whole.
            for (size_t i = 0; i < theirs.size(); ++i)
                previous->held_[i] = std::any_of(mine.begin(), mine.end(), [&](const Timeline& t) { return t.sameProperty(theirs[i]); });
        } else {
            endEntry(previous);
        }
    }
    reports_.push_back({ReportKind::Start, entry, {}});
}

TrackEntryPtr AnimationState::SetAnimation(int track, std::string_view name, bool loop) {
    const Animation* a = data_->FindAnimation(name);
    if (!a) {
        Log::Error("Skeleton \"{0}\" has no animation \"{1}\"", data_->path(), std::string(name));
        return nullptr;
    }
    return SetAnimation(track, a, loop);
}

TrackEntryPtr AnimationState::SetAnimation(int track, const Animation* animation, bool loop) {
    if (!animation || !validTrack(track)) return nullptr;
    auto e = newEntry(track, animation, loop, false);
    setCurrent(track, e, 0);
    dispatch();
    return e;
}

TrackEntryPtr AnimationState::SetEmptyAnimation(int track, float mixDuration) {
    if (!validTrack(track)) return nullptr;
    auto e = newEntry(track, emptyAnimation(), false, true);
    setCurrent(track, e, mixDuration);
    dispatch();
    return e;
}

TrackEntryPtr AnimationState::addEntry(int track, TrackEntryPtr entry, float delay) {
    TrackEntryPtr last = GetCurrent(track);
    if (!last) {
        setCurrent(track, entry, entry->mixDuration_);
        // Set after setCurrent but before dispatch, so that a Start handler already sees the
        // delay.
        entry->delay_ = delay > 0 ? delay : 0;
        dispatch();
        return entry;
    }
    while (last->next_) last = last->next_;
    // Measured on the last entry's own clock, so its time scale affects the moment of the switch.
    // With a duration of 2, a delay of -0.5 gives 1.5 and a delay of 0.5 gives 2.5. If that moment
    // has already passed, the switch comes at the start of the next update.
    entry->startAt_ = std::max(0.0, double(last->duration()) + double(delay));
    last->next_ = entry;
    return entry;
}

TrackEntryPtr AnimationState::AddAnimation(int track, std::string_view name, bool loop, float delay) {
    const Animation* a = data_->FindAnimation(name);
    if (!a) {
        Log::Error("Skeleton \"{0}\" has no animation \"{1}\"", data_->path(), std::string(name));
        return nullptr;
    }
    if (!validTrack(track)) return nullptr;
    return addEntry(track, newEntry(track, a, loop, false), delay);
}

TrackEntryPtr AnimationState::AddEmptyAnimation(int track, float mixDuration, float delay) {
    if (!validTrack(track)) return nullptr;
    auto e = newEntry(track, emptyAnimation(), false, true);
    e->mixDuration_ = mixDuration > 0 ? mixDuration : 0;
    return addEntry(track, e, delay);
}

void AnimationState::ClearTrack(int track) {
    TrackEntryPtr e = GetCurrent(track);
    if (!e) return;
    // The slot is emptied before End is dispatched, so an animation that a handler starts on this
    // track is not wiped afterwards.
    tracks_[size_t(track)].reset();
    if (e->mixingFrom_) {
        endEntry(e->mixingFrom_);
        e->mixingFrom_.reset();
    }
    endEntry(e);
    dispatch();
}

void AnimationState::ClearTracks() {
    // The previous value is restored rather than set to false: when a handler makes this call, the
    // dispatch pass already running delivers the new reports.
    bool wasDispatching = dispatching_;
    dispatching_ = true;  // report every track's ends together, in track order
    for (int t = 0; t < int(tracks_.size()); ++t) ClearTrack(t);
    dispatching_ = wasDispatching;
    dispatch();
}

void AnimationState::Update(float delta) {
    // Negative, NaN and infinite deltas all become 0. The tracks still advance by 0, which lets a
    // fresh entry report its events at time 0.
    double d = (delta > 0 && std::isfinite(delta)) ? double(delta) * double(std::max(0.0f, timeScale)) : 0.0;
    bool wasDispatching = dispatching_;
    dispatching_ = true;  // reports wait until every track has advanced
    for (int t = 0; t < int(tracks_.size()); ++t) advanceTrack(t, d);
    dispatching_ = wasDispatching;
    dispatch();
}

void AnimationState::advanceTrack(int track, double delta) {
    TrackEntryPtr e = tracks_[size_t(track)];
    if (!e) return;

    // The entry fading out keeps its own clock; its reports stopped when it was replaced.
    if (TrackEntryPtr from = e->mixingFrom_) {
        from->trackTime_ += delta * double(std::max(0.0f, from->timeScale));
        // The fade runs on the state's delta alone; the entries' time scales change their playback
        // but not the length of the mix.
        e->mixTime_ += float(delta);
        if (e->mixTime_ >= e->mixDuration_) {
            e->mixingFrom_.reset();
            endEntry(from);
        }
    }

    double remaining = delta;
    // Each pass spends part of the delta and may hand the rest to the queued entry, so one long
    // update can run through several entries.
    while (e) {
        double scale = std::max(0.0f, e->timeScale);
        double d = remaining * scale;
        if (e->delay_ > 0) {
            if (d < double(e->delay_)) {
                e->delay_ -= float(d);
                return;
            }
            // `remaining` is in state time and `d` in entry time. With a delay of 1, scale 2 and
            // 0.75 remaining, d is 1.5: the delay takes 1, leaving d at 0.5 and `remaining` at
            // 0.25.
            remaining = scale > 0 ? (d - double(e->delay_)) / scale : 0;
            d -= double(e->delay_);
            e->delay_ = 0;
        }
        TrackEntryPtr next = e->next_;
        if (next && e->trackTime_ + d >= next->startAt_) {
            double toSwitch = std::max(0.0, next->startAt_ - e->trackTime_);
            advanceEntry(e, toSwitch);
            // Converts the time used back to state time. At scale 2, with track time 1.5, a switch
            // at 2 and 1 remaining, the old entry uses 0.5 of its own time, which is 0.25, and the
            // next one gets 0.75. At scale 0 nothing was used, so all of it passes on.
            remaining = scale > 0 ? std::max(0.0, remaining - toSwitch / scale) : remaining;
            e->next_.reset();
            // setCurrent leaves the new entry's own next_ alone, so the rest of the queue moves
            // along with it.
            setCurrent(track, next, next->mixDuration_);
            e = next;
            continue;
        }
        advanceEntry(e, d);
        return;
    }
}

void AnimationState::queueEvent(const TrackEntryPtr& entry, const EventKey& key) {
    SkeletonEvent ev{key.name, key.time, key.intValue, key.floatValue, key.stringValue};
    reports_.push_back({ReportKind::Event, entry, std::move(ev)});
}

void AnimationState::advanceEntry(const TrackEntryPtr& e, double delta) {
    double from = e->trackTime_;
    double to = from + delta;
    bool first = !e->advanced_;
    e->advanced_ = true;
    e->trackTime_ = to;
    // The clock moves before this return because entries queued behind an empty one compare their
    // start with its track time.
    if (e->empty_) return;

    const auto& events = e->animation().events();
    double dur = e->duration();
    // An event at absolute track time t is passed when from < t <= to; the first advance also
    // takes t == 0.
    auto passed = [&](double t) { return (first ? t >= from : t > from) && t <= to; };

    // A looping entry with no duration takes this branch too, which keeps the cycle arithmetic
    // below from dividing by zero.
    if (!e->loop || dur <= 0) {
        for (const EventKey& k : events)
            if (passed(k.time)) queueEvent(e, k);
        if (e->completions_ == 0 && passed(dur)) {
            ++e->completions_;
            reports_.push_back({ReportKind::Complete, e, {}});
        }
        return;
    }

    // Cycle c covers [c * dur, (c + 1) * dur]; its events come before its completion.
    double c0 = std::floor(from / dur), c1 = std::floor(to / dur);
    // Keeps the latest cycles and drops the earlier ones; completions_ then counts only those
    // reported.
    if (c1 - c0 > kMaxCyclesPerUpdate) c0 = c1 - kMaxCyclesPerUpdate;
    // With a duration of 2, moving from 1.5 to 4.5 visits cycles 0, 1 and 2 and completes at 2 and
    // 4. Stopping exactly at 2 also visits cycle 1, so its events at time 0 are reported now and
    // not again by the next update.
    for (double c = c0; c <= c1; c += 1) {
        double base = c * dur;
        for (const EventKey& k : events)
            if (passed(base + k.time)) queueEvent(e, k);
        if (passed(base + dur)) {
            ++e->completions_;
            reports_.push_back({ReportKind::Complete, e, {}});
        }
    }
}

void AnimationState::dispatch() {
    if (dispatching_) return;
    dispatching_ = true;
    // Reports made by handlers join the end of the queue and are dispatched in this same pass.
    for (size_t i = 0; i < reports_.size(); ++i) {
        // Copied, not referenced: a handler that plays or clears something appends to reports_,
        // which can reallocate it.
        Report r = reports_[i];
        switch (r.kind) {
            case ReportKind::Start: Start(r.entry); break;
            case ReportKind::Event: Event(r.entry, r.event); break;
            case ReportKind::Complete: Complete(r.entry); break;
            case ReportKind::End: End(r.entry); break;
        }
    }
    reports_.clear();
    dispatching_ = false;
}

void AnimationState::Apply(Skeleton& skeleton) const {
    skeleton.resetAnimated();
    for (const TrackEntryPtr& e : tracks_) {
        // A delayed entry sits on its track but leaves the pose below untouched until the delay
        // runs out.
        if (!e || e->delay_ > 0) continue;
        float alpha = 1;
        if (const TrackEntryPtr& from = e->mixingFrom_) {
            alpha = e->mixDuration_ > 0 ? clamp01(e->mixTime_ / e->mixDuration_) : 1;
            // Properties the new entry also keys are taken over by it; the others fade to the pose below.
            from->animation().Apply(skeleton, from->animationTime(), 1 - alpha, false, &from->held_, 1);
        }
        e->animation().Apply(skeleton, e->animationTime(), alpha, true);
    }
}

}  // namespace engine
