/*
 * Turns animation events and trigger contacts into messages sent by method name, and ends finished
 * animations by hiding an object or storing it in its pool. Animation messages go to
 * eventRecevicer if it is set, else up the tree; trigger messages go up the tree only. All of them
 * are sent with the option that no receiver is required.
 */
#include "ui/GameObjectEventHelper.h"

#include "core/ObjectCachePool.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/physics/Collider.h"

namespace game {

void GameObjectEventHelper::describe(engine::TypeBuilder<GameObjectEventHelper>& t) {
    t.field("eventRecevicer", &GameObjectEventHelper::eventRecevicer)
        .method("animationFinished", &GameObjectEventHelper::animationFinished);
}

void GameObjectEventHelper::animationFinished(std::string eventKey) {
    const auto bar = eventKey.find('|');
    // "hit|3" calls hit with the string "3". A plain "hit" has npos for bar, so substr takes the
    // whole key and the argument stays default. Only the first bar splits: "hit|a|b" passes "a|b".
    const std::string method = eventKey.substr(0, bar);
    engine::Argument argument;
    if (bar != std::string::npos) argument = eventKey.substr(bar + 1);
    constexpr auto options = engine::SendMessageOptions::DontRequireReceiver;
    if (auto* receiver = eventRecevicer.get())
        receiver->SendMessage(method, argument, options);
    else
        SendMessageUpwards(method, argument, options);
}

void GameObjectEventHelper::OnTriggerEnter(engine::Collider& other) {
    SendMessageUpwards("msgOnTriggerEnter", engine::Ref<engine::Object>(&other),
                       engine::SendMessageOptions::DontRequireReceiver);
}

void GameObjectEventHelper::OnTriggerStay(engine::Collider& other) {
    SendMessageUpwards("msgOnTriggerStay", engine::Ref<engine::Object>(&other),
                       engine::SendMessageOptions::DontRequireReceiver);
}

void Setactivefalse::setactivefalse() {
    gameObject()->SetActive(false);
}

void FinishAniPop::finishPlay() {
    engine::Transform* parent = transform()->parent();
    auto* pool = ObjectCachePool::instance();
    if (!parent || !pool) return;
    // The lookup is on the parent, so this component belongs on a direct child of the pooled
    // object. Without a parent, a pool or a cache nothing happens.
    if (auto* cache = parent->gameObject()->GetComponent<ObjectCache>())
        pool->Store(engine::Ref<ObjectCache>(cache), false);
}

}  // namespace game
