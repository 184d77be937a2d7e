/*
 * Shows a pooled pop-up while an armed element is pressed and takes it away on release.
 * ShowDownUpMsg puts two listeners on the element's event trigger: the press first places the
 * pivot beside the rectangle and then adds the pop-up, and the release stores the newest one. Each
 * layout's template is loaded at its first use and kept in a map for later presses.
 */
#include "ui/DownUpMsgManager.h"

#include "core/ObjectCachePool.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/RectTransform.h"
#include "ui/UIManager.h"

namespace game {
namespace {

const char* layoutPath(DownUpMsgMod mod) {
    switch (mod) {
        case DownUpMsgMod::OnlyMsg:
            return "Prefab/UI/Panel/MsgOnlyMod";
        case DownUpMsgMod::MsgAndImage:
            return "Prefab/UI/Panel/MsgAndImgMod";
        case DownUpMsgMod::MsgAndImportant:
            return "Prefab/UI/Panel/MsgAndImportantMsgMod";
    }
    // A value outside the enum has no layout, and AddModResouse then shows nothing.
    return nullptr;
}

}  // namespace

void DownUpMsgManager::Awake() {
    // The first manager to wake stays the instance; a later one does not replace it.
    if (!instance_) instance_ = this;
}

void DownUpMsgManager::OnDestroy() {
    // Only the registered manager clears the pointer, so destroying a second one leaves the
    // instance in place.
    if (instance_.get() == this) instance_ = nullptr;
}

void DownUpMsgManager::ShowDownUpMsg(engine::Transform* EventTrans, engine::ui::RectTransform* ShowRect,
                                     DownUpMsgMod MsgShowMod, DownUpMsgDirection MsgShowDirection,
                                     const DownUpMsgInfo& MsgInfo) {
    if (!EventTrans) return;
    engine::GameObject* go = EventTrans->gameObject();
    auto* trigger = go->GetComponent<engine::ui::EventTrigger>();
    if (!trigger) trigger = go->AddComponent<engine::ui::EventTrigger>();
    // Arming again replaces the earlier press and release.
    trigger->eventIDs.clear();
    trigger->callbacks.clear();
    // The listeners stay on the element and may run after the manager is gone, so they hold
    // references and test `self` first. The message is copied into the press listener, so the
    // caller's MsgInfo need not live on.
    engine::Ref<DownUpMsgManager> self(this);
    engine::Ref<engine::ui::RectTransform> rect(ShowRect);
    trigger->entry(engine::ui::EventTriggerType::PointerDown)
        .AddListener([self, rect, MsgShowMod, MsgShowDirection, MsgInfo](const engine::Argument&) {
            if (!self) return;
            self->InitShowDirection(rect.get(), MsgShowDirection);
            self->AddModResouse(MsgShowMod, MsgInfo);
        });
    trigger->entry(engine::ui::EventTriggerType::PointerUp).AddListener([self](const engine::Argument&) {
        if (self) self->release();
    });
}

// Moves Point onto the rectangle, then sets PivotPoint's pivot and offset so that the pop-up lies
// outside the chosen side.
void DownUpMsgManager::InitShowDirection(engine::ui::RectTransform* Showrect,
                                         DownUpMsgDirection showDirection) {
    if (!Showrect) return;
    if (Point) Point->setPosition(Showrect->position());
    const int d = static_cast<int>(showDirection);
    if (d < 0 || d >= 12 || !PivotPoint) return;
    const float w = Showrect->rect().width, h = Showrect->rect().height;
    struct Placement {
        glm::vec2 pivot, offset;
    };
    // Rows follow the order of DownUpMsgDirection, so a new direction needs its row at the same
    // index. LeftMid with a width of 200 gives pivot (1, 0.5) and offset (-100, 0): the pop-up's
    // right edge sits half a width left of Point. UpMid with a height of 80 gives pivot (0.5, 0)
    // and offset (0, 40).
    const Placement table[12] = {
        {{1, 0.5f}, {-0.5f * w, 0}}, {{1, 0}, {-0.5f * w, 0}}, {{1, 1}, {-0.5f * w, 0}},
        {{0.5f, 0}, {0, 0.5f * h}},  {{1, 0}, {0, 0.5f * h}},  {{0, 0}, {0, 0.5f * h}},
        {{0, 0.5f}, {0.5f * w, 0}},  {{0, 0}, {0.5f * w, 0}},  {{0, 1}, {0.5f * w, 0}},
        {{0.5f, 1}, {0, -0.5f * h}}, {{1, 1}, {0, -0.5f * h}}, {{0, 1}, {0, -0.5f * h}},
    };
    PivotPoint->setPivot(table[d].pivot);
    PivotPoint->setAnchoredPosition(table[d].offset);
}

engine::GameObject* DownUpMsgManager::layoutTemplate(const std::string& path) {
    // A reference into the map, so the assignment below also fills the cache.
    auto& kept = templates_[path];
    if (!kept) {
        kept = UIManager::instantiateTemplate(path, transform());
        if (!kept) {
            engine::Debug::LogError("load window failure " + path);
            // Drops the empty entry. `kept` refers to it and must not be used after this.
            templates_.erase(path);
            return nullptr;
        }
        // The template only serves as a source for copies and must not show itself.
        kept->SetActive(false);
    }
    return kept.get();
}

// Takes a pop-up of the layout from the pool, keyed by its path, fills it and appends it to
// popList. Without a pool, a path or a template the list stays as it was.
void DownUpMsgManager::AddModResouse(DownUpMsgMod showResMod, const DownUpMsgInfo& msgInfo) {
    const char* path = layoutPath(showResMod);
    auto* pool = ObjectCachePool::instance();
    engine::GameObject* templ = path && pool ? layoutTemplate(path) : nullptr;
    if (!templ) return;
    auto* pop = pool->ocpNew<DownUpShowMod>(path, templ, ParentObj.get(), glm::vec3(0.0f));
    pop->ReFreshData(msgInfo);
    popList.emplace_back(pop);
}

void DownUpMsgManager::release() {
    // A press that showed nothing is also followed by a release.
    if (popList.empty()) return;
    // Copied before pop_back, which destroys the list's own reference.
    engine::Ref<DownUpShowMod> newest = popList.back();
    popList.pop_back();
    if (auto* pool = ObjectCachePool::instance()) pool->Store(engine::Ref<ObjectCache>(newest.get()), false);
}

void DownUpMsgManager::describe(engine::TypeBuilder<DownUpMsgManager>& t) {
    t.field("Point", &DownUpMsgManager::Point)
        .field("ParentObj", &DownUpMsgManager::ParentObj)
        .field("PivotPoint", &DownUpMsgManager::PivotPoint);
}

}  // namespace game
