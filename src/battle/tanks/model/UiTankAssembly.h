#pragma once
#include "ui/UiTankModel.h"

namespace game {

// The interface's tank model assembled and painted as every shown tank is.
class UiTankAssembly final : public UiTankModel {
public:
    bool assemble(engine::GameObject* chassis, engine::GameObject* turret, engine::Transform* parent,
                  int layer) override;
    void paint(engine::GameObject* chassis, const std::string& asset, std::function<void()> done) override;
};

}  // namespace game
