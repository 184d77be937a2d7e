/*
 * Logs the turning rate at start, adds one frame's share of the turn in each update, and logs the
 * final angle on quit.
 */
#pragma once
#include <fmt/format.h>

#include "engine/Clock.h"
#include "engine/Debug.h"
#include "engine/Transform.h"
#include "engine/TypeRegistry.h"

// Turns its object about the up axis; the sample start-up scene uses it to show frames running.
class Spinner : public engine::Component {
public:
    // At the default of 0 the object stands still; a negative rate turns it the other way.
    float degreesPerSecond = 0;

    void Start() override {
        engine::Debug::Log(
            fmt::format("Spinner on '{}' turning at {} degrees per second", name(), degreesPerSecond));
    }
    // Scaling by the frame's time keeps the speed independent of frame rate: at 90, a 0.5 s frame
    // turns 45 degrees.
    void Update() override {
        transform()->Rotate(
            {0.0f, degreesPerSecond * static_cast<float>(engine::Clock::main().deltaTime()), 0.0f});
    }
    void OnApplicationQuit() override {
        engine::Debug::Log(
            fmt::format("Spinner on '{}' stopped at {:.1f} degrees", name(), transform()->eulerAngles().y));
    }

    static void describe(engine::TypeBuilder<Spinner>& t) {
        t.field("degreesPerSecond", &Spinner::degreesPerSecond);
    }
};
