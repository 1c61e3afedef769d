/*
 * Casts one ray, cuts it at the hit point and keeps the surface that may reflect it. Emit must run
 * before GetReflectedRay, which reads the hit it stored.
 */
#include "game/level/devices/LaserBeam.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "game/level/devices/ILaserHit.h"

void LaserBeam::Emit(engine::LayerMask layerMask) {
    laserSurface.reset();
    const engine::Vec2 direction = ray.GetDirection().xy();
    hit2D = engine::Physics2D::Raycast(ray.startPoint, direction, ray.GetLength(), layerMask.value);
    engine::Collider2D* collider = hit2D.collider.get();
    if (!collider) return;
    ray.endPoint = hit2D.point;
    engine::GameObject* hitObject = collider->gameObject();
    laserSurface.reset(hitObject->GetComponent<ILaserSurface>());
    // The hit object is told even when it has no surface; a false answer drops the surface, which
    // ends the chain here.
    if (ILaserHit* hit = hitObject->GetComponent<ILaserHit>(); hit && !hit->LaserHit()) laserSurface.reset();
}

std::optional<LaserRay> LaserBeam::GetReflectedRay() const {
    ILaserSurface* surface = laserSurface.get();
    if (!surface) return std::nullopt;
    return surface->GetReflectedRay(hit2D.point, ray.GetDirection().xy(), hit2D.normal);
}
