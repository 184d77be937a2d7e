#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Clock.h"
#include "engine/Debug.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"

// A fresh engine on the manual clock for every test.
class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Debug::setConsoleEnabled(false);
        engine::Clock::main().useManualTime(1767225600000);
        world = std::make_unique<engine::Engine>();
    }
    void TearDown() override { world.reset(); }

    // Advances the clock and runs one frame.
    void frame(double seconds = 0.02) {
        engine::Clock::main().advance(seconds);
        world->step();
    }
    double now() const { return engine::Clock::main().time(); }

    std::vector<std::string> journal;  // outlives the engine, whose teardown still writes to it
    std::unique_ptr<engine::Engine> world;
};

// Writes every callback it receives into a shared journal, prefixed with the object name.
class Recorder : public engine::Component {
public:
    std::vector<std::string>* journal = nullptr;
    void note(const std::string& what) {
        if (journal) journal->push_back(name() + ":" + what);
    }
    void Awake() override { note("Awake"); }
    void OnEnable() override { note("OnEnable"); }
    void Start() override { note("Start"); }
    void FixedUpdate() override { note("FixedUpdate"); }
    void Update() override { note("Update"); }
    void LateUpdate() override { note("LateUpdate"); }
    void OnDisable() override { note("OnDisable"); }
    void OnDestroy() override { note("OnDestroy"); }
    void OnApplicationPause(bool paused) override { note(paused ? "Pause" : "Resume"); }
    void OnApplicationQuit() override { note("Quit"); }
};
