#pragma once
#include <functional>
#include <optional>
#include <string>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class ChassisController;
class TurretController;

// The steps every shown tank goes through once its chassis and turret models have loaded, and its paint:
// the battle's tanks, the garage's and the interface's model all go through them.
struct TankModelAssembly {
    static constexpr const char* kPaintsBundle = "paints";

    ChassisController* chassis = nullptr;
    TurretController* turret = nullptr;

    // Mounts the chassis at the origin of `parent` (no local offset or turn) and the turret on the
    // chassis's turret base at the scale the chassis gives the turret's tank type; the chassis never moves
    // by physics. None, with nothing changed, when a model lacks its controller.
    static std::optional<TankModelAssembly> mount(engine::GameObject* chassisModel,
                                                  engine::GameObject* turretModel, engine::Transform* parent);
    // A model on show rather than in battle: every renderer of the tank on `layer` with the tank's own
    // materials, the turret updating itself and the weapon's shell loaded.
    void display(int layer) const;

    // The paint texture `asset` of the bundle "paints": when it arrives as an image, the image is kept in
    // the sprite library under the asset's name (so whatever draws the model finds it) and `done` gets the
    // name; none when it is missing or no image.
    static void fetchPaint(const std::string& asset,
                           std::function<void(const std::optional<std::string>&)> done);
    // Fetches the paint and puts it on the paintable materials of the chassis's model (the turret's among
    // them once mounted); a paint that does not load leaves the model as it is. `done` runs after, either
    // way.
    static void paint(engine::GameObject* chassisModel, const std::string& asset,
                      std::function<void()> done = nullptr);
};

}  // namespace game
