#pragma once
// The size of the frame being drawn, in pixels.
namespace engine {

class Screen {
public:
    /// The layout every screen is fitted to (portrait 9:16).
    static constexpr int kReferenceWidth = 720;
    static constexpr int kReferenceHeight = 1280;
    /// Width of the render target in pixels: the window's drawable width, or the headless target's
    /// (720 unless the render system was started with another size, or when there is none).
    static int width();
    /// Height of the render target in pixels (1280 by default).
    static int height();
    /// Width / height.
    static float aspect() { return float(width()) / float(height()); }
};

}  // namespace engine
