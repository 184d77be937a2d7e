/*
 * Runs a level change as coroutines that FixedUpdate watches. open() resets the state and starts
 * loading(), which dresses the screen and loads either "Login" or, through sceneLoad(), the level
 * of sceneId. These write sceneProgress and preloadProgress; FixedUpdate joins them into the bar,
 * sets sceneReady, which loading() waits for before it calls OnLevelWasLoaded, and calls gfReady
 * once both are full. The enter-scene message asks UIManager to close the loading, and
 * cbLoadFinished ends the show, directly or after the doors. isClose is true while a load is open,
 * despite its name.
 */
#include "ui/LoadLevelPanel.h"

#include <algorithm>
#include <boost/json.hpp>
#include <random>
#include <vector>

#include "base/Services.h"
#include "core/BundleService.h"
#include "core/GameEvents.h"
#include "core/IGameFrame.h"
#include "core/Messenger.h"
#include "core/ObjectCachePool.h"
#include "core/ResourceService.h"
#include "data/DataAccessor.h"
#include "data/DataConfig.h"
#include "data/DataScene.h"
#include "data/Localization.h"
#include "engine/Animator.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "lua/LuaCommonUI.h"
#include "lua/LuaHelper.h"
#include "lua/Util.h"
#include "resources/ResHolder.h"
#include "ui/LoadingHost.h"
#include "ui/UIManager.h"
#include "ui/UIRoot.h"

namespace game {
namespace {

LoadingHost& host() {
    return Services::current().get<LoadingHost>();
}

// Touches on the interface: off while a loading panel shows.
void setTouchable(bool on) {
    if (UIRoot* root = UIRoot::instance(); root && root->graphicRaycaster)
        root->graphicRaycaster->setEnabled(on);
}

void playDoorSound(const std::string& name) {
    LuaHelper::playUISound2(name, std::nullopt);
}

}  // namespace

// Both callbacks are members so that OnDestroy can remove the same ones Awake added. The second
// captures this and must not stay registered after the panel is gone.
LoadLevelPanel::LoadLevelPanel()
    : enterScene_([] { UIManager::UIMCloseLoading(true); }),
      buildingInit_(Callback<std::string, bool>([this](std::string, bool) {
          if (auto* wait = waitOtherClientObj.get()) wait->setText("");
      })) {}

// Whatever reaches these members by name, such as the door animation's calls, depends on the
// strings and not on the C++ identifiers; renaming a member must leave its string as it is.
void LoadLevelPanel::describe(engine::TypeBuilder<LoadLevelPanel>& t) {
    t.field("uiProccessObj", &LoadLevelPanel::uiProccessObj)
        .field("uiTextObj", &LoadLevelPanel::uiTextObj)
        .field("uiLoadTextObj", &LoadLevelPanel::uiLoadTextObj)
        .field("loadingIcon", &LoadLevelPanel::loadingIcon)
        .field("processObj", &LoadLevelPanel::processObj)
        .field("waitOtherClientObj", &LoadLevelPanel::waitOtherClientObj)
        .field("loadingAnimaIcons", &LoadLevelPanel::loadingAnimaIcons)
        .field("loadAnimatIcon", &LoadLevelPanel::loadAnimatIcon)
        .field("animator", &LoadLevelPanel::animator)
        .field("luacommon", &LoadLevelPanel::luacommon)
        .method("NewCloseDoorAnimaFinish", &LoadLevelPanel::NewCloseDoorAnimaFinish)
        .method("NewOpenDoorAnimaStar", &LoadLevelPanel::NewOpenDoorAnimaStar)
        .method("CloseDoorAnimaFinish", &LoadLevelPanel::CloseDoorAnimaFinish)
        .method("cbLoadFinished", &LoadLevelPanel::cbLoadFinished);
}

void LoadLevelPanel::Awake() {
    // The panel itself loads two levels in a row; without this it would go with the first one, and
    // its coroutines with it.
    engine::Object::DontDestroyOnLoad(gameObject());
    Messenger::AddListener(gameEventKey(GameEvents::EVT_PLAYER_ENTER_SCENE), enterScene_);
    Messenger::AddListener(gameEventKey(GameEvents::EVT_BATTLE_BUILDING_INIT), buildingInit_);
    listening_ = true;
    if (auto* card = luacommon.get()) {
        // Without a controller the card gets no table; that is only a warning, and the load goes
        // on.
        if (auto controller = Util::CallMethodPRetLuaTablle("LoadLevelPanelCLS.New"))
            card->SetLuaTable(std::move(controller));
        else
            engine::Debug::LogWarning("loading: \"LoadLevelPanelCLS.New\" made no room card controller");
    }
}

void LoadLevelPanel::Start() {
    setTouchable(false);
}

// Also covers a panel destroyed before its doors have opened. After cbLoadFinished the same steps
// run a second time without harm, since setShowing ignores a repeated state.
void LoadLevelPanel::OnDestroy() {
    stopLoadingAnimation();
    setShowing(false);
    setTouchable(true);
    if (listening_) {
        Messenger::RemoveListener(gameEventKey(GameEvents::EVT_PLAYER_ENTER_SCENE), enterScene_);
        Messenger::RemoveListener(gameEventKey(GameEvents::EVT_BATTLE_BUILDING_INIT), buildingInit_);
    }
    listening_ = false;
}

void LoadLevelPanel::open(const WindowParams* params) {
    // Opened again before its close (the next frame came while it still showed): the load under way and
    // the frame's preload stop, and the new load starts from nothing, or it would count as finished and
    // the new frame would never hear that it is ready.
    if (isClose) StopAllCoroutines();
    isAllFinished = false;
    progress = sceneProgress = preloadProgress = 0;
    sceneReady = false;
    // An animation still running is kept, so two routines never change the same icon.
    if (!loadingAnimationHandle || loadingAnimationHandle.isDone())
        loadingAnimationHandle = StartCoroutine(loadingAnimation());
    // Two copies because they live differently: FixedUpdate clears showProcess when the load is
    // done, while isshowprocess keeps the choice of this opening. Only the exact string "True"
    // turns them on.
    showProcess = isshowprocess = paramOr<std::string>(params, "showProcess", "") == "True";
    sceneId = paramOr<std::string>(params, "sceneId", "");
    Window::open(params);
    setShowing(true);
    isClose = true;
    StartCoroutine(loading());
}

void LoadLevelPanel::close(bool playTween) {
    isClose = false;
    auto* doors = animator.get();
    // Without a tween, an animator or the door state no animation would call cbLoadFinished, so it
    // is called here.
    if (!playTween || !doors || !doors->hasState("OpenDoor")) return cbLoadFinished();
    playDoorSound("ui_door_close");
    doors->Play("OpenDoor");
}

void LoadLevelPanel::NewCloseDoorAnimaFinish() {
    if (auto* group = processObj.get()) group->SetActive(false);
    if (auto* icon = loadAnimatIcon.get()) icon->setEnabled(false);
    if (auto* card = luacommon.get()) card->gameObject()->SetActive(false);
}

void LoadLevelPanel::NewOpenDoorAnimaStar() {
    playDoorSound("ui_door_open");
}

void LoadLevelPanel::setShowing(bool showing) {
    // counted_ records whether this panel is in the shared count, so opening it twice adds one and
    // closing it twice takes one off.
    if (showing == counted_) return;
    counted_ = showing;
    showing_ += showing ? 1 : -1;
}

void LoadLevelPanel::callRoomCard(const char* function) {
    if (auto* card = luacommon.get()) card->CallLuaFunction(function);
}

engine::Routine LoadLevelPanel::loadingAnimation() {
    // Runs until stopLoadingAnimation() ends it. With three sprites the index goes 0, 1, 2, and 3
    // wraps to 0; an empty list just keeps waiting.
    for (std::size_t index = 0;; ++index) {
        if (index >= loadingAnimaIcons.size()) index = 0;
        if (auto* icon = loadAnimatIcon.get(); icon && !loadingAnimaIcons.empty())
            icon->setSprite(loadingAnimaIcons[index]);
        co_await engine::WaitForSeconds{0.02};
    }
}

void LoadLevelPanel::stopLoadingAnimation() {
    if (loadingAnimationHandle) StopCoroutine(loadingAnimationHandle);
    loadingAnimationHandle = {};
}

void LoadLevelPanel::showLoadingPicture() {
    auto* icon = loadingIcon.get();
    if (!icon) return;
    std::vector<std::string> names;
    if (const auto config = DataAccessor::instance().configGetData();
        config && config->rows().contains("loading.random.icon")) {
        boost::system::error_code ec;
        const auto value = boost::json::parse(config->GetConfigInfo("loading.random.icon").configValue(), ec);
        // A parse error, a value that is no array and entries that are no strings are all passed
        // over, which leaves names empty and leads to the dark image.
        if (!ec && value.is_array())
            for (const auto& name : value.as_array())
                if (name.is_string()) names.emplace_back(name.as_string());
    }
    if (names.empty()) {
        // Without a picture the screen stays dark rather than a white sheet.
        icon->setSprite("");
        icon->setColor({0, 0, 0, 1});
    } else {
        static std::mt19937 pick{std::random_device{}()};
        // The distribution includes both ends, so its upper bound is size - 1; this branch has at
        // least one name, so that never wraps below zero.
        icon->setSprite("UI/" + names[std::uniform_int_distribution<std::size_t>(0, names.size() - 1)(pick)]);
    }
    icon->setEnabled(true);
}

void LoadLevelPanel::cbLoadFinished() {
    setTouchable(true);
    setShowing(false);
    stopLoadingAnimation();
    if (auto* icon = loadingIcon.get()) {
        auto c = icon->color();
        c.a = 0;
        icon->setColor(c);
    }
    // Calls the base class by name: the panel's own close(false) would come straight back here.
    Window::close(false);
}

void LoadLevelPanel::CloseDoorAnimaFinish() {
    if (auto* group = processObj.get()) group->SetActive(true);
    // The small animation gives way to the room card: it shows only when showProcess is off.
    if (auto* icon = loadAnimatIcon.get(); icon && !showProcess) icon->setEnabled(true);
}

void LoadLevelPanel::showBar(float value) {
    if (auto* bar = uiProccessObj.get()) bar->setValue(value);
    if (auto* text = uiLoadTextObj.get()) {
        // The cast cuts the fraction off, so 0.456 shows as 45%.
        text->setText(std::to_string(static_cast<int>(value * 100)) + "%");
        auto c = text->color();
        // Hidden below 3%, then fading in with the bar: 0.1 gives half alpha, and from 0.2 on the
        // text is opaque.
        c.a = value < 0.03f ? 0.0f : std::min(1.0f, value * 5);
        text->setColor(c);
    }
}

void LoadLevelPanel::releaseResources() {
    if (ObjectCachePool* pool = ObjectCachePool::instance()) pool->ocpRelease();
    ResHolder::cleanAll();
    auto& services = Services::current();
    services.get<ResourceService>().releaseAtlas();
    services.get<BundleService>().unloadAllBundles();
    // Comes last, so that the sweep can take what the steps above have let go.
    services.get<ResourceService>().unloadUnusedAssets();
}

engine::Routine LoadLevelPanel::loading() {
    const bool dataLoaded = DataAccessor::instance().dataMaps().find("scene") != nullptr;
    if (auto* icon = loadingIcon.get()) {
        const bool dark = sceneId.empty() || !dataLoaded;
        icon->setColor(dark ? glm::vec4(0, 0, 0, 1) : glm::vec4(1));
        if (dark) icon->setSprite("");
        // showLoadingPicture() turns the image on again; with the room card, or before the scene
        // data is there, it stays off.
        icon->setEnabled(false);
    }
    if (isshowprocess) {
        if (auto* card = luacommon.get()) card->gameObject()->SetActive(true);
        callRoomCard("RefreshRoomIn");
    } else if (dataLoaded) {
        showLoadingPicture();
    }
    // Called directly, so the screen takes its closed-door state without waiting for the
    // animation.
    CloseDoorAnimaFinish();
    UIManager::UIMCloseAllWindow(false);
    UIManager::UIMClosePanel();
    std::vector<std::string> tips;
    const std::string all = Localization::Get("gametips");
    // Splits at "||" and drops empty pieces: "a||b||" gives a and b. The last start then equals
    // the size, where substr still returns an empty string, and the loop ends.
    for (std::size_t start = 0; start <= all.size();) {
        const auto end = all.find("||", start);
        const std::string tip = all.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (!tip.empty()) tips.push_back(tip);
        if (end == std::string::npos) break;
        start = end + 2;
    }
    if (auto* text = uiTextObj.get(); text && !tips.empty()) {
        static std::mt19937 pick{std::random_device{}()};
        text->setText(tips[std::uniform_int_distribution<std::size_t>(0, tips.size() - 1)(pick)]);
    }
    if (auto* bar = uiProccessObj.get()) bar->gameObject()->SetActive(showProcess);
    if (sceneId.empty()) {
        levelLoading_ = "Login";
        engine::SceneManager::LoadScene(levelLoading_);
        // This path has no preload and does not follow the load, so both parts are set full by
        // hand. FixedUpdate works progress out again from them, so the 0.5 below lasts only until
        // its next step.
        sceneProgress = preloadProgress = 1;
        progress = 0.5f;
        co_await engine::WaitForSeconds{0.5};
        releaseResources();
        co_await engine::WaitForSeconds{1.0};
    } else {
        co_await sceneLoad();
    }
    while (!sceneReady) co_await engine::WaitForEndOfFrame{};
    if (IGameFrame* frame = host().currentFrame())
        frame->OnLevelWasLoaded(engine::SceneManager::loadedSceneName());
}

engine::Routine LoadLevelPanel::sceneLoad() {
    // Going through the empty level first lets the old one go before the target loads, and the
    // release below runs between the two.
    engine::SceneManager::LoadScene(kTransitionLevel);
    releaseResources();
    co_await engine::WaitForSeconds{0.5};
    co_await engine::WaitForSeconds{0.5};
    while (sceneId.empty()) co_await engine::WaitForSeconds{1.0};
    if (isshowprocess) callRoomCard("RefreshRoomIn2");
    const auto scenes = DataAccessor::instance().sceGetData();
    const auto level = scenes ? scenes->dtsGetAsset(sceneId) : std::nullopt;
    if (!level) {
        // Nothing to load: back to the garage.
        engine::Debug::LogError("loading: scene '" + sceneId + "' names no level; back to the garage");
        // Cleared before loadFrame, because a load started from there may store its own sceneId
        // through open(). sceneProgress is still 0, so this load never sets sceneReady.
        sceneId.clear();
        host().loadFrame("gf_garage");
        co_return;
    }
    levelLoading_ = *level;
    const auto operation = engine::SceneManager::LoadSceneAsync(levelLoading_);
    while (!operation->isDone()) {
        // Held below 1 until the operation is done, because FixedUpdate takes 1 as the sign that
        // the level is live.
        sceneProgress = std::min(0.9f, operation->progress());
        co_await engine::WaitForFixedUpdate{};
    }
    sceneProgress = 1;
    if (IGameFrame* frame = host().currentFrame())
        StartCoroutine(frame->gfPreload(Callback<float>([self = engine::Ref<LoadLevelPanel>(this)](float v) {
            if (auto* panel = self.get()) panel->preloadProgress = v;
        })));
    sceneId.clear();
}

void LoadLevelPanel::FixedUpdate() {
    if (isAllFinished || !isClose) return;
    // Each part is half of the bar: scene 0.9 with preload 0 gives 0.45. The preload is capped so
    // that it can't stand in for the scene: 0.5 and 3 give 0.75, not 1.
    progress = std::clamp((sceneProgress + std::min(1.0f, preloadProgress)) * 0.5f, 0.0f, 1.0f);
    if (sceneProgress >= 1) sceneReady = true;
    float bar = uiProccessObj.get() ? uiProccessObj->value() : 0.0f;
    // The bar follows in small steps instead of jumping, about 113 of them from 0 to 0.45; once
    // progress is 1, the code below fills it at once.
    if (bar < progress) bar += 0.004f;
    showBar(bar);
    if (progress < 1) return;
    // Set before gfReady, so the early return above keeps the frame from being told twice for one
    // opening.
    isAllFinished = true;
    progress = 1;
    showBar(1);
    showProcess = false;
    if (auto* icon = loadAnimatIcon.get()) icon->setEnabled(false);
    if (IGameFrame* frame = host().currentFrame()) frame->gfReady();
}

}  // namespace game
