#pragma once
#include "base/Services.h"
#include "core/ChannelHelper.h"
#include "engine/Application.h"
#include "engine/Clock.h"
#include "engine/Debug.h"
#include "engine/Device.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Phone.h"
#include "engine/PlayerPrefs.h"
#include "native/DataCipher.h"
#include "platform/SDKLoader.h"
#include "startup/CompositionRoot.h"
#include "support/FakeServices.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include "support/TempDir.h"

// Fresh process-wide state for each test: a running engine on the manual clock, the desktop phone,
// device facts and preferences in a temporary persistent folder, every service absent until a test
// stands a fake in, no bridge, a data key.
class PlatformTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Debug::setConsoleEnabled(false);
        engine::Clock::main().useManualTime(1767225600000);  // 2026-01-01 00:00:00 UTC
        tempDir.emplace();
        folder = tempDir->path();
        engine::Application::setPersistentDataPath(folder.string());
        engine::PlayerPrefs::DeleteAll();
        engine::Phone::main().reset();
        engine::Device::main().reset();
        engine::Device::main().setSystemLanguage(engine::SystemLanguage::English);
        game::ChannelHelper::instance().reset();
        qvDataSetKey("test-data-key", 13);
        world = std::make_unique<engine::Engine>();
        game::composeServices(services());
        host = engine::GameObject::Create("GameManager")->AddComponent<engine::Component>();
    }
    void TearDown() override {
        game::SDKLoader::instance().reset();
        world.reset();
        engine::Phone::main().reset();
        engine::PlayerPrefs::DeleteAll();
        qvDataClearKey();
        tempDir.reset();
    }

    engine::Phone& phone() { return engine::Phone::main(); }
    game::Services& services() { return world->facility<game::Services>(); }
    // Stands a new fake F in for interface I of this test's services.
    template <class I, class F>
    F& fake() {
        return fakes::standIn<I, F>(services());
    }
    // One frame of the engine: the phone's messages arrive, web requests advance, routines run.
    void frame(double seconds = 0.02) {
        engine::Clock::main().advance(seconds);
        world->step();
    }

    std::optional<TempDir> tempDir;  // the persistent folder of this test
    std::filesystem::path folder;
    std::unique_ptr<engine::Engine> world;
    engine::Component* host = nullptr;  // a persistent object to run routines on
};
