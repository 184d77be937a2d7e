/*
 * Passes frame loads, collection requests and coroutines on to the one GameManager, looked up anew
 * on each call, so calls made while none exists do nothing beyond a warning or a false result.
 */
#include "startup/RoomFlowService.h"

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "startup/GameFrameManager.h"
#include "startup/GameManager.h"
#include "startup/SettingUtil.h"

namespace game {

void RoomFlowService::loadFrame(const std::string& frameName) {
    auto* frames = GameManager::instance ? GameManager::instance->gmmGetGameFrameMgr() : nullptr;
    if (!frames) {
        engine::Debug::LogWarning("no game manager to load the frame " + frameName);
        return;
    }
    frames->gfmLoad(frameName);
}

// Without a manager the request is dropped silently, whereas loadFrame logs a warning.
void RoomFlowService::gc(bool unloadUnusedAssets, bool gc, float delayTime) {
    if (GameManager::instance) GameManager::instance->gmmGC(unloadUnusedAssets, gc, delayTime);
}

bool RoomFlowService::startRoutine(engine::Routine routine, engine::RoutineHandle& handle) {
    // On false the handle is left untouched and the routine, taken by value, is destroyed without
    // being started here.
    if (!GameManager::instance) return false;
    handle = GameManager::instance->StartCoroutine(std::move(routine));
    return true;
}

void RoomFlowService::stopRoutine(engine::RoutineHandle& handle) {
    // An empty handle is passed over, so stopping a routine that never started does nothing.
    if (GameManager::instance && handle) GameManager::instance->StopCoroutine(handle);
}

bool RoomFlowService::isSimpleOperate() {
    return SettingUtil::isSimpleOperate();
}

int RoomFlowService::netAlert() {
    // The loader's default: the version check's value is not kept past the loader yet.
    return 500;
}

}  // namespace game
