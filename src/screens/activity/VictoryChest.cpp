/*
 * Shows the progress of the configured chest quest and pulses its highlight once the target is
 * reached. Start and each quest update received while enabled run initVictoryChest, which reads
 * target and progress and passes them to msgRefreshVictoryChest. The pulse is one tween played
 * again and again: onScaleChanged notes its end in restart_, and Update starts the next round
 * while pulsing_ holds. A click claims the reward or pops up the quest's description.
 */
#include "screens/activity/VictoryChest.h"

#include <fmt/format.h>

#include "core/GameEvents.h"
#include "core/Messenger.h"
#include "data/DataAccessor.h"
#include "data/DataConfig.h"
#include "data/DataQuest.h"
#include "data/Localization.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "services/ModuleServices.h"

namespace game {

VictoryChest::VictoryChest() : questUpdate_([this] { initVictoryChest(); }) {}

void VictoryChest::Start() {
    chestBoxAnimation.Init(this);
    scaleTw.setStartVector3(glm::vec3(1.0f));
    scaleTw.setTargetVector3(glm::vec3(1.3f));
    scaleTw.setDuration(1.0f);
    // The callback holds a Ref rather than a bare pointer, so a tween step that comes after the
    // chest is gone does nothing.
    scaleTw.AddOnChangedCallback([self = engine::Ref<VictoryChest>(this)](glm::vec3 scale, float percent) {
        if (auto* chest = self.get()) chest->onScaleChanged(scale, percent);
    });
    initVictoryChest();
}

void VictoryChest::OnEnable() {
    Messenger::AddListener(gameEventKey(GameEvents::EVT_QUEST_UPDATE), questUpdate_);
}

void VictoryChest::OnDisable() {
    Messenger::RemoveListener(gameEventKey(GameEvents::EVT_QUEST_UPDATE), questUpdate_);
}

void VictoryChest::Update() {
    // The pulse starts again on the frame after it ended.
    if (!restart_) return;
    restart_ = false;
    // pulsing_ is tested again because a quest update may have made the chest incomplete since the
    // last pulse ended.
    if (pulsing_) chestBoxAnimation.StartTween(scaleTw);
}

void VictoryChest::initVictoryChest() {
    const auto& data = DataAccessor::instance();
    const std::string& questno = data.configGetData()->dtcGetVictoryChestQuestno();
    const auto quest = data.questGetData()->datGetQuest(questno);
    // An unknown quest leaves the display as it was; missing services count as progress 0.
    if (!quest) return;
    auto* services = ModuleServices::current();
    msgRefreshVictoryChest(services ? services->questHandle.GetQuestTarget(questno) : 0, quest->target);
}

void VictoryChest::msgRefreshVictoryChest(std::int32_t current, std::int32_t maximum) {
    if (auto* s = victoryChestProcessSlider.get()) {
        s->setRange(0, static_cast<float>(maximum));
        s->setValue(static_cast<float>(current));
    }
    if (auto* t = victoryChestProcessObj.get()) t->setText(fmt::format("{0}/{1}", current, maximum));
    // Progress past the target is complete as well.
    const bool complete = current >= maximum;
    pulsing_ = complete;
    if (complete) {
        // Quest updates can arrive in the middle of a pulse; a running tween is left alone so that
        // it does not jump back to its start.
        if (!chestBoxAnimation.running()) chestBoxAnimation.StartTween(scaleTw);
    } else {
        chestBoxAnimation.StopTween();
        // A restart noted earlier is dropped, and the highlight returns to scale 1 because the
        // tween may have stopped anywhere between 1 and 1.3.
        restart_ = false;
        if (auto* h = victoryChestHightLightImg.get()) h->setLocalScale(glm::vec3(1.0f));
    }
    // The progress and finished parts are opposites: 3 of 5 shows the first, 5 or 7 of 5 the
    // second. SetActive is called only on a change.
    if (auto* p = victoryChestProcessPart.get(); p && p->activeSelf() == complete) p->SetActive(!complete);
    if (auto* f = victoryChestFinishedPart.get(); f && f->activeSelf() != complete) f->SetActive(complete);
}

void VictoryChest::onScaleChanged(glm::vec3 scale, float percent) {
    if (auto* h = victoryChestHightLightImg.get()) h->setLocalScale(scale);
    if (percent == 1.0f) restart_ = true;
}

void VictoryChest::onClickVictoryChest() {
    auto* services = ModuleServices::current();
    if (!services) return;
    const auto& data = DataAccessor::instance();
    const std::string& questno = data.configGetData()->dtcGetVictoryChestQuestno();
    // A finishable quest sends the reward request; a known but unfinished one shows its
    // description instead. An unknown quest that cannot be finished does nothing.
    if (services->questHandle.canFinishQuest(questno)) {
        services->questHandle.qstGetQuestRewardRequest(questno);
    } else if (data.questGetData()->datGetQuest(questno)) {
        Messenger::Broadcast(gameEventKey(GameEvents::EVT_UI_MESSAGE_POP),
                             Localization::Get(data.questGetData()->getDescribeKey(questno)), false);
    }
}

void VictoryChest::describe(engine::TypeBuilder<VictoryChest>& t) {
    t.field("victoryChestProcessSlider", &VictoryChest::victoryChestProcessSlider)
        .field("victoryChestProcessObj", &VictoryChest::victoryChestProcessObj)
        .field("victoryChestProcessPart", &VictoryChest::victoryChestProcessPart)
        .field("victoryChestFinishedPart", &VictoryChest::victoryChestFinishedPart)
        .field("victoryChestHightLightImg", &VictoryChest::victoryChestHightLightImg)
        .method("onClickVictoryChest", &VictoryChest::onClickVictoryChest);
}

}  // namespace game
