#pragma once
// Tweens of a transform's position, rotation and scale. Each targets the transform's game object:
// it stops silently when the object is destroyed, and KillTweensOf(object) finds it. Positions in
// world units, angles in degrees, durations in seconds (scaled time unless SetUnscaled).
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

namespace engine {

/// World position.
Tween DOMove(Transform& t, Vec3 to, float seconds);
Tween DOMoveX(Transform& t, float to, float seconds);
Tween DOMoveY(Transform& t, float to, float seconds);
Tween DOMoveZ(Transform& t, float to, float seconds);
/// Local position.
Tween DOLocalMove(Transform& t, Vec3 to, float seconds);
Tween DOLocalMoveX(Transform& t, float to, float seconds);
Tween DOLocalMoveY(Transform& t, float to, float seconds);
Tween DOLocalMoveZ(Transform& t, float to, float seconds);

/// World rotation to Euler angles in degrees, interpolated angle by angle from the current angles
/// (each read in [0, 360)). With SetRelative the angles are a turn from the current ones: a turn of
/// 180 or 720 degrees in FastBeyond360 mode turns by exactly that much.
Tween DORotate(Transform& t, Vec3 toEuler, float seconds, RotateMode mode = RotateMode::Fast);
/// Local rotation, as DORotate.
Tween DOLocalRotate(Transform& t, Vec3 toEuler, float seconds, RotateMode mode = RotateMode::Fast);

/// Local scale.
Tween DOScale(Transform& t, Vec3 to, float seconds);
/// Uniform local scale.
Tween DOScale(Transform& t, float to, float seconds);
Tween DOScaleX(Transform& t, float to, float seconds);
Tween DOScaleY(Transform& t, float to, float seconds);
Tween DOScaleZ(Transform& t, float to, float seconds);

}  // namespace engine
