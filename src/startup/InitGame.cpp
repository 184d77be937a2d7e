#include "startup/InitGame.h"

#include <fmt/format.h>

#include "base/Services.h"
#include "core/Callback.h"
#include "core/ChannelHelper.h"
#include "core/Config.h"
#include "core/TimerManager.h"
#include "data/UiService.h"
#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/WebRequest.h"
#include "platform/AddressTool.h"
#include "platform/BaseSDKGameObject.h"
#include "platform/DataKeyStore.h"
#include "platform/SDKLoader.h"
#include "startup/ExpansionFiles.h"
#include "startup/GameManager.h"

namespace game {
namespace {

// The channel row of the running platform: the phone builds ship their own row, every desktop build
// runs the Window row.
ChannelHelper::CRuntimePlatform channelPlatform() {
    switch (engine::Application::platform()) {
        case engine::RuntimePlatform::Android:
            return ChannelHelper::CRuntimePlatform::Android;
        case engine::RuntimePlatform::IPhonePlayer:
            return ChannelHelper::CRuntimePlatform::IOS;
        default:
            return ChannelHelper::CRuntimePlatform::Window;
    }
}

}  // namespace

void InitGame::Awake() {
    curInitGame = this;
    const std::string& shipped = engine::Application::streamingAssetsPath();
    Config::loadSettings(shipped + "/" + Config::SETTINGS_FILE);
    // Before anything scrambles or unscrambles a file.
    if (DataKeyStore::install(Config::DATA_KEY(), engine::Application::persistentDataPath()) ==
        DataKeyStore::Source::Made) {
        // A saved account sealed with a lost key is reported now rather than silently dropped later.
        (void)QVChannelSDK::BaseSDKGameObject::loadSavedAccount();
    }
    ChannelHelper::instance().load(shipped + "/" + ChannelHelper::CHANNEL_FILE, channelPlatform());
    AddressTool::configure({Config::MAP_SERVICE_URL(), Config::BAIDU_APP_KEY(), Config::BAIDU_APP_SKEY()});
    // Shown while the SDK, the expansion files and the loader start; the login frame takes it away.
    Services::current().get<UiService>().showLoading("LoadingPanel", {});
    engine::Ref<InitGame> self(this);
    SDKLoader::instance().onInit(ChannelHelper::instance().chKey(), [self](bool success) {
        if (self) self->onSDKReady(success);
    });
}

void InitGame::OnDestroy() {
    if (curInitGame != this) return;
    curInitGame = nullptr;
}

void InitGame::onSDKReady(bool) {
    // Start-up goes on whether the SDK came up or not.
    engine::Debug::Log("SDK Ready");
    CheckObb();
}

InitGame::ObbState InitGame::checkObbPresent() {
    auto& files = Services::current().get<ExpansionFiles>();
    obbFolder_ = files.expansionFolder();
    engine::Debug::Log(fmt::format("expPath = {0}", obbFolder_));
    if (obbFolder_.empty()) return ObbState::NoFolder;
    const auto main = files.mainFile(obbFolder_);
    engine::Debug::Log(fmt::format("expPath = {0}, mainPath = {1}", obbFolder_, main.value_or("")));
    if (!main) return ObbState::Missing;
    StartupGame();
    return ObbState::Started;
}

void InitGame::CheckObb() {
    engine::Debug::Log("CheckObb**********");
    if (checkObbPresent() != ObbState::Missing) return;
    if (auto* sdk = SDKLoader::instance().curActive.get()) sdk->sdkRequestExternalStorage();
}

void InitGame::ExternalStorageSuccess() {
    engine::Debug::Log("ExternalStorageSuccess");
    if (checkObbPresent() == ObbState::Missing) StartCoroutine(loadObb());
}

engine::Routine InitGame::loadObb() {
    engine::Debug::Log("loadObb**********");
    if (checkObbPresent() != ObbState::Missing) co_return;
    const std::string folder = obbFolder_;
    Services::current().get<ExpansionFiles>().startDownload();
    std::optional<std::string> main;
    do {
        co_await engine::WaitForSeconds{OBB_POLL_SECONDS};
        main = Services::current().get<ExpansionFiles>().mainFile(folder);
        engine::Debug::Log("waiting mainPath " + main.value_or(""));
    } while (!main);
    const std::string uri = "file://" + *main;
    engine::Debug::Log("uri = " + uri);
    // Loaded once so the system maps the file; the result is not needed.
    auto load = engine::WebRequest::Get(uri);
    load->send();
    co_await std::shared_ptr<engine::AsyncOperation>(load);
    load->release();
    StartupGame();
}

void InitGame::StartupGame() {
    engine::Debug::Log("StartupGame");
    if (auto* object = root.get()) {
        object->SetActive(true);
        engine::Object::DontDestroyOnLoad(object);
    }
}

}  // namespace game
