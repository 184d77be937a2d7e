#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/Clock.h"
#include "engine/Debug.h"
#include "engine/Engine.h"
#include "engine/EngineError.h"
#include "engine/GameObject.h"
#include "engine/Screen.h"
#include "engine/TypeRegistry.h"
#include "engine/ui/Bitmap.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiTypes.h"

// A fresh engine on the manual clock with a screen of the given size, and helpers that build UI trees.
class UiTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Debug::setConsoleEnabled(false);
        engine::Clock::main().useManualTime(1767225600000);
        engine::ui::registerTypes(engine::TypeRegistry::global());
        world = std::make_unique<engine::Engine>();
        engine::Screen::SetResolution(1280, 720, true);
    }
    void TearDown() override { world.reset(); }

    void frame(double seconds = 1.0 / 60.0) {
        engine::Clock::main().advance(seconds);
        world->step();
    }
    engine::ui::UiSystem& ui() { return engine::ui::UiSystem::of(*world); }
    engine::ui::Input& input() { return ui().input(); }

    // A root canvas with a raycaster; a scaler when `reference` is given.
    engine::ui::Canvas* canvas(const std::string& name = "Canvas", glm::vec2 reference = {0, 0},
                               float match = 0) {
        auto* go = engine::GameObject::Create(name);
        go->AddComponent<engine::ui::RectTransform>();
        auto* c = go->AddComponent<engine::ui::Canvas>();
        go->AddComponent<engine::ui::GraphicRaycaster>();
        if (reference.x > 0) {
            auto* s = go->AddComponent<engine::ui::CanvasScaler>();
            s->uiScaleMode = 1;
            s->referenceResolution = reference;
            s->matchWidthOrHeight = match;
        }
        return c;
    }

    // A child rectangle, anchored at one point of its parent (the centre by default).
    engine::ui::RectTransform* rect(engine::Component* parent, const std::string& name, glm::vec2 size,
                                    glm::vec2 position = {0, 0}, glm::vec2 anchor = {0.5f, 0.5f}) {
        auto* go = world->createObject(name, parent->transform());
        auto* rt = go->AddComponent<engine::ui::RectTransform>();
        rt->setAnchorMin(anchor);
        rt->setAnchorMax(anchor);
        rt->setSizeDelta(size);
        rt->setAnchoredPosition(position);
        return rt;
    }
    // A rectangle that fills its parent.
    engine::ui::RectTransform* fill(engine::Component* parent, const std::string& name) {
        auto* rt = rect(parent, name, {0, 0}, {0, 0}, {0, 0});
        rt->setAnchorMax({1, 1});
        return rt;
    }
    engine::ui::Image* image(engine::Component* parent, const std::string& name, glm::vec2 size,
                             glm::vec4 colour, glm::vec2 position = {0, 0}) {
        auto* img = rect(parent, name, size, position)->gameObject()->AddComponent<engine::ui::Image>();
        img->setColor(colour);
        return img;
    }

    engine::ui::Bitmap screenshot() { return ui().render(); }

    std::unique_ptr<engine::Engine> world;
};

// Whether a pixel is close to a colour (0 to 255 per channel).
inline bool near(glm::u8vec4 p, glm::ivec3 rgb, int tolerance = 8) {
    return std::abs(p.r - rgb.r) <= tolerance && std::abs(p.g - rgb.g) <= tolerance &&
           std::abs(p.b - rgb.b) <= tolerance;
}

// Pixel at screen coordinates (y upwards) of a bitmap with rows downwards.
inline glm::u8vec4 at(const engine::ui::Bitmap& b, int x, int y) {
    return b.pixel(x, b.height - 1 - y);
}
