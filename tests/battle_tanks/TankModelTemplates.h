/*
 * Builds stand-alone chassis and turret templates in code, for tests whose template loader should
 * not need prefab files. A call makes a new object each time and returns it inactive, with its
 * controller already attached.
 */
#pragma once
#include "battle/tanks/chassis/ChassisController.h"
#include "battle/tanks/entity/TurretController.h"
#include "battle/tanks/weapons/FireControlEx.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"

namespace game::tank_models {

// A chassis with its controller, a paintable body, a turret base 0.6 up and a 20 x 5 x 40 box.
inline engine::GameObject* chassisTemplate() {
    auto* root = engine::GameObject::Create("chassis");
    root->AddComponent<engine::MeshRenderer>()->materialNames = {"tank_paintable"};
    auto* hitBox = engine::GameObject::Create("HitBox");
    hitBox->transform()->SetParent(root->transform());
    auto* box = hitBox->AddComponent<engine::BoxCollider>();
    // The avatar takes half of this at a tenth of its scale: 20, 5 and 40 times 0.05 give the half
    // size 1, 0.25 and 2 that the avatar test expects.
    box->setSize({20, 5, 40});
    auto* base = engine::GameObject::Create("TurretBase");
    base->transform()->SetParent(root->transform());
    base->transform()->setLocalPosition({0, 0.6f, 0});
    auto* chassis = root->AddComponent<ChassisController>();
    // The turret is mounted on this transform, so it has to be set before the template is handed
    // out.
    chassis->TurretBasePoint = base->transform();
    chassis->ChassisModel = root;
    root->SetActive(false);
    return root;
}

// A turret with its controller and weapon.
inline engine::GameObject* turretTemplate() {
    auto* root = engine::GameObject::Create("turret");
    root->AddComponent<TurretController>();
    root->AddComponent<FireControlEx>();
    root->SetActive(false);
    return root;
}

}  // namespace game::tank_models
