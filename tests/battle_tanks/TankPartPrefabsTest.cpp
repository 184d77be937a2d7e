/*
 * Checks the sample's chassis and turret prefabs themselves, without assembling a tank around
 * them. Each path is loaded through the TemplateLibrary, copied into the world and searched for
 * the components, named points and animator parameters that the tank code uses. The chassis test
 * then goes on to start the renderer and drive one update, so the wiring between the parts is
 * exercised and not just their presence.
 */
#include <gtest/gtest.h>

#include <string>

#include "battle/tanks/chassis/CarController.h"
#include "battle/tanks/chassis/ChassisController.h"
#include "battle/tanks/entity/TurretController.h"
#include "battle/tanks/model/TankRender.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "resources/TemplateLibrary.h"
#include "support/SampleWorld.h"

namespace game {
namespace {

class TankPartPrefabsTest : public SampleWorld {
protected:
    // Returns an active copy of the prefab, or null when the path gives none. The callback writes
    // to a local variable, so this relies on load calling it before it returns; a later call would
    // write to a variable that is gone.
    engine::GameObject* make(const std::string& path) {
        engine::GameObject* made = nullptr;
        TemplateLibrary::current().load("", path, [&](engine::GameObject* prefab) {
            if (prefab) made = engine::Object::Instantiate(*prefab);
        });
        if (made) made->SetActive(true);
        return made;
    }
};

TEST_F(TankPartPrefabsTest, ChassisPartsCarryTheirControllerPointsColliderAndAnimatorNames) {
    struct Case {
        const char* path;
        bool wheeled;
        std::size_t wheelsPerSide;
    };
    // One chassis of each build: 1001 runs on tracks with five wheels a side and a plain
    // ChassisController, 1002 is a car with two wheels a side and the derived CarController.
    for (const Case c : {Case{"Tank/chassis_1001", false, 5}, Case{"Tank/chassis_1002", true, 2}}) {
        SCOPED_TRACE(c.path);
        engine::GameObject* chassis = make(c.path);
        ASSERT_NE(chassis, nullptr);
        auto* controller = chassis->GetComponent<ChassisController>();
        ASSERT_NE(controller, nullptr);
        EXPECT_EQ(dynamic_cast<CarController*>(controller) != nullptr, c.wheeled);
        EXPECT_NE(chassis->GetComponentInChildren<engine::BoxCollider>(), nullptr);
        auto* body = chassis->GetComponent<engine::Rigidbody>();
        ASSERT_NE(body, nullptr);
        EXPECT_TRUE(body->isKinematic());
        ASSERT_TRUE(controller->TurretBasePoint);
        EXPECT_EQ(controller->TurretBasePoint->name(), "TurretBase");
        EXPECT_EQ(controller->LeftWheels.size(), c.wheelsPerSide);
        EXPECT_EQ(controller->RightWheels.size(), c.wheelsPerSide);
        EXPECT_FLOAT_EQ(controller->getTurretScale(TT_HEAVY_WEIGHT), 1.1f);
        ASSERT_TRUE(controller->ChassisAnimator);
        for (const char* name : {"Idle", "FireHeavyWeapon", "FireLightWeapon", "Forward", "Backward", "Hit",
                                 "Light_Hit", "Fire"})
            EXPECT_FALSE(controller->ChassisAnimator->GetBool(name)) << name;  // declared, not set
        EXPECT_TRUE(controller->ChassisAnimator->hasState("dead"));
        // The length is measured in the running world, so a frame has to pass between the
        // activation and this check.
        frame();
        EXPECT_FLOAT_EQ(controller->ChassisLength, 0.8f);  // in the world: a model at a tenth of its units

        // Registers the paintable materials; the one key expected here is the slot that a tank's
        // paint goes into.
        controller->tankRender->OnRenderInit(chassis, 14);
        EXPECT_EQ(controller->tankRender->detailKeys.size(), 1u);
        // One update of forward drive has to show in two places: the animator's Forward parameter,
        // and on a tracked chassis the track texture, which is shifted backwards. The car has no
        // track to look at, hence the condition below.
        controller->TrackAndWheelUpdate(0, 1, 10, 0, 0.02f, false);
        EXPECT_TRUE(controller->ChassisAnimator->GetBool("Forward"));
        if (!c.wheeled) {
            ASSERT_EQ(controller->LeftTrackRenderIds.size(), 1u);
            auto* track = controller->LeftTracks[0]->GetComponent<engine::Renderer>();
            EXPECT_FLOAT_EQ(track->sharedMaterials[0]->GetTextureOffset("_MainTex").y, -0.02f);
        }
    }
}

TEST_F(TankPartPrefabsTest, TurretPartsCarryTheirControllerBarrelAndAnimator) {
    for (const char* path : {"Tank/turret_2001", "Tank/turret_2002"}) {
        SCOPED_TRACE(path);
        engine::GameObject* turret = make(path);
        ASSERT_NE(turret, nullptr);
        auto* controller = turret->GetComponent<TurretController>();
        ASSERT_NE(controller, nullptr);
        ASSERT_TRUE(controller->barrelTrans);
        EXPECT_EQ(controller->barrelTrans->name(), "Barrel");
        ASSERT_TRUE(controller->animator);
        // More than one parameter shows that the turret's animator came with its declared names
        // and not as an empty component.
        EXPECT_GT(controller->animator->parameterCount(), 1);
        EXPECT_TRUE(controller->ParticleFireWastegasPoint);
        EXPECT_NE(turret->transform()->Find("FirePoint"), nullptr);
    }
}

}  // namespace
}  // namespace game
