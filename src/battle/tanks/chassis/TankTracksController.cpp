/*
 * Drives a tracked hull through wheel colliders made at start-up. Awake builds the per-wheel
 * records and axis indices that later steps rely on, so it must run before UpdateWheels. Each
 * UpdateWheels call runs TrackUpdate for the left and the right track, which poses wheels and
 * bones, scrolls the texture and sets every collider's torques; the turn shares that come back are
 * summed into one torque on the body. The smoothed RPM of each track is kept for the debug
 * display.
 */
#include "battle/tanks/chassis/TankTracksController.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/DebugGui.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace game {
namespace {

// fmod keeps the sign of its input, so negative remainders are shifted up by one period: -30 with
// period 360 gives 330.
float wrap(float value, float period) {
    const float r = std::fmod(value, period);
    return r < 0 ? r + period : r;
}

}  // namespace

// Keys must be in ascending x, as the first key at or beyond x closes the segment. With keys (0,
// 750) and (80, 0), x = 20 gives 750 - 750 * 20 / 80 = 562.5. No keys give 0.
float TrackCurve::Evaluate(float x) const {
    if (keys.empty()) return 0;
    if (x <= keys.front().x) return keys.front().y;
    if (x >= keys.back().x) return keys.back().y;
    for (std::size_t i = 1; i < keys.size(); ++i) {
        const glm::vec2 a = keys[i - 1], b = keys[i];
        if (x <= b.x) return b.x > a.x ? a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x) : b.y;
    }
    return keys.back().y;
}

// The result indexes the components of a glm::vec3; a value outside the enum falls back to 0.
int TankTracksController::WheelsAxisSettings::SwitchAxis(Axis axis) {
    switch (axis) {
        case Axis::X:
            return 0;
        case Axis::Y:
            return 1;
        case Axis::Z:
            return 2;
    }
    return 0;
}

// The torque curves and the two axis settings are not registered here, so prefab fields do not
// reach them through this description.
void TankTracksController::describe(engine::TypeBuilder<TankTracksController>& t) {
    t.field("wheelCollider", &TankTracksController::wheelCollider)
        .field("autoCOM", &TankTracksController::autoCOM)
        .field("COM", &TankTracksController::COM)
        .field("wheelsOffset", &TankTracksController::wheelsOffset)
        .field("bonesOffset", &TankTracksController::bonesOffset)
        .field("noGroundedColOffset", &TankTracksController::noGroundedColOffset)
        .field("trackTextureSpeed", &TankTracksController::trackTextureSpeed)
        .field("leftTrack", &TankTracksController::leftTrack)
        .field("rightTrack", &TankTracksController::rightTrack)
        .field("leftTrackUpperWheels", &TankTracksController::leftTrackUpperWheels)
        .field("rightTrackUpperWheels", &TankTracksController::rightTrackUpperWheels)
        .field("leftTrackWheels", &TankTracksController::leftTrackWheels)
        .field("rightTrackWheels", &TankTracksController::rightTrackWheels)
        .field("leftTrackBones", &TankTracksController::leftTrackBones)
        .field("rightTrackBones", &TankTracksController::rightTrackBones)
        .field("sidewaysFrictionExtremumFactor", &TankTracksController::sidewaysFrictionExtremumFactor)
        .field("sidewaysFrictionAsymptoteFactor", &TankTracksController::sidewaysFrictionAsymptoteFactor)
        .field("showDebugInfo", &TankTracksController::showDebugInfo);
}

// Makes the collider for one road wheel and records the rest pose of wheel and bone. The wheel
// must exist; the bone may be null. The collider object hangs under the controller, not under the
// wheel, so posing the wheel later does not drag its collider along.
TankTracksController::WheelDataExt TankTracksController::SetupWheels(engine::Transform* wheel,
                                                                     engine::Transform* bone) {
    WheelDataExt data;
    auto* go = engine::GameObject::Create("Collider_" + wheel->name());
    // Parent first: the local angles set below are relative to it, and the world position then
    // lands on the wheel.
    go->transform()->SetParent(transform());
    go->transform()->setPosition(wheel->position());
    // The quaternion's y component taken as degrees, as the models were set up for.
    go->transform()->setLocalEulerAngles(glm::vec3(0.0f, wheel->localRotation().y, 0.0f));
    auto* col = go->AddComponent<engine::WheelCollider>();
    // Without a template the new collider keeps its own default values.
    if (colliderFromPrefab) {
        const engine::WheelCollider& from = *colliderFromPrefab;
        col->mass = from.mass;
        col->center = from.center;
        col->radius = from.radius;
        col->suspensionDistance = from.suspensionDistance;
        col->setSuspensionSpring(from.suspensionSpring());
        col->setForwardFriction(from.forwardFriction());
        col->setSidewaysFriction(from.sidewaysFriction());
    }
    data.wheelTransform = engine::Ref<engine::Transform>(wheel);
    data.boneTransform = engine::Ref<engine::Transform>(bone);
    data.col = engine::Ref<engine::WheelCollider>(col);
    data.wheelStartPos = wheel->localPosition();
    data.boneStartPos = bone ? bone->localPosition() : glm::vec3(0.0f);
    data.wheelRotationAngles = wheel->localEulerAngles();
    return data;
}

void TankTracksController::Awake() {
    // The template must be found before the wheels are set up, because SetupWheels copies from it.
    if (wheelCollider)
        if (auto* c = wheelCollider->GetComponent<engine::WheelCollider>())
            colliderFromPrefab = engine::Ref<engine::WheelCollider>(c);
    // Both tracks count together, since each wheel later contributes one share of the hull's turn:
    // with 5 wheels a side, a tenth each.
    wheelsCount = static_cast<int>(leftTrackWheels.size() + rightTrackWheels.size());
    auto setup = [this](const std::vector<engine::Ref<engine::Transform>>& wheels,
                        const std::vector<engine::Ref<engine::Transform>>& bones,
                        std::vector<WheelDataExt>& out) {
        out.clear();
        // Wheels and bones pair up by list index. An empty wheel entry is skipped without shifting
        // the later pairs, and a bone list that is too short leaves its wheels without a bone.
        for (std::size_t i = 0; i < wheels.size(); ++i)
            if (wheels[i])
                out.push_back(SetupWheels(wheels[i].get(), i < bones.size() ? bones[i].get() : nullptr));
    };
    setup(leftTrackWheels, leftTrackBones, leftTrackWheelData);
    setup(rightTrackWheels, rightTrackBones, rightTrackWheelData);
    auto rollers = [](const std::vector<engine::Ref<engine::Transform>>& upper, std::vector<WheelData>& out) {
        out.clear();
        for (const auto& u : upper)
            if (u) out.push_back({u, u->localPosition(), u->localEulerAngles()});
    };
    rollers(leftTrackUpperWheels, leftTrackUpperWD);
    rollers(rightTrackUpperWheels, rightTrackUpperWD);
    transform()->setPosition(transform()->position() + glm::vec3(0.0f, 0.0f, 0.01f));
    SetupAxis();
}

void TankTracksController::Start() {
    // The host's bodies turn about their collider's centre; a centre of mass set apart from it (`COM`
    // with `autoCOM` off) is not supported and the body keeps its own.
}

// Caches the chosen axes as component indices. A change to the axis settings after Awake has no
// effect until this runs again.
void TankTracksController::SetupAxis() {
    auto& w = wheelsAndBonesAxisSettings;
    w.WheelRotationAxisPointer = WheelsAxisSettings::SwitchAxis(w.wheelsRotationAxis);
    w.wheelsPositionAxisPointer = WheelsAxisSettings::SwitchAxis(w.wheelsPositionAxis);
    w.bonesPositionAxisPointer = WheelsAxisSettings::SwitchAxis(w.bonesPositionAxis);
    auto& tex = trackTextireAnimationSettings;
    tex.trackTextureAxisPointer = TrackTextureDirectionSettings::SwitchAxis(tex.trackTextureDirection);
}

void TankTracksController::Update() {
    if (!showDebugInfo) return;
    auto& gui = engine::DebugGui::of(gameObject()->engine());
    // The first wheel's radius stands for the whole track when RPM is turned into speed; 0 without
    // wheels or collider.
    const auto radius = [](const std::vector<WheelDataExt>& wheels) {
        return !wheels.empty() && wheels.front().col ? wheels.front().col->radius : 0.0f;
    };
    gui.Label(fmt::format("Speed: {:.1f} km/h", CurrentSpeed()), debugInfoStyle);
    gui.Label(fmt::format("Left track RPM: {:.1f}", leftTrackMiddleRPM), debugInfoStyle);
    gui.Label(fmt::format("Left track speed: {:.1f} km/h",
                          RPMtoKMPH(radius(leftTrackWheelData), leftTrackMiddleRPM)),
              debugInfoStyle);
    gui.Label(fmt::format("Right track RPM: {:.1f}", rightTrackMiddleRPM), debugInfoStyle);
    gui.Label(fmt::format("Right track speed: {:.1f} km/h",
                          RPMtoKMPH(radius(rightTrackWheelData), rightTrackMiddleRPM)),
              debugInfoStyle);
    gui.Label(fmt::format("Rotation: ({:.2f}, {:.2f}, {:.2f})", rotationVector.x, rotationVector.y,
                          rotationVector.z),
              debugInfoStyle);
}

float TankTracksController::CurrentSpeed() const {
    auto* body = GetComponent<engine::Rigidbody>();
    // 3.6 turns metres per second into km/h: 10 m/s is 36.
    return body ? glm::length(body->velocity()) * 3.6f : 0.0f;
}

// Circumference times turns per minute gives metres per minute, then km/h. A radius of 0.4 at 100
// RPM is about 15.1 km/h; a negative RPM gives a negative speed.
float TankTracksController::RPMtoKMPH(float radius, float rpm) {
    return radius * 6.2831855f * rpm * 60 / 1000;
}

// Wheels off the ground spin freely and would distort the mean, so they count only when no wheel
// touches. Grounded wheels at 100 and 120 RPM with one at 300 in the air give 110.
float TankTracksController::CalculateSmoothRpm(const std::vector<WheelDataExt>& wheels) {
    float grounded = 0, all = 0;
    int groundedCount = 0, count = 0;
    for (const auto& w : wheels) {
        if (!w.col) continue;
        all += w.col->rpm();
        ++count;
        if (w.col->isGrounded()) grounded += w.col->rpm(), ++groundedCount;
    }
    if (groundedCount > 0) return grounded / static_cast<float>(groundedCount);
    return count > 0 ? all / static_cast<float>(count) : 0.0f;
}

// The right track gets the steering negated. That sign matters only to wheels off the ground,
// which are then driven in opposite directions; on the ground the hull turns by the torque applied
// below.
void TankTracksController::UpdateWheels(float accel, float steer) {
    const RFRD m = TrackUpdate(accel, steer, leftTrackWheelData, leftTrack.get(), leftTrackTextureOffset,
                               leftTrackUpperWD, leftTrackMiddleRPM) +
                   TrackUpdate(accel, -steer, rightTrackWheelData, rightTrack.get(), rightTrackTextureOffset,
                               rightTrackUpperWD, rightTrackMiddleRPM);
    // With all wheels grounded at 40 km/h under throttle and steer 0.5, the default curves sum to
    // a force of 6 and a damper of 10, giving (0, 3, -5).
    rotationVector = glm::vec3(0.0f, m.rotationForce * steer, m.rotationDamper * -steer);
    // Acceleration mode leaves the body's mass out, so the curve values act alike on light and
    // heavy hulls.
    if (steer != 0)
        if (auto* body = GetComponent<engine::Rigidbody>())
            body->AddRelativeTorque(rotationVector, engine::ForceMode::Acceleration);
}

// The angles are accumulated in the record and not read back from the transform, whose Euler
// angles may come back as a different but equal triple. Wrapping keeps them small, so small steps
// keep their precision.
void TankTracksController::spin(WheelData& wheel, float degrees) const {
    const int axis = wheelsAndBonesAxisSettings.WheelRotationAxisPointer;
    wheel.wheelRotationAngles[axis] = wrap(wheel.wheelRotationAngles[axis] + degrees, 360.0f);
    if (wheel.wheelTransform) wheel.wheelTransform->setLocalEulerAngles(wheel.wheelRotationAngles);
}

// Runs one physics step for one track and returns the sum of its wheels' turn shares.
// textureOffset and middleRpm belong to the caller and carry over between steps.
RFRD TankTracksController::TrackUpdate(float accel, float steer, std::vector<WheelDataExt>& wheels,
                                       engine::GameObject* track, glm::vec2& textureOffset,
                                       std::vector<WheelData>& upper, float& middleRpm) {
    // The fixed step is used, so this has to be called once per physics step and not once per
    // frame.
    const float dt = static_cast<float>(engine::Engine::currentClock().fixedDeltaTime());
    const float r = CalculateSmoothRpm(wheels);
    middleRpm = r;
    // Turns per minute become degrees for this step: 100 RPM over 0.02 s is 12 degrees. All wheels
    // of the track share this angle, so a single slipping wheel does not stand out.
    float s = dt * r * 360 / 60;
    if (wheelsAndBonesAxisSettings.inverseWheelsRotation) s = -s;
    RFRD result;
    for (auto& w : wheels) {
        if (!w.col) continue;
        if (w.wheelTransform)
            w.wheelTransform->setLocalPosition(
                CalculateWheelOrBonePosition(w.wheelTransform.get(), w.col.get(), w.wheelStartPos, true));
        if (w.boneTransform)
            w.boneTransform->setLocalPosition(
                CalculateWheelOrBonePosition(w.boneTransform.get(), w.col.get(), w.boneStartPos, false));
        spin(w, s);
        result = result + CalculateMotorForce(*w.col, accel, steer);
    }
    const auto& tex = trackTextireAnimationSettings;
    // At 60 RPM, a step of 0.02 s and a speed of 1.1111 the texture moves by about 0.022 of its
    // length. Wrapping at 1 does not show on a repeating texture.
    const float scroll = dt * (tex.inverseTextureDirection ? -r : r) * trackTextureSpeed / 60;
    textureOffset[tex.trackTextureAxisPointer] =
        wrap(textureOffset[tex.trackTextureAxisPointer] + scroll, 1.0f);
    if (auto* renderer = track ? track->GetComponent<engine::Renderer>() : nullptr)
        if (auto material = renderer->material()) {
            // Colour and bump map move by the same offset, so the relief stays aligned with the
            // picture.
            if (material->HasProperty("_MainTex")) material->SetTextureOffset("_MainTex", textureOffset);
            if (material->HasProperty("_BumpMap")) material->SetTextureOffset("_BumpMap", textureOffset);
        }
    // Upper rollers have no collider; they only turn with the track's mean speed.
    for (auto& u : upper) spin(u, s);
    return result;
}

// Returns a new local position and leaves the transform to the caller. For a wheel on the ground,
// the height above the hit point along the hull's up is taken out and wheelsOffset put back: a
// local y of 1.0 at height 0.55 with offset 0.4 gives 0.85.
glm::vec3 TankTracksController::CalculateWheelOrBonePosition(engine::Transform* t, engine::WheelCollider* c,
                                                             const glm::vec3& start, bool isWheel) const {
    const auto& axes = wheelsAndBonesAxisSettings;
    const int a = isWheel ? axes.wheelsPositionAxisPointer : axes.bonesPositionAxisPointer;
    glm::vec3 p = t->localPosition();
    engine::WheelHit hit;
    if (c && c->GetGroundHit(hit)) {
        p[axes.wheelsPositionAxisPointer] -= glm::dot(t->position() - hit.point, transform()->up());
        p[a] += isWheel ? wheelsOffset : bonesOffset;
    } else {
        // Starts from the rest position and not the current one, otherwise a wheel in the air
        // would sink further with each step.
        p[a] = start[a] - noGroundedColOffset;
    }
    if (isWheel ? axes.inverseWheelsPosition : axes.inverseBonesPosition) p[a] = -p[a];
    return p;
}

// Sets one wheel's motor, brake and sideways friction for this step and returns its share of the
// hull's turn, which stays zero unless the wheel is grounded and steering is given.
RFRD TankTracksController::CalculateMotorForce(engine::WheelCollider& c, float accel, float steer) {
    RFRD f;
    // With a template, friction starts afresh from it in each step, so the turning factors do not
    // pile up and full grip returns when steering ends.
    engine::WheelFrictionCurve F =
        colliderFromPrefab ? colliderFromPrefab->sidewaysFriction() : c.sidewaysFriction();
    // Curves are indexed by the wheel's own speed in km/h, without sign, so forward and reverse
    // share them.
    const float v = std::abs(RPMtoKMPH(c.radius, c.rpm()));
    const bool grounded = c.isGrounded();
    // Sideways grip drops while turning so that the tracks can skid round; with the default
    // factors 8% and 10% remain of the two friction values.
    auto turn = [&](const HAconfig& k) {
        f.rotationForce = k.rotateSpeed.Evaluate(v) / static_cast<float>(wheelsCount);
        f.rotationDamper = rotationDamper.Evaluate(v) / static_cast<float>(wheelsCount);
        F.asymptoteValue *= sidewaysFrictionAsymptoteFactor;
        F.extremumValue *= sidewaysFrictionExtremumFactor;
    };
    float motor = 0, brake = 0;
    if (accel == 0 && steer == 0) {
        brake = accelerationConfiguration.brake.Evaluate(v);
    } else if (accel != 0) {
        if (steer != 0 && grounded) turn(rotationOnAccelerationConfiguration);
        // The default curve falls to 0 at 80 km/h, so the motor gives no more push from there on.
        motor = accelerationConfiguration.acceleration.Evaluate(v) * accel;
        // Throttle against the rolling direction, such as -1 at 50 RPM, adds the full brake to the
        // reversed motor until the wheel changes direction.
        const bool opposing = (accel < 0 && c.rpm() > 0) || (accel > 0 && c.rpm() < 0);
        if (opposing)
            brake = accelerationConfiguration.brake.Evaluate(v);
        else if (steer != 0)
            brake = rotationOnAccelerationConfiguration.brake.Evaluate(v);
    } else {
        // Turning on the spot: a grounded wheel gets no motor torque, as the body torque turns the
        // hull; one in the air is spun by the steering.
        if (grounded)
            turn(rotationOnStayConfiguration);
        else
            motor = accelerationConfiguration.acceleration.Evaluate(v) * steer;
        brake = rotationOnStayConfiguration.brake.Evaluate(v);
    }
    // Both torques are written in every case, zeros included, so none lingers from the step
    // before.
    c.motorTorque = motor;
    c.brakeTorque = brake;
    c.setSidewaysFriction(F);
    return f;
}

}  // namespace game
