#pragma once
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "core/ChannelHelper.h"
#include "core/Config.h"
#include "core/EngineWorld.h"
#include "core/Messenger.h"
#include "core/ScriptBridge.h"
#include "core/TimerManager.h"
#include "engine/Application.h"
#include "engine/Device.h"
#include "engine/Phone.h"
#include "engine/PlayerPrefs.h"
#include "engine/SceneManager.h"
#include "platform/SDKLoader.h"
#include "startup/ComponentTypes.h"
#include "startup/GameManager.h"
#include "startup/InitGame.h"
#include "startup/SettingUtil.h"
#include "support/TempDir.h"

namespace game {

// Fresh process-wide state of the start-up chain for each test: the sample scenes and settings, a
// temporary data folder with empty preferences, the desktop phone, and the services of the composition
// root with recording fakes for the subsystems that the game manager drives (no script machine runs).
class GameManagerTest : public EngineWorld {
protected:
    void SetUp() override {
        EngineWorld::SetUp();
        tempDir.emplace();
        folder = tempDir->path();
        engine::Application::setPersistentDataPath(folder.string());
        engine::Application::setStreamingAssetsPath(std::string(GAME_SOURCE_DIR) + "/assets/sample");
        engine::SceneManager::setSceneFolder(std::string(GAME_SOURCE_DIR) + "/assets/sample/scenes");
        engine::PlayerPrefs::DeleteAll();
        engine::Phone::main().reset();
        engine::Device::main().reset();
        ChannelHelper::instance().reset();
        resetGlobals();
        registerComponentTypes(engine::TypeRegistry::global());
        scripts->isRunning = false;
        SubsystemServices given;
        given.network = network;
        given.session = session;
        given.ui = ui;
        given.resources = resources;
        given.bundles = resources;
        given.battle = battle;
        given.scripts = scripts;
        given.localRoom = localRoom;
        composeServices(services(), given);
    }
    void TearDown() override {
        SDKLoader::instance().reset();
        world.reset();
        resetGlobals();
        engine::PlayerPrefs::DeleteAll();
        tempDir.reset();
    }

    static void resetGlobals() {
        SettingUtil::resetTuning();
        TimerManager::tmmPopAll();
        Messenger::Cleanup();
        Config::reset();
        GameManager::isApplicationPause = false;
    }

    // A root object carrying the game manager, created active.
    GameManager* createManager() {
        auto* root = world->createObject("GameRoot");
        return root->AddComponent<GameManager>();
    }
    // Client settings from a JSON text, as the start-up reads them.
    void useSettings(const std::string& json) {
        const auto file = folder / "settings.json";
        std::ofstream(file) << json;
        Config::loadSettings(file.string());
    }

    std::optional<TempDir> tempDir;  // the persistent folder of this test
    std::filesystem::path folder;
    // The fakes in this test's services (they outlive its engine); each notes what it was asked.
    std::shared_ptr<fakes::Ui> ui = std::make_shared<fakes::Ui>();
    std::shared_ptr<fakes::Network> network = std::make_shared<fakes::Network>();
    std::shared_ptr<fakes::Session> session = std::make_shared<fakes::Session>();
    std::shared_ptr<fakes::LocalRoom> localRoom = std::make_shared<fakes::LocalRoom>();
    std::shared_ptr<fakes::Battle> battle = std::make_shared<fakes::Battle>();
    std::shared_ptr<fakes::Resources> resources = std::make_shared<fakes::Resources>();
    std::shared_ptr<fakes::Scripts> scripts = std::make_shared<fakes::Scripts>();
};

}  // namespace game
