// World transforms computed through the parent chain (rotation about z, component-wise scale).
#include "engine/Transform.h"

#include <cmath>

#include "engine/GameObject.h"

namespace eng {
namespace {

// Derives world position, rotation and scale on demand by recursing up the parent chain. Nothing
// is cached, so a change to a parent shows at once in its children, and each query costs more the
// deeper the object sits. Setters take world values and store them relative to the parent.
Vec3 rotateZ(Vec3 v, float degrees) {
    if (degrees == 0.0f) return v;
    float r = degrees * kDegToRad, c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}

// A zero divisor gives 0, so a flattened axis yields no infinity or NaN.
float safeDiv(float a, float b) { return b == 0.0f ? 0.0f : a / b; }

}  // namespace

void Transform::copyValuesFrom(const Transform& o) {
    localPosition = o.localPosition;
    localEulerAngles = o.localEulerAngles;
    localScale = o.localScale;
    size = o.size;
    pivot = o.pivot;
    stretch = o.stretch;
}

const Transform* Transform::parent() const {
    GameObject* p = owner_->parent();
    return p ? &p->transform() : nullptr;
}

Vec3 Transform::position() const {
    const Transform* p = parent();
    return p ? p->transformPoint(localPosition) : localPosition;
}

void Transform::setPosition(Vec3 world) {
    const Transform* p = parent();
    localPosition = p ? p->inverseTransformPoint(world) : world;
}

float Transform::rotationZ() const {
    const Transform* p = parent();
    return localEulerAngles.z + (p ? p->rotationZ() : 0.0f);
}

void Transform::setRotationZ(float worldDegrees) {
    const Transform* p = parent();
    localEulerAngles.z = worldDegrees - (p ? p->rotationZ() : 0.0f);
}

Vec3 Transform::lossyScale() const {
    const Transform* p = parent();
    return p ? p->lossyScale().scaled(localScale) : localScale;
}

// Follows stretching parents up to the first that does not stretch, or to the root, whose own size
// is used even if it is set to stretch.
Vec2 Transform::rectSize() const {
    const Transform* p = parent();
    return (stretch && p) ? p->rectSize() : size;
}

Vec3 Transform::transformPoint(Vec3 local) const {
    // Scale first, then rotation, then position: with position (10, 0), scale 2 and 90 degrees,
    // local (1, 0) becomes (2, 0), then (0, 2), then (10, 2).
    return position() + rotateZ(lossyScale().scaled(local), rotationZ());
}

Vec3 Transform::inverseTransformPoint(Vec3 world) const {
    // Undoes transformPoint in reverse order, so the division by scale must come last. An axis of
    // zero scale comes back as 0.
    Vec3 d = rotateZ(world - position(), -rotationZ());
    Vec3 s = lossyScale();
    return {safeDiv(d.x, s.x), safeDiv(d.y, s.y), safeDiv(d.z, s.z)};
}

Vec3 Transform::right() const { return rotateZ({1, 0, 0}, rotationZ()); }

void Transform::translate(Vec3 delta, bool selfSpace) {
    Vec3 worldDelta = selfSpace ? rotateZ(delta, rotationZ()) : delta;
    setPosition(position() + worldDelta);
}

}  // namespace eng
