#pragma once
#include "engine/Clock.h"
#include "engine/Debug.h"
#include "engine/Device.h"
#include "engine/Phone.h"
#include "native/DataCipher.h"
#include "platform/ChannelHelper.h"
#include "platform/PlatformHooks.h"
#include "platform/SDKLoader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

// Fresh process-wide state for each test: manual clock, desktop phone, device facts with a temporary
// persistent folder, no hooks, no bridge, a data key.
class PlatformTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Debug::setConsoleEnabled(false);
        engine::Clock::main().useManualTime(1767225600000);  // 2026-01-01 00:00:00 UTC
        folder = std::filesystem::temp_directory_path() /
                 ("platform-test-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        engine::Phone::main().reset();
        engine::Device::main().reset();
        engine::Device::main().setPersistentFolder(folder);
        engine::Device::main().setSystemLanguage(engine::SystemLanguage::English);
        game::PlatformHooks::reset();
        game::SDKLoader::instance().reset();
        game::ChannelHelper::instance().reset();
        qvDataSetKey("test-data-key", 13);
        game::PlatformHooks::getPreference = [this](const std::string& key) -> std::optional<std::string> {
            auto it = prefs.find(key);
            if (it == prefs.end()) return std::nullopt;
            return it->second;
        };
        game::PlatformHooks::setPreference = [this](const std::string& key, const std::string& value) {
            prefs[key] = value;
        };
    }
    void TearDown() override {
        game::SDKLoader::instance().reset();
        game::PlatformHooks::reset();
        engine::Phone::main().reset();
        qvDataClearKey();
        std::filesystem::remove_all(folder);
    }

    engine::Phone& phone() { return engine::Phone::main(); }
    void frame() { phone().deliverMessages(); }

    std::filesystem::path folder;
    std::map<std::string, std::string> prefs;
};
