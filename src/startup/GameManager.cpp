/*
 * Runs the client's life cycle: Awake sets up logging, settings, scripts and the game frames,
 * Start enters the login frame, Update drives the battle room, and OnDestroy takes things down.
 * The static `instance` marks the one active manager; the start, update, pause, quit and destroy
 * callbacks return at once on any other. A restart does not repeat Awake: it runs gmmRelease and
 * gmmGameInit on the same object and loads the login frame again.
 */
#include "startup/GameManager.h"

#include <fmt/format.h>
#include <boost/json.hpp>

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "base/Errors.h"
#include "base/Services.h"
#include "battle/flow/GFBattleCaptureTeam.h"
#include "battle/flow/GFBattleCoin.h"
#include "battle/flow/GFBattleFree.h"
#include "battle/flow/GFBattlePVEBoss.h"
#include "battle/flow/GFBattlePVP.h"
#include "battle/flow/GFBattleTeamFlag.h"
#include "battle/flow/GFBattleTeamFree.h"
#include "battle/flow/GFGarage.h"
#include "battle/flow/GFLogin.h"
#include "battle/flow/GameInfoRecord.h"
#include "battle/flow/GameRoom.h"
#include "core/BattleService.h"
#include "core/BundleService.h"
#include "core/ChannelHelper.h"
#include "core/ClientConfig.h"
#include "core/Config.h"
#include "core/HelperConversions.h"
#include "core/Logger.h"
#include "core/ResourceService.h"
#include "core/SceneManager.h"
#include "core/ScriptMachine.h"
#include "core/TimerManager.h"
#include "data/UiService.h"
#include "engine/Application.h"
#include "engine/Camera.h"
#include "engine/Debug.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/Transform.h"
#include "engine/WebRequest.h"
#include "net/GameNet.h"
#include "net/OfflinePackage.h"
#include "platform/DeviceInterface.h"
#include "platform/EventRecord.h"
#include "platform/NotifyManager.h"
#include "platform/SessionService.h"
#include "platform/StatisticsManager.h"
#include "resources/TankLoader.h"
#include "startup/SettingUtil.h"

namespace game {
namespace {

float gameClock() {
    return static_cast<float>(engine::Engine::currentClock().time());
}

}  // namespace

GameManager::GameManager() = default;
GameManager::~GameManager() = default;

void GameManager::Awake() {
    // A duplicate leaves before it touches logging, settings or the frames, and `instance` keeps
    // pointing to the first manager.
    if (instance && instance != this) {
        // The first scene is never loaded twice; a second manager only removes itself.
        engine::Object::Destroy(gameObject());
        return;
    }
    instance = this;
    // This object owns the frame registry and is what `instance` points to, so it has to outlive
    // the scene it came from.
    if (!transform()->parent()) engine::Object::DontDestroyOnLoad(gameObject());

    // Either flag turns logging on, but only battleStats turns on the battle record: with logOn
    // alone there are log lines and no record.
    Logger::logEnable = battleStats || logOn;
    engine::Debug::setConsoleEnabled(battleStats || logOn);
    GameInfoRecord::setRecord(battleStats);

    eventRecord = std::make_unique<QEventRecord::EventRecord>(TankLoader::getCacheFolder(), "",
                                                              ChannelHelper::instance().ptName());
    engine::Debug::Log("dev country:" + DeviceInterface::DevGetCountryName());
    checkCountry();
    SettingUtil::Init();
    Services::current().get<ScriptMachine>().registerManagers();
    gmmGameInit();
}

void GameManager::Start() {
    if (instance != this) return;
    // Relies on Awake having created gfmHandle_ and registered the frames. No frame is current
    // yet, so nothing is unloaded first.
    gfmHandle_->gfmLoad(ClientConfig::GF_LOGIN);
}

void GameManager::Update() {
    if (instance != this) return;
    GameRoom::instance().onUpdate();
}

void GameManager::OnLevelWasLoaded(std::string_view) {
    // A newly loaded scene can bring another main camera, so the mask is set after every load;
    // with no main camera nothing happens.
    if (auto* camera = engine::Camera::main()) camera->cullingMask = ClientConfig::LAYER_MASK_BATTLE_CAMERA;
}

void GameManager::OnApplicationPause(bool paused) {
    if (instance != this) return;
    // The host has no screen whose sleep time-out could be handed back or held off.
    if (paused) pauseTime = HelperConversions::hlpGetMilliseconds();
    isApplicationPause = paused;
    // What follows is for resuming only.
    if (paused || !gfmHandle_) return;
    auto& services = Services::current();
    const GameNet* net = GameNet::instance();
    const bool connected = net && net->isLogicServerConnect();
    // A missing GameNet counts as not connected. Resuming in the garage without the logic server
    // opens the window; resuming in the login or a battle frame does not. The callback captures
    // nothing and gmmRestartGame looks the manager up itself, so it stays valid even if this
    // object is gone by then.
    if (gfmHandle_->gfmGetCurFrameKey() == ClientConfig::GF_GARAGE && !connected)
        services.get<UiService>().showReconnectWindow(ClientConfig::CONNECT_STATE_DISONNECTED,
                                                      [] { gmmRestartGame(); });
}

void GameManager::OnApplicationQuit() {
    if (instance != this) return;
    engine::PlayerPrefs::Save();
}

void GameManager::OnDestroy() {
    if (instance != this) return;
    NotifyManager::beforeQuit();
    StatisticsManager::OnEnd();
    Services::current().get<SessionService>().release();
    // Closes the script machine, so the session is released before it.
    gmmSafeClean();
    if (eventRecord) {
        eventRecord->record("Quit", "Destroy", false);
        // A GameError while saving ends as a warning, so the tear-down still goes on to clear
        // `instance`.
        try {
            eventRecord->save();
        } catch (const GameError& e) {
            engine::Debug::LogWarning(std::string("Event log not saved: ") + e.what());
        }
    }
    // Cleared last, so that code called during the tear-down can still find the manager.
    instance = nullptr;
}

// Runs at start-up and again on each restart, so its steps must bear repeating. The registry is
// created only once, and gfmPushFrame keeps the first registration: on a restart, names still
// registered keep their old frame objects and the new ones made here are dropped.
void GameManager::gmmGameInit() {
    if (GameNet* net = GameNet::instance()) net->userOfflineSend = false;
    OfflinePackage::onInitModules();
    if (!gfmHandle_) gfmHandle_ = std::make_unique<GameFrameManager>();
    gfmHandle_->gfmPushFrame(ClientConfig::GF_LOGIN, std::make_shared<GFLogin>());
    gfmHandle_->gfmPushFrame(ClientConfig::GF_GARAGE, std::make_shared<GFGarage>());
    gfmHandle_->gfmPushFrame(ClientConfig::GF_BATTLE_TEAMFLAG, std::make_shared<GFBattleTeamFlag>());
    gfmHandle_->gfmPushFrame(ClientConfig::GF_BATTLE_TEAM_FREE, std::make_shared<GFBattleTeamFree>());
    gfmHandle_->gfmPushFrame(ClientConfig::GF_BATTLE_TEAM_CAPTURE, std::make_shared<GFBattleCaptureTeam>());
    gfmHandle_->gfmPushFrame(ClientConfig::GF_BATTLE_COIN, std::make_shared<GFBattleCoin>());
    gfmHandle_->gfmPushFrame(ClientConfig::GF_BATTLE_FREE, std::make_shared<GFBattleFree>());
    gfmHandle_->gfmPushFrame(ClientConfig::GF_BATTLEPVP, std::make_shared<GFBattlePVP>());
    gfmHandle_->gfmPushFrame(ClientConfig::GF_BATTLEPVE_BOOS, std::make_shared<GFBattlePVEBoss>());
    // gmmRestartGame refuses to run until this is set.
    isInit_ = true;
}

void GameManager::checkCountry() {
    StartCoroutine(countryLookup());
}

engine::Routine GameManager::countryLookup() {
    engine::WebRequestGuard guard{engine::WebRequest::Get(Config::COUNTRY_LOOKUP_URL())};
    guard.request->send();
    // The coroutine waits here while start-up goes on, so the login does not depend on the reply.
    // Until a code arrives, getCurCountry() answers from the device.
    co_await std::shared_ptr<engine::AsyncOperation>(guard.request);
    const auto& request = *guard.request;
    // An empty body is treated like a failed request, and contryStr stays as it was.
    if (request.isError() || request.text().empty()) {
        engine::Debug::Log("[***************country2] error = " + request.error() +
                           " txt = " + request.text());
        co_return;
    }
    try {
        const auto body = boost::json::parse(request.text());
        // at() throws when the key is missing, which ends in the same handler as unreadable JSON.
        std::string code = HelperConversions::hlpTextForm(body.as_object().at("countryCode"));
        // A code "DE" is stored as "de". The parameter is unsigned char because tolower is
        // undefined for negative values other than EOF.
        std::transform(code.begin(), code.end(), code.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        // Assigned only once the whole code has been read, so a failure above leaves no partial
        // value.
        contryStr = code;
        engine::Debug::Log("[***************country2] contryStr: " + contryStr);
    } catch (const std::exception&) {
        // An unreadable reply keeps the country found before.
    }
}

std::string GameManager::getCurCountry() const {
    return contryStr.empty() ? DeviceInterface::DevGetCountryName() : contryStr;
}

std::string GameManager::getVersion() const {
    return DeviceInterface::GetBundleVersion();
}

void GameManager::gmmGC(bool unloadUnusedAssets, bool gc) {
    const float now = gameClock();
    // A call that comes too soon does nothing at all, bundles included. It does not move lastGC
    // either, so repeated early calls cannot put the next clean-up off.
    if (now - lastGC < GC_INTERVAL_SECONDS) return;
    auto& services = Services::current();
    services.get<BundleService>().unloadAllBundles();
    if (unloadUnusedAssets) services.get<ResourceService>().unloadUnusedAssets();
    // `gc` asks for a collection of a managed heap, which this client does not have.
    (void)gc;
    lastGC = now;
    // The scripts' own collection runs whatever the two flags say.
    services.get<ScriptMachine>().collectGarbage();
}

void GameManager::gmmGC(bool, bool, float delayTime) {
    // Sets the time stamp so that 60 seconds after it lies delayTime from now: at clock 200 with a
    // delay of 5 it becomes 145, and 145 + 60 = 205. This overload releases nothing itself.
    lastReleaseTime = gameClock() - 60.0f + delayTime;
}

void GameManager::gmmRelease() {
    auto& services = Services::current();
    auto& ui = services.get<UiService>();
    ui.closeLoading(false);
    // The login frame keeps its panel and network window; any other frame has them closed.
    if (gfmHandle_ && gfmHandle_->gfmGetCurFrameKey() != ClientConfig::GF_LOGIN) {
        ui.closeCurrentPanel();
        ui.closeNetWindow(false);
    }
    // The counterpart of onInitModules() in gmmGameInit, which a restart calls next.
    OfflinePackage::onFiniModules();
    services.get<SessionService>().logout();
    TimerManager::tmmPopAll();
    if (SceneManager::instance) SceneManager::instance->scmReleaseScene();
    services.get<BattleService>().releaseEntities();
    services.get<ResourceService>().releaseAtlas();
    // Comes last because it closes the script machine, which is thus still open while the UI,
    // timers, scene and entities are released.
    gmmSafeClean();
}

void GameManager::gmmSafeClean() {
    engine::PlayerPrefs::Save();
    Services::current().get<ScriptMachine>().close();
}

void GameManager::gmmRestartGame() {
    auto* manager = instance;
    // The tests run from left to right, each making the next one safe to evaluate. An empty frame
    // name means Start has not loaded a frame yet, so there is nothing to restart.
    if (!manager || !manager->isInit_ || !manager->gfmHandle_ ||
        manager->gfmHandle_->gfmGetCurFrameKey().empty())
        return;
    engine::Debug::Log("restart release...");
    // Release must come before init, or the modules just set up would be torn down again. Loading
    // the login frame then unloads any other frame that is still current.
    manager->gmmRelease();
    engine::Debug::Log("game init...");
    manager->gmmGameInit();
    engine::Debug::Log("load login...");
    manager->gfmHandle_->gfmLoad(ClientConfig::GF_LOGIN);
}

void GameManager::RequestQuit() {
    engine::Application::Quit();
}

}  // namespace game
