#include "engine/Transform.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/Debug.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"

namespace engine {
namespace {

constexpr float kEpsilon = 1e-6f;

float wrapDegrees(float d) {
    float w = d > -360.0f && d < 360.0f ? d : std::fmod(d, 360.0f);  // what fmod gives, without its cost
    if (w < 0) w += 360.0f;
    if (w >= 360.0f) w = 0;  // -tiny + 360 rounds to 360
    return w;
}

}  // namespace

glm::quat Transform::fromEuler(const glm::vec3& degrees) {
    // Most turns are about one axis (a yaw, a wheel's roll): an axis not turned costs no sine.
    const glm::vec3 r = glm::radians(degrees);
    glm::quat q(1.0f, 0.0f, 0.0f, 0.0f);
    bool turned = false;
    const auto turn = [&](float angle, const glm::vec3& axis) {
        if (angle == 0.0f) return;
        const glm::quat about = glm::angleAxis(angle, axis);
        q = turned ? q * about : about;
        turned = true;
    };
    turn(r.y, glm::vec3(0, 1, 0));
    turn(r.x, glm::vec3(1, 0, 0));
    turn(r.z, glm::vec3(0, 0, 1));
    return q;
}

namespace {

// The entries of the matrix of Ry * Rx * Rz (m[column][row], as glm::mat3_cast makes them) that the
// angles need, each worked out only when asked for, and the sine of the X angle, clamped. Near a
// pitch of 90 degrees the inverse sine magnifies the rounding of a rotation within rounding of unit
// length, so there it is scaled exactly.
struct EulerMatrix {
    glm::quat q;
    float sinX;
    explicit EulerMatrix(const glm::quat& rotation) : q(Transform::unitRotation(rotation)), sinX(-m21()) {
        if (std::abs(sinX) > 0.99f) {
            q = glm::normalize(rotation);
            sinX = -m21();
        }
        sinX = std::clamp(sinX, -1.0f, 1.0f);
    }
    float m00() const { return 1.0f - 2.0f * (q.y * q.y + q.z * q.z); }
    float m01() const { return 2.0f * (q.x * q.y + q.w * q.z); }
    float m02() const { return 2.0f * (q.x * q.z - q.w * q.y); }
    float m11() const { return 1.0f - 2.0f * (q.x * q.x + q.z * q.z); }
    float m20() const { return 2.0f * (q.x * q.z + q.w * q.y); }
    float m21() const { return 2.0f * (q.y * q.z - q.w * q.x); }
    float m22() const { return 1.0f - 2.0f * (q.x * q.x + q.y * q.y); }
    bool gimbalLocked() const { return !(std::abs(sinX) < 1.0f - 1e-6f); }
    // Looking straight up or down, roll and yaw share one axis: it all goes in yaw.
    float yawRadians() const { return gimbalLocked() ? std::atan2(-m02(), m00()) : std::atan2(m20(), m22()); }
};

}  // namespace

glm::vec3 Transform::toEuler(const glm::quat& rotation) {
    const EulerMatrix e(rotation);
    const float x = std::asin(e.sinX), y = e.yawRadians();
    const float z = e.gimbalLocked() ? 0.0f : std::atan2(e.m01(), e.m11());
    const glm::vec3 d = glm::degrees(glm::vec3(x, y, z));
    return {wrapDegrees(d.x), wrapDegrees(d.y), wrapDegrees(d.z)};
}

float Transform::toEulerYaw(const glm::quat& rotation) {
    return wrapDegrees(glm::degrees(EulerMatrix(rotation).yawRadians()));
}

glm::vec3 Transform::localEulerAngles() const {
    return toEuler(localRotation_);
}
void Transform::setLocalEulerAngles(const glm::vec3& degrees) {
    takeLocalRotation(fromEuler(degrees));
}

void Transform::moved() {
    if (worldStale_ && rotationStale_) return;
    worldStale_ = inverseStale_ = rotationStale_ = true;
    ++changeCount_;
    if (watcher_) watcher_->placementChanged(*this);
    for (Transform* child : children_) child->moved();
}

void Transform::refreshWorld() const {
    if (!worldStale_) return;
    // Translation * rotation * scale, built at once: the rotation's columns scaled, the position last.
    if (basisStale_) {
        const glm::mat3 r = glm::mat3_cast(localRotation_);
        for (int i = 0; i < 3; ++i) basis_[i] = r[i] * localScale_[i];
        basisStale_ = false;
    }
    const glm::vec3 &x = basis_[0], &y = basis_[1], &z = basis_[2];
    if (parent_) {
        parent_->refreshWorld();
        // Both matrices place without projecting (their last rows are 0, 0, 0, 1), so the product needs
        // only the parent's first three columns for each axis, and its fourth for the position.
        const glm::mat4& p = parent_->localToWorld_;
        const auto turn = [&p](const glm::vec3& v) { return p[0] * v.x + p[1] * v.y + p[2] * v.z; };
        localToWorld_[0] = turn(x);
        localToWorld_[1] = turn(y);
        localToWorld_[2] = turn(z);
        localToWorld_[3] = turn(localPosition_) + p[3];
    } else {
        localToWorld_ = glm::mat4(glm::vec4(x, 0.0f), glm::vec4(y, 0.0f), glm::vec4(z, 0.0f),
                                  glm::vec4(localPosition_, 1.0f));
    }
    worldStale_ = false;
}

void Transform::refreshRotation() const {
    if (!rotationStale_) return;
    if (parent_) {
        parent_->refreshRotation();
        worldRotation_ = unitRotation(parent_->worldRotation_ * localRotation_);
        lossyScale_ = parent_->lossyScale_ * localScale_;
    } else {
        worldRotation_ = localRotation_;
        lossyScale_ = localScale_;
    }
    rotationStale_ = false;
}

glm::mat4 Transform::worldToLocalMatrix() const {
    refreshWorld();
    if (inverseStale_) {
        worldToLocal_ = glm::inverse(localToWorld_);
        inverseStale_ = false;
    }
    return worldToLocal_;
}

void Transform::setPosition(const glm::vec3& p) {
    placeWorld(p);
    positionSet();
}

void Transform::placeWorld(const glm::vec3& p) {
    if (!parent_ && p == localPosition_) return;
    if (!parent_ && children_.empty() && !worldStale_) {
        // A lone root that only moves: its matrix takes the new place at once and its rotation and
        // scale stay as they were. The placement was read since the last change, so this one counts.
        localPosition_ = p;
        localToWorld_[3] = glm::vec4(p, 1.0f);
        inverseStale_ = true;
        ++changeCount_;
        if (watcher_) watcher_->placementChanged(*this);
        return;
    }
    const glm::vec3 local = parent_ ? glm::vec3(parent_->worldToLocalMatrix() * glm::vec4(p, 1.0f)) : p;
    if (local == localPosition_) return;
    localPosition_ = local;
    moved();
}

void Transform::setRotation(const glm::quat& q) {
    const glm::quat n = unitRotation(q);
    // The parent's rotation is a unit one, so its conjugate undoes it.
    takeLocalRotation(parent_ ? unitRotation(glm::conjugate(parent_->rotation()) * n) : n);
}

glm::vec3 Transform::eulerAngles() const {
    return toEuler(rotation());
}
void Transform::setEulerAngles(const glm::vec3& degrees) {
    setRotation(fromEuler(degrees));
}

glm::vec3 Transform::TransformPoint(const glm::vec3& p) const {
    return glm::vec3(localToWorldMatrix() * glm::vec4(p, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& p) const {
    return glm::vec3(worldToLocalMatrix() * glm::vec4(p, 1.0f));
}

void Transform::Translate(const glm::vec3& delta, Space space) {
    setPosition(position() + (space == Space::Self ? TransformDirection(delta) : delta));
}

void Transform::Rotate(const glm::vec3& eulerDegrees, Space space) {
    if (space == Space::Self)
        setLocalRotation(localRotation_ * fromEuler(eulerDegrees));
    else
        setRotation(fromEuler(eulerDegrees) * rotation());
}

void Transform::LookAt(const glm::vec3& target, const glm::vec3& worldUp) {
    const glm::vec3 direction = target - position();
    const float distance = glm::length(direction);
    if (distance < kEpsilon) return;
    const glm::vec3 forward = direction / distance;
    glm::vec3 right = glm::cross(worldUp, forward);
    float across = glm::length(right);
    // An up along the view direction leaves the roll undefined; any other axis will do.
    if (across < kEpsilon) {
        const glm::vec3 up = std::abs(forward.z) < 0.9f ? glm::vec3(0, 0, 1) : glm::vec3(1, 0, 0);
        right = glm::cross(up, forward);
        across = glm::length(right);
    }
    // The axes made square by hand: an up within a fraction of a degree of the view gives a right axis
    // too short for glm's look rotation, which then turns away from the target.
    right /= across;
    setRotation(glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward)));
}

Transform* Transform::root() const {
    const Transform* t = this;
    while (t->parent_) t = t->parent_;
    return const_cast<Transform*>(t);
}

std::vector<Transform*>& Transform::siblings() const {
    return parent_ ? parent_->children_ : gameObject()->engine().roots_;
}

bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == ancestor) return true;
    return false;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    if (parent && parent->IsChildOf(this)) {
        Debug::LogError("Cannot make '" + name() + "' a child of its own descendant '" + parent->name() +
                        "'");
        return;
    }
    const glm::vec3 worldPosition = position();
    const glm::quat worldRotation = rotation();
    const glm::vec3 worldScale = lossyScale();
    std::erase(siblings(), this);
    parent_ = parent;
    siblings().push_back(this);
    moved();
    if (worldPositionStays) {
        placeWorld(worldPosition);
        setRotation(worldRotation);
        const glm::vec3 parentScale = parent_ ? parent_->lossyScale() : glm::vec3(1.0f);
        for (int i = 0; i < 3; ++i)
            localScale_[i] =
                std::abs(parentScale[i]) > kEpsilon ? worldScale[i] / parentScale[i] : worldScale[i];
        basisStale_ = true;
    }
    gameObject()->refreshActive();
    hierarchyChanged();
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[static_cast<std::size_t>(index)];
}

Transform* Transform::Find(std::string_view path) const {
    const Transform* t = this;
    while (!path.empty()) {
        const auto slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        if (part.empty()) continue;
        auto it = std::find_if(t->children_.begin(), t->children_.end(),
                               [part](const Transform* c) { return c->name() == part; });
        if (it == t->children_.end()) return nullptr;
        t = *it;
    }
    return t == this ? nullptr : const_cast<Transform*>(t);
}

void Transform::DetachChildren() {
    while (!children_.empty()) children_.back()->SetParent(nullptr, true);
}

int Transform::GetSiblingIndex() const {
    const auto& list = siblings();
    return static_cast<int>(std::find(list.begin(), list.end(), this) - list.begin());
}

void Transform::SetSiblingIndex(int index) {
    auto& list = siblings();
    std::erase(list, this);
    const auto at = static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(list.size())));
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(at), this);
    hierarchyChanged();
}

void Transform::takeOver(Transform& old) {
    localPosition_ = old.localPosition_;
    localRotation_ = old.localRotation_;
    localScale_ = old.localScale_;
    basisStale_ = true;
    parent_ = old.parent_;
    watcher_ = std::exchange(old.watcher_, nullptr);
    children_ = std::move(old.children_);
    for (Transform* child : children_) {
        child->parent_ = this;
        child->moved();  // this one starts out of date, so must they
    }
    auto& list = siblings();
    std::replace(list.begin(), list.end(), &old, this);
    if (watcher_) watcher_->placementChanged(*this);  // its placement is worked out anew
}

}  // namespace engine
