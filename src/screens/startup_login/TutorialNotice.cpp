/*
 * Takes tutorial text boxes from the shared object pool, gives them their localized text and keeps
 * a reference to each box it hands out.
 */
#include "screens/startup_login/TutorialNotice.h"

#include "core/ObjectCachePool.h"
#include "data/Localization.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"

namespace game {

void TutorialNotice::describe(engine::TypeBuilder<TutorialNotice>& t) {
    t.field("textObj", &TutorialNotice::textObj);
}

void TutorialManager::ShowNotice(const std::string& key, engine::Transform* target, const glm::vec3& position,
                                 int, int) {
    ObjectCachePool* pool = ObjectCachePool::instance();
    engine::GameObject* templ = noticeTemplate.get();
    // Without a pool or a template the call logs the key and changes nothing.
    if (!pool || !templ) {
        engine::Debug::LogWarning("tutorial notice " + key + ": no pool or notice template");
        return;
    }
    // The pool files the boxes under TUT_NOTICE. A null result ends the call without a warning,
    // and no entry is added to tutorialObjs.
    auto* notice = pool->ocpNew<TutorialNotice>(TUT_NOTICE, templ, target, position);
    if (!notice) return;
    if (auto* text = notice->textObj.get()) text->setText(Localization::Get(key));
    tutorialObjs.emplace_back(notice->gameObject());
}

void TutorialManager::describe(engine::TypeBuilder<TutorialManager>& t) {
    t.field("noticeTemplate", &TutorialManager::noticeTemplate)
        .field("operateTemplate", &TutorialManager::operateTemplate)
        .field("operateTemplate2", &TutorialManager::operateTemplate2);
}

}  // namespace game
