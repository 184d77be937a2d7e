/*
 * Fills a pooled quest row from its entry and handles the row's two buttons. itemRefresh resets
 * what the former entry left, then picks one of three states from the progress and the table's
 * target. The button methods take no arguments and act on the QuestNo and cangoto stored by that
 * refresh. objDisable clears this state when the row is disabled, so that nothing of the old quest
 * is carried into the next use.
 */
#include "screens/startup_login/QuestItem.h"

#include <fmt/format.h>

#include <memory>
#include <utility>

#include "core/GameEvents.h"
#include "core/Messenger.h"
#include "data/DataAccessor.h"
#include "data/DataQuest.h"
#include "data/DataReward.h"
#include "data/DataWindow.h"
#include "data/HelperTimeTexts.h"
#include "data/Localization.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "helpers/HelperGeneral.h"
#include "helpers/HelperNotices.h"
#include "services/ModuleServices.h"
#include "ui/ItemPanel.h"
#include "ui/PanelFill.h"
#include "ui/UIManager.h"

namespace game {
namespace {

constexpr glm::vec4 kWhite{1, 1, 1, 1};

void show(const engine::Ref<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

}  // namespace

void QuestItem::itemRefresh(const std::any& value) {
    const auto* entry = std::any_cast<std::pair<std::string, std::int32_t>>(&value);
    // The pointer form of any_cast gives null for a value of another type instead of throwing.
    // Such a value, or an empty id, clears QuestNo, so FinishQuest sends nothing.
    if (!entry || entry->first.empty()) {
        QuestNo.clear();
        return;
    }
    const auto& [id, progress] = *entry;
    // Everything that depends on the state is switched off first, because the branches below only
    // switch on what they need. An id without a table row leaves the method in this neutral state.
    if (QuestIcon) QuestIcon->setEnabled(false);
    QuestNo = id;
    show(QuestSliderObj, false);
    show(FinishBtn, false);
    show(HasGetBtn, false);
    cangoto = false;
    rewardDatas.clear();
    const auto& quests = *DataAccessor::instance().questGetData();
    const auto row = quests.datGetQuest(id);
    if (!row) {
        engine::Debug::LogWarning("quest row " + id + " has no table row");
        return;
    }
    ActiveType = row->questType;
    if (QuestName) QuestName->setText(Localization::Get(std::string_view(row->questNameKey)));
    QuestTag = row->target;
    // The claimed mark has to be tested first, since -1 is also below the target. With a target of
    // 5, progress 3 shows the slider at 0.6 and "3/5" and allows the go-to, while 5 or more shows
    // the claim button.
    if (progress == -1) {
        if (QuestName) QuestName->setColor(kGold);
        if (QuestIcon) QuestIcon->setEnabled(true);
        show(HasGetBtn, true);
    } else if (progress < row->target) {
        if (QuestName) QuestName->setColor(kWhite);
        cangoto = true;
        show(QuestSliderObj, true);
        if (QuestSliderCount) QuestSliderCount->setText(fmt::format("{0}/{1}", progress, row->target));
        if (QuestSlider)
            QuestSlider->setValue(row->target > 0 ? static_cast<float>(progress) / row->target : 0.0f);
    } else {
        if (QuestName) QuestName->setColor(kGold);
        if (QuestIcon) QuestIcon->setEnabled(true);
        show(FinishBtn, true);
    }
    if (QuestDes)
        QuestDes->setText(fillPlaceholders(Localization::Get(std::string_view(row->questDescribe)),
                                           {std::to_string(row->target)}));
    if (const auto key = quests.questGetRewardKey(id))
        rewardDatas = DataAccessor::instance().rwdGetData()->drbGetReward(*key);
    if (!rewardDatas.empty()) fillPanel(QuestReward.get(), rewardDatas, kRewardTemplate);
}

void QuestItem::objEnable() {
    ObjectCache::objEnable();
    transform()->setLocalScale(glm::vec3(1.0f));
}

void QuestItem::objDisable(engine::Transform* poolroot) {
    ObjectCache::objDisable(poolroot);
    QuestNo.clear();
    QuestTag = 0;
    ActiveType.clear();
    rewardDatas.clear();
    cangoto = false;
}

// The sound plays before the checks, so it is heard even when no request goes out. The row is not
// changed here; it shows the claimed state once itemRefresh is given progress -1.
void QuestItem::FinishQuest() {
    HelperGeneral::playUISound("ui_quest_item", std::nullopt);
    auto* services = ModuleServices::current();
    if (QuestNo.empty() || !services) return;
    services->questHandle.qstGetQuestRewardRequest(QuestNo);
}

// Works only for an unfinished quest. The row's gotowindow is first looked up as a window, for
// which the quest window is closed before the other opens; "facebook" is tried only when no such
// window exists, and another target does nothing beyond the sound.
void QuestItem::GotoBtn() {
    if (!cangoto) return;
    HelperGeneral::playUISound("ui_button_click", std::nullopt);
    const auto row = DataAccessor::instance().questGetData()->datGetQuest(QuestNo);
    const std::string target = row ? row->gotowindow : std::string();
    if (const auto window = DataAccessor::instance().windowGetData()->winGetInfo(target)) {
        UIManager::UIMCloseWindow("QuestMaxWindow", true, false);
        HelperNotices::hlpOpenTableWindow(*window, std::nullopt);
    } else if (target == "facebook") {
        UIManager::UIMCloseTopWindow(false, true, false);
        Messenger::Broadcast(gameEventKey(GameEvents::EVT_GP_PLY_SHOWANI), true, true);
    }
}

void QuestItem::describe(engine::TypeBuilder<QuestItem>& t) {
    t.field("QuestName", &QuestItem::QuestName)
        .field("QuestDes", &QuestItem::QuestDes)
        .field("QuestSliderCount", &QuestItem::QuestSliderCount)
        .field("QuestIcon", &QuestItem::QuestIcon)
        .field("QuestReward", &QuestItem::QuestReward)
        .field("QuestSlider", &QuestItem::QuestSlider)
        .field("QuestSliderObj", &QuestItem::QuestSliderObj)
        .field("FinishBtn", &QuestItem::FinishBtn)
        .field("HasGetBtn", &QuestItem::HasGetBtn)
        .field("Doingbtn", &QuestItem::Doingbtn)
        .method("GotoBtn", &QuestItem::GotoBtn)
        .method("FinishQuest", &QuestItem::FinishQuest);
}

}  // namespace game
