#pragma once
// One beam of a laser's chain: its ray, what it hit, and the surface that sends it on.
#include <optional>

#include "engine/core/Object.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"
#include "game/level/devices/ILaserSurface.h"
#include "game/level/devices/LaserRay.h"

struct LaserBeam {
    LaserRay ray;
    /// The surface hit, none until one is hit (or when the object hit stopped the beam).
    engine::Ref<ILaserSurface> laserSurface;
    /// The cast's hit record; no collider when nothing was hit.
    engine::RaycastHit2D hit2D;

    explicit LaserBeam(LaserRay r) : ray(r) {}

    /// Casts the ray against `layerMask`: on a hit the ray ends at the hit point, the surface is the
    /// one on the hit collider's own object, and an ILaserHit there is told (and may stop the beam).
    /// A ray of no length hits nothing.
    void Emit(engine::LayerMask layerMask);
    /// The ray leaving the surface, or none without a surface.
    std::optional<LaserRay> GetReflectedRay() const;
};
