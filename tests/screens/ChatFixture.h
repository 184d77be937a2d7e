#pragma once
#include <string>

#include "GarageFixture.h"
#include "engine/Application.h"
#include "engine/WebRequest.h"
#include "services/social/ChatCaster.h"

namespace game {

// A logged-in guest whose list rows and pop-up menus load from the sample templates, with the chat's
// cool-downs cleared.
class ChatTest : public GarageTest {
protected:
    void SetUp() override {
        GarageTest::SetUp();
        savedAssets_ = engine::Application::streamingAssetsPath();
        engine::Application::setStreamingAssetsPath(std::string(GAME_SOURCE_DIR) + "/assets/sample");
        ChatCaster::reportTime = 0;
        ChatCaster::chatTime = 0;
    }
    void TearDown() override {
        GarageTest::TearDown();
        engine::Application::setStreamingAssetsPath(savedAssets_);
    }
    // Frames, with the web transfers polled, until `done` or about ten seconds.
    void runUntil(const std::function<bool()>& done) {
        for (int i = 0; i < 600 && !done(); ++i) {
            engine::WebRequests::main().poll(5);
            frame();
        }
    }

private:
    std::string savedAssets_;
};

}  // namespace game
