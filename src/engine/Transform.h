#pragma once
#include <array>
#include <cmath>
#include <cstdint>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/Component.h"

namespace engine {

enum class Space { World, Self };

class Transform;

// A system that keeps its own index of placed objects (physics) hears of what moves them in it: each
// change of a transform's world placement, once per change count, and each new layer of its object.
class PlacementWatcher {
public:
    virtual void placementChanged(Transform& transform) = 0;

protected:
    ~PlacementWatcher() = default;
};

// Placement of an object and its place in the hierarchy. Axes follow the client's convention:
// +Z forward, +X right, +Y up; Euler angles in degrees, applied Z, then X, then Y. The world placement
// is cached and worked out again only after a local change here or above, or a change of parent.
class Transform : public Component {
public:
    // A write of the value already held changes nothing: the placement stays as it was seen, so
    // physics and the caches below it are left alone.
    glm::vec3 localPosition() const { return localPosition_; }
    void setLocalPosition(const glm::vec3& p) {
        if (p != localPosition_) {
            localPosition_ = p;
            moved();
        }
        positionSet();
    }
    glm::quat localRotation() const { return localRotation_; }
    void setLocalRotation(const glm::quat& q) { takeLocalRotation(unitRotation(q)); }
    glm::vec3 localScale() const { return localScale_; }
    void setLocalScale(const glm::vec3& s) {
        if (s == localScale_) return;
        localScale_ = s;
        basisStale_ = true;
        moved();
    }
    glm::vec3 localEulerAngles() const;
    void setLocalEulerAngles(const glm::vec3& degrees);

    // A root's world placement is its local one: read without working out its matrix.
    glm::vec3 position() const {
        if (!parent_) return localPosition_;
        if (worldStale_) refreshWorld();
        return glm::vec3(localToWorld_[3]);
    }
    void setPosition(const glm::vec3& p);
    glm::quat rotation() const {
        if (!parent_) return localRotation_;
        if (rotationStale_) refreshRotation();
        return worldRotation_;
    }
    void setRotation(const glm::quat& q);
    glm::vec3 eulerAngles() const;                             // each in [0, 360)
    float eulerYaw() const { return toEulerYaw(rotation()); }  // eulerAngles().y
    void setEulerAngles(const glm::vec3& degrees);
    glm::vec3 lossyScale() const {
        if (!parent_) return localScale_;
        if (rotationStale_) refreshRotation();
        return lossyScale_;
    }

    glm::vec3 forward() const { return rotation() * glm::vec3(0, 0, 1); }
    glm::vec3 right() const { return rotation() * glm::vec3(1, 0, 0); }
    glm::vec3 up() const { return rotation() * glm::vec3(0, 1, 0); }

    glm::mat4 localToWorldMatrix() const { return worldMatrix(); }
    // The same, without a copy: valid until the placement here or above next changes.
    const glm::mat4& worldMatrix() const {
        if (worldStale_) refreshWorld();
        return localToWorld_;
    }
    glm::mat4 worldToLocalMatrix() const;
    glm::vec3 TransformPoint(const glm::vec3& p) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& p) const;
    glm::vec3 TransformDirection(const glm::vec3& d) const { return rotation() * d; }
    glm::vec3 InverseTransformDirection(const glm::vec3& d) const { return glm::inverse(rotation()) * d; }

    void Translate(const glm::vec3& delta, Space space = Space::Self);
    void Rotate(const glm::vec3& eulerDegrees, Space space = Space::Self);
    // Turns forward towards the target point, keeping `worldUp` as up as far as possible.
    void LookAt(const glm::vec3& target, const glm::vec3& worldUp = glm::vec3(0, 1, 0));
    void LookAt(const Transform& target, const glm::vec3& worldUp = glm::vec3(0, 1, 0)) {
        LookAt(target.position(), worldUp);
    }

    Transform* parent() const { return parent_; }
    Transform* root() const;
    // Keeps the world placement when `worldPositionStays`, otherwise the local one.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& children() const { return children_; }
    // Descendant by a relative path of child names ("Canvas/WT_WINDOW"); inactive ones included.
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform* ancestor) const;
    void DetachChildren();

    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(1 << 30); }

    // Euler angles (degrees, Z then X then Y) to a rotation and back; back gives each in [0, 360).
    static glm::quat fromEuler(const glm::vec3& degrees);
    static glm::vec3 toEuler(const glm::quat& rotation);
    // The yaw alone, as toEuler(rotation).y.
    static float toEulerYaw(const glm::quat& rotation);
    // Turns about the up axis alone, as Euler angles (0, yaw, 0) make them. The slerp of two of them by
    // t is the turn by the first yaw plus t times yawDifference of the two (the shorter way round, past
    // the end for t above 1): worked in degrees, it spares a slerp's inverse cosine and three sines.
    static bool isYawOnly(const glm::quat& q) { return q.x == 0.0f && q.z == 0.0f; }
    static glm::quat yawRotation(float degrees) { return fromEuler({0.0f, degrees, 0.0f}); }
    // The turn from one yaw to another the shorter way round, in [-180, 180] degrees.
    static float yawDifference(float fromDegrees, float toDegrees) {
        float d = toDegrees - fromDegrees;
        if (!(d >= -180.0f && d <= 180.0f)) {
            // The whole turns taken off as fmod would (exactly: what is left needs fewer bits than d),
            // without its cost; far beyond any angle a sample carries, and for what is not finite, fmod
            // itself.
            if (std::abs(d) < 1e6f)
                d -= 360.0f *
                     static_cast<float>(static_cast<int>(d * (1.0f / 360.0f) + (d < 0.0f ? -0.5f : 0.5f)));
            else
                d = std::fmod(d, 360.0f);
        }
        if (d > 180.0f) d -= 360.0f;
        if (d < -180.0f) d += 360.0f;
        return d;
    }
    // The rotation scaled to unit length; one within rounding of it is taken as it is.
    static glm::quat unitRotation(const glm::quat& q) {
        const float d = glm::dot(q, q);
        return d > 1.0f - kUnitSlack && d < 1.0f + kUnitSlack ? q : glm::normalize(q);
    }

    // Goes up on each change of the world placement (its own or an ancestor's move, a new parent) after
    // the placement or this count was last read, so physics and culling keep the count they saw and
    // resync only the transforms whose count moved on.
    std::uint64_t changeCount() const {
        if (worldStale_) refreshWorld();  // so that the next change counts
        return changeCount_;
    }

    // Where a move of this transform reads and writes, for a caller that fetches them into the cache
    // ahead of a batch of moves.
    std::array<const void*, 3> placementParts() const {
        return {&localPosition_, &watcher_, &localToWorld_[3]};
    }

    // One watcher per transform, or none; whoever sets it clears it before it goes away.
    PlacementWatcher* placementWatcher() const { return watcher_; }
    void setPlacementWatcher(PlacementWatcher* watcher) { watcher_ = watcher; }

protected:
    bool receivesFrameCallbacks() const override { return false; }
    // After a new parent or a new place among the siblings (UI rects lay themselves out again).
    virtual void hierarchyChanged() {}
    // After a caller placed this transform (local or world position; not a change of parent).
    virtual void positionSet() {}

private:
    friend class Engine;
    friend class GameObject;
    std::vector<Transform*>& siblings() const;
    // Takes the placement and the place in the hierarchy of the transform this one replaces.
    void takeOver(Transform& old);
    // How far a squared length may be from one for the rotation to count as unit: a few roundings, as a
    // product of two unit rotations has.
    static constexpr float kUnitSlack = 4e-7f;
    // The world placement of this subtree is out of date.
    void moved();
    void takeLocalRotation(const glm::quat& unit) {
        if (unit == localRotation_) return;
        localRotation_ = unit;
        basisStale_ = true;
        moved();
    }
    void placeWorld(const glm::vec3& p);
    // The world matrix, and apart from it the world rotation and scale (culling wants only the matrix).
    void refreshWorld() const;
    void refreshRotation() const;

    // What a move of a root reads and writes comes first, side by side: its local placement, the
    // flags, the count and the watcher; then the matrix whose position it also writes.
    glm::vec3 localPosition_{0.0f};
    glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale_{1.0f};
    Transform* parent_ = nullptr;
    // Out of date here implies out of date below, for the matrix and for the rotation alike, so marking a
    // subtree stops where both already are.
    mutable bool worldStale_ = true, inverseStale_ = true, rotationStale_ = true;
    // The local axes (the rotation's columns, scaled), kept while the local rotation and scale stay: a
    // child carried along by its parent works out only the product.
    mutable bool basisStale_ = true;
    std::uint64_t changeCount_ = 0;
    PlacementWatcher* watcher_ = nullptr;
    std::vector<Transform*> children_;
    mutable glm::mat4 localToWorld_{1.0f};
    mutable glm::vec3 basis_[3]{};
    mutable glm::quat worldRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    mutable glm::vec3 lossyScale_{1.0f};
    mutable glm::mat4 worldToLocal_{1.0f};
};

}  // namespace engine
