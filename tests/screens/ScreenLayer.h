#pragma once
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

// A layer stretched over a canvas of the whole screen, as the battle screen's layers are: what the main
// camera sees is placed on it once the layout pass has run.
inline engine::ui::RectTransform* screenLayer(engine::Engine& world) {
    auto* canvas = world.createObject("Canvas");
    canvas->AddComponent<engine::ui::RectTransform>();
    canvas->AddComponent<engine::ui::Canvas>();
    auto* layer = world.createObject("Layer", canvas->transform())->AddComponent<engine::ui::RectTransform>();
    layer->setAnchorMin({0, 0});
    layer->setAnchorMax({1, 1});
    layer->setSizeDelta({0, 0});
    return layer;
}
