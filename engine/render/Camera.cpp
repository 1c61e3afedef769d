/*
 * Converts points between world, viewport and screen space for an unturned orthographic view, and
 * picks the camera to look through. The world and viewport pair holds the camera arithmetic, the
 * viewport and screen pair only scales by the pixel size, and the direct screen and world
 * conversions chain the two.
 */
#include "engine/render/Camera.h"

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/render/Screen.h"

namespace engine {

void Camera::describe(Schema& s) {
    s.field("orthographicSize", &Camera::orthographicSize).field("backgroundColor", &Camera::backgroundColor);
}
ENGINE_REGISTER(Camera)

Camera* Camera::main() {
    Camera* first = nullptr;
    Camera* tagged = nullptr;
    Engine::current().forEachObject(false, [&](GameObject& g) {
        for (Camera* c : g.GetComponents<Camera>()) {
            if (!c->enabled()) continue;
            // Kept as the fallback while the search goes on, since a tagged camera may come later.
            if (!first) first = c;
            if (g.CompareTag("MainCamera")) {
                tagged = c;
                return false;
            }
        }
        return true;
    });
    return tagged ? tagged : first;
}

float Camera::aspect() const { return Screen::aspect(); }
int Camera::pixelWidth() const { return Screen::width(); }
int Camera::pixelHeight() const { return Screen::height(); }

Vec3 Camera::ViewportToWorldPoint(Vec3 v) const {
    Vec3 c = transform()->position();
    // With orthographicSize 5 and aspect 2 the view is 20 by 10 units, so viewport (1, 0.5) lies
    // 10 units right of the camera.
    return {c.x + (v.x - 0.5f) * viewWidth(), c.y + (v.y - 0.5f) * 2 * orthographicSize, c.z + v.z};
}

Vec3 Camera::WorldToViewportPoint(Vec3 w) const {
    Vec3 c = transform()->position();
    float vw = viewWidth(), vh = 2 * orthographicSize;
    // A view of no width or height puts the point at the middle, 0.5, instead of dividing by zero.
    return {vw != 0 ? (w.x - c.x) / vw + 0.5f : 0.5f, vh != 0 ? (w.y - c.y) / vh + 0.5f : 0.5f, w.z - c.z};
}

Vec3 Camera::ScreenToViewportPoint(Vec3 s) const {
    return {s.x / float(pixelWidth()), s.y / float(pixelHeight()), s.z};
}

Vec3 Camera::ViewportToScreenPoint(Vec3 v) const {
    return {v.x * float(pixelWidth()), v.y * float(pixelHeight()), v.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 s) const { return ViewportToWorldPoint(ScreenToViewportPoint(s)); }
Vec3 Camera::WorldToScreenPoint(Vec3 w) const { return ViewportToScreenPoint(WorldToViewportPoint(w)); }

}  // namespace engine
