#pragma once
// The main-thread pump every stand-in answers from: work queued here runs at the start of a later
// frame (right after the engine's main-thread queue), never inside the call that queued it.
// Waits count unscaled engine seconds, so a stopped time scale does not stop an answer.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Engine.h"

namespace engine {

class ServicePump : public EngineSystem {
public:
    /// The current engine's pump.
    static ServicePump& Get() { return Engine::current().system<ServicePump>(); }

    /// Runs `fn` once `seconds` of unscaled time have passed, and never before the next frame.
    uint64_t after(double seconds, std::function<void()> fn);
    /// Runs `fn` at the start of the frame that comes `frames` frames after the next one (0: the next).
    uint64_t afterFrames(int frames, std::function<void()> fn);
    /// Drops queued work; nothing happens when it already ran.
    void cancel(uint64_t id);
    /// Queued work not yet run.
    size_t pending() const { return items_.size(); }

    int order() const override { return -1000; }
    void onInput() override;

private:
    struct Item {
        uint64_t id;
        int64_t frame;  // runs at this frame count or later
        double due;     // unscaled seconds
        std::function<void()> fn;
    };
    std::vector<Item> items_;
    uint64_t nextId_ = 1;
};

}  // namespace engine
