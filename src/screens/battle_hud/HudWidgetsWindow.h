#pragma once
#include <cstdint>
#include <set>

#include "core/Callback.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"
#include "ui/Window.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

// The battle screen's widgets on their own, as one window of the battle: it opens the battle notices
// and gives every other tank of the room a plate made from `plateTemplate` under `plates`.
class HudWidgetsWindow : public Window {
public:
    engine::Ref<engine::GameObject> plateTemplate;
    engine::Ref<engine::Transform> plates;

    void open(const WindowParams* params) override;
    void OnDestroy() override;

    static void describe(engine::TypeBuilder<HudWidgetsWindow>& t);

private:
    void addPlate(std::int64_t tankId);
    void addPlates();

    std::set<std::int64_t> plated_;
    Callback<std::int64_t> born_;
    bool listening_ = false;
};

}  // namespace game
