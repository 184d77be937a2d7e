/*
 * Shows or hides a notice object according to the notice table. Any change announced there,
 * whichever key it concerns, makes the component work out its state afresh, as does being enabled,
 * so no change has to be tracked one by one.
 */
#include "ui/UINoticeBase.h"

#include "core/GameEvents.h"
#include "core/Messenger.h"
#include "engine/GameObject.h"
#include "ui/UINoticePoint.h"

namespace game {
namespace {

// Adding and removing both build their callback here, so that they name the same object and
// method.
Callback<std::string, bool> listenerOf(UINoticeBase* self) {
    return Callback<std::string, bool>::bind(self, &UINoticeBase::NoticeUpdate);
}

}  // namespace

void UINoticeBase::describe(engine::TypeBuilder<UINoticeBase>& t) {
    t.field("NotcieObj", &UINoticeBase::NotcieObj)
        .field("NoticeKeys", &UINoticeBase::NoticeKeys)
        .field("groupstr", &UINoticeBase::groupstr)
        .field("groupstrmap", &UINoticeBase::groupstrmap);
}

// Listens from Awake to OnDestroy, so updates are followed while the component is disabled too.
void UINoticeBase::Awake() {
    Messenger::AddListener(gameEventName(GameEvents::EVT_NOTICE_UPDATE), listenerOf(this));
}

void UINoticeBase::OnDestroy() {
    Messenger::RemoveListener(gameEventName(GameEvents::EVT_NOTICE_UPDATE), listenerOf(this));
}

void UINoticeBase::ShowNotice() {
    if (NotcieObj) NotcieObj->SetActive(true);
}

void UINoticeBase::HidNotice() {
    if (NotcieObj) NotcieObj->SetActive(false);
}

// The first key that is on wins and is kept in showkey: own keys come before groups, and groupstr
// before the entries of groupstrmap.
void UINoticeBase::evaluate() {
    for (const auto& key : NoticeKeys) {
        if (UINoticePoint::GetNoticeState(key)) {
            showkey = key;
            ShowNotice();
            return;
        }
    }
    std::vector<std::string> groups;
    if (!groupstr.empty()) groups.push_back(groupstr);
    groups.insert(groups.end(), groupstrmap.begin(), groupstrmap.end());
    for (const auto& group : groups) {
        if (UINoticePoint::GetGroupNoticeState(group, showkey)) {
            ShowNotice();
            return;
        }
    }
    HidNotice();
}

}  // namespace game
