#pragma once
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/Component.h"
#include "engine/GuiStyle.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"

namespace engine {
class GameObject;
class Rigidbody;
class Transform;
class WheelCollider;
}  // namespace engine

namespace game {

// A curve through keys (x, y), linear between them and flat beyond the ends.
struct TrackCurve {
    std::vector<glm::vec2> keys;

    static TrackCurve line(float x0, float y0, float x1, float y1) { return {{{x0, y0}, {x1, y1}}}; }
    float Evaluate(float x) const;
};

// Turn contribution of wheels: the turning force and its damper.
struct RFRD {
    float rotationForce = 0;
    float rotationDamper = 0;

    RFRD operator+(const RFRD& o) const {
        return {rotationForce + o.rotationForce, rotationDamper + o.rotationDamper};
    }
};

// A physics drive for a tracked vehicle on wheel colliders: each road wheel gets a wheel collider copied
// from a template; each step UpdateWheels sets the wheels' torques from speed-indexed curves, turns the
// hull, puts wheels and track bones on the ground, spins the wheels and scrolls the track textures.
class TankTracksController : public engine::Component {
public:
    enum class Axis : int { X = 0, Y = 1, Z = 2 };
    enum class TexAxis : int { X = 0, Y = 1 };

    struct WheelsAxisSettings {
        Axis wheelsPositionAxis = Axis::Y;
        bool inverseWheelsPosition = false;
        Axis bonesPositionAxis = Axis::Y;
        bool inverseBonesPosition = false;
        Axis wheelsRotationAxis = Axis::X;
        bool inverseWheelsRotation = false;
        int WheelRotationAxisPointer = 0, wheelsPositionAxisPointer = 1, bonesPositionAxisPointer = 1;

        static int SwitchAxis(Axis axis);
    };
    struct TrackTextureDirectionSettings {
        TexAxis trackTextureDirection = TexAxis::Y;
        bool inverseTextureDirection = false;
        int trackTextureAxisPointer = 1;

        static int SwitchAxis(TexAxis axis) { return axis == TexAxis::Y ? 1 : 0; }
    };
    struct VAconfig {
        TrackCurve acceleration = TrackCurve::line(0, 750, 80, 0);
        TrackCurve brake = TrackCurve::line(0, 1000, 80, 1100);
    };
    struct HAconfig {
        TrackCurve rotateSpeed = TrackCurve::line(0, 6.5f, 80, 5.5f);
        TrackCurve brake = TrackCurve::line(0, 0, 80, 1000);
    };
    struct WheelData {
        engine::Ref<engine::Transform> wheelTransform;
        glm::vec3 wheelStartPos{0.0f};
        glm::vec3 wheelRotationAngles{0.0f};
    };
    struct WheelDataExt : WheelData {
        engine::Ref<engine::Transform> boneTransform;
        engine::Ref<engine::WheelCollider> col;
        glm::vec3 boneStartPos{0.0f};
    };

    engine::Ref<engine::GameObject> wheelCollider;
    engine::Ref<engine::WheelCollider> colliderFromPrefab;
    bool autoCOM = true;
    engine::Ref<engine::Transform> COM;
    float wheelsOffset = 0.4f;
    float bonesOffset = 0.4f;
    float noGroundedColOffset = 0.05f;
    WheelsAxisSettings wheelsAndBonesAxisSettings;
    float trackTextureSpeed = 1.1111f;
    TrackTextureDirectionSettings trackTextireAnimationSettings;
    engine::Ref<engine::GameObject> leftTrack, rightTrack;
    std::vector<engine::Ref<engine::Transform>> leftTrackUpperWheels, rightTrackUpperWheels;
    std::vector<engine::Ref<engine::Transform>> leftTrackWheels, rightTrackWheels;
    std::vector<engine::Ref<engine::Transform>> leftTrackBones, rightTrackBones;
    VAconfig accelerationConfiguration;
    HAconfig rotationOnStayConfiguration;
    HAconfig rotationOnAccelerationConfiguration;
    TrackCurve rotationDamper = TrackCurve::line(0, 0, 80, 20);
    float sidewaysFrictionExtremumFactor = 0.1f;
    float sidewaysFrictionAsymptoteFactor = 0.08f;
    bool showDebugInfo = false;
    engine::GuiStyle debugInfoStyle;
    std::vector<WheelDataExt> leftTrackWheelData, rightTrackWheelData;
    std::vector<WheelData> leftTrackUpperWD, rightTrackUpperWD;
    glm::vec2 leftTrackTextureOffset{0.0f}, rightTrackTextureOffset{0.0f};
    float leftTrackMiddleRPM = 0, rightTrackMiddleRPM = 0;
    int wheelsCount = 0;
    glm::vec3 rotationVector{0.0f};

    void Awake() override;
    void Start() override;
    // The debug display: body speed, each track's RPM and speed, the turn vector.
    void Update() override;

    // One physics step of the drive; throttle and steering in -1..1.
    void UpdateWheels(float accel, float steer);
    // The body's speed in km/h.
    float CurrentSpeed() const;
    static float RPMtoKMPH(float radius, float rpm);
    // Mean RPM of the grounded wheels; of all when none is grounded; 0 for no wheels.
    static float CalculateSmoothRpm(const std::vector<WheelDataExt>& wheels);
    void SetupAxis();

    static void describe(engine::TypeBuilder<TankTracksController>& t);

private:
    WheelDataExt SetupWheels(engine::Transform* wheel, engine::Transform* bone);
    RFRD TrackUpdate(float accel, float steer, std::vector<WheelDataExt>& wheels, engine::GameObject* track,
                     glm::vec2& textureOffset, std::vector<WheelData>& upper, float& middleRpm);
    glm::vec3 CalculateWheelOrBonePosition(engine::Transform* t, engine::WheelCollider* c,
                                           const glm::vec3& start, bool isWheel) const;
    RFRD CalculateMotorForce(engine::WheelCollider& c, float accel, float steer);
    void spin(WheelData& wheel, float degrees) const;
};

}  // namespace game
