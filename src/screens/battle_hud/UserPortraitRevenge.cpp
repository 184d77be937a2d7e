// The revenge markers of a plate: the killer of the player shows on the minimap and on screen until the
// player takes revenge.
#include <string>

#include "battle/flow/minimap/MiniMap.h"
#include "battle/tanks/entity/Avatar.h"
#include "battle/tanks/entity/EntityManager.h"
#include "core/ClientConfig.h"
#include "core/ObjectCache.h"
#include "core/ObjectCachePool.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "screens/battle_hud/UIScreenFollow3D.h"
#include "screens/battle_hud/UserPortrait.h"
#include "ui/UIManager.h"

namespace game {
namespace {

// Serves both as the end of the template's resource path and as the key under which the pool hands
// out markers.
constexpr const char* kRevengeKey = "BattleRevengeImgObj";

// Loaded once and kept inactive as the pool's template; loaded again once it is gone.
engine::GameObject* revengeTemplate() {
    static engine::Ref<engine::GameObject> templ;
    // A failed load leaves the reference empty, so the next call tries again and logs again.
    if (!templ) {
        const std::string path = std::string(ClientConfig::RES_LOCAL_KEY_UI_CACHE_OBJ) + kRevengeKey;
        templ = UIManager::instantiateTemplate(path, nullptr);
        if (auto* t = templ.get())
            t->SetActive(false);
        else
            engine::Debug::LogWarning("no revenge marker template " + path);
    }
    return templ.get();
}

// Does nothing for a missing marker or one without the follow component, so callers needn't check
// first.
void follow(ObjectCache* marker, engine::Transform* target, bool on) {
    if (auto* f = marker ? marker->GetComponent<UIScreenFollow3D>() : nullptr) {
        f->uifSetTarget(target, false);
        f->setEnabled(on);
    }
}

}  // namespace

void UserPortrait::makeRevengeMarkers() {
    // Being marked again while markers are held must not take a second pair from the pool, as the
    // first would then be lost.
    if (miniCacheObj || screenCacheObj) return;
    ObjectCachePool* pool = ObjectCachePool::instance();
    engine::GameObject* templ = revengeTemplate();
    if (!pool || !templ) return;
    EntityManager* entities = EntityManager::instance();
    auto* avatar = entities ? dynamic_cast<Avatar*>(entities->getEntity(userId)) : nullptr;
    miniCacheObj = pool->ocpNewDefault(kRevengeKey, templ, nullptr, glm::vec3(0.0f));
    if (auto* mini = miniCacheObj.get()) {
        // This marker is handed to the minimap, so its own screen following is switched off.
        follow(mini, nullptr, false);
        if (MiniMap* minimap = MiniMap::instance())
            curRevengeMinMapGUID = minimap->CreatePointToMinimap(mini->transform(), glm::vec3(0.0f),
                                                                 std::to_string(userId), avatar);
    }
    screenCacheObj = pool->ocpNewDefault(kRevengeKey, templ, nullptr, glm::vec3(0.0f));
    if (auto* screen = screenCacheObj.get(); screen && screen->GetComponent<UIScreenFollow3D>()) {
        UIManager::UIAddUI(screen->gameObject(), WindowType::WT_BG);
        // Without an avatar for the killer the marker follows playerTrans instead.
        follow(screen, avatar ? avatar->transform() : playerTrans.get(), true);
    }
}

// Also runs for plates that hold no markers, since each death of the player clears the plates of
// everyone but the killer; every step therefore copes with empty references.
void UserPortrait::clearRevengeMarkers() {
    // The minimap point was created on the marker's transform, so it is removed before the marker
    // goes back to the pool.
    if (!curRevengeMinMapGUID.empty()) {
        if (MiniMap* minimap = MiniMap::instance()) minimap->RemovePointFromMinimap(curRevengeMinMapGUID);
        curRevengeMinMapGUID.clear();
    }
    // Drops the target and stops the following first, so that the stored object doesn't keep
    // chasing this user.
    follow(screenCacheObj.get(), nullptr, false);
    ObjectCachePool* pool = ObjectCachePool::instance();
    // Goes through pointers to the members so that the reset at the end reaches the fields
    // themselves; makeRevengeMarkers refuses to work until both are empty.
    for (auto* marker : {&miniCacheObj, &screenCacheObj}) {
        if (ObjectCache* obj = marker->get()) {
            if (pool)
                pool->Store(engine::Ref<ObjectCache>(obj), true);  // destroyed when it cannot go back
            else
                engine::Object::Destroy(obj->gameObject());
        }
        *marker = nullptr;
    }
}

}  // namespace game
