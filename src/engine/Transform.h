// Position, rotation and scale of an object, local and through its parents, plus the UI rectangle.
#pragma once

#include "engine/Math.h"

namespace eng {

class GameObject;

class Transform {
public:
    explicit Transform(GameObject* owner) : owner_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    // Copies the spatial values, not the owner.
    void copyValuesFrom(const Transform& o);

    Vec3 localPosition;
    Vec3 localEulerAngles;  // degrees; z turns the object in the plane
    Vec3 localScale = Vec3::one();

    // UI rectangle: size in canvas units, pivot in 0..1 of the size, optional stretch to the parent's size.
    Vec2 size{100, 100};
    Vec2 pivot{0.5f, 0.5f};
    bool stretch = false;

    Vec3 position() const;
    void setPosition(Vec3 world);
    float rotationZ() const;  // world rotation about z in degrees
    void setRotationZ(float worldDegrees);
    Vec3 lossyScale() const;
    // Size after stretch: the parent's size when stretching.
    Vec2 rectSize() const;

    Vec3 transformPoint(Vec3 local) const;
    Vec3 inverseTransformPoint(Vec3 world) const;
    Vec3 right() const;  // the object's own x axis in world space
    void translate(Vec3 delta, bool selfSpace = true);

    GameObject& gameObject() const { return *owner_; }
    const Transform* parent() const;

private:
    GameObject* owner_;
};

}  // namespace eng
