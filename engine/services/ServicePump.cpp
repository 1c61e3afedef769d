/*
 * Holds queued callbacks until both their frame and their unscaled time have come, then runs them
 * from onInput. Every item carries the two conditions: after sets both, while afterFrames leaves
 * the time at zero so that the frame decides. An exception from one callback is logged and the
 * remaining ones still run.
 */
#include "engine/services/ServicePump.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {
namespace {
constexpr double kTimeEpsilon = 1e-6;
}

uint64_t ServicePump::after(double seconds, std::function<void()> fn) {
    auto& e = Engine::current();
    if (!(seconds >= 0)) seconds = 0;  // negative or NaN
    items_.push_back({nextId_, e.frameCount() + 1, e.time().unscaledTime + seconds, std::move(fn)});
    return nextId_++;
}

uint64_t ServicePump::afterFrames(int frames, std::function<void()> fn) {
    auto& e = Engine::current();
    // Queued in frame 10 with frames 2, the item runs at frame 13; a negative count is read as 0.
    items_.push_back({nextId_, e.frameCount() + 1 + std::max(0, frames), 0.0, std::move(fn)});
    return nextId_++;
}

void ServicePump::cancel(uint64_t id) {
    std::erase_if(items_, [id](const Item& i) { return i.id == id; });
}

void ServicePump::onInput() {
    auto& e = Engine::current();
    const int64_t frame = e.frameCount();
    const double now = e.time().unscaledTime;
    // Due items are moved out before any runs, so a callback may queue or cancel without
    // disturbing the loop over items_. Once moved here, an item can no longer be cancelled.
    std::vector<Item> due;
    for (size_t i = 0; i < items_.size();) {
        if (items_[i].frame <= frame && items_[i].due <= now + kTimeEpsilon) {
            due.push_back(std::move(items_[i]));
            items_.erase(items_.begin() + long(i));
        } else {
            ++i;
        }
    }
    // Work queued by these answers lands in items_ with a later frame, so it waits for its own frame.
    for (auto& item : due) {
        try {
            if (item.fn) item.fn();
        } catch (const std::exception& ex) {
            Log::Error("A service answer failed: {0}", ex.what());
        } catch (...) {
            Log::Error("A service answer failed");
        }
    }
}

}  // namespace engine
