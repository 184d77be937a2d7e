#pragma once
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"
#include "ui/Window.h"

namespace game {

class CameraShare;

// Takes a picture of the garage on each opening and shares it through the active social connector;
// the server hears of a share only when the connector reports it done.
class CameraShareWindow : public Window {
public:
    engine::Ref<CameraShare> camerashare;

    void Awake() override { WindowLevel = 15; }
    void open(const WindowParams* params) override;
    void Share();
    void returnButton();

    static void describe(engine::TypeBuilder<CameraShareWindow>& t);
};

}  // namespace game
