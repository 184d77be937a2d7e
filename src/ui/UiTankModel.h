#pragma once
#include <functional>
#include <string>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

// How the interface's tank model is put together from its loaded parts: by the tank assembly and paint
// rules of the battle layer above the UI.
class UiTankModel {
public:
    static constexpr const char* kServiceName = "tank model assembly";
    virtual ~UiTankModel() = default;
    // Mounts the chassis at `parent`'s origin and the turret on the chassis's turret base at the turret
    // scale of its tank type, puts their renderers on `layer` with the tank's own materials, lets the
    // turret update itself and loads the weapon's shell; the chassis never moves by physics. False, with
    // nothing changed, when a model lacks its controller.
    virtual bool assemble(engine::GameObject* chassis, engine::GameObject* turret, engine::Transform* parent,
                          int layer) = 0;
    // Fetches the paint texture `asset` and puts it on the mounted model's paintable materials (chassis
    // and turret) when it arrives; a paint that does not load leaves the model unpainted. `done` runs
    // after, either way.
    virtual void paint(engine::GameObject* chassis, const std::string& asset, std::function<void()> done) = 0;
};

}  // namespace game
