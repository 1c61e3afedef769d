#pragma once
// Debug lines for developer tools: straight world-space lines in a colour, drawn above everything
// through the main camera for the frame in which they were asked for, then forgotten. A tool that
// wants a line to stay draws it again every frame.
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Math.h"

namespace engine {

class DebugLines : public EngineSystem {
public:
    static DebugLines& Get() { return Engine::current().system<DebugLines>(); }
    /// One line from `from` to `to` (world units) for this frame.
    static void DrawLine(Vec3 from, Vec3 to, Color color) { Get().add(from, to, color); }

    struct Line {
        Vec3 from, to;
        Color color;
    };
    void add(Vec3 from, Vec3 to, Color color) { lines_.push_back({from, to, color}); }
    /// The lines asked for so far this frame.
    const std::vector<Line>& lines() const { return lines_; }
    /// The lines of the frame drawn last.
    const std::vector<Line>& lastDrawn() const { return lastDrawn_; }

    /// Hands this frame's lines to the render queue (before the render system draws it) and
    /// starts the next frame empty.
    void onRender() override;
    /// Width of a line on screen, in pixels.
    static constexpr float kWidthPixels = 2;

private:
    std::vector<Line> lines_;
    std::vector<Line> lastDrawn_;
};

}  // namespace engine
