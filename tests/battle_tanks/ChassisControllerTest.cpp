/*
 * Drives three kinds of chassis through one shared fixture: tracked, wheeled and walking.
 * TrackAndWheelUpdate is fed stick input, speed, turn rate and a time step, and the tests read the
 * results from the track materials, wheel rotations, animator parameters and engine pitch. The
 * fixture assigns the parts, calls Awake and lets a frame run Start, because the track and wheel
 * figures depend on the measurements made there. Other tests cover hit animations, dust effects
 * that load late, and the ground probe with the correction that keeps a tank upright.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "battle/tanks/chassis/CarController.h"
#include "battle/tanks/chassis/ChassisController.h"
#include "battle/tanks/chassis/MachineChassisController.h"
#include "battle/tanks/chassis/ParticleHolder.h"
#include "battle/tanks/model/TankRender.h"
#include "engine/Animator.h"
#include "engine/EngineFixture.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "resources/TemplateLibrary.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Ref;
using engine::Transform;

// The signed turn of a wheel about its own x axis, in degrees.
float wheelTurn(const Transform& wheel) {
    // A turn by t about x is the quaternion x = sin(t/2), w = cos(t/2), so twice the arctangent
    // gives t with its sign. This holds only while the wheel turns about x alone. Euler angles
    // could give a small backward turn as nearly 360.
    const glm::quat q = wheel.localRotation();
    return glm::degrees(2.0f * std::atan2(q.x, q.w));
}

// A chassis with one wheel and one track mesh per side, an animator with the incline triggers and an
// engine sound.
template <class Controller>
class ChassisFixture : public EngineTest {
protected:
    // The order matters: the parts exist before they are assigned, they are assigned before Awake,
    // and the frame with Start comes before the renderer and the sound are set going.
    void SetUp() override {
        EngineTest::SetUp();
        root = GameObject::Create("chassis");
        auto* model = GameObject::Create("model");
        model->transform()->SetParent(root->transform());
        model->AddComponent<engine::MeshRenderer>();
        model->transform()->setLocalScale(glm::vec3(2, 1, 4));  // a unit box stretched to length 4
        for (const char* side : {"left", "right"}) {
            auto* track = GameObject::Create(std::string(side) + "Track");
            track->transform()->SetParent(root->transform());
            auto* r = track->AddComponent<engine::MeshRenderer>();
            // One material for each side, so the two tracks can scroll in opposite directions. It
            // declares _MainTex because that is the texture whose offset is read back.
            auto mat = std::make_shared<engine::Material>("Track", std::set<std::string>{"_MainTex"});
            mat->name = std::string(side) + "_track";
            r->sharedMaterials = {mat};
            (std::string(side) == "left" ? leftTrack : rightTrack) = Ref<GameObject>(track);
            auto* wheel = GameObject::Create(std::string(side) + "Wheel");
            wheel->transform()->SetParent(root->transform());
            (std::string(side) == "left" ? leftWheel : rightWheel) = wheel->transform();
        }
        animator = root->AddComponent<engine::Animator>();
        // Declares the parameters that the controllers set and the tests read, so that the
        // animator knows them before the first update.
        for (const char* trigger : {"Forward", "Backward", "Hit", "Light_Hit"})
            animator->addParameter(trigger, engine::Animator::ParameterType::Trigger);
        for (const char* f : {"Direction", "animationSpeed", "moveSpeed"})
            animator->addParameter(f, engine::Animator::ParameterType::Float);
        sound = root->AddComponent<engine::AudioSource>();
        chassis = root->AddComponent<Controller>();
        chassis->ChassisModel = Ref<GameObject>(model);
        chassis->ChassisAnimator = Ref<engine::Animator>(animator);
        chassis->LeftTracks = {leftTrack};
        chassis->RightTracks = {rightTrack};
        chassis->LeftWheels = {Ref<Transform>(leftWheel)};
        chassis->RightWheels = {Ref<Transform>(rightWheel)};
        // Called here by hand, when the references above are filled in.
        chassis->Awake();
        frame();  // Start: length and perimeter
        chassis->tankRender->OnRenderInit(root, 14);
        chassis->PlayEngineSound();
    }
    // The trigger was set since the last call; clears it.
    bool fired(const char* trigger) {
        const bool set = animator->GetBool(trigger);
        animator->ResetTrigger(trigger);
        return set;
    }
    glm::vec2 trackOffset(const Ref<GameObject>& track) {
        return track->GetComponent<engine::Renderer>()->sharedMaterials[0]->GetTextureOffset("_MainTex");
    }

    GameObject* root = nullptr;
    Ref<GameObject> leftTrack, rightTrack;
    Transform *leftWheel = nullptr, *rightWheel = nullptr;
    engine::Animator* animator = nullptr;
    engine::AudioSource* sound = nullptr;
    Controller* chassis = nullptr;
};

using TrackedChassisTest = ChassisFixture<ChassisController>;

TEST_F(TrackedChassisTest, DrivingScrollsTracksSpinsWheelsAndSetsPitch) {
    // The length comes from the model's scale of 4 and feeds the spot turn figures, so a wrong
    // value would make those tests fail for another reason.
    ASSERT_FLOAT_EQ(chassis->ChassisLength, 4.0f);
    // The step is 10 x 0.02 = 0.2 units and the tracks scroll by a tenth of it, 0.02. A wheel of
    // radius 0.38 then turns 0.02 / (2 x 3.1416 x 0.38) x 360 = 3.016 degrees.
    chassis->TrackAndWheelUpdate(0, 1, 10, 0, 0.02f, false);
    EXPECT_FLOAT_EQ(chassis->LeftTrackOffset.y, -0.02f);
    EXPECT_FLOAT_EQ(chassis->RightTrackOffset.y, -0.02f);
    EXPECT_FLOAT_EQ(trackOffset(leftTrack).y, -0.02f);
    EXPECT_FLOAT_EQ(trackOffset(rightTrack).y, -0.02f);
    // The wheels of the two sides turn with opposite signs although both tracks scroll the same
    // way.
    EXPECT_NEAR(wheelTurn(*leftWheel), -3.016f, 1e-3);
    EXPECT_NEAR(wheelTurn(*rightWheel), 3.016f, 1e-3);
    EXPECT_FLOAT_EQ(sound->pitch, 10.0f);
    EXPECT_TRUE(fired("Forward"));
}

TEST_F(TrackedChassisTest, SpotTurnMovesTracksApartAndStandingKeepsTheFloorPitch) {
    chassis->TrackAndWheelUpdate(1, 0, 0, 90, 0.02f, false);
    // The share of a full circle turned in this step, times a circle whose diameter is the chassis
    // length: 1.8 / 360 x 4 x 3.1416 = 0.0628. Here the offset is the whole distance, not a tenth
    // of it.
    const float d = 90 * 0.02f / 360 * 4 * 3.1415927f;
    EXPECT_NEAR(chassis->LeftTrackOffset.y, -0.0628f, 1e-4);
    EXPECT_FLOAT_EQ(chassis->LeftTrackOffset.y, -d);
    EXPECT_FLOAT_EQ(chassis->RightTrackOffset.y, d);
    EXPECT_FLOAT_EQ(sound->pitch, 1.0f);

    const glm::vec2 left = chassis->LeftTrackOffset;
    // The turn rate is still 90, but with no stick input and the last argument true the tracks
    // stay put and the pitch drops to its floor.
    chassis->TrackAndWheelUpdate(0, 0, 0, 90, 0.02f, true);
    EXPECT_EQ(chassis->LeftTrackOffset, left);
    EXPECT_FLOAT_EQ(sound->pitch, 0.85f);
}

TEST_F(TrackedChassisTest, ReleasingTheStickFiresBackwardOnce) {
    chassis->TrackAndWheelUpdate(0, 1, 5, 0, 0.02f, false);
    ASSERT_TRUE(fired("Forward"));
    chassis->TrackAndWheelUpdate(0, 0, 0, 0, 0.02f, false);
    EXPECT_TRUE(fired("Backward"));
    // The stick was already at rest, so there is no change to react to. The trigger was cleared by
    // the check above, so a set one here could only be new.
    chassis->TrackAndWheelUpdate(0, 0, 0, 0, 0.02f, false);
    EXPECT_FALSE(fired("Backward"));
    EXPECT_FALSE(fired("Forward"));
}

TEST_F(TrackedChassisTest, TurretScaleHitAnimationAndDeadTint) {
    // With no table at all the scale is 1.
    EXPECT_FLOAT_EQ(chassis->getTurretScale(TT_HEAVY_WEIGHT), 1.0f);
    // The heavy class is listed twice and the later entry wins, 1.4 over 1.2. A class that is not
    // listed, like the middle one, gets 1.
    chassis->turretScaleMatch = {{TT_HEAVY_WEIGHT, 1.2f}, {TT_LIGHT_WEIGHT, 0.8f}, {TT_HEAVY_WEIGHT, 1.4f}};
    EXPECT_FLOAT_EQ(chassis->getTurretScale(TT_HEAVY_WEIGHT), 1.4f);
    EXPECT_FLOAT_EQ(chassis->getTurretScale(TT_MID_WEIGHT), 1.0f);

    struct Case {
        int type;
        const char* trigger;
    };
    for (const Case c : {Case{TT_SUPPER_LIGHT_WEIGHT, "Light_Hit"}, Case{TT_LIGHT_WEIGHT, "Light_Hit"},
                         Case{TT_HEAVY_WEIGHT, "Hit"}, Case{TT_SUPPER_MID_WEIGHT, "Hit"}, Case{9, nullptr}}) {
        chassis->PlayHitAnimation(c.type);
        // Both triggers are read in every round, because reading also clears them and a leftover
        // would spoil the next case.
        const bool hit = fired("Hit"), light = fired("Light_Hit");
        // For type 9 the trigger is null, so both lines expect false: an unknown class plays
        // nothing.
        EXPECT_EQ(hit, c.trigger && std::string(c.trigger) == "Hit") << c.type;
        EXPECT_EQ(light, c.trigger && std::string(c.trigger) == "Light_Hit") << c.type;
    }

    chassis->onDead();
    EXPECT_EQ(animator->currentState(), "dead");
}

TEST_F(TrackedChassisTest, DustEffectsLoadOnceByExactNameAndFollowTheLastWish) {
    std::vector<std::string> requests;
    // Holds the latest callback only, which is enough as the test answers one load before it
    // causes the next.
    TemplateCallback pending;
    TemplateLibrary::current().loader = [&](const std::string& bundle, const std::string& asset,
                                            TemplateCallback done) {
        requests.push_back(bundle + ":" + asset);
        pending = std::move(done);
    };
    auto* front = GameObject::Create("front")->AddComponent<ParticleHolder>();
    front->transform()->SetParent(root->transform());
    front->attachPoint = Ref<Transform>(front->transform());
    chassis->ParticleFrontMovePoint = Ref<ParticleHolder>(front);

    // A step up to a parent folder, a leading slash, a backslash and an empty name are each
    // refused before the loader is asked.
    for (const char* unsafe : {"../dust", "/dust", "a\\b", ""}) {
        front->particle = unsafe;
        chassis->ShowFrontMoveParticle(true);
    }
    EXPECT_TRUE(requests.empty());

    front->particle = "dust";
    chassis->ShowFrontMoveParticle(true);
    chassis->ShowFrontMoveParticle(false);  // still loading: one request, the last wish counts
    // The particle name serves as both the bundle and the asset.
    ASSERT_EQ(requests, std::vector<std::string>{"dust:dust"});
    GameObject* prefab = GameObject::Create("dust");
    // Away from the origin, so the zero local position checked below shows that the effect was
    // moved to its attach point.
    prefab->transform()->setPosition({5, 5, 5});
    // The load ends after the wish has changed to hidden, so the effect is created but must not
    // show.
    pending(prefab);
    ASSERT_TRUE(chassis->ParticleFrontMove);
    EXPECT_EQ(chassis->ParticleFrontMove->transform()->parent(), front->transform());
    EXPECT_EQ(chassis->ParticleFrontMove->transform()->localPosition(), glm::vec3(0.0f));
    EXPECT_FALSE(chassis->FrontMoveParticleShow());
    chassis->TrackAndWheelUpdate(0, -1, 2, 0, 0.02f, false);  // reversing shows the front dust
    EXPECT_TRUE(chassis->FrontMoveParticleShow());

    // A failed load is not tried again.
    auto* behind = GameObject::Create("behind")->AddComponent<ParticleHolder>();
    behind->particle = "dust_behind";
    chassis->ParticleBehindMovePoint = Ref<ParticleHolder>(behind);
    chassis->ShowBehindMoveParticle(true);
    // The failed load, as a null prefab.
    pending(nullptr);
    chassis->ShowBehindMoveParticle(true);
    // The outer parentheses are needed: braces do not protect a comma from the macro, which would
    // see three arguments.
    EXPECT_EQ(requests, (std::vector<std::string>{"dust:dust", "dust_behind:dust_behind"}));
    EXPECT_FALSE(chassis->ParticleBehindMove);
}

TEST_F(TrackedChassisTest, GroundProbeEverySixthStepAndTheAntiFlipCorrection) {
    auto* base = GameObject::Create("TurretBasePoint");
    base->transform()->SetParent(root->transform(), false);
    // The point sits a little above the root, so it is above the surface of the floor added later.
    base->transform()->setLocalPosition({0, 0.3f, 0});
    chassis->TurretBasePoint = Ref<Transform>(base->transform());
    auto* body = root->AddComponent<engine::Rigidbody>();
    // Physics does not turn a kinematic body, so changes of the angles come from the correction.
    body->setIsKinematic(true);
    // Pitch 20, heading 30 and roll 100: three different values, so the checks can tell which of
    // them was kept.
    root->transform()->setLocalEulerAngles({20, 30, 100});

    chassis->MaintainStableRotation();  // in the air: heading only, rotation frozen
    EXPECT_NEAR(root->transform()->localEulerAngles().x, 0.0f, 1e-3);
    EXPECT_NEAR(root->transform()->localEulerAngles().y, 30.0f, 1e-3);
    EXPECT_NEAR(root->transform()->localEulerAngles().z, 0.0f, 1e-3);
    EXPECT_TRUE(body->constraints & engine::RigidbodyConstraints::FreezeRotation);

    auto* floor = GameObject::Create("floor");
    // The box is 1 unit thick, so its top lies at y 0, level with the root.
    floor->transform()->setPosition({0, -0.5f, 0});
    floor->AddComponent<engine::BoxCollider>()->setSize({50, 1, 50});
    while (chassis->FixedUpdateCounter % 6 != 5) frame();
    // The loop stops with the counter one short of a multiple of six. The floor has been there for
    // the steps before, but none of them looked for it; the next frame does.
    EXPECT_FALSE(chassis->IsGround());  // not a probing step
    frame();
    EXPECT_TRUE(chassis->IsGround());
    engine::Object::DestroyImmediate(floor);
    frame();
    EXPECT_TRUE(chassis->IsGround());  // once grounded, always grounded

    // The same tilt as in the air. On the ground the pitch of 20 survives, only the roll is taken
    // out, and the rotation is released again.
    root->transform()->setLocalEulerAngles({20, 30, 100});
    chassis->MaintainStableRotation();
    EXPECT_NEAR(root->transform()->localEulerAngles().x, 20.0f, 1e-3);
    EXPECT_NEAR(root->transform()->localEulerAngles().z, 0.0f, 1e-3);
    EXPECT_FALSE(body->constraints & engine::RigidbodyConstraints::FreezeRotation);
}

using CarTest = ChassisFixture<CarController>;

TEST_F(CarTest, WheelsTurnOnlyAboveATenthOfADegreeAndTracksStay) {
    // This would turn the wheel by 0.03 x 0.02 / 2.388 x 360 = 0.09 degrees, just under the limit,
    // so it stays still. The next speed gives 0.15 and does turn it.
    chassis->TrackAndWheelUpdate(0, 1, 0.03f, 0, 0.02f, false);
    EXPECT_FLOAT_EQ(wheelTurn(*leftWheel), 0.0f);
    chassis->TrackAndWheelUpdate(0, 1, 0.05f, 0, 0.02f, false);
    // The distance of the step over the perimeter of a wheel of radius 0.38. Unlike on the tracked
    // chassis, the full distance counts and not a tenth of it.
    const float a = 0.05f * 0.02f / (0.38f * 3.1415927f * 2) * 360;
    EXPECT_NEAR(wheelTurn(*leftWheel), a, 1e-4);
    // Same sign as on the left: the wheels of a car turn alike on both sides.
    EXPECT_NEAR(wheelTurn(*rightWheel), a, 1e-4);
    EXPECT_EQ(chassis->LeftTrackOffset, glm::vec2(0.0f));
    EXPECT_FLOAT_EQ(sound->pitch, 0.85f);  // 0.05 raised to the floor
}

using MachineTest = ChassisFixture<MachineChassisController>;

TEST_F(MachineTest, SlowInputIdlesTheAnimation) {
    chassis->TrackAndWheelUpdate(0, 1, 4, 0, 0.02f, false);
    // The animation speed follows the driving speed by a factor of 1.3, here 5.2.
    EXPECT_FLOAT_EQ(animator->GetFloat("animationSpeed"), 1.3f * 4);
    EXPECT_FLOAT_EQ(animator->GetFloat("moveSpeed"), 1.0f);
    // The speed is still 4 and only the stick has dropped to 0.05, so it is the input that decides
    // on idling. The animation then goes back to its normal rate of 1 instead of the 5.2 from
    // before.
    chassis->TrackAndWheelUpdate(0, 0.05f, 4, 0, 0.02f, false);
    EXPECT_EQ(chassis->animationState, MachineChassisController::AS_IDLE);
    EXPECT_FLOAT_EQ(animator->GetFloat("animationSpeed"), 1.0f);
    EXPECT_FLOAT_EQ(animator->GetFloat("moveSpeed"), 0.0f);
}

}  // namespace
}  // namespace game
