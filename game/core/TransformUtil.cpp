/*
 * Changes single components of a local position or scale by reading the whole vector, replacing
 * the wanted parts and writing it back, so the other components keep their values. All values are
 * relative to the parent.
 */
#include "game/core/TransformUtil.h"

using engine::Transform;
using engine::Vec3;

void TransformUtil::setX(Transform& t, float x) { Vec3 p = t.localPosition(); p.x = x; t.setLocalPosition(p); }
void TransformUtil::setY(Transform& t, float y) { Vec3 p = t.localPosition(); p.y = y; t.setLocalPosition(p); }
void TransformUtil::setZ(Transform& t, float z) { Vec3 p = t.localPosition(); p.z = z; t.setLocalPosition(p); }
void TransformUtil::setXY(Transform& t, float x, float y) { t.setLocalPosition({x, y, t.localPosition().z}); }
void TransformUtil::setXYZ(Transform& t, float x, float y, float z) { t.setLocalPosition({x, y, z}); }
// Relative, unlike the setters: y = 2.5 with dy = -3 gives -0.5.
void TransformUtil::MoveY(Transform& t, int dy) { setY(t, t.localPosition().y + float(dy)); }
void TransformUtil::setScaleX(Transform& t, float x) { Vec3 s = t.localScale(); s.x = x; t.setLocalScale(s); }
void TransformUtil::setScaleY(Transform& t, float y) { Vec3 s = t.localScale(); s.y = y; t.setLocalScale(s); }
void TransformUtil::setScaleXY(Transform& t, float x, float y) { t.setLocalScale({x, y, t.localScale().z}); }
// Replaces the rotation, including any tilt about x and y; two calls with 90 leave 90, not 180.
void TransformUtil::rotate(Transform& t, int angle) { t.setLocalRotation(engine::Quat::euler(0, 0, float(angle))); }
