/*
 * Joins a loaded chassis and turret into one tank, switches it to its shown state and puts a paint
 * texture on it. The order is mount, display, paint: display hands the renderers under the chassis
 * object, the mounted turret's among them, to the tank's TankRender, and paint reaches only
 * materials that TankRender has already sorted. A paint may arrive after the call has returned,
 * and it passes through the sprite library by name, not by pointer.
 */
#include "battle/tanks/model/TankModelAssembly.h"

#include <glm/vec3.hpp>

#include "battle/tanks/chassis/ChassisController.h"
#include "battle/tanks/entity/TurretController.h"
#include "battle/tanks/model/TankRender.h"
#include "battle/tanks/weapons/FireControlEx.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Bitmap.h"
#include "engine/ui/Sprite.h"
#include "helpers/TankUtils.h"

namespace game {

std::optional<TankModelAssembly> TankModelAssembly::mount(engine::GameObject* chassisModel,
                                                          engine::GameObject* turretModel,
                                                          engine::Transform* parent) {
    if (!chassisModel || !turretModel) return std::nullopt;
    auto* chassis = chassisModel->GetComponentInChildren<ChassisController>(true);
    auto* turret = turretModel->GetComponentInChildren<TurretController>(true);
    if (!chassis || !turret) return std::nullopt;
    if (auto* body = chassisModel->GetComponent<engine::Rigidbody>()) {
        body->useGravity = false;
        body->setIsKinematic(true);
    }
    engine::Transform* c = chassisModel->transform();
    c->SetParent(parent, false);
    c->setLocalPosition(glm::vec3(0.0f));
    c->setLocalEulerAngles(glm::vec3(0.0f));
    // Without a turret base the turret hangs on the chassis model's own root.
    engine::Transform* base = chassis->GetTurretBasePoint();
    turretModel->transform()->SetParent(base ? base : c, false);
    turretModel->transform()->setLocalScale(glm::vec3(chassis->getTurretScale(turret->tankType)));
    return TankModelAssembly{chassis, turret};
}

void TankModelAssembly::display(int layer) const {
    if (chassis->tankRender) chassis->tankRender->OnRenderInit(chassis->gameObject(), layer);
    turret->isUpdate = true;
    if (auto* weapon = turret->gameObject()->GetComponentInChildren<FireControlEx>()) weapon->loadBulletNow();
}

void TankModelAssembly::fetchPaint(const std::string& asset,
                                   std::function<void(const std::optional<std::string>&)> done) {
    TankUtils::tkuGetObjectHolderRes(
        std::string(kPaintsBundle), asset,
        [asset, done](const TankUtils::Asset& bytes) {
            // Missing bytes and bytes that do not decode as PNG end the same way: `done` gets none
            // and the library stays as it was.
            auto image = bytes ? engine::ui::Bitmap::decodePng(*bytes) : std::nullopt;
            if (!image) {
                if (done) done(std::nullopt);
                return;
            }
            auto texture = std::make_shared<engine::ui::Texture>();
            texture->name = asset;
            texture->pixels = std::move(*image);
            // The texture must be in the library before `done` runs, because setPaint passes on
            // only its name.
            engine::ui::SpriteLibrary::of(engine::Engine::current()).addTexture(std::move(texture));
            if (done) done(asset);
        },
        false);
}

void TankModelAssembly::paint(engine::GameObject* chassisModel, const std::string& asset,
                              std::function<void()> done) {
    // The model may be destroyed while the paint is loading, so a Ref is kept and tested on
    // arrival; the controller is looked up only then.
    engine::Ref<engine::GameObject> model(chassisModel);
    fetchPaint(asset, [model, done](const std::optional<std::string>& texture) {
        auto* chassis = model ? model->GetComponentInChildren<ChassisController>(true) : nullptr;
        if (texture && chassis && chassis->tankRender) chassis->tankRender->setPaint(*texture);
        if (done) done();
    });
}

}  // namespace game
