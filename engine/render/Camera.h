#pragma once
// The orthographic camera that maps world units to screen pixels.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Schema.h"

namespace engine {

/// Looks down +z from its transform's position; its rotation is not used. The view is
/// 2 * orthographicSize world units high and as wide as the screen's aspect makes it.
class Camera : public Behaviour {
    ENGINE_COMPONENT(Camera)
public:
    /// Half the view height, world units.
    float orthographicSize = 5;
    /// What the frame is cleared to before anything is drawn.
    Color backgroundColor{0.19f, 0.3f, 0.47f, 1};

    /// The first enabled camera on an active object tagged "MainCamera", else the first enabled
    /// camera, in scene order; null when there is none.
    static Camera* main();

    /// Width / height of the view (the screen's).
    float aspect() const;
    /// Width of the view in world units.
    float viewWidth() const { return 2 * orthographicSize * aspect(); }
    /// The screen size in pixels.
    int pixelWidth() const;
    int pixelHeight() const;

    /// Screen pixels (origin bottom left, z = distance in front of the camera) to a world point.
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    /// A world point to screen pixels (origin bottom left); z is the distance in front of the camera.
    Vec3 WorldToScreenPoint(Vec3 world) const;
    /// Viewport (0..1 across the view, origin bottom left, z = distance) to a world point.
    Vec3 ViewportToWorldPoint(Vec3 viewport) const;
    Vec3 WorldToViewportPoint(Vec3 world) const;
    Vec3 ScreenToViewportPoint(Vec3 screen) const;
    Vec3 ViewportToScreenPoint(Vec3 viewport) const;
};

}  // namespace engine
